/*
 * Loads numbered texts from a file into a map and looks them up by number. Text and HasText go
 * through CurrentTable, which reads Strings.txt the first time a program folder is seen and keeps
 * the result, so later edits of the file go unnoticed. CheckStringTable reads its file afresh
 * through the same Load, and so accepts and skips lines just as the lookups do.
 */
#include "base/StringTable.h"

#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <utility>

#include "base/PrivateProfile.h"
#include "base/ProgramFolder.h"
#include "base/RegularFile.h"

namespace tonevane {
namespace {

using Table = std::map<int, std::string>;

// One line is  NNN "text"  and the text runs from the first to the last double quote.
Table Load(const std::string& path) {
    Table table;
    std::string bytes;
    std::string why;
    if (!ReadRegularFile(path, bytes, kMostDataFileBytes, &why)) {
        std::fprintf(stderr, "tonevane: cannot read the texts (%s); they will show empty\n",
                     why.c_str());
        return table;
    }
    std::istringstream lines(DecodeText(bytes));
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline cuts at the line feed only, so a file with CR LF endings leaves the CR behind.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        size_t first = line.find('"');
        size_t last = line.rfind('"');
        size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
        // The number must start the line, and the limit of four digits keeps stoi in range. Equal
        // positions mean a single quote, which encloses nothing.
        if (digits == 0 || digits > 4 || first == std::string::npos || first == last) {
            std::fprintf(stderr, "tonevane: %s line %d is not a numbered text; skipped\n",
                         path.c_str(), lineNumber);
            continue;
        }
        // In 16 " Yes " the quotes stand at 3 and 9, so 9 - 3 - 1 = 5 characters are taken and
        // both blanks survive. When a number comes twice, the later line wins.
        table[std::stoi(line.substr(0, digits))] = line.substr(first + 1, last - first - 1);
    }
    return table;
}

// Tables by program folder. They are never dropped, so references handed out stay valid.
const Table& CurrentTable() {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Table>> tables;
    const std::string folder = ProgramFolder();
    // Held while Load runs, so two threads asking at the same time read the file once. A failed
    // read is kept as an empty table and not tried again.
    std::lock_guard<std::mutex> lock(mutex);
    auto& table = tables[folder];
    if (!table) table = std::make_unique<Table>(Load(ProgramFile("Strings.txt")));
    return *table;
}

}  // namespace

const std::string& Text(int n) {
    // Static, so that a missing number can also be answered with a reference that outlives the
    // call.
    static const std::string empty;
    const Table& table = CurrentTable();
    auto it = table.find(n);
    return it == table.end() ? empty : it->second;
}

bool HasText(int n) { return CurrentTable().count(n) != 0; }

std::vector<std::string> CheckStringTable(const std::string& path) {
    struct stat st {};
    // Tested before Load, whose empty table would otherwise report every range as missing instead
    // of naming the real cause.
    if (::stat(path.c_str(), &st) != 0) return {"Strings.txt: the file is missing"};
    if (!S_ISREG(st.st_mode)) return {"Strings.txt: not a regular file"};
    const Table table = Load(path);
    std::vector<std::string> faults;
    // Runs of missing numbers as "16..143", so a file cut short gives one line, not hundreds.
    auto missingRun = [&](int from, int to) {
        faults.push_back("Strings.txt: text" +
                         (from == to ? " " + std::to_string(from)
                                     : "s " + std::to_string(from) + ".." + std::to_string(to)) +
                         " missing");
    };
    // The texts of the program; 331 and 332 were never part of the table.
    for (auto [first, last] : {std::pair{16, 143}, std::pair{200, 330}, std::pair{333, 374}}) {
        for (int n = first; n <= last; ++n) {
            if (table.count(n)) continue;
            int end = n;
            while (end < last && !table.count(end + 1)) ++end;
            missingRun(n, end);
            // Skips the run just reported: with 20, 21 and 22 missing, end reaches 22, one line
            // says 20..22, and the loop goes on at 23.
            n = end;
        }
    }
    return faults;
}

}  // namespace tonevane
