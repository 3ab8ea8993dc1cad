#include "ChordBookGenerator.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace tonevane {

namespace {

constexpr int kFormBudget = 15;  // an order digit names shapes 1..15 only
constexpr int kMissing = INT_MIN;
constexpr int kWellKnownBonus = 5000;  // above any shape, even one without its fifth
constexpr int kSlotValue = 1000000;    // a filled picture outweighs any difference in quality
constexpr int kExceptionCost = 20000;  // below every shape that keeps the rules

// Roots: 1 A, 2 Bb, 3 B, 4 C, 5 C#, 6 D, 7 Eb, 8 E, 9 F, 10 F#, 11 G, 12 Ab. Types by their
// index in Chords.INI: 0 major, 1 7, 2 maj7, 3 sus4, 4 6, 5 9, 6 add9, 7 sus2, 8 7sus4, 9 5,
// 21 m, 22 m7, 23 m6, 25 madd9, 26 m7b5, 27 m(maj7), 30 +, 40 dim7. Some leave out the fifth
// (the open C7, B7sus4): that is how they are played.
const std::vector<WellKnownShape> kWellKnown = {
    // Major and minor.
    {0, 4, "x 3 2 0 1 0"},
    {0, 1, "x 0 2 2 2 0"},
    {0, 11, "3 2 0 0 0 3"},
    {0, 8, "0 2 2 1 0 0"},
    {0, 6, "x x 0 2 3 2"},
    {0, 9, "1 3 3 2 1 1"},
    {0, 3, "x 2 4 4 4 2"},
    {0, 2, "x 1 3 3 3 1"},
    {21, 1, "x 0 2 2 1 0"},
    {21, 8, "0 2 2 0 0 0"},
    {21, 6, "x x 0 2 3 1"},
    {21, 3, "x 2 4 4 3 2"},
    {21, 10, "2 4 4 2 2 2"},
    {21, 4, "x 3 5 5 4 3"},
    {21, 11, "3 5 5 3 3 3"},
    // Sevenths.
    {1, 8, "0 2 0 1 0 0"},
    {1, 1, "x 0 2 0 2 0"},
    {1, 6, "x x 0 2 1 2"},
    {1, 11, "3 2 0 0 0 1"},
    {1, 3, "x 2 1 2 0 2"},
    {1, 4, "x 3 2 3 1 0"},
    {1, 9, "1 3 1 2 1 1"},
    {22, 1, "x 0 2 0 1 0"},
    {22, 8, "0 2 0 0 0 0"},
    {22, 6, "x x 0 2 1 1"},
    {22, 3, "x 2 4 2 3 2"},
    {2, 4, "x 3 2 0 0 0"},
    {2, 9, "x x 3 2 1 0"},
    {2, 1, "x 0 2 1 2 0"},
    {2, 6, "x x 0 2 2 2"},
    {2, 8, "0 2 1 1 0 0"},
    {2, 11, "3 2 0 0 0 2"},
    {27, 1, "x 0 2 1 1 0"},
    // Suspended.
    {3, 1, "x 0 2 2 3 0"},
    {3, 6, "x x 0 2 3 3"},
    {3, 8, "0 2 2 2 0 0"},
    {3, 4, "x 3 3 0 1 1"},
    {3, 11, "3 3 0 0 1 3"},
    {7, 1, "x 0 2 2 0 0"},
    {7, 6, "x x 0 2 3 0"},
    {7, 11, "3 0 0 0 3 3"},
    {7, 4, "x 3 0 0 1 3"},
    {8, 1, "x 0 2 0 3 0"},
    {8, 8, "0 2 0 2 0 0"},
    {8, 6, "x x 0 2 1 3"},
    {8, 3, "x 2 2 2 0 0"},
    {8, 11, "3 3 0 0 1 1"},
    // Sixths, added ninths, ninths.
    {4, 1, "x 0 2 2 2 2"},
    {4, 8, "0 2 2 1 2 0"},
    {4, 4, "x 3 2 2 1 0"},
    {4, 6, "x x 0 2 0 2"},
    {4, 11, "3 2 0 0 0 0"},
    {23, 1, "x 0 2 2 1 2"},
    {23, 8, "0 2 2 0 2 0"},
    {23, 6, "x x 0 2 0 1"},
    {6, 4, "x 3 2 0 3 0"},
    {6, 11, "3 0 0 2 0 3"},
    {6, 8, "0 2 4 1 0 0"},
    {6, 1, "x 0 2 4 2 0"},
    {6, 9, "x x 3 2 1 3"},
    {25, 8, "0 2 4 0 0 0"},
    {25, 1, "x 0 2 4 1 0"},
    {5, 8, "0 2 0 1 0 2"},
    {5, 4, "x 3 2 3 3 3"},
    {5, 1, "x 0 2 4 2 3"},
    // Diminished, half-diminished, augmented.
    {40, 6, "x x 0 1 0 1"},
    {26, 8, "0 1 2 3 3 3"},
    {26, 1, "x 0 1 2 1 3"},
    {26, 6, "x x 0 1 1 1"},
    {30, 4, "x 3 2 1 1 0"},
    {30, 8, "0 3 2 1 1 0"},
    // Power chords.
    {9, 8, "0 2 2 x x x"},
    {9, 1, "x 0 2 2 x x"},
    {9, 11, "3 5 5 x x x"},
};

// A fingering as one number: five bits a string (frets reach 15 before the octave drop), 31 for
// a muted string.
using Key = uint32_t;

Key KeyOf(const ChordShape& f) {
    Key k = 0;
    for (int s = 1; s <= 6; ++s)
        k = (k << 5) | static_cast<Key>(!f.Sounds(s) ? 31 : (f.fret[s] & 31));
    return k;
}

// Shapes that keep the rules of the book but that few players use: a barre with the little
// finger four frets up, open strings with the hand at the fourth fret or beyond, and an open
// string that splits the strings of the barre fret, so that the index lies across some of them
// and another finger holds the rest (what lowering a barre form by an octave makes of a string
// fretted one below the barre: 1 0 1 2 1 1).
bool Awkward(const ChordShape& f, const ShapeAssessment& a) {
    if (a.barre && a.span == 3) return true;
    if (a.lowestFret == 0 && a.lowestFretted > 0) {
        if (a.lowestFretted + a.span >= 4) return true;
        for (int s = 1; s <= 6 && a.barre; ++s) {
            if (f.Sounds(s) && f.fret[s] == a.lowestFretted && a.finger[s] != 1) return true;
        }
    }
    return false;
}

// What a teacher shows first: the open-position shape, then the barre forms built on the root
// under the index finger on the E or A string (the E-shape and A-shape barres), then the rest.
enum class Kind { Open, RootBarre, Other };

Kind KindOf(const ChordShape& f, const ShapeAssessment& a) {
    if (!a.rootInBass) return Kind::Other;
    const int highest = a.lowestFretted + a.span;
    // An open shape that needs the whole hand is a curiosity next to the barre; the ones that
    // every guitarist knows all the same (G, C7, B7) come from the table of well-known shapes.
    if (a.lowestFret == 0)
        return highest <= 3 && a.fingers <= 3 && !Awkward(f, a) ? Kind::Open : Kind::Other;
    int bass = 1;
    while (bass <= 6 && !f.Sounds(bass)) ++bass;
    if (bass > 2 || !a.barre || a.span > 2 || a.reachBack > 0) return Kind::Other;
    if (f.fret[bass] != a.lowestFretted || !f.Sounds(6) || f.fret[6] != a.lowestFretted)
        return Kind::Other;
    return Kind::RootBarre;
}

// How a guitarist ranks the shapes of one chord at one root: root in bass first, the open and
// root-barre shapes ahead of the rest, then fuller, then easier and lower on the neck.
int Score(const ChordShape& f, const ShapeAssessment& a) {
    int score = 0;
    if (a.rootInBass) score += 1000;
    if (!a.exactNotes) score -= 3000;  // only the shape without its fifth gets here
    switch (KindOf(f, a)) {
        case Kind::Open:
            score += 600;
            break;
        case Kind::RootBarre:
            score += 400;
            break;
        case Kind::Other:
            break;
    }
    score += 40 * a.sounding;
    const bool open = a.lowestFret == 0;
    const int highest = a.lowestFretted + a.span;
    // Open strings belong with a hand in the first frets; far from the nut they are a stretch
    // of the ear as much as of the hand.
    if (open && highest <= 3)
        score += 40;
    else if (open && highest == 4)
        score -= 40;
    else if (open)
        score -= 300;
    score -= 15 * a.fingers;
    if (a.barre) score -= 15;
    score -= 25 * a.reachBack;
    if (a.secondBarre) score -= 2000;
    score -= 5 * a.lowestFretted;
    if (a.span == 3) score -= a.barre ? 200 : 10;
    if (a.innerMute) score -= 60;
    return score;
}

// Where the hand sits: the lowest fretted fret, 0 for an open-position shape.
int Position(const ChordShape& f) {
    int low = 99;
    bool open = false;
    for (int s = 1; s <= 6; ++s) {
        if (!f.Sounds(s)) continue;
        if (f.fret[s] == 0)
            open = true;
        else
            low = std::min(low, f.fret[s]);
    }
    return (open || low == 99) ? 0 : low;
}

struct Voicing {
    ChordShape fingering;
    ShapeAssessment assessment;
    int score = 0;
    Kind kind = Kind::Other;
};

// A stored form: frets for the root A as the file holds them, and what it gives at each root.
struct Form {
    std::array<int, 7> stored{};
    std::array<bool, 7> muted{};
    std::array<int, 13> score{};  // kMissing where the form gives no offerable shape
    std::array<ChordShape, 13> at{};
    std::array<bool, 13> strict{};  // the shape at that root keeps every rule without exception
    std::array<Kind, 13> kind{};
    int validRoots = 0;
    long total = 0;
};

ChordShape StoredShape(const Form& form) {
    ChordShape shape;
    for (int s = 1; s <= 6; ++s) {
        shape.fret[s] = form.stored[s];
        shape.mute[s] = form.muted[s] ? kStringMuted : kStringPlayed;
    }
    return shape;
}

class TypeSearch {
  public:
    explicit TypeSearch(const BookChordType& type) : m_type(type) {}

