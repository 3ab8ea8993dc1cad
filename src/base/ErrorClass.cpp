/*
 * Turns errno values into the program's own error numbers and shows them in a message box.
 * FileError builds the RunError, MessageText words it and ErrorMessage puts it on screen. Number 0
 * means no error throughout: it gives an empty text and no box.
 */
#include "base/ErrorClass.h"

#include <cerrno>
#include <cstring>

namespace tonevane {

RunError FileError(int errnoValue, const std::string& path) {
    RunError e;
    switch (errnoValue) {
        case ENOENT:
            e.number = kErrorFileNotFound;
            e.description = "File not found: " + path;
            break;
        case ENOTDIR:
            e.number = kErrorPathNotFound;
            e.description = "Path not found: " + path;
            break;
        // Missing rights and a read-only file system share number 70.
        case EACCES:
        case EPERM:
        case EROFS:
            e.number = kErrorPermissionDenied;
            e.description = "Permission denied: " + path;
            break;
        case ENOSPC:
        case EDQUOT:
            e.number = kErrorDiskFull;
            e.description = "Disk full: " + path;
            break;
        case ENAMETOOLONG:
        case EISDIR:
            e.number = kErrorBadFileName;
            e.description = "Bad file name: " + path;
            break;
        // Other values become 57, and strerror's wording keeps the actual cause visible.
        default:
            e.number = kErrorDeviceIo;
            e.description =
                std::string("Device I/O error: ") + std::strerror(errnoValue) + ": " + path;
            break;
    }
    return e;
}

std::string ErrorClass::MessageText(const RunError& error) {
    if (error.number == 0) return {};
    // The number is printed as a signed number is: a blank where a minus sign would go.
    std::string number = (error.number < 0 ? "" : " ") + std::to_string(error.number);
    // Error 53 reads "Error #  53 was generated." with two blanks, one from the literal and one in
    // place of the sign.
    return "Error # " + number + " was generated." + "\r" + error.description;
}

void ErrorClass::ErrorMessage(const RunError& error) { ErrorMessage(error, DialogService()); }

void ErrorClass::ErrorMessage(const RunError& error, Dialogs& dialogs) {
    // MessageText would still word a cancelled dialog; the box is held back only here.
    if (error.number == 0 || error.number == kErrorDialogCancelled) return;
    dialogs.MsgBox(MessageText(error), kMsgPlain, "Error", error.helpContext);
}

}  // namespace tonevane
