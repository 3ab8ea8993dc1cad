// The chord book reader: record layout, shape words, order values, the move to the root.
#include <gtest/gtest.h>

#include <fstream>

#include "music/ChordBook.h"
#include "music/ChordBookRules.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

ChordBookRecord RecordWithShape1(int16_t w1, int16_t w2, int16_t w3) {
    ChordBookRecord r;
    r.words[1] = w1;
    r.words[2] = w2;
    r.words[3] = w3;
    return r;
}

int16_t Word(uint16_t bits) { return static_cast<int16_t>(bits); }

TEST(ChordBookWords, EachBitOfAShapeWordDecodesToItsString) {
    struct Case {
        uint16_t word;
        int fretLow, fingerLow, fretHigh, fingerHigh, muteLow, muteHigh;
    };
    const Case cases[] = {
        {0x0000, 0, 0, 0, 0, 0, 0},
        {0x0001, 1, 0, 0, 1, 0,
         0},  // bit 0: fret of the first string (and, bit for bit, the second's finger)
        {0x0008, 8, 0, 0, 0, 0, 0},   // bit 3: fret 8; beyond the second string's finger bits
        {0x000F, 15, 0, 0, 7, 0, 0},  // frets 0..15
        {0x0010, 0, 16, 0, 0, 0, 0},  // bits 4..6: the finger, kept as the masked value
        {0x0040, 0, 64, 0, 0, 0, 0},
        {0x0070, 0, 112, 0, 0, 0, 0},
        {0x0080, 0, 0, 1, 0, 0, 0},  // bits 7..10: fret of the second string
        {0x0780, 0, 0, 15, 0, 0, 0},
        {0x3800, 0, 0, 0, 0, 0, 0},   // bits 11..13 are not used
        {0x4000, 0, 0, 0, 0, -2, 0},  // bit 14 mutes the first string
        {0x8000, 0, 0, 0, 0, 0, -2},  // the sign bit mutes the second string
        {0xC000, 0, 0, 0, 0, -2, -2},
        {0x8000 | 0x0100 | 0x0023, 3, 32, 2, 3, 0, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        for (int pair = 0; pair < 3; ++pair) {
            std::array<int16_t, 3> w{0, 0, 0};
            w[pair] = Word(c.word);
            const ChordShape shape = DecodeShape(RecordWithShape1(w[0], w[1], w[2]), 1);
            const int s = 2 * pair + 1;
            EXPECT_EQ(shape.fret[s], c.fretLow);
            EXPECT_EQ(shape.finger[s], c.fingerLow);
            EXPECT_EQ(shape.fret[s + 1], c.fretHigh);
            EXPECT_EQ(shape.finger[s + 1], c.fingerHigh);
            EXPECT_EQ(shape.mute[s], c.muteLow);
            EXPECT_EQ(shape.mute[s + 1], c.muteHigh);
            for (int other = 1; other <= 6; ++other) {
                if (other == s || other == s + 1) continue;
                EXPECT_EQ(shape.fret[other], 0);
                EXPECT_EQ(shape.mute[other], 0);
            }
        }
    }
}

TEST(ChordBookWords, ShapeKUsesWordsThreeKMinusTwoToThreeK) {
    ChordBookRecord r;
    for (int k = 1; k <= kChordBookShapes; ++k) {
        r.words[3 * k - 2] = static_cast<int16_t>(k % 16);           // string 1 at fret k mod 16
        r.words[3 * k] = static_cast<int16_t>(((k + 1) % 16) << 7);  // string 6
    }
    for (int k = 1; k <= kChordBookShapes; ++k) {
        const ChordShape shape = DecodeShape(r, k);
        EXPECT_EQ(shape.fret[1], k % 16) << k;
        EXPECT_EQ(shape.fret[6], (k + 1) % 16) << k;
    }
    EXPECT_EQ(DecodeShape(r, 0), ChordShape{});
    EXPECT_EQ(DecodeShape(r, 21), ChordShape{});
}

TEST(ChordBookWords, EncodedShapesDecodeToTheirFretsMutesAndFirstFingers) {
    // x 12 14 14 14 12: the open A shape, stored an octave up so that it comes back open at A.
    const std::array<int, 7> frets{0, 0, 12, 14, 14, 14, 12};
    const std::array<int, 7> fingers{0, 0, 1, 2, 3, 4, 1};
    const std::array<bool, 7> muted{false, true, false, false, false, false, false};
    const auto w = EncodeShape(frets, fingers, muted);
    const ChordShape shape = DecodeShape(RecordWithShape1(w[0], w[1], w[2]), 1);
    EXPECT_EQ(ShapeText(shape), "x 12 14 14 14 12");
    EXPECT_EQ(shape.finger[3], 2 << 4);
    EXPECT_EQ(shape.finger[5], 4 << 4);
    EXPECT_EQ(shape.finger[1], 0);  // a muted string carries no finger
}

TEST(ChordBookMove, ShapesMoveWithTheRootAndDropAnOctaveFromFretTwelve) {
    const std::array<int, 7> openA{0, 0, 12, 14, 14, 14, 12};
    const std::array<int, 7> low{0, 0, 0, 2, 2, 2, 0};
    const std::array<bool, 7> muteLowE{false, true, false, false, false, false, false};
    auto record = [&](const std::array<int, 7>& frets) {
        const auto w = EncodeShape(frets, {}, muteLowE);
        return RecordWithShape1(w[0], w[1], w[2]);
    };
    struct Case {
        const std::array<int, 7>* stored;
        int root;
        const char* shown;
        int mutedFret;  // the fret a muted string is left at
    };
    const Case cases[] = {
        {&openA, 1, "x 0 2 2 2 0", 0},        // lowest fret 12 at A: dropped to the open chord
        {&openA, 2, "x 1 3 3 3 1", 0},        // the same form is the barre at Bb
        {&openA, 4, "x 3 5 5 5 3", 0},        // and at C
        {&openA, 12, "x 11 13 13 13 11", 0},  // 23 and more drops to 11
        {&low, 1, "x 0 2 2 2 0", 0},          // root A: frets as stored
        {&low, 4, "x 3 5 5 5 3", 3},          // root C: every fret raised by 3, the muted one too
        {&low, 12, "x 11 13 13 13 11", 11},   // lowest fret 11: no drop
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const ChordShape shape = ShapeAtRoot(record(*c.stored), 1, c.root);
        EXPECT_EQ(ShapeText(shape), c.shown);
        EXPECT_EQ(shape.fret[1], c.mutedFret);
    }

    // Lowest sounding fret exactly 12 after the move drops; 11 does not.
    ChordShape at12{};
    at12.fret = {0, 9, 11, 11, 10, 9, 9};
    MoveShapeToRoot(at12, 4);
    EXPECT_EQ(ShapeText(at12), "0 2 2 1 0 0");

    // Every string muted: the lowest fret counts as 100, so all go to fret 0.
    ChordShape allMuted{};
    allMuted.mute = {0, -2, -2, -2, -2, -2, -2};
    MoveShapeToRoot(allMuted, 5);
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(allMuted.fret[s], 0);
}

TEST(ChordBookOrder, OrderDigitsPickTheShapesOfPicturesOneToFive) {
    struct Case {
        int32_t value;
        std::array<int, 5> order;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5}},
        {0x00012, {2, 1, 3, 4, 5}},  // digits 2, 1, 0, 0, 0, lowest first
        {0xFEDCB, {11, 12, 13, 14, 15}},
        {0x50000, {1, 2, 3, 4, 5}},  // a digit naming the default is the default
        {0x00F00, {1, 2, 15, 4, 5}},
        {0x7FF00000, {1, 2, 3, 4, 5}},  // digits above the fifth are not read
        {-1, {15, 15, 15, 15, 15}},
    };
    for (const auto& c : cases) EXPECT_EQ(ShapeOrder(c.value), c.order) << std::hex << c.value;
}