    void FindVoicings() {
        for (int root = 1; root <= 12; ++root) {
            m_chordPcs = 0;
            for (int k = 0; k < 12; ++k) {
                if (m_type.mask & (1 << k)) m_chordPcs |= 1 << ((root - 1 + k) % 12);
            }
            m_root = root;
            ChordShape f;
            Walk(1, f, 99, -1);
        }
    }

    void MakeForms() {
        std::map<std::pair<std::array<int, 7>, std::array<bool, 7>>, size_t> seen;
        for (int root = 1; root <= 12; ++root) {
            for (const auto& [key, v] : m_voicings[root]) {
                int low = 99, high = -1;
                for (int s = 1; s <= 6; ++s) {
                    if (!v.fingering.Sounds(s)) continue;
                    low = std::min(low, v.fingering.fret[s]);
                    high = std::max(high, v.fingering.fret[s]);
                }
                for (int shift : {-(root - 1), 13 - root}) {
                    if (shift < 0 && low < root - 1) continue;
                    if (shift > 0 && high + shift > 15) continue;
                    Form form;
                    for (int s = 1; s <= 6; ++s) {
                        form.muted[s] = !v.fingering.Sounds(s);
                        form.stored[s] = form.muted[s] ? 0 : v.fingering.fret[s] + shift;
                    }
                    auto id = std::make_pair(form.stored, form.muted);
                    if (seen.count(id)) continue;
                    seen[id] = m_forms.size();
                    Evaluate(form);
                    m_forms.push_back(form);
                }
            }
        }
    }

