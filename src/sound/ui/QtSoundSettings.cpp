/*
 * Reads and writes settings as text through a QSettings object made afresh for each call; a key
 * not yet stored yields the caller's default.
 */
#include "sound/ui/QtSoundSettings.h"

#include <QSettings>

namespace tonevane {

namespace {
// The slash makes the section a QSettings group: section "A" with key "B" gives "A/B".
QString KeyOf(const std::string& section, const std::string& key) {
    return QString::fromStdString(section + "/" + key);
}
}  // namespace

std::string QtSoundSettings::Get(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) {
    QSettings settings("tonevane", "tonevane");
    return settings.value(KeyOf(section, key), QString::fromStdString(defaultValue))
        .toString()
        .toStdString();
}

void QtSoundSettings::Set(const std::string& section, const std::string& key,
                          const std::string& value) {
    QSettings settings("tonevane", "tonevane");
    settings.setValue(KeyOf(section, key), QString::fromStdString(value));
}

}  // namespace tonevane
