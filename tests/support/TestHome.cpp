/*
 * Creates temporary folders and deletes them again when their owning objects die. A TestHome also
 * fills its folder from TONEVANE_DATA_SOURCE and points TONEVANE_HOME at it until destruction,
 * when the former value returns. The variable belongs to the whole process, so nested TestHome
 * objects must end in reverse order of creation. RunTool and Fixture stand apart from this and
 * keep no state.
 */
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tonevane::test {
namespace {

fs::path MakeTempFolder(const char* prefix) {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = fs::temp_directory_path() / (prefix + std::to_string(rd()));
        std::error_code ec;
        // create_directory returns false when the name already exists, so a folder made by another
        // process is never shared; the loop draws a new number instead.
        if (fs::create_directory(p, ec)) return p;
    }
    throw std::runtime_error("cannot create a temporary folder");
}

bool IsExecutable(const fs::path& p) {
    auto perms = fs::status(p).permissions();
    return (perms & fs::perms::owner_exec) != fs::perms::none;
}

}  // namespace

TestHome::TestHome() : path_(MakeTempFolder("tonevane-home-")) {
    const char* source = std::getenv("TONEVANE_DATA_SOURCE");
    if (!source) throw std::runtime_error("TONEVANE_DATA_SOURCE is not set");
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.is_directory()) {
            fs::copy(entry.path(), path_ / entry.path().filename(), fs::copy_options::recursive);
        } else if (entry.is_regular_file() && !IsExecutable(entry.path())) {
            // Executables are skipped only at the top level; the recursive copy above takes
            // subfolders whole.
            fs::copy_file(entry.path(), path_ / entry.path().filename());
        }
    }
    if (const char* old = std::getenv("TONEVANE_HOME")) {
        hadPreviousHome_ = true;
        // Copied into a string because the setenv below may invalidate the pointer from getenv.
        previousHome_ = old;
    }
    setenv("TONEVANE_HOME", path_.c_str(), 1);
}

TestHome::~TestHome() {
    if (hadPreviousHome_) {
        setenv("TONEVANE_HOME", previousHome_.c_str(), 1);
    } else {
        unsetenv("TONEVANE_HOME");
    }
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

fs::path Fixture(const std::string& name) {
    const char* dir = std::getenv("TONEVANE_FIXTURES");
    if (!dir) throw std::runtime_error("TONEVANE_FIXTURES is not set");
    return fs::path(dir) / name;
}

TempDir::TempDir() : path_(MakeTempFolder("tonevane-tmp-")) {}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

namespace {
class ProgramFolderForTheRun : public ::testing::Environment {
  public:
    void SetUp() override { m_home = std::make_unique<TestHome>(); }
    void TearDown() override { m_home.reset(); }

  private:
    std::unique_ptr<TestHome> m_home;
};
}  // namespace

// GoogleTest takes ownership of the environment.
bool OneProgramFolderForTheRun() {
    ::testing::AddGlobalTestEnvironment(new ProgramFolderForTheRun);
    return true;
}

std::string RunTool(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

}  // namespace tonevane::test
