#pragma once
// Puts the fixture strum files in a test home in place of the shipped ones.
#include <filesystem>

#include "support/TestHome.h"

namespace tonevane::test {

// Three presets (attacks 64, 32, 128) as STRUM.INI.
inline void InstallPresetStrums(const TestHome& home) {
    std::filesystem::copy_file(Fixture("strums/PRESETS3.INI"), home.file("STRUM.INI"),
                               std::filesystem::copy_options::overwrite_existing);
}

// The presets above and two custom strums as CUSTOM.INI.
inline void InstallPresetAndCustomStrums(const TestHome& home) {
    InstallPresetStrums(home);
    std::filesystem::copy_file(Fixture("strums/CUSTOM2.INI"), home.file("CUSTOM.INI"),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace tonevane::test