    // Picks the forms and writes the record.
    ChordBookRecord Choose(GeneratorReport* report) {
        std::vector<size_t> chosen;
        for (const auto& w : kWellKnown) {
            if (w.typeIndex != m_type.index) continue;
            ChordShape target;
            if (!ParseShapeText(w.shape, target)) continue;
            size_t best = SIZE_MAX;
            for (size_t i = 0; i < m_forms.size(); ++i) {
                const Form& form = m_forms[i];
                if (form.score[w.root] == kMissing || !(form.at[w.root] == target)) continue;
                if (best == SIZE_MAX || Better(form, m_forms[best])) best = i;
            }
            if (best == SIZE_MAX) {
                if (report)
                    report->lines.push_back(m_type.shortName + ": well-known " + w.shape +
                                            " not playable");
                continue;
            }
            m_bonus[{best, w.root}] += kWellKnownBonus;
            // What every chord book shows is no exception to its rules.
            m_forms[best].strict[w.root] = true;
            if (std::find(chosen.begin(), chosen.end(), best) == chosen.end())
                chosen.push_back(best);
        }

        // Shapes that need an exception to the rules (a second flat finger, a missing fifth) come
        // in only when the forms that keep every rule cannot fill five pictures at every root,
        // and then in as few forms as will do.
        const std::vector<size_t> candidates = Candidates();
        const std::vector<size_t> seeds = chosen;
        m_allowExceptions = false;
        Fill(chosen, kFormBudget, candidates);
        for (int k = 1; !Complete(chosen) && k <= kFormBudget - static_cast<int>(seeds.size());
             ++k) {
            chosen = seeds;
            m_allowExceptions = false;
            Fill(chosen, kFormBudget - k, candidates);
            m_allowExceptions = true;
            Fill(chosen, kFormBudget, candidates);
        }
        // Forms that no root ends up offering only take room.
        std::vector<size_t> used;
        std::array<std::vector<size_t>, 13> offered;
        for (int root = 1; root <= 12; ++root) offered[root] = Offer(chosen, root);
        if (std::getenv("CHORDBOOK_DEBUG") &&
            m_type.index == std::atoi(std::getenv("CHORDBOOK_DEBUG"))) {
            for (int root = 1; root <= 12; ++root) {
                std::fprintf(stderr, "root %d:", root);
                for (size_t i : offered[root])
                    std::fprintf(stderr, " [%s %d]", ShapeText(m_forms[i].at[root]).c_str(),
                                 ScoreAt(i, root));
                std::fprintf(stderr, "\n");
            }
        }
        for (size_t i : chosen) {
            for (int root = 1; root <= 12; ++root) {
                if (std::find(offered[root].begin(), offered[root].end(), i) !=
                    offered[root].end()) {
                    used.push_back(i);
                    break;
                }
            }
        }

        ChordBookRecord record;
        for (size_t n = 0; n < used.size(); ++n) {
            const Form& form = m_forms[used[n]];
            // Fingers as the shape is held where it ranks best.
            int home = 1;
            for (int root = 1; root <= 12; ++root) {
                if (form.score[root] != kMissing &&
                    (form.score[home] == kMissing || form.score[root] > form.score[home])) {
                    home = root;
                }
            }
            const ShapeAssessment a = AssessShape(form.at[home], m_type.mask, home);
            std::array<int, 7> fingers{};
            for (int s = 1; s <= 6; ++s) fingers[s] = a.finger[s];
            const auto words = EncodeShape(form.stored, fingers, form.muted);
            const int k = static_cast<int>(n) + 1;
            for (int j = 0; j < 3; ++j) record.words[3 * k - 2 + j] = words[j];
        }
        int shortRoots = 0, withoutFifth = 0;
        for (int root = 1; root <= 12; ++root) {
            uint32_t value = 0;
            const auto& list = offered[root];
            for (size_t j = 0; j < list.size(); ++j) {
                const auto pos = std::find(used.begin(), used.end(), list[j]) - used.begin();
                value |= static_cast<uint32_t>(pos + 1) << (4 * j);
                if (!AssessShape(m_forms[list[j]].at[root], m_type.mask, root).exactNotes) {
                    ++withoutFifth;
                    if (report) {
                        report->lines.push_back(
                            "  " + m_type.shortName + " root " + std::to_string(root) +
                            " picture " + std::to_string(j + 1) + ": " +
                            ShapeText(m_forms[list[j]].at[root]) + " without the fifth");
                    }
                }
            }
            if (list.size() < kShapesOffered) ++shortRoots;
            record.order[root] = static_cast<int32_t>(value);
        }
        if (report) {
            std::size_t voicings = 0;
            for (int root = 1; root <= 12; ++root) voicings += m_voicings[root].size();
            report->lines.push_back(m_type.shortName + ": " + std::to_string(voicings) +
                                    " voicings, " + std::to_string(m_forms.size()) + " forms, " +
                                    std::to_string(used.size()) + " stored, " +
                                    std::to_string(withoutFifth) + " pictures without the fifth, " +
                                    std::to_string(shortRoots) + " roots short of five");
        }
        return record;
    }

