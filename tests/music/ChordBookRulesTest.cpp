// The rules of a good chord-book shape, and the shipped book against them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "ChordBookGenerator.h"
#include "music/ChordBookRules.h"
#include "support/TestHome.h"

namespace tonevane {
namespace {

constexpr int kMajor = 145, kSeventh = 1169, kDim7 = 585, kMinor7 = 1161;
constexpr int A = 1, C = 4, E = 8, F = 9, G = 11;

ChordShape Parse(const std::string& text) {
    ChordShape f;
    EXPECT_TRUE(ParseShapeText(text, f)) << text;
    return f;
}

TEST(ChordBookRules, ShapesAreJudgedByNotesAndHand) {
    struct Case {
        const char* shape;
        int mask, root;
        bool playable, exact;
        const char* fault;  // the start of the fault, empty when playable
    };
    const Case cases[] = {
        {"x 3 2 0 1 0", kMajor, C, true, true, ""},
        {"0 2 2 1 0 0", kMajor, E, true, true, ""},
        {"1 3 3 2 1 1", kMajor, F, true, true, ""},     // full barre and three fingers
        {"x 3 5 5 5 3", kMajor, C, true, true, ""},     // barre and three fingers on one fret
        {"x 3 2 3 1 0", kSeventh, C, true, false, ""},  // the open C7 lacks its fifth
        {"x 3 2 0 1 0", kSeventh, C, true, false, ""},  // lacks the seventh
        {"0 3 2 0 1 0", kMajor, C, true, true, ""},     // E in the bass still holds every note
        {"8 x 7 8 7 8", kDim7, C, true, true, ""},      // the accepted muted A string
        {"x 3 x 0 1 0", kMajor, C, false, true, "muted string"},
        {"3 x 0 0 0 3", kMajor, G, false, true, "muted string"},  // a triad is not played that way
        {"x 3 2 0 1 x", kMajor, C, false, true, "muted string"},
        {"x x x 5 5 3", kMajor, C, true, true, ""},
        {"x x x x 1 0", kMajor, C, false, false, "only 2"},
        {"x x x 5 5 3", kSeventh, C, false, false, "only 3"},  // four-note chords need four strings
        {"x 3 2 0 1 8", kMajor, C, false, true, "fretted notes spread"},
        {"1 3 4 2 4 1", kMajor, F, false, false, "needs more than four"},
        {"x 15 14 12 13 12", kMajor, C, false, true, "fret outside"},
        {"x 5 7 5 6 5", kMinor7, 6, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const ShapeAssessment a = AssessShape(Parse(c.shape), c.mask, c.root);
        EXPECT_EQ(a.playable, c.playable) << a.fault;
        EXPECT_EQ(a.exactNotes, c.exact);
        EXPECT_EQ(a.fault.rfind(c.fault, 0), 0u) << a.fault;
    }

    const ShapeAssessment c7 = AssessShape(Parse("x 3 2 3 1 0"), kSeventh, C);
    EXPECT_TRUE(c7.withoutFifth);
    EXPECT_TRUE(Offerable(c7, true));
    EXPECT_FALSE(Offerable(c7, false));
    EXPECT_FALSE(AssessShape(Parse("x 3 2 0 1 0"), kSeventh, C).withoutFifth);
    // A triad without its fifth is two notes, not the chord.
    const ShapeAssessment thirdOnly = AssessShape(Parse("x 3 2 5 5 0"), kMajor, C);
    EXPECT_TRUE(thirdOnly.playable) << thirdOnly.fault;
    EXPECT_FALSE(thirdOnly.withoutFifth);
    EXPECT_FALSE(Offerable(thirdOnly, true));

    const ShapeAssessment f = AssessShape(Parse("1 3 3 2 1 1"), kMajor, F);
    EXPECT_TRUE(f.barre);
    EXPECT_EQ(f.fingers, 4);
    EXPECT_EQ(f.finger, (std::array<int, 7>{0, 1, 3, 4, 2, 1, 1}));
    const ShapeAssessment openC = AssessShape(Parse("x 3 2 0 1 0"), kMajor, C);
    EXPECT_EQ(openC.finger, (std::array<int, 7>{0, 0, 3, 2, 0, 1, 0}));
    EXPECT_TRUE(openC.rootInBass);
    EXPECT_FALSE(AssessShape(Parse("0 3 2 0 1 0"), kMajor, C).rootInBass);
}

TEST(ChordBookRules, PowerChordsMayDampTheTrebleStrings) {
    EXPECT_TRUE(AssessShape(Parse("x 3 5 5 x x"), kPowerChordMask, C).playable);
    EXPECT_TRUE(AssessShape(Parse("8 10 10 x x x"), kPowerChordMask, C).playable);
    EXPECT_FALSE(AssessShape(Parse("x 3 x 5 x x"), kPowerChordMask, C).playable);
    EXPECT_FALSE(AssessShape(Parse("x 3 5 5 x x"), kMajor, C).playable);
}

TEST(ChordBookRules, ASecondFlatFingerLiesOnTheTopStringsOrBesideABarreForTheAugmented7Sharp9) {
    const ShapeAssessment aug = AssessShape(Parse("x 3 2 3 4 4"), kSecondBarreMask, C);
    EXPECT_TRUE(aug.playable) << aug.fault;
    EXPECT_TRUE(aug.exactNotes);
    EXPECT_TRUE(aug.secondBarre);
    // Any chord may lay the ring finger across the top strings while the index stays round:
    // the C9 and the open Em7b5 are held that way.
    constexpr int kNinth = 1173, kMinor7b5 = 1097;
    const ShapeAssessment ninth = AssessShape(Parse("x 3 2 3 3 3"), kNinth, C);
    EXPECT_TRUE(ninth.exactNotes);
    EXPECT_TRUE(ninth.playable) << ninth.fault;
    EXPECT_TRUE(ninth.secondBarre);
    EXPECT_EQ(ninth.fingers, 3);
    const ShapeAssessment halfDiminished = AssessShape(Parse("0 1 2 3 3 3"), kMinor7b5, E);
    EXPECT_TRUE(halfDiminished.playable) << halfDiminished.fault;
    EXPECT_TRUE(halfDiminished.exactNotes);
    EXPECT_EQ(halfDiminished.finger, (std::array<int, 7>{0, 0, 1, 2, 3, 3, 3}));
    // An index barre with a second flat finger beside it is for the augmented 7#9 alone.
    EXPECT_FALSE(AssessShape(Parse("8 7 8 7 8 8"), kNinth, C).playable);
    EXPECT_TRUE(AssessShape(Parse("8 7 8 7 8 8"), kSecondBarreMask, C).playable);
}

std::string SourceData(const std::string& name) {
    return std::string(TONEVANE_SOURCE_DATA) + "/" + name;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShippedChordBook, IsWhatTheGeneratorWritesNow) {
    const auto types = ReadBookChordTypes(SourceData("Chords.INI"));
    ASSERT_EQ(types.size(), 41u);
    const std::string shipped = ReadAll(SourceData("chords.dat"));
    const std::string fresh = GenerateChordBook(types);
    EXPECT_EQ(fresh.size(), 41u * kChordBookRecordBytes);
    EXPECT_TRUE(shipped == fresh) << "run tonevane-chordbook and commit data/chords.dat";
}

TEST(ShippedChordBook, EveryPictureOfEveryRootKeepsTheRules) {
    const auto types = ReadBookChordTypes(SourceData("Chords.INI"));
    int augmentedNotes = 0, otherNotes = 0;
    for (const auto& f : CheckChordBook(SourceData("chords.dat"), types)) {
        if (f.violation) {
            ADD_FAILURE() << types[f.typeIndex].shortName << " root " << f.root << " picture "
                          << f.picture << ": " << f.text;
            continue;
        }
        // The accepted exceptions: a second flat finger, or a shape of a chord of four or more
        // notes without its fifth.
        const bool flat = f.text.find("a second finger flat") != std::string::npos;
        const bool withoutFifth = f.text.find("without the fifth") != std::string::npos;
        EXPECT_TRUE(flat || withoutFifth) << f.text;
        if (withoutFifth) {
            EXPECT_GE(NoteCount(types[f.typeIndex].mask), 4) << f.text;
        }
        ++(types[f.typeIndex].mask == kSecondBarreMask ? augmentedNotes : otherNotes);
    }
    // Exceptions stay exceptions: the augmented 7#9 needs its second finger in some of its 60
    // pictures; every other chord only in the few well-known shapes that are held that way.
    EXPECT_LE(augmentedNotes, 30);
    EXPECT_LE(otherNotes, 8);
}

TEST(ShippedChordBook, TheCheckFindsABrokenBook) {
    const auto types = ReadBookChordTypes(SourceData("Chords.INI"));
    test::TempDir dir;
    const std::string path = (dir.path() / "chords.dat").string();
    std::string bytes = ReadAll(SourceData("chords.dat"));
    // Record 1 (Major): root C offers shape 1 twice, and shape 1 becomes x 3 x 0 1 0 at A + 3.
    ChordBookRecord major = DecodeChordBookRecord(bytes.substr(0, kChordBookRecordBytes));
    major.order[C] = 0x11111;
    const auto w =
        EncodeShape({0, 0, 12, 0, 9, 10, 9}, {}, {false, true, false, true, false, false, false});
    for (int j = 0; j < 3; ++j) major.words[1 + j] = w[j];
    bytes.replace(0, kChordBookRecordBytes, EncodeChordBookRecord(major));
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    const std::vector<BookChordType> majorOnly{types[0]};
    bool twice = false, mutedInside = false;
    for (const auto& f : CheckChordBook(path, majorOnly)) {
        if (f.root == C && f.text.find("offered twice") != std::string::npos) twice = true;
        if (f.text.find("muted string inside") != std::string::npos) mutedInside = true;
    }
    EXPECT_TRUE(twice);
    EXPECT_TRUE(mutedInside);
    // A book that is not there at all offers the same shape five times everywhere.
    EXPECT_FALSE(CheckChordBook((dir.path() / "none.dat").string(), majorOnly).empty());
}

TEST(ShippedChordBook, WellKnownShapesComeFirstAtTheirRoots) {
    const auto types = ReadBookChordTypes(SourceData("Chords.INI"));
    struct Case {
        int type, root;
        const char* first;
    };
    // What a teacher shows first. Types by index: 0 Major, 1 7, 2 maj7, 3 sus4, 4 6, 5 9,
    // 6 add9, 7 sus2, 8 7sus4, 9 5, 21 m, 22 m7, 23 m6, 26 m7b5, 30 +, 40 dim7.
    constexpr int B = 3, Bb = 2, Cs = 5, D = 6, Fs = 10;
    const Case cases[] = {
        // The open chords and the first barres.
        {0, C, "x 3 2 0 1 0"},
        {0, A, "x 0 2 2 2 0"},
        {0, G, "3 2 0 0 0 3"},
        {0, E, "0 2 2 1 0 0"},
        {0, D, "x x 0 2 3 2"},
        {0, F, "1 3 3 2 1 1"},
        {0, B, "x 2 4 4 4 2"},
        {0, Bb, "x 1 3 3 3 1"},
        {0, Cs, "x 4 6 6 6 4"},  // the A-shape barre, lower than the E shape at 9
        {21, A, "x 0 2 2 1 0"},
        {21, E, "0 2 2 0 0 0"},
        {21, D, "x x 0 2 3 1"},
        {21, B, "x 2 4 4 3 2"},
        {21, Fs, "2 4 4 2 2 2"},
        {21, C, "x 3 5 5 4 3"},
        {21, G, "3 5 5 3 3 3"},
        // Their sevenths, the open C7 without its fifth among them.
        {1, E, "0 2 0 1 0 0"},
        {1, A, "x 0 2 0 2 0"},
        {1, G, "3 2 0 0 0 1"},
        {1, D, "x x 0 2 1 2"},
        {1, C, "x 3 2 3 1 0"},
        {1, B, "x 2 1 2 0 2"},
        {1, F, "1 3 1 2 1 1"},
        {22, A, "x 0 2 0 1 0"},
        {22, E, "0 2 0 0 0 0"},
        {22, D, "x x 0 2 1 1"},
        {2, C, "x 3 2 0 0 0"},
        {2, F, "x x 3 2 1 0"},
        {2, A, "x 0 2 1 2 0"},
        {2, D, "x x 0 2 2 2"},
        {2, E, "0 2 1 1 0 0"},
        {2, G, "3 2 0 0 0 2"},
        // Suspended.
        {3, A, "x 0 2 2 3 0"},
        {3, D, "x x 0 2 3 3"},
        {3, E, "0 2 2 2 0 0"},
        {3, C, "x 3 3 0 1 1"},
        {7, A, "x 0 2 2 0 0"},
        {7, D, "x x 0 2 3 0"},
        {7, G, "3 0 0 0 3 3"},
        {8, A, "x 0 2 0 3 0"},
        {8, E, "0 2 0 2 0 0"},
        {8, B, "x 2 2 2 0 0"},  // without its fifth
        // Sixths, added and full ninths.
        {4, A, "x 0 2 2 2 2"},
        {4, E, "0 2 2 1 2 0"},
        {23, A, "x 0 2 2 1 2"},
        {6, C, "x 3 2 0 3 0"},
        {6, G, "3 0 0 2 0 3"},
        {6, E, "0 2 4 1 0 0"},
        {5, E, "0 2 0 1 0 2"},
        {5, C, "x 3 2 3 3 3"},
        {5, A, "x 0 2 4 2 3"},
        // Power chords on the bass strings.
        {9, E, "0 2 2 x x x"},
        {9, A, "x 0 2 2 x x"},
        {9, G, "3 5 5 x x x"},
        {9, C, "x 3 5 5 x x"},
        // Half-diminished, diminished and augmented.
        {26, E, "0 1 2 3 3 3"},
        {26, A, "x 0 1 2 1 3"},
        {26, D, "x x 0 1 1 1"},
        {40, D, "x x 0 1 0 1"},
        {30, C, "x 3 2 1 1 0"},
    };
    for (const auto& c : cases) {
        ChordBook book;
        book.GetChordFile(SourceData("chords.dat"), types[c.type].recordNumber, c.root);
        EXPECT_EQ(ShapeText(book.GetChord(1, c.root)), c.first)
            << types[c.type].shortName << " root " << c.root;
    }
    // Fingers as the open chords are held (bits 4..6 of each pair's first string): open C has the
    // middle finger on the D string and the index on the B string, open E the ring finger on D.
    ChordBook book;
    book.GetChordFile(SourceData("chords.dat"), types[0].recordNumber, C);
    const ChordShape openC = book.GetChord(1, C);
    EXPECT_EQ(openC.finger[1], 0);
    EXPECT_EQ(openC.finger[3], 2 << 4);
    EXPECT_EQ(openC.finger[5], 1 << 4);
    book.GetChordFile(SourceData("chords.dat"), types[0].recordNumber, E);
    const ChordShape openE = book.GetChord(1, E);
    EXPECT_EQ(openE.finger[3], 3 << 4);
    EXPECT_EQ(openE.finger[5], 0);

    // The barre forms of the open chords reach the other roots: the E shape at F# and the A shape
    // at B.
    ChordBook major;
    major.GetChordFile(SourceData("chords.dat"), types[0].recordNumber, 10);
    bool eShape = false;
    for (int p = 1; p <= 5; ++p) eShape |= ShapeText(major.GetChord(p, 10)) == "2 4 4 3 2 2";
    EXPECT_TRUE(eShape);
    major.GetChordFile(SourceData("chords.dat"), types[0].recordNumber, 3);
    EXPECT_EQ(ShapeText(major.GetChord(1, 3)), "x 2 4 4 4 2");
}

// The five pictures of a chord as the Standard chords task offers them.
std::vector<std::string> Pictures(const std::vector<BookChordType>& types, int type, int root) {
    ChordBook book;
    book.GetChordFile(SourceData("chords.dat"), types[type].recordNumber, root);
    std::vector<std::string> pictures;
    for (int p = 1; p <= kShapesOffered; ++p) pictures.push_back(ShapeText(book.GetChord(p, root)));
    return pictures;
}

TEST(ShippedChordBook, TheEShapeAndAShapeBarresOfEveryRootComeInTheFirstThree) {
    const auto types = ReadBookChordTypes(SourceData("Chords.INI"));
    // The open E and A forms of each chord, moved up the neck with the index across the nut's
    // place; at E and A themselves they are the open chords.
    struct Form {
        int type;
        std::array<int, 6> eShape, aShape;  // -1 muted
    };
    const Form forms[] = {
        {0, {0, 2, 2, 1, 0, 0}, {-1, 0, 2, 2, 2, 0}},
        {21, {0, 2, 2, 0, 0, 0}, {-1, 0, 2, 2, 1, 0}},
        {1, {0, 2, 0, 1, 0, 0}, {-1, 0, 2, 0, 2, 0}},
        {22, {0, 2, 0, 0, 0, 0}, {-1, 0, 2, 0, 1, 0}},
    };
    auto at = [](const std::array<int, 6>& shape, int fret) {
        std::string text;
        for (int s = 0; s < 6; ++s) {
            if (s) text += ' ';
            text += shape[s] < 0 ? std::string("x") : std::to_string(shape[s] + fret);
        }
        return text;
    };
    for (const Form& form : forms) {
        for (int root = 1; root <= 12; ++root) {
            const auto pictures = Pictures(types, form.type, root);
            const std::vector<std::string> firstThree(pictures.begin(), pictures.begin() + 3);
            for (const std::string& barre :
                 {at(form.eShape, (root - E + 12) % 12), at(form.aShape, (root - A + 12) % 12)}) {
                EXPECT_NE(std::find(firstThree.begin(), firstThree.end(), barre), firstThree.end())
                    << types[form.type].shortName << " root " << root << ": " << barre;
            }
        }
    }
}

TEST(ShippedChordBook, ShapesFewPlayersUseAreNotOffered) {
    const auto types = ReadBookChordTypes(SourceData("Chords.INI"));
    struct Case {
        int type, root;
        const char* shape;
    };
    const Case cases[] = {
        {0, C, "8 7 5 5 5 8"},  // a barre with the little finger four frets up
        {0, 5, "9 8 6 6 6 9"}, {0, 6, "10 9 7 7 7 10"}, {0, E, "12 11 9 9 9 12"},
        {0, 3, "x 2 1 4 0 2"},  // open strings under a hand at the fourth fret
        {1, F, "1 0 1 2 1 1"},  // an open A string inside the F7 barre
    };
    for (const auto& c : cases) {
        const auto pictures = Pictures(types, c.type, c.root);
        EXPECT_EQ(std::find(pictures.begin(), pictures.end(), c.shape), pictures.end())
            << types[c.type].shortName << " root " << c.root << ": " << c.shape;
    }
}

// The command end to end, through the program's own chord filer.
TEST(ChordBookCommands, ShapesPrintsThePicturesAndBookCheckPasses) {
    test::TestHome home;
    auto run = [](const std::string& command, int& status) {
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return out;
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        status = pclose(pipe);
        return out;
    };
    const std::string tool = TONEVANE_DATA_TOOL;
    int status = -1;
    const std::string c = run(tool + " shapes C 0", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(c.substr(0, c.find('\n')), "x 3 2 0 1 0");
    EXPECT_EQ(std::count(c.begin(), c.end(), '\n'), 5);
    EXPECT_EQ(run(tool + " shapes 4 0", status), c);  // a number or the note name
    // Every common spelling of a root, sharp or flat, as letters or signs.
    const std::string cSharp = run(tool + " shapes 5 0", status);
    for (const char* spelling : {"C#", "Db", "C\u266F", "D\u266D", "db"}) {
        EXPECT_EQ(run(tool + " shapes '" + spelling + "' 0", status), cSharp) << spelling;
        EXPECT_EQ(WEXITSTATUS(status), 0) << spelling;
    }
    EXPECT_EQ(run(tool + " shapes Bb 21", status), run(tool + " shapes A# 21", status));
    EXPECT_EQ(run(tool + " shapes E 1", status).substr(0, 12), "0 2 0 1 0 0\n");
    EXPECT_EQ(run(tool + " shapes C 1", status).substr(0, 12), "x 3 2 3 1 0\n");
    run(tool + " shapes H 0 2>/dev/null", status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    run(tool + " shapes C 41 2>/dev/null", status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string check = run(tool + " book-check", status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << check;
}

}  // namespace
}  // namespace tonevane
