#include "base/PrivateProfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "base/AsciiText.h"
#include "base/RegularFile.h"

namespace tonevane {
namespace {

// The readers use a 255-character buffer, so at most 254 characters come back.
constexpr size_t kMaxValueChars = 254;
constexpr size_t kMaxCachedFiles = 64;
// A temporary of the atomic writer that no writer holds locked was left by a writer that died;
// the grace covers the moment between its creation and its lock.
constexpr time_t kUnheldTemporaryGraceSeconds = 2;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Files written on other systems end their lines in CR LF.
std::string TrimBlanks(std::string_view s) { return Trim(s, " \t\r\n"); }

// Cuts a UTF-8 text after max characters.
std::string CutCharacters(const std::string& s, size_t max) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == max) return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

struct Entry {
    std::string name;  // as written, trimmed
    std::string value;
};

struct Section {
    std::string name;
    std::vector<Entry> entries;
    std::map<std::string, size_t> index;  // lower-case key -> first entry
};

struct ParsedFile {
    std::vector<Section> sections;
    std::map<std::string, size_t> index;  // lower-case section -> first section
};

// A line opening a section: "[name]" (anything after the closing bracket is ignored).
bool SectionLine(const std::string& trimmed, std::string& name) {
    if (trimmed.empty() || trimmed.front() != '[') return false;
    size_t close = trimmed.find(']');
    if (close == std::string::npos) return false;
    name = TrimBlanks(trimmed.substr(1, close - 1));
    return true;
}

bool CommentLine(const std::string& trimmed) {
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = nl + 1;
    }
    return lines;
}

std::unique_ptr<ParsedFile> Parse(const std::string& bytes) {
    auto parsed = std::make_unique<ParsedFile>();
    std::string text = DecodeText(bytes);
    if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    Section* current = nullptr;
    for (const std::string& raw : SplitLines(text)) {
        std::string line = TrimBlanks(raw);
        if (line.empty() || CommentLine(line)) continue;
        std::string name;
        if (SectionLine(line, name)) {
            std::string key = Lower(name);
            auto found = parsed->index.find(key);
            if (found != parsed->index.end()) {
                // A repeated section adds to the first one; its repeated keys lose.
                current = &parsed->sections[found->second];
            } else {
                parsed->index[key] = parsed->sections.size();
                parsed->sections.push_back(Section{name, {}, {}});
                current = &parsed->sections.back();
            }
            continue;
        }
        size_t eq = line.find('=');
        if (!current || eq == std::string::npos) continue;
        Entry entry{TrimBlanks(line.substr(0, eq)), TrimBlanks(line.substr(eq + 1))};
        std::string key = Lower(entry.name);
        if (current->index.count(key)) continue;
        current->index[key] = current->entries.size();
        current->entries.push_back(std::move(entry));
    }
    return parsed;
}

bool ReadAll(const std::string& path, std::string& bytes) { return ReadRegularFile(path, bytes); }

// Parsed files, kept until the file's time or size changes.
class ProfileCache {
  public:
    std::shared_ptr<const ParsedFile> Get(const std::string& path) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_files.erase(path);
            return nullptr;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_files.find(path);
            if (it != m_files.end() && it->second.size == st.st_size &&
                it->second.mtimeSec == st.st_mtim.tv_sec &&
                it->second.mtimeNsec == st.st_mtim.tv_nsec && it->second.inode == st.st_ino) {
                return it->second.parsed;
            }
        }
        std::string bytes;
        if (!ReadAll(path, bytes)) return nullptr;
        std::shared_ptr<const ParsedFile> parsed = Parse(bytes);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_files.size() >= kMaxCachedFiles) m_files.clear();
        m_files[path] =
            Cached{st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ino, parsed};
        return parsed;
    }

    void Forget(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_files.erase(path);
    }

  private:
    struct Cached {
        off_t size;
        time_t mtimeSec;
        long mtimeNsec;
        ino_t inode;
        std::shared_ptr<const ParsedFile> parsed;
    };
    std::mutex m_mutex;
    std::map<std::string, Cached> m_files;
};

ProfileCache& Cache() {
    static ProfileCache cache;
    return cache;
}

// A name as the file's names are held: decoded like the file's text, trimmed, lower case.
std::string LookupName(const std::string& name) { return Lower(TrimBlanks(DecodeText(name))); }

const Entry* Find(const ParsedFile* file, const std::string& section, const std::string& key) {
    if (!file) return nullptr;
    auto s = file->index.find(LookupName(section));
    if (s == file->index.end()) return nullptr;
    const Section& sec = file->sections[s->second];
    auto k = sec.index.find(LookupName(key));
    if (k == sec.index.end()) return nullptr;
    return &sec.entries[k->second];
}

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// Windows-1252 0x80..0x9F; the rest of the upper half is Latin-1.
const char16_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of a valid UTF-8 sequence at i, or 0.
size_t Utf8SequenceLength(const std::string& s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    size_t len;
    char32_t cp;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

}  // namespace

