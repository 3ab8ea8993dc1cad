#pragma once
// A private copy of the program folder for one test, so tests may write
// CUSTOM.INI and friends without touching the build's own data.
#include <filesystem>
#include <string>

namespace tonevane::test {

class TestHome {
public:
    TestHome();  // copies the data files and points TONEVANE_HOME at the copy
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
    std::string previousHome_;
    bool hadPreviousHome_ = false;
};

// Installs one private program folder for the whole test run (a GoogleTest environment), for
// test programs whose objects read the program folder once. Call it to initialise a static.
bool OneProgramFolderForTheRun();

// What a shell command prints (tests read PDFs and MIDI files back through outside tools).
std::string RunTool(const std::string& command);

// A file of tests/fixtures.
std::filesystem::path Fixture(const std::string& name);

// A fresh empty temporary folder, removed by the caller's TempDir.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tonevane::test
