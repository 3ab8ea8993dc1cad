#pragma once
// The help file: HTML topics in a folder, each with a title, keywords and, for the topics that
// F1 opens, a help context (<meta name="context" content="10">).
#include <map>
#include <string>
#include <vector>

namespace tonevane {

struct HelpTopic {
    std::string file;  // file name within the help folder
    std::string title;
    std::vector<std::string> keywords;
    int context = 0;  // 0 = no context
};

class HelpIndex {
  public:
    // Reads every *.html of folder; a folder that cannot be read gives an empty index.
    void Load(const std::string& folder);
    const std::string& Folder() const { return m_folder; }
    const std::vector<HelpTopic>& Topics() const { return m_topics; }
    // The topic of a help context, or nullptr.
    const HelpTopic* ForContext(int context) const;
    const HelpTopic* ForFile(const std::string& file) const;
    // Keywords in alphabetical order regardless of case; keywords that differ only in case are
    // one entry, listing every topic that has either spelling.
    std::vector<std::pair<std::string, std::vector<std::string>>> Keywords() const;

    // The contents page, then the topics in the order it links them, then any it does not link
    // by title.
    std::vector<const HelpTopic*> ContentsOrder() const;

    // Parsing one topic's text (for tests).
    static HelpTopic Parse(const std::string& file, const std::string& html);
    // The targets of the page's links (href="..."), in order, without "#..." parts.
    static std::vector<std::string> Links(const std::string& html);

  private:
    std::string m_folder;
    std::vector<HelpTopic> m_topics;
    std::vector<std::string> m_contentsLinks;  // the link targets of the contents page, in order
};

// The file names of the fixed pages of the help file.
inline constexpr const char* kHelpContentsFile = "contents.html";
inline constexpr const char* kHelpHowToFile = "howto.html";

}  // namespace tonevane
