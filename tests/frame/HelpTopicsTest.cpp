// The help file as it ships: F1 must find one topic for every help context, the index must be
// able to list every topic, and no link may lead to a page that is not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/AsciiText.h"
#include "frame/HelpIndex.h"

namespace tonevane {
namespace {

const std::string kFolder = TONEVANE_HELP_SOURCE;

// The contexts that the tasks, the tuner, the strum panel, the start-up question and the MIDI
// error boxes hand to F1.
const std::vector<int> kContexts = {10, 20, 30, 40, 50, 80, 90, 100, 110};

std::string ReadTopic(const std::string& file) {
    std::ifstream in(std::filesystem::path(kFolder) / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every value of the attribute (href, src) in the page, with either kind of quotes.
std::vector<std::string> AttributeValues(const std::string& html, const std::string& attribute) {
    std::vector<std::string> values;
    const std::string lower = Lower(html);
    const std::string needle = attribute + "=";
    for (size_t at = lower.find(needle); at != std::string::npos; at = lower.find(needle, at + 1)) {
        // "data-href=" and the like are other attributes.
        if (at > 0 && !std::isspace(static_cast<unsigned char>(lower[at - 1]))) continue;
        const size_t open = at + needle.size();
        if (open >= html.size()) break;
        const char quote = html[open];
        if (quote != '"' && quote != '\'') {
            values.push_back(html.substr(open, html.find_first_of(" >", open) - open));
            continue;
        }
        const size_t close = html.find(quote, open + 1);
        values.push_back(html.substr(open + 1, close - open - 1));
    }
    return values;
}

class HelpTopicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        index.Load(kFolder);
        ASSERT_FALSE(index.Topics().empty()) << "no topics in " << kFolder;
    }
    HelpIndex index;
};

TEST_F(HelpTopicsTest, EveryHelpContextOpensExactlyOneTopic) {
    std::map<int, std::vector<std::string>> byContext;
    for (const auto& t : index.Topics())
        if (t.context != 0) byContext[t.context].push_back(t.file);
    for (int context : kContexts) {
        std::string files;
        for (const auto& f : byContext[context]) files += " " + f;
        EXPECT_EQ(byContext[context].size(), 1u) << "context " << context << ":" << files;
    }
    // A context that nothing asks for is a typo that leaves its F1 topic unreachable.
    for (const auto& [context, files] : byContext)
        EXPECT_NE(std::find(kContexts.begin(), kContexts.end(), context), kContexts.end())
            << files.front() << " carries context " << context;
}

TEST_F(HelpTopicsTest, EveryTopicHasATitleAndKeywords) {
    ASSERT_NE(index.ForFile(kHelpContentsFile), nullptr);
    ASSERT_NE(index.ForFile(kHelpHowToFile), nullptr);
    std::set<std::string> titles;
    for (const auto& t : index.Topics()) {
        SCOPED_TRACE(t.file);
        EXPECT_FALSE(t.title.empty());
        EXPECT_FALSE(t.keywords.empty());
        // The contents list shows titles only; two alike could not be told apart.
        EXPECT_TRUE(titles.insert(t.title).second) << "title used twice: " << t.title;
    }
}

TEST_F(HelpTopicsTest, EveryLinkResolvesToATopicOfTheFolder) {
    for (const auto& t : index.Topics()) {
        SCOPED_TRACE(t.file);
        const std::string html = ReadTopic(t.file);
        EXPECT_EQ(Lower(html).find("<script"), std::string::npos);
        std::vector<std::string> targets = AttributeValues(html, "href");
        for (const auto& src : AttributeValues(html, "src")) targets.push_back(src);
        for (const auto& target : targets) {
            SCOPED_TRACE(target);
            // The help works offline: nothing outside the folder.
            EXPECT_EQ(target.find(':'), std::string::npos);
            EXPECT_EQ(target.find('/'), std::string::npos);
            const std::string file = target.substr(0, target.find('#'));
            ASSERT_FALSE(file.empty());
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(kFolder) / file));
            if (file.size() > 5 && file.substr(file.size() - 5) == ".html") {
                EXPECT_NE(index.ForFile(file), nullptr);
            }
            if (target.find('#') != std::string::npos) {
                const std::string anchor = target.substr(target.find('#') + 1);
                const std::string page = ReadTopic(file);
                EXPECT_TRUE(page.find("id=\"" + anchor + "\"") != std::string::npos ||
                            page.find("name=\"" + anchor + "\"") != std::string::npos);
            }
        }
    }
}

TEST_F(HelpTopicsTest, ContentsLeadsToEveryTopicAndEveryTopicLeadsBack) {
    const std::vector<std::string> fromContents =
        AttributeValues(ReadTopic(kHelpContentsFile), "href");
    for (const auto& t : index.Topics()) {
        if (t.file == kHelpContentsFile) continue;
        SCOPED_TRACE(t.file);
        EXPECT_NE(std::find(fromContents.begin(), fromContents.end(), t.file), fromContents.end())
            << "not on the contents page";
        const std::vector<std::string> links = AttributeValues(ReadTopic(t.file), "href");
        EXPECT_NE(std::find(links.begin(), links.end(), kHelpContentsFile), links.end())
            << "no way back to the contents";
    }
}

TEST(HelpLinkScanTest, FindsLinksInEitherQuotesAndSkipsLookalikes) {
    const std::string html =
        "<a HREF=\"a.html\">a</a> <a href='b.html#x'>b</a> <img src=\"c.png\">"
        " <p data-href=\"no.html\">";
    EXPECT_EQ(AttributeValues(html, "href"), (std::vector<std::string>{"a.html", "b.html#x"}));
    EXPECT_EQ(AttributeValues(html, "src"), (std::vector<std::string>{"c.png"}));
}

}  // namespace
}  // namespace tonevane
