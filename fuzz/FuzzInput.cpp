/*
 * Gives fuzz targets their input either as a file in a scratch folder or as a list of fields.
 * InputFile takes its folder from ScratchFolder, whose first call creates it, named after the
 * process id so that parallel runs stay apart.
 */
#include "FuzzInput.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tonevane::fuzz {

const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        const std::string base = tmp && *tmp ? tmp : "/tmp";
        std::string path = base + "/tonevane-fuzz-" + std::to_string(::getpid());
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

InputFile::InputFile(std::string_view bytes, const std::string& name) {
    static unsigned long counter = 0;
    // Counted up before use: the first two files named p.ini become 1-p.ini and 2-p.ini.
    m_path = ScratchFolder() + "/" + std::to_string(++counter) + "-" + name;
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

InputFile::~InputFile() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove(m_path, ec);
}

std::vector<std::string> Fields(const uint8_t* data, std::size_t size) {
    // Starting with one empty field means the result is never empty, so fields[0] is valid even
    // for no input.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0x01) {
            fields.emplace_back();
        } else {
            fields.back() += static_cast<char>(data[i]);
        }
    }
    return fields;
}

}  // namespace tonevane::fuzz
