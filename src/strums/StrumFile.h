#pragma once
// The strum files STRUM.INI (presets, read only) and CUSTOM.INI (the user's strums), read and
// written key by key. Values keep their fixed-width field layout so files written here read back
// in any program that reads the format by position:
//   "S"+j  1 character a pick at 2i+1 ("1,2,3,")
//   "D"+j  3 characters a pick at 4i+1 ("10 ,0  ,")   whole delay units, at most 999
//   "V"+j  2 characters a pick at 3i+1 ("1 ,.5,")      0, 1 or a tenth without the leading zero
// and "D" + (j + picks) the riff's fixed interval in delay units (768 for one bar).
#include <string>
#include <vector>

namespace tonevane {

constexpr int kLargestSavedDelay = 999;
// A profile value is cut to 254 characters, and the widest field, a delay of 3 characters and
// its comma, fits 63 times.
constexpr long kMostPicksInARiff = 63;

// One riff as it stands in the file, in file units (before attack and tempo scaling).
struct StrumRiff {
    std::vector<int> Strings;
    std::vector<double> Delays;
    std::vector<double> Volumes;
    double Interval = kDefaultInterval;

    static constexpr double kDefaultInterval = 768;
    int Picks() const { return static_cast<int>(Strings.size()); }
    bool operator==(const StrumRiff&) const = default;
};

// One strum section ("0", "1", ...) of a strum file.
struct StrumRecord {
    std::string Title;
    int Indent = 2;
    long Attack = 64;
    int Strings = 0;  // all picks plus one fixed interval per riff
    std::vector<StrumRiff> Riffs;

    // The "Strings" value these riffs make.
    int CountElements() const;
    bool operator==(const StrumRecord&) const = default;
};

// The leading number of a text as a real number: blanks skipped, optional sign, digits, an
// optional decimal point and digits (".5" reads 0.5); no number reads 0.
double LeadingValue(const std::string& text);

// Field i of a fixed-width value: width characters from position i * (width + 1), its leading
// number. A field past the end of the value reads 0.
double FieldValue(const std::string& value, int i, int width);

// "Init" / "Number": the file's strum count, 0 when the file or key is missing.
int ReadStrumCount(const std::string& file);

// Section number of file as stored (missing keys read 0 or empty, as the program reads them).
StrumRecord ReadStrumRecord(const std::string& file, int number);

// The key = value pairs of a strum section, in the written form (the title padded to 30
// characters, whole numbers with one leading space, fields left-aligned). Delays are rounded
// to whole units and held to 0..999; volumes to tenths in 0..1.
std::vector<std::pair<std::string, std::string>> FormatStrumRecord(const StrumRecord& record);

// Why record cannot be saved (a riff with more picks than a value holds); empty when it can.
std::string StrumRecordProblem(const StrumRecord& record);

// Writes section number of file in one atomic rewrite, so the file holds either the old record
// or the new one. False when the record cannot be saved (the reason in why) or the file cannot
// be written.
bool WriteStrumRecord(const std::string& file, int number, const StrumRecord& record,
                      std::string* why = nullptr);
bool WriteStrumCount(const std::string& file, int count);

}  // namespace tonevane
