#pragma once
// What every fuzz target shares: the input as a fresh file (the readers take paths, and a new
// name each time keeps the profile cache from answering with an earlier input), the input cut
// into fields, and a check that stops the run on a broken promise.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace tonevane::fuzz {

// A file holding bytes, removed when this goes.
class InputFile {
  public:
    InputFile(std::string_view bytes, const std::string& name);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};

// A scratch folder of this process for the targets' own files.
const std::string& ScratchFolder();

// The input split at every byte 0x01 (a byte no reader gives a meaning).
std::vector<std::string> Fields(const uint8_t* data, std::size_t size);

// Field i, or "" past the end.
inline std::string FieldOr(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? fields[i] : std::string();
}

[[noreturn]] inline void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "fuzz check failed: %s: %s\n", what, detail.c_str());
    std::abort();
}

#define TONEVANE_FUZZ_CHECK(condition, detail)                            \
    do {                                                                  \
        if (!(condition)) ::tonevane::fuzz::Broken(#condition, (detail)); \
    } while (0)

}  // namespace tonevane::fuzz
