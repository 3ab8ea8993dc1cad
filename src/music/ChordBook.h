#pragma once
// The chord book: fixed 174-byte little-endian records, one per chord type, each holding up to
// 20 shapes written for the root A and, for every root, the five shapes to offer.
#include <array>
#include <cstdint>
#include <string>

#include "music/ChordShape.h"

namespace tonevane {

inline constexpr int kChordBookRecordBytes = 174;
inline constexpr int kChordBookWords = 61;   // word 0 is not used
inline constexpr int kChordBookShapes = 20;  // shape k is words 3k - 2, 3k - 1, 3k
inline constexpr int kChordBookOrders = 13;  // value 0 is not used; value r belongs to root r
inline constexpr int kShapesOffered = 5;

// One record as it lies in the file.
struct ChordBookRecord {
    std::array<int16_t, kChordBookWords> words{};
    std::array<int32_t, kChordBookOrders> order{};

    bool operator==(const ChordBookRecord&) const = default;
};

// Record recordNumber (from 1) of the file at path. Whatever the file does not hold (missing
// file, a record past its end, a short last record, a record number below 1) reads as zeros.
ChordBookRecord ReadChordBookRecord(const std::string& path, int recordNumber);

// The 174 bytes of a record and back (bytes shorter than a record are padded with zeros).
std::string EncodeChordBookRecord(const ChordBookRecord& record);
ChordBookRecord DecodeChordBookRecord(const std::string& bytes);

// The shape numbers offered as pictures 1..5 for an order value: hexadecimal digit j (lowest
// first) names the shape of picture j + 1; a digit of 0 keeps the default shape j + 1.
std::array<int, kShapesOffered> ShapeOrder(int32_t orderValue);

// Shape k (1..20) of a record as stored, for the root A, its fingers the decoded bits exactly as
// the file gives them. Out-of-range k gives an all-zero shape.
ChordShape DecodeShape(const ChordBookRecord& record, int shapeNumber);

// Moves a stored shape to root (pitch class 1..12): every fret is raised by root - 1; when the
// lowest sounding fret is then 12 or more the shape drops an octave and muted strings go to 0.
void MoveShapeToRoot(ChordShape& shape, int root);

// Decoded and moved: what the program shows.
ChordShape ShapeAtRoot(const ChordBookRecord& record, int shapeNumber, int root);

// The three words of a shape for the root A. frets[s], fingers[s] (1 index .. 4 little finger,
// 0 none) and muted[s] for s = 1..6. The file has room for the finger of the first string of
// each pair only, so the fingers of strings 2, 4 and 6 are not stored.
std::array<int16_t, 3> EncodeShape(const std::array<int, 7>& frets,
                                   const std::array<int, 7>& fingers,
                                   const std::array<bool, 7>& muted);

// Keeps the last record read and the shape order of the root it was read for.
class ChordBook {
  public:
    // Opens the file, reads record recordNumber, closes it, and sets the order for root.
    void GetChordFile(const std::string& path, int recordNumber, int root);
    // Same with a record already at hand.
    void SetRecord(const ChordBookRecord& record, int root);

    // Picture chordNo (1..5) moved to root (the current record's root).
    ChordShape GetChord(int chordNo, int root) const;

    // Shape number (1..15) offered as picture chordNo (1..5).
    int ShapeNumber(int chordNo) const;

    const ChordBookRecord& Record() const { return m_record; }
    const std::array<int, kShapesOffered>& Order() const { return m_order; }

  private:
    ChordBookRecord m_record{};
    std::array<int, kShapesOffered> m_order{1, 2, 3, 4, 5};
};

}  // namespace tonevane
