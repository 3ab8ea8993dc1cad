#pragma once
// Turns a run-time error of a file, picture, dialog or print operation into the program's error
// box. Window-free: it asks through the dialog service.
#include <string>

#include "base/Dialogs.h"

namespace tonevane {

// Error numbers the program raises itself.
constexpr long kErrorFileNotFound = 53;
constexpr long kErrorBadFileName = 52;
constexpr long kErrorDeviceIo = 57;
constexpr long kErrorDiskFull = 61;
constexpr long kErrorInputPastEnd = 62;
constexpr long kErrorPermissionDenied = 70;
constexpr long kErrorPathNotFound = 76;
constexpr long kErrorInvalidValue = 380;
constexpr long kErrorInvalidPicture = 481;
constexpr long kErrorPrinter = 482;

struct RunError {
    long number = 0;  // 0: no error
    std::string description;
    int helpContext = 0;

    explicit operator bool() const { return number != 0; }
};

// An error for a failed file operation on path, from errno (ENOENT -> 53, EACCES -> 70, ...).
RunError FileError(int errnoValue, const std::string& path);

class ErrorClass {
  public:
    // "Error # " + " 53" + " was generated." + "\r" + description; "" for error 0.
    static std::string MessageText(const RunError& error);

    // Shows the message with title "Error" and an OK button, the error's help context for F1;
    // nothing for error 0 or a cancelled dialog (kErrorDialogCancelled).
    static void ErrorMessage(const RunError& error);
    static void ErrorMessage(const RunError& error, Dialogs& dialogs);
};

}  // namespace tonevane
