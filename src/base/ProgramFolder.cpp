/*
 * Finds the program's data files and picks a place where changed ones can be kept. A name becomes
 * a relative path, which is matched against a base folder exactly if possible, otherwise part by
 * part regardless of case. The base folder comes from the environment or the executable's
 * location. The writable lookup and the missing-file check both go through this same resolution,
 * so they agree on where a file is.
 */
#include "base/ProgramFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/AsciiText.h"

namespace fs = std::filesystem;

namespace tonevane {
namespace {

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

// Finds name in folder regardless of letter case; empty when there is no such entry.
fs::path FindIgnoringCase(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    const std::string want = Lower(name);
    // An error from opening or advancing the iterator ends the loop, so an unreadable folder
    // counts as one without a match.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (Lower(it->path().filename().string()) == want) return it->path();
    }
    return {};
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

// The data names are written like "\Chords.INI" or "\help\index.html".
std::string RelativeName(const std::string& name) {
    // Leading slashes have to go because joining a folder with an absolute path would discard the
    // folder. "\help\index.html" becomes "help/index.html"; a name made only of slashes becomes
    // empty.
    std::string rel = name;
    for (char& c : rel) {
        if (c == '\\') c = '/';
    }
    size_t start = rel.find_first_not_of('/');
    return start == std::string::npos ? std::string() : rel.substr(start);
}

// Falls back to the exact path when some part has no match, so a caller about to create the file
// gets the name it asked for. With only "help" on disk, "HELP/index.html" first steps into "help",
// then looks for "index.html" there.
fs::path Resolve(const fs::path& folder, const std::string& name) {
    const std::string rel = RelativeName(name);
    fs::path exact = folder / rel;
    if (rel.empty() || Exists(exact)) return exact;
    // Walk the path one part at a time, taking a case-insensitive match where the exact part
    // is missing.
    fs::path at = folder;
    for (const fs::path& part : fs::path(rel)) {
        fs::path next = at / part;
        if (!Exists(next)) {
            fs::path match = FindIgnoringCase(at, part.string());
            if (match.empty()) return exact;
            next = match;
        }
        at = next;
    }
    return at;
}

}  // namespace

std::string ProgramFolder() {
    // Read on each call and taken without a look at the folder, while the search below runs once
    // and its result stays for the life of the process.
    if (const char* home = std::getenv("TONEVANE_HOME"); home && *home) return home;
    static const std::string folder = [] {
        fs::path exeFolder = ExecutableFolder();
        if (Exists(Resolve(exeFolder, "Chords.INI"))) return exeFolder.string();
        // An executable in /opt/app/bin leads to /opt/app/share/tonevane.
        fs::path installed = exeFolder.parent_path() / "share" / "tonevane";
        if (Exists(installed)) return installed.string();
        return exeFolder.string();
    }();
    return folder;
}

std::string ProgramFile(const std::string& name) { return Resolve(ProgramFolder(), name).string(); }

std::string WritableProgramFile(const std::string& name) {
    const std::string shipped = ProgramFile(name);
    const fs::path folder = fs::path(shipped).parent_path();
    // Writable where it is: a file we may write, or a folder we may create it in.
    if (Exists(shipped) ? ::access(shipped.c_str(), W_OK) == 0
                        : ::access(folder.c_str(), W_OK) == 0) {
        return shipped;
    }
    fs::path userFolder;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        userFolder = fs::path(data) / "tonevane";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        userFolder = fs::path(home) / ".local" / "share" / "tonevane";
    } else {
        return shipped;
    }
    std::error_code ec;
    fs::create_directories(userFolder, ec);
    fs::path userFile = Resolve(userFolder, name);
    // Copying only while no user file exists keeps earlier changes from being overwritten. The
    // copy takes on the shipped file's permissions, which may be read-only, so owner write is
    // added.
    if (!Exists(userFile) && Exists(shipped)) {
        fs::copy_file(shipped, userFile, ec);
        if (!ec) fs::permissions(userFile, fs::perms::owner_write, fs::perm_options::add, ec);
    }
    return userFile.string();
}

std::vector<std::string> MissingProgramFiles() {
    std::vector<std::string> missing;
    for (const char* name : {"Strings.txt", "Chords.INI", "chords.dat"}) {
        std::error_code ec;
        if (!fs::is_regular_file(ProgramFile(name), ec)) missing.push_back(name);
    }
    return missing;
}

std::string MissingProgramFilesMessage() {
    const std::vector<std::string> missing = MissingProgramFiles();
    if (missing.empty()) return "";
    std::string names;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // Three names come out as "Strings.txt, Chords.INI and chords.dat".
        if (i > 0) names += i + 1 == missing.size() ? " and " : ", ";
        names += missing[i];
    }
    return "Tonevane cannot find " + names + " in its program folder " + ProgramFolder() +
           ". Without " + (missing.size() == 1 ? "it" : "them") +
           " texts, chord names or chord shapes are missing. Reinstall Tonevane, or set "
           "TONEVANE_HOME to a folder that holds its data files.";
}

}  // namespace tonevane
