#pragma once
// Reading and writing INI ("private-profile") files: Chords.INI, ovat.INI, STRUM.INI, CUSTOM.INI,
// PATCH.INI. Section and key names match regardless of case and surrounding blanks; values come
// back trimmed and cut to 254 characters; a missing or unreadable file reads as empty.
#include <string>
#include <utility>
#include <vector>

namespace tonevane {

// The value of key in section of file, or defaultValue when there is none.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& file);

// The leading number of the value (no number gives 0), or defaultValue when the key is missing.
long GetPrivateProfileInt(const std::string& section, const std::string& key, long defaultValue,
                          const std::string& file);

// The key names of a section in file order (empty when the section is missing).
std::vector<std::string> GetPrivateProfileKeys(const std::string& section, const std::string& file);

// Writes key = value, creating the key, section or file; keeps every other line. Atomic: the
// file is written beside the old one and renamed over it. Returns false (and leaves the old file
// intact) when it cannot be written.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

// The key = value pairs of one section, in the order they are written.
using ProfileEntries = std::vector<std::pair<std::string, std::string>>;

// Replaces the whole of section with entries in one atomic rewrite: every old key of the
// section goes, and a reader sees either the old section or the new one, never a mix. The
// section keeps its place (a new one goes at the end); every other line stays. False (the old
// file intact) when a name or value cannot be written or the file cannot be.
bool WritePrivateProfileSection(const std::string& section, const ProfileEntries& entries,
                                const std::string& file);

// The leading number of a text: optional blanks, sign, digits. "12abc" -> 12, "x" -> 0.
long LeadingNumber(const std::string& text);

// Decodes bytes as UTF-8, falling back to Windows-1252 for bytes that are not valid UTF-8.
std::string DecodeText(const std::string& bytes);

// Writes data to path through a temporary file in the same folder and a rename, then syncs the
// folder so the new file survives a power cut. Temporaries of this file that a killed writer
// left (older than a minute) are removed first; a failed write leaves none.
bool WriteFileAtomically(const std::string& path, const std::string& data);

}  // namespace tonevane