  private:
    void Walk(int s, ChordShape& f, int low, int high) {
        if (s > 6) {
            Consider(f);
            return;
        }
        f.mute[s] = kStringMuted;
        f.fret[s] = 0;
        Walk(s + 1, f, low, high);
        f.mute[s] = kStringPlayed;
        for (int fret = 0; fret <= kHighestFret; ++fret) {
            const int pc = RelativeNoteNumber(kStandardOpenStrings[s] + fret);
            if (!(m_chordPcs & (1 << (pc - 1)))) continue;
            int nlow = low, nhigh = high;
            if (fret > 0) {
                nlow = std::min(low, fret);
                nhigh = std::max(high, fret);
                if (nhigh - nlow > 3) continue;
            }
            f.fret[s] = fret;
            Walk(s + 1, f, nlow, nhigh);
        }
        f.fret[s] = 0;
    }

    void Consider(const ChordShape& f) {
        const ShapeAssessment a = AssessShape(f, m_type.mask, m_root);
        if (!Offerable(a, true)) return;
        // The drop an octave of the reader makes a shape whose lowest fret is 12 unreachable.
        if (a.lowestFret >= 12) return;
        m_voicings[m_root][KeyOf(f)] = Voicing{f, a, Score(f, a), KindOf(f, a)};
    }

