/*
 * Builds an index from a folder of HTML help pages by plain text search, without an HTML parser.
 * Load reads each page, has Parse take its title, keywords and context, and keeps the contents
 * page's links; the lookups, the keyword list and the contents order then work from that. The
 * topic pointers handed out point into m_topics, so they hold only until the next Load.
 */
#include "frame/HelpIndex.h"

#include "base/AsciiText.h"
#include "base/RegularFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace tonevane {

namespace {

// Titles and keywords may run over lines in the page source.
constexpr std::string_view kHtmlBlanks = " \t\r\n";

// The content="..." of <meta name="name" ...>, or "".
std::string MetaContent(const std::string& html, const std::string& name) {
    // Tags are found in the lower-case copy but the value is cut from the original, so Lower must
    // keep every offset. The needle is not lowered: name must be passed in lower case.
    const std::string lower = Lower(html);
    const std::string needle = "name=\"" + name + "\"";
    size_t at = 0;
    while ((at = lower.find("<meta", at)) != std::string::npos) {
        const size_t end = lower.find('>', at);
        if (end == std::string::npos) break;
        const std::string tag = lower.substr(at, end - at);
        if (tag.find(needle) != std::string::npos) {
            const size_t c = tag.find("content=\"");
            if (c != std::string::npos) {
                const size_t from = at + c + 9;
                const size_t to = html.find('"', from);
                // The closing quote must come before the tag's first '>', or the tag is passed
                // over.
                if (to != std::string::npos && to < end) return html.substr(from, to - from);
            }
        }
        at = end;
    }
    return "";
}

}  // namespace

std::vector<std::string> HelpIndex::Links(const std::string& html) {
    std::vector<std::string> links;
    for (size_t at = html.find("href=\""); at != std::string::npos;
         at = html.find("href=\"", at + 1)) {
        const size_t end = html.find('"', at + 6);
        if (end == std::string::npos) break;
        std::string target = html.substr(at + 6, end - at - 6);
        // A target such as a.html#top becomes a.html, while #top alone becomes empty and is left
        // out.
        const size_t hash = target.find('#');
        if (hash != std::string::npos) target.erase(hash);
        if (!target.empty()) links.push_back(target);
    }
    return links;
}

std::vector<const HelpTopic*> HelpIndex::ContentsOrder() const {
    std::vector<const HelpTopic*> order;
    // Skips links to unknown files and repeats, so each topic appears once, at its first place.
    auto add = [&order](const HelpTopic* t) {
        if (t && std::find(order.begin(), order.end(), t) == order.end()) order.push_back(t);
    };
    add(ForFile(kHelpContentsFile));
    for (const auto& link : m_contentsLinks) add(ForFile(link));
    std::vector<const HelpTopic*> rest;
    for (const auto& t : m_topics)
        if (std::find(order.begin(), order.end(), &t) == order.end()) rest.push_back(&t);
    std::sort(rest.begin(), rest.end(), [](const HelpTopic* a, const HelpTopic* b) {
        return Lower(a->title) < Lower(b->title);
    });
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

HelpTopic HelpIndex::Parse(const std::string& file, const std::string& html) {
    HelpTopic t;
    t.file = file;
    const std::string lower = Lower(html);
    const size_t a = lower.find("<title>");
    const size_t b = lower.find("</title>");
    // The 7 skips the opening tag itself. Without both tags in this order the title stays empty.
    if (a != std::string::npos && b != std::string::npos && b > a)
        t.title = Trim(html.substr(a + 7, b - a - 7), kHtmlBlanks);
    std::stringstream keys(MetaContent(html, "keywords"));
    std::string k;
    while (std::getline(keys, k, ','))
        if (!Trim(k, kHtmlBlanks).empty()) t.keywords.push_back(Trim(k, kHtmlBlanks));
    // The value is not trimmed: 10 gives context 10, but 10a, or 10 with a blank before it, leaves
    // 0, which means none.
    const std::string context = MetaContent(html, "context");
    // Nine digits always fit an int; a longer number is not a help context.
    if (!context.empty() && context.size() <= 9 &&
        std::all_of(context.begin(), context.end(), ::isdigit))
        t.context = std::stoi(context);
    return t;
}

void HelpIndex::Load(const std::string& folder) {
    m_folder = folder;
    m_topics.clear();
    m_contentsLinks.clear();
    std::error_code ec;
    // With ec given, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".html") continue;
        std::string text;
        if (!ReadRegularFile(entry.path().string(), text)) continue;
        m_topics.push_back(Parse(entry.path().filename().string(), text));
        if (entry.path().filename() == kHelpContentsFile) m_contentsLinks = Links(text);
    }
    // Directory order is unspecified; sorting by file name fixes which topic ForContext finds
    // first when two share a number, and the order of files under a keyword.
    std::sort(m_topics.begin(), m_topics.end(),
              [](const HelpTopic& x, const HelpTopic& y) { return x.file < y.file; });
}

const HelpTopic* HelpIndex::ForContext(int context) const {
    for (const auto& t : m_topics)
        if (t.context == context && context != 0) return &t;
    return nullptr;
}

const HelpTopic* HelpIndex::ForFile(const std::string& file) const {
    for (const auto& t : m_topics)
        if (t.file == file) return &t;
    return nullptr;
}

std::vector<std::pair<std::string, std::vector<std::string>>> HelpIndex::Keywords() const {
    // The lower-case key merges spellings and the map sorts them. Capo in a.html and capo in
    // b.html give one entry, Capo, the first spelling met, with both files.
    std::map<std::string, std::pair<std::string, std::vector<std::string>>> byLower;
    for (const auto& t : m_topics)
        for (const auto& k : t.keywords) {
            auto& entry = byLower[Lower(k)];
            if (entry.first.empty()) entry.first = k;
            if (std::find(entry.second.begin(), entry.second.end(), t.file) == entry.second.end())
                entry.second.push_back(t.file);
        }
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (auto& [lower, entry] : byLower) out.push_back(entry);
    return out;
}

}  // namespace tonevane