std::string DecodeText(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        size_t len = Utf8SequenceLength(bytes, i);
        if (len > 0) {
            out.append(bytes, i, len);
            i += len;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        AppendUtf8(out, c < 0xA0 ? kCp1252High[c - 0x80] : static_cast<char32_t>(c));
        ++i;
    }
    return out;
}

long LeadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        if (value > (LONG_MAX - digit) / 10) return negative ? LONG_MIN : LONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& file) {
    auto parsed = Cache().Get(file);
    const Entry* entry = Find(parsed.get(), section, key);
    return CutCharacters(entry ? entry->value : defaultValue, kMaxValueChars);
}

long GetPrivateProfileInt(const std::string& section, const std::string& key, long defaultValue,
                          const std::string& file) {
    auto parsed = Cache().Get(file);
    const Entry* entry = Find(parsed.get(), section, key);
    if (!entry) return defaultValue;
    return LeadingNumber(CutCharacters(entry->value, kMaxValueChars));
}

std::vector<std::string> GetPrivateProfileKeys(const std::string& section,
                                               const std::string& file) {
    std::vector<std::string> keys;
    auto parsed = Cache().Get(file);
    if (!parsed) return keys;
    auto s = parsed->index.find(LookupName(section));
    if (s == parsed->index.end()) return keys;
    for (const Entry& e : parsed->sections[s->second].entries) keys.push_back(e.name);
    return keys;
}

namespace {

// A line break or a bracket/equals sign in a name would write lines that read back as
// something else; such a write is refused rather than corrupting the file.
bool WritableSectionName(const std::string& section) {
    const std::string name = TrimBlanks(section);
    return !name.empty() && !HasLineBreak(section) && name.find(']') == std::string::npos;
}

bool WritableEntry(const std::string& key, const std::string& value) {
    const std::string name = TrimBlanks(key);
    return !name.empty() && !HasLineBreak(key) && !HasLineBreak(value) &&
           name.find('=') == std::string::npos && name.front() != '[' && name.front() != ';' &&
           name.front() != '#';
}

// The file's lines as the writer edits them, its line ends and whether a byte-order mark opens
// it (kept out of the lines, so the writer finds the very sections the reader reads).
struct FileLines {
    std::vector<std::string> lines;
    std::string eol = "\n";
    bool byteOrderMark = false;
};

// False when the file is there but unreadable, which must never be overwritten.
bool ReadLinesForWriting(const std::string& file, FileLines& text) {
    std::string bytes;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        if (!ReadAll(file, bytes)) return false;
    } else if (errno != ENOENT) {
        return false;
    }
    if (std::string_view(bytes).starts_with(kByteOrderMark)) {
        bytes.erase(0, kByteOrderMark.size());
        text.byteOrderMark = true;
    }
    // Keep the file's own line ends.
    text.eol = bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    text.lines = SplitLines(bytes);
    return true;
}

// A line as the reader sees it.
std::string ScannedLine(const std::string& raw) { return TrimBlanks(DecodeText(raw)); }

bool WriteLines(const std::string& file, const FileLines& text) {
    std::string out(text.byteOrderMark ? kByteOrderMark : "");
    for (const std::string& line : text.lines) out += line + text.eol;
    bool ok = WriteFileAtomically(file, out);
    Cache().Forget(file);
    return ok;
}

}  // namespace

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file) {
    if (!WritableSectionName(section) || !WritableEntry(key, value)) return false;
    // Names and values are written as the reader will decode them, so they read back the same.
    const std::string sectionName = TrimBlanks(DecodeText(section));
    const std::string keyName = TrimBlanks(DecodeText(key));
    const std::string written = DecodeText(value);

    FileLines text;
    if (!ReadLinesForWriting(file, text)) return false;
    std::vector<std::string>& lines = text.lines;

    const std::string wantSection = Lower(sectionName);
    const std::string wantKey = Lower(keyName);
    long sectionLine = -1;  // the first section of that name
    long sectionEnd = -1;   // one past its last key or value line
    long keyLine = -1;
    std::string writtenKey = keyName;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = ScannedLine(lines[i]);
        std::string name;
        if (SectionLine(line, name)) {
            if (inSection) break;
            if (Lower(name) == wantSection && sectionLine < 0) {
                inSection = true;
                sectionLine = static_cast<long>(i);
                sectionEnd = sectionLine + 1;
            }
            continue;
        }
        if (!inSection || line.empty()) continue;
        sectionEnd = static_cast<long>(i) + 1;
        if (CommentLine(line)) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string lineKey = TrimBlanks(line.substr(0, eq));
        if (Lower(lineKey) == wantKey) {
            keyLine = static_cast<long>(i);
            writtenKey = lineKey;
            break;
        }
    }

    if (keyLine >= 0) {
        lines[static_cast<size_t>(keyLine)] = writtenKey + "=" + written;
    } else if (sectionLine >= 0) {
        lines.insert(lines.begin() + sectionEnd, keyName + "=" + written);
    } else {
        if (!lines.empty() && !TrimBlanks(lines.back()).empty()) lines.push_back("");
        lines.push_back("[" + sectionName + "]");
        lines.push_back(keyName + "=" + written);
    }
    return WriteLines(file, text);
}

