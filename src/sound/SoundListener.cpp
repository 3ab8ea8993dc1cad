/*
 * Keeps settings in one in-memory map under a joined section and key. Get returns the default for
 * an absent entry without storing it, so Has stays false until Set is called.
 */
#include "sound/SoundListener.h"

namespace tonevane {

namespace {
std::string KeyOf(const std::string& section, const std::string& key) {
    // The separator keeps "ab" with "c" apart from "a" with "bc".
    return section + '\n' + key;
}
}  // namespace

std::string MemorySoundSettings::Get(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) {
    auto found = m_values.find(KeyOf(section, key));
    return found == m_values.end() ? defaultValue : found->second;
}

void MemorySoundSettings::Set(const std::string& section, const std::string& key,
                              const std::string& value) {
    m_values[KeyOf(section, key)] = value;
}

bool MemorySoundSettings::Has(const std::string& section, const std::string& key) const {
    return m_values.count(KeyOf(section, key)) != 0;
}

}  // namespace tonevane