    void Evaluate(Form& form) {
        form.validRoots = 0;
        form.total = 0;
        for (int root = 1; root <= 12; ++root) {
            ChordShape shape = StoredShape(form);
            MoveShapeToRoot(shape, root);
            form.at[root] = FretsOnly(shape);
            const auto it = m_voicings[root].find(KeyOf(form.at[root]));
            if (it == m_voicings[root].end()) {
                form.score[root] = kMissing;
                continue;
            }
            form.score[root] = it->second.score;
            const ShapeAssessment& a = it->second.assessment;
            form.strict[root] = a.exactNotes && !a.secondBarre && !Awkward(form.at[root], a);
            form.kind[root] = it->second.kind;
            ++form.validRoots;
            form.total += it->second.score;
        }
    }

    static bool Better(const Form& a, const Form& b) {
        if (a.validRoots != b.validRoots) return a.validRoots > b.validRoots;
        return a.total > b.total;
    }

    int ScoreAt(size_t form, int root) const {
        const int s = m_forms[form].score[root];
        if (s == kMissing) return s;
        const auto it = m_bonus.find({form, root});
        return it == m_bonus.end() ? s : s + it->second;
    }

    // The five pictures of a root from the chosen forms, best first; each later pick also looks
    // for a new place on the neck.
    std::vector<size_t> Offer(const std::vector<size_t>& chosen, int root,
                              long* value = nullptr) const {
        static constexpr int kWeight[kShapesOffered] = {5, 4, 3, 2, 1};
        std::vector<size_t> picked;
        std::vector<ChordShape> shapes;
        std::vector<int> positions;
        long total = 0;
        while (picked.size() < kShapesOffered) {
            long bestAdjusted = LONG_MIN;
            size_t best = SIZE_MAX;
            for (size_t i : chosen) {
                const int s = ScoreAt(i, root);
                if (s == kMissing) continue;
                if (!m_allowExceptions && !m_forms[i].strict[root]) continue;
                if (std::find(picked.begin(), picked.end(), i) != picked.end()) continue;
                const ChordShape& f = m_forms[i].at[root];
                if (std::find(shapes.begin(), shapes.end(), f) != shapes.end()) continue;
                long adjusted = s;
                // An exception comes in only where no shape that keeps every rule is left.
                if (!m_forms[i].strict[root]) adjusted -= kExceptionCost;
                const int pos = Position(f);
                for (int p : positions) {
                    const int d = std::abs(p - pos);
                    if (d <= 1)
                        adjusted -= 120;
                    else if (d <= 3)
                        adjusted -= 40;
                }
                // A variant of a shape already offered (one string changed) teaches little.
                for (const ChordShape& g : shapes) {
                    int same = 0;
                    for (int str = 1; str <= 6; ++str)
                        same += (f.mute[str] == g.mute[str] && f.fret[str] == g.fret[str]);
                    if (same >= 5) adjusted -= 150;
                }
                if (adjusted > bestAdjusted) {
                    bestAdjusted = adjusted;
                    best = i;
                }
            }
            if (best == SIZE_MAX) break;
            total += kSlotValue + kWeight[picked.size()] * bestAdjusted;
            picked.push_back(best);
            shapes.push_back(m_forms[best].at[root]);
            positions.push_back(Position(m_forms[best].at[root]));
        }
        if (value) *value = total;
        ShowOrder(picked, root);
        return picked;
    }

