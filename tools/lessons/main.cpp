// tonevane-lessons OUTDIR SOURCE...: makes the chord file of each lesson source in OUTDIR, named
// after the source. The program folder in force (TONEVANE_HOME) gives the chord types and strums.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LessonMaker.h"
#include "base/PrivateProfile.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 3) {
        std::fprintf(stderr, "usage: tonevane-lessons OUTDIR SOURCE...\n");
        return 2;
    }
    int faults = 0;
    for (int i = 2; i < argc; ++i) {
        const fs::path source = argv[i];
        std::ifstream in(source, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const fs::path target = fs::path(argv[1]) / source.filename().replace_extension(".tvn");
        try {
            const auto lesson = tonevane::lessons::ReadLessonSource(text.str());
            if (!tonevane::WriteFileAtomically(target.string(),
                                               tonevane::lessons::MakeLessonFile(lesson))) {
                std::fprintf(stderr, "%s: cannot write\n", target.c_str());
                ++faults;
            }
        } catch (const tonevane::lessons::LessonError& error) {
            std::fprintf(stderr, "%s: %s\n", source.c_str(), error.what());
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}
