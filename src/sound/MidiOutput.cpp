/*
 * Open ignores the device id and answers with the stored reason.
 */
#include "sound/MidiOutput.h"

namespace tonevane {

NullMidiOutput::NullMidiOutput(std::string reason) : m_reason(std::move(reason)) {}

std::string NullMidiOutput::Open(int) { return m_reason; }

}  // namespace tonevane
