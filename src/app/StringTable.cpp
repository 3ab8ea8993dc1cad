/*
 * Looks up numbered texts in tables parsed from Strings.txt, one table for each program folder.
 * Text and HasText both go through CurrentTable, which loads the file at the first request for a
 * folder and reuses the result afterwards, even when the file could not be read and the table
 * stayed empty. A malformed line is reported and skipped, so the rest still load.
 */
#include "app/StringTable.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "app/PrivateProfile.h"
#include "app/ProgramFolder.h"

namespace tonevane {
namespace {

using Table = std::map<int, std::string>;

// One line is  NNN "text"  and the text runs from the first to the last double quote.
Table Load(const std::string& path) {
    Table table;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tonevane: cannot read the texts in %s; they will show empty\n",
                     path.c_str());
        return table;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::istringstream lines(DecodeText(buffer.str()));
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        size_t first = line.find('"');
        size_t last = line.rfind('"');
        size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
        // The limit of four digits keeps stoi within int range; first == last turns away a line
        // with a single quote mark.
        if (digits == 0 || digits > 4 || first == std::string::npos || first == last) {
            std::fprintf(stderr, "tonevane: %s line %d is not a numbered text; skipped\n",
                         path.c_str(), lineNumber);
            continue;
        }
        // A repeated number replaces the earlier text. Inner quotes survive: 12 "say "hi"" stores
        // say "hi".
        table[std::stoi(line.substr(0, digits))] = line.substr(first + 1, last - first - 1);
    }
    return table;
}

// Tables by program folder. They are never dropped, so references handed out stay valid.
const Table& CurrentTable() {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Table>> tables;
    const std::string folder = ProgramFolder();
    // Held during loading too, so threads asking together read a folder's file once.
    std::lock_guard<std::mutex> lock(mutex);
    auto& table = tables[folder];
    // A folder not seen before has just been given a null entry.
    if (!table) table = std::make_unique<Table>(Load(ProgramFile("Strings.txt")));
    return *table;
}

}  // namespace

const std::string& Text(int n) {
    static const std::string empty;
    const Table& table = CurrentTable();
    auto it = table.find(n);
    return it == table.end() ? empty : it->second;
}

bool HasText(int n) { return CurrentTable().count(n) != 0; }

}  // namespace tonevane
