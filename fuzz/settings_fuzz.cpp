// The settings the program reads: scale, hand, colour (the guitar) and the MIDI device; any text
// gives a usable value or the default. (The SoundFont setting is a path, only ever tested for
// being a regular file; the background picture's content is the picture target's.)
#include "FuzzInput.h"
#include "guitar/GuitarSettingValues.h"
#include "sound/MCI.h"
#include "sound/MIDIFiler.h"
#include "sound/RecordingOutput.h"
#include "sound/SoundListener.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tonevane;
    const auto fields = fuzz::Fields(data, size);
    if (const auto scale = ScaleSetting(fuzz::FieldOr(fields, 0))) {
        TONEVANE_FUZZ_CHECK(*scale > 0 && *scale <= 10, fuzz::FieldOr(fields, 0));
    }
    if (const auto hand = HandSetting(fuzz::FieldOr(fields, 1))) {
        TONEVANE_FUZZ_CHECK(*hand == 1 || *hand == -1, fuzz::FieldOr(fields, 1));
    }
    if (const auto colour = ColourSetting(fuzz::FieldOr(fields, 2))) {
        TONEVANE_FUZZ_CHECK(*colour <= 0xFFFFFF, fuzz::FieldOr(fields, 2));
    }
    MCI mci;
    mci.SetOutput(std::make_unique<RecordingOutput>());
    MemorySoundSettings settings;
    settings.Set("MIDI", "Device", fuzz::FieldOr(fields, 3));
    MIDIFiler filer(mci, settings);
    filer.SetDeviceID(filer.DeviceID());
    return 0;
}