bool WritePrivateProfileSection(const std::string& section, const ProfileEntries& entries,
                                const std::string& file) {
    if (!WritableSectionName(section)) return false;
    for (const auto& [key, value] : entries) {
        if (!WritableEntry(key, value)) return false;
    }
    const std::string sectionName = TrimBlanks(DecodeText(section));
    const std::string wantSection = Lower(sectionName);

    FileLines text;
    if (!ReadLinesForWriting(file, text)) return false;
    std::vector<std::string>& lines = text.lines;

    // Every block of that section goes (a repeated section adds to the first, so its keys would
    // come back); the blank lines after a block stay to keep the sections apart.
    std::vector<std::string> kept;
    long insertAt = -1;
    for (size_t i = 0; i < lines.size();) {
        std::string name;
        if (!SectionLine(ScannedLine(lines[i]), name) || Lower(name) != wantSection) {
            kept.push_back(std::move(lines[i]));
            ++i;
            continue;
        }
        if (insertAt < 0) insertAt = static_cast<long>(kept.size());
        size_t next = i + 1;
        size_t lastFilled = i;
        for (; next < lines.size(); ++next) {
            const std::string line = ScannedLine(lines[next]);
            if (SectionLine(line, name)) break;
            if (!line.empty()) lastFilled = next;
        }
        for (size_t k = lastFilled + 1; k < next; ++k) kept.push_back(std::move(lines[k]));
        i = next;
    }

    std::vector<std::string> block;
    block.push_back("[" + sectionName + "]");
    for (const auto& [key, value] : entries) {
        block.push_back(TrimBlanks(DecodeText(key)) + "=" + DecodeText(value));
    }
    if (insertAt < 0) {
        if (!kept.empty() && !TrimBlanks(kept.back()).empty()) kept.push_back("");
        insertAt = static_cast<long>(kept.size());
    }
    kept.insert(kept.begin() + insertAt, block.begin(), block.end());
    lines = std::move(kept);
    return WriteLines(file, text);
}

namespace {

// Removes the temporaries of the atomic writer for name in folder ("." + name + ".XXXXXX") that
// a writer killed mid-write left behind. A writer holds its temporary locked until it is renamed,
// and the lock goes with the process, so one that can be locked belongs to nobody.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string prefix = "." + name + ".";
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate(entry->d_name);
        if (candidate.size() != prefix.size() + 6 || !candidate.starts_with(prefix)) continue;
        const std::string path = folder + "/" + std::string(candidate);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtim.tv_sec < kUnheldTemporaryGraceSeconds) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

// A rename is only lasting once the folder holding it is on the disk too.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& data) {
    // Write through a symbolic link to the file it names, not over the link.
    std::string target = path;
    char resolved[PATH_MAX];
    struct stat lst {};
    if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode) &&
        ::realpath(path.c_str(), resolved)) {
        target = resolved;
    }
    std::string folder = ".";
    size_t slash = target.rfind('/');
    if (slash != std::string::npos) folder = slash == 0 ? "/" : target.substr(0, slash);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    RemoveStaleTemporaries(folder, name);
    std::string temp = folder + "/." + name + ".XXXXXX";
    std::vector<char> tempName(temp.begin(), temp.end());
    tempName.push_back('\0');
    int fd = ::mkstemp(tempName.data());
    if (fd < 0) return false;
    ::flock(fd, LOCK_EX | LOCK_NB);

    struct stat old {};
    mode_t mode = 0644;
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0;
    size_t written = 0;
    while (ok && written < data.size()) {
        ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            written += static_cast<size_t>(n);
        }
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    // Renamed while still open and locked, so no other writer takes it for a dead one's.
    if (ok && ::rename(tempName.data(), target.c_str()) != 0) ok = false;
    if (!ok) ::unlink(tempName.data());
    ::close(fd);
    if (!ok) return false;
    SyncFolder(folder);
    Cache().Forget(path);
    if (target != path) Cache().Forget(target);
    return true;
}

}  // namespace tonevane
