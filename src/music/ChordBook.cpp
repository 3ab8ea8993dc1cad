/*
 * Turns fixed-size chord-book records into fingerings and back. ReadChordBookRecord finds one
 * record in the file and DecodeChordBookRecord unpacks its little-endian numbers; DecodeShape then
 * picks one shape out of the packed words and MoveShapeToRoot raises it from A to the wanted root.
 * ChordBook holds the current record and the picture order chosen for one root, so GetChordFile or
 * SetRecord has to run before GetChord, and with the same root. The encoding functions are the way
 * back to bytes.
 */
#include "music/ChordBook.h"

#include <fstream>

#include "base/RegularFile.h"

namespace tonevane {

namespace {

// The order values follow the 61 words directly: 61 * 2 = 122, and 122 + 13 * 4 = 174, the record
// size.
constexpr int kOrderOffset = kChordBookWords * 2;

int16_t Word16(const std::string& bytes, size_t offset) {
    // Going through unsigned char matters where char is signed: a byte of 0x80 or more would
    // otherwise widen to a negative number and fill the high bits of the result.
    const auto lo = static_cast<unsigned char>(bytes[offset]);
    const auto hi = static_cast<unsigned char>(bytes[offset + 1]);
    return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

int32_t Word32(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return static_cast<int32_t>(v);
}

void Put16(std::string& bytes, size_t offset, int16_t value) {
    const auto v = static_cast<uint16_t>(value);
    bytes[offset] = static_cast<char>(v & 0xFF);
    bytes[offset + 1] = static_cast<char>(v >> 8);
}

void Put32(std::string& bytes, size_t offset, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i, v >>= 8) bytes[offset + i] = static_cast<char>(v & 0xFF);
}

}  // namespace

ChordBookRecord DecodeChordBookRecord(const std::string& bytes) {
    // Cut and padded to exactly one record, so the fixed offsets below stay inside the string
    // whatever length came in.
    std::string full = bytes.substr(0, kChordBookRecordBytes);
    full.resize(kChordBookRecordBytes, '\0');
    ChordBookRecord record;
    for (int i = 0; i < kChordBookWords; ++i) record.words[i] = Word16(full, 2 * i);
    for (int r = 0; r < kChordBookOrders; ++r) record.order[r] = Word32(full, kOrderOffset + 4 * r);
    return record;
}

std::string EncodeChordBookRecord(const ChordBookRecord& record) {
    std::string bytes(kChordBookRecordBytes, '\0');
    for (int i = 0; i < kChordBookWords; ++i) Put16(bytes, 2 * i, record.words[i]);
    for (int r = 0; r < kChordBookOrders; ++r) Put32(bytes, kOrderOffset + 4 * r, record.order[r]);
    return bytes;
}

ChordBookRecord ReadChordBookRecord(const std::string& path, int recordNumber) {
    if (recordNumber < 1) return {};
    if (!IsRegularFile(path)) return {};
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    // Widened before the multiplication, so a large record number does not overflow int. Record 3
    // starts at 2 * 174 = 348.
    const auto offset = static_cast<std::streamoff>(recordNumber - 1) * kChordBookRecordBytes;
    if (!file.seekg(offset)) return {};
    std::string bytes(kChordBookRecordBytes, '\0');
    file.read(bytes.data(), kChordBookRecordBytes);
    // A read that hits the end of the file fails but still counts what it got; only those bytes
    // are kept, and decoding pads the rest with zeros.
    bytes.resize(static_cast<size_t>(file.gcount()));
    return DecodeChordBookRecord(bytes);
}

std::array<int, kShapesOffered> ShapeOrder(int32_t orderValue) {
    std::array<int, kShapesOffered> order{1, 2, 3, 4, 5};
    // Unsigned, so the shift brings in zeros when the top bit is set. An order value of 0x12 gives
    // 2, 1, 3, 4, 5: digits 2 and 1 replace the first two defaults and the zero digits leave the
    // others.
    const auto v = static_cast<uint32_t>(orderValue);
    for (int j = 0; j < kShapesOffered; ++j) {
        const int d = static_cast<int>((v >> (4 * j)) & 15u);
        if (d >= 1 && d <= 15) order[j] = d;
    }
    return order;
}

ChordShape DecodeShape(const ChordBookRecord& record, int shapeNumber) {
    ChordShape shape;
    if (shapeNumber < 1 || shapeNumber > kChordBookShapes) return shape;
    for (int pair = 0; pair < 3; ++pair) {
        // Three words per shape, two strings per word: shape 2 uses words 4, 5 and 6 for strings
        // 1-2, 3-4 and 5-6.
        const int w = record.words[3 * shapeNumber - 2 + pair];
        const int s = 2 * pair + 1;
        shape.fret[s] = w & 15;
        // Left in place, not shifted down, so finger 2 comes out as 32. The word 291 (3 + 32 +
        // 256) decodes to fret 3 and finger bits 32 on the first string and fret 2 on the second.
        shape.finger[s] = w & 112;
        shape.fret[s + 1] = (w & 1920) / 128;
        // The second string's finger shares its bits with the first string's fret: that is how
        // the file is laid out, and nothing reads the finger back but the chord file.
        shape.finger[s + 1] = w & 7;
        shape.mute[s] = (w & 16384) ? kStringMuted : kStringPlayed;
        // Bit 15 is the sign bit of the stored word, so a negative word means the second string is
        // muted.
        shape.mute[s + 1] = (w < 0) ? kStringMuted : kStringPlayed;
    }
    return shape;
}

void MoveShapeToRoot(ChordShape& shape, int root) {
    // Larger than a reachable fret; with all six strings muted it stays 100, and the branch below
    // sets every fret to 0.
    int lowest = 100;
    for (int s = 1; s <= 6; ++s) {
        // Muted strings are raised too but do not count towards the lowest fret. For root 12, a
        // lowest fret of 2 becomes 13 and then drops to 1.
        shape.fret[s] += root - 1;
        if (shape.mute[s] != kStringMuted && shape.fret[s] < lowest) lowest = shape.fret[s];
    }
    if (lowest >= 12) {
        for (int s = 1; s <= 6; ++s) {
            shape.fret[s] = shape.mute[s] == kStringMuted ? 0 : shape.fret[s] - 12;
        }
    }
}

ChordShape ShapeAtRoot(const ChordBookRecord& record, int shapeNumber, int root) {
    ChordShape shape = DecodeShape(record, shapeNumber);
    MoveShapeToRoot(shape, root);
    return shape;
}

std::array<int16_t, 3> EncodeShape(const std::array<int, 7>& frets,
                                   const std::array<int, 7>& fingers,
                                   const std::array<bool, 7>& muted) {
    std::array<int16_t, 3> words{};
    for (int pair = 0; pair < 3; ++pair) {
        const int s = 2 * pair + 1;
        // A muted string is written with fret 0 and finger 0, so its old position does not survive
        // in the file.
        const int lowFret = muted[s] ? 0 : frets[s];
        const int highFret = muted[s + 1] ? 0 : frets[s + 1];
        const int finger = muted[s] ? 0 : fingers[s];
        uint32_t w = (static_cast<uint32_t>(lowFret) & 15u) |
                     ((static_cast<uint32_t>(finger) & 7u) << 4) |
                     ((static_cast<uint32_t>(highFret) & 15u) << 7);
        if (muted[s]) w |= 16384u;
        if (muted[s + 1]) w |= 32768u;
        words[pair] = static_cast<int16_t>(static_cast<uint16_t>(w));
    }
    return words;
}

void ChordBook::GetChordFile(const std::string& path, int recordNumber, int root) {
    SetRecord(ReadChordBookRecord(path, recordNumber), root);
}

void ChordBook::SetRecord(const ChordBookRecord& record, int root) {
    m_record = record;
    // A root outside the table gives order value 0, which ShapeOrder turns into the default 1 to
    // 5.
    const int32_t v = (root >= 0 && root < kChordBookOrders) ? record.order[root] : 0;
    m_order = ShapeOrder(v);
}

int ChordBook::ShapeNumber(int chordNo) const {
    // Shape number 0 is below the range DecodeShape accepts, so an unknown picture ends as a blank
    // shape instead of an index outside m_order.
    if (chordNo < 1 || chordNo > kShapesOffered) return 0;
    return m_order[chordNo - 1];
}

ChordShape ChordBook::GetChord(int chordNo, int root) const {
    return ShapeAtRoot(m_record, ShapeNumber(chordNo), root);
}

}  // namespace tonevane