    // The order a teacher shows the chosen shapes in: the well-known shapes of this root first,
    // then one open-position shape, the root barres from the lowest up, and the others from the
    // best down.
    void ShowOrder(std::vector<size_t>& picked, int root) const {
        struct Place {
            int tier = 0;
            long within = 0;
        };
        std::map<size_t, Place> place;
        bool openShown = false;
        for (size_t i : picked) {
            const Form& form = m_forms[i];
            Place p;
            if (m_bonus.count({i, root})) {
                p = {0, -ScoreAt(i, root)};
                if (form.kind[root] == Kind::Open) openShown = true;
            }
            place[i] = p;
        }
        for (size_t i : picked) {
            if (m_bonus.count({i, root})) continue;
            const Form& form = m_forms[i];
            Place& p = place[i];
            if (form.kind[root] == Kind::Open && !openShown) {
                p = {1, 0};
                openShown = true;
            } else if (form.kind[root] == Kind::RootBarre) {
                p = {2, 100000L * Position(form.at[root]) - ScoreAt(i, root)};
            } else {
                p = {3, -ScoreAt(i, root) + (form.strict[root] ? 0 : kExceptionCost)};
            }
        }
        std::stable_sort(picked.begin(), picked.end(), [&](size_t a, size_t b) {
            const Place& x = place.at(a);
            const Place& y = place.at(b);
            return x.tier != y.tier ? x.tier < y.tier : x.within < y.within;
        });
    }

    // Adds, one at a time, the form that improves the offered pictures most.
    void Fill(std::vector<size_t>& chosen, int budget,
              const std::vector<size_t>& candidates) const {
        while (static_cast<int>(chosen.size()) < budget) {
            std::array<long, 13> base{};
            for (int root = 1; root <= 12; ++root) Offer(chosen, root, &base[root]);
            long bestGain = 0;
            size_t best = SIZE_MAX;
            for (size_t i : candidates) {
                if (std::find(chosen.begin(), chosen.end(), i) != chosen.end()) continue;
                chosen.push_back(i);
                long gain = 0;
                for (int root = 1; root <= 12; ++root) {
                    if (m_forms[i].score[root] == kMissing) continue;
                    long v = 0;
                    Offer(chosen, root, &v);
                    gain += v - base[root];
                }
                chosen.pop_back();
                if (gain > bestGain) {
                    bestGain = gain;
                    best = i;
                }
            }
            if (best == SIZE_MAX) break;
            chosen.push_back(best);
        }
    }

    bool Complete(const std::vector<size_t>& chosen) const {
        for (int root = 1; root <= 12; ++root) {
            if (Offer(chosen, root).size() < kShapesOffered) return false;
        }
        return true;
    }

    // The forms worth trying: those among the best shapes of some root, and those that serve
    // the most roots well.
    std::vector<size_t> Candidates() const {
        constexpr size_t kBestPerRoot = 16, kBestOverall = 48;
        std::set<size_t> keep;
        for (int root = 1; root <= 12; ++root) {
            std::vector<size_t> here;
            for (size_t i = 0; i < m_forms.size(); ++i) {
                if (m_forms[i].score[root] != kMissing) here.push_back(i);
            }
            std::stable_sort(here.begin(), here.end(), [&](size_t a, size_t b) {
                return m_forms[a].score[root] > m_forms[b].score[root];
            });
            for (size_t n = 0; n < here.size() && n < kBestPerRoot; ++n) keep.insert(here[n]);
        }
        std::vector<size_t> all(m_forms.size());
        for (size_t i = 0; i < all.size(); ++i) all[i] = i;
        std::stable_sort(all.begin(), all.end(),
                         [&](size_t a, size_t b) { return Better(m_forms[a], m_forms[b]); });
        for (size_t n = 0; n < all.size() && n < kBestOverall; ++n) keep.insert(all[n]);
        return {keep.begin(), keep.end()};
    }

    BookChordType m_type;
    int m_root = 1;
    int m_chordPcs = 0;  // bit pc - 1 for each pitch class of the chord at m_root
    std::array<std::map<Key, Voicing>, 13> m_voicings;
    std::vector<Form> m_forms;
    std::map<std::pair<size_t, int>, int> m_bonus;
    bool m_allowExceptions = false;
};

}  // namespace

const std::vector<WellKnownShape>& WellKnownShapes() { return kWellKnown; }

ChordBookRecord GenerateChordBookRecord(const BookChordType& type, GeneratorReport* report) {
    TypeSearch search(type);
    search.FindVoicings();
    search.MakeForms();
    return search.Choose(report);
}

std::string GenerateChordBook(const std::vector<BookChordType>& types, GeneratorReport* report) {
    int records = 0;
    for (const auto& t : types) records = std::max(records, t.recordNumber);
    std::vector<ChordBookRecord> book(static_cast<size_t>(records));
    for (const auto& t : types) {
        if (t.recordNumber < 1) continue;
        book[static_cast<size_t>(t.recordNumber - 1)] = GenerateChordBookRecord(t, report);
    }
    std::string bytes;
    for (const auto& r : book) bytes += EncodeChordBookRecord(r);
    return bytes;
}

}  // namespace tonevane
