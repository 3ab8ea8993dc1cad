// The help pages: a topic's title, keywords and context, its links, and the index made of them.
#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "frame/HelpIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tonevane;
    const std::string html(reinterpret_cast<const char*>(data), size);
    HelpIndex::Parse("topic.html", html);
    HelpIndex::Links(html);
    // The page as the contents page of a folder of its own, as the help window loads it.
    const std::string folder = fuzz::ScratchFolder() + "/help";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + kHelpContentsFile, std::ios::binary | std::ios::trunc) << html;
    HelpIndex index;
    index.Load(folder);
    index.Keywords();
    index.ContentsOrder();
    return 0;
}