// Writes records to a file the way the generator does.
std::string WriteBook(const test::TempDir& dir, const std::vector<ChordBookRecord>& records,
                      size_t cut = 0) {
    std::string bytes;
    for (const auto& r : records) bytes += EncodeChordBookRecord(r);
    bytes.resize(bytes.size() - cut);
    const std::string path = (dir.path() / "chords.dat").string();
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(ChordBookFile, RecordsAreLittleEndianAtTheirOffsets) {
    ChordBookRecord r;
    r.words[1] = 0x1234;
    r.words[60] = Word(0x8001);
    r.order[1] = 0x01020304;
    r.order[12] = -2;
    const std::string bytes = EncodeChordBookRecord(r);
    ASSERT_EQ(bytes.size(), 174u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 0x34);
    EXPECT_EQ(static_cast<unsigned char>(bytes[3]), 0x12);
    EXPECT_EQ(static_cast<unsigned char>(bytes[120]), 0x01);
    EXPECT_EQ(static_cast<unsigned char>(bytes[121]), 0x80);
    EXPECT_EQ(static_cast<unsigned char>(bytes[126]), 0x04);  // 122 + 4 x 1
    EXPECT_EQ(static_cast<unsigned char>(bytes[129]), 0x01);
    EXPECT_EQ(static_cast<unsigned char>(bytes[170]), 0xFE);  // 122 + 4 x 12
    EXPECT_EQ(static_cast<unsigned char>(bytes[173]), 0xFF);
    EXPECT_EQ(DecodeChordBookRecord(bytes), r);

    test::TempDir dir;
    ChordBookRecord second = r;
    second.words[5] = 77;
    const std::string path = WriteBook(dir, {r, second});
    EXPECT_EQ(ReadChordBookRecord(path, 1), r);
    EXPECT_EQ(ReadChordBookRecord(path, 2), second);
}

TEST(ChordBookFile, WhatTheFileDoesNotHoldReadsAsZeros) {
    test::TempDir dir;
    ChordBookRecord full;
    full.words.fill(0x0101);
    full.order.fill(0x12345);
    const std::string path = WriteBook(dir, {full, full}, 10);  // the second record is cut short

    EXPECT_EQ(ReadChordBookRecord(path, 3), ChordBookRecord{});
    EXPECT_EQ(ReadChordBookRecord(path, 0), ChordBookRecord{});
    EXPECT_EQ(ReadChordBookRecord(path, -4), ChordBookRecord{});
    EXPECT_EQ(ReadChordBookRecord((dir.path() / "none.dat").string(), 1), ChordBookRecord{});
    const ChordBookRecord cut = ReadChordBookRecord(path, 2);
    EXPECT_EQ(cut.words, full.words);
    EXPECT_EQ(cut.order[9], full.order[9]);
    EXPECT_EQ(cut.order[10], 0x2345);  // two of its four bytes are there
    EXPECT_EQ(cut.order[11], 0);

    // A missing record offers every shape as all strings at the root's fret, nothing muted.
    ChordBook book;
    book.GetChordFile((dir.path() / "none.dat").string(), 1, 4);
    EXPECT_EQ(book.Order(), (std::array<int, 5>{1, 2, 3, 4, 5}));
    for (int picture = 1; picture <= 5; ++picture)
        EXPECT_EQ(ShapeText(book.GetChord(picture, 4)), "3 3 3 3 3 3");
}

TEST(ChordBookFile, GetChordFileKeepsTheRecordAndTheRootsOrder) {
    test::TempDir dir;
    ChordBookRecord r;
    for (int k = 1; k <= 15; ++k)
        r.words[3 * k - 2] = static_cast<int16_t>(k);  // shape k: string 1 at fret k
    r.order[4] = 0x00012;
    r.order[7] = 0xABCDE;
    const std::string path = WriteBook(dir, {ChordBookRecord{}, r});
    ChordBook book;
    book.GetChordFile(path, 2, 4);
    EXPECT_EQ(book.Order(), (std::array<int, 5>{2, 1, 3, 4, 5}));
    EXPECT_EQ(book.GetChord(1, 1).fret[1], 2);
    EXPECT_EQ(book.GetChord(2, 1).fret[1], 1);
    EXPECT_EQ(book.GetChord(1, 4).fret[1], 5);  // moved to C with the order of C kept
    book.GetChordFile(path, 2, 7);
    EXPECT_EQ(book.Order(), (std::array<int, 5>{14, 13, 12, 11, 10}));
    EXPECT_EQ(book.ShapeNumber(0), 0);
    EXPECT_EQ(book.ShapeNumber(6), 0);
}

}  // namespace
}  // namespace tonevane
