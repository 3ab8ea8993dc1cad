#pragma once
// The sound settings in the user's settings store: QSettings("tonevane", "tonevane").
#include "sound/SoundListener.h"

namespace tonevane {

class QtSoundSettings : public SoundSettings {
  public:
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& defaultValue) override;
    void Set(const std::string& section, const std::string& key, const std::string& value) override;
};

}  // namespace tonevane
