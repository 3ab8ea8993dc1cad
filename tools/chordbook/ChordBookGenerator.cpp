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
constexpr int kWellKnownBonus = 500;
constexpr int kSlotValue = 1000000;  // a filled picture outweighs any difference in quality

// Roots: 1 A, 2 Bb, 3 B, 4 C, 5 C#, 6 D, 7 Eb, 8 E, 9 F, 10 F#, 11 G, 12 Ab.
const std::vector<WellKnownShape> kWellKnown = {
    {0, 4, "x 3 2 0 1 0"},   {0, 1, "x 0 2 2 2 0"},  {0, 11, "3 2 0 0 0 3"},
    {0, 8, "0 2 2 1 0 0"},   {0, 6, "x x 0 2 3 2"},  {0, 9, "1 3 3 2 1 1"},
    {0, 3, "x 2 4 4 4 2"},   {0, 2, "x 1 3 3 3 1"},  {21, 1, "x 0 2 2 1 0"},
    {21, 8, "0 2 2 0 0 0"},  {21, 6, "x x 0 2 3 1"}, {21, 3, "x 2 4 4 3 2"},
    {21, 10, "2 4 4 2 2 2"}, {21, 4, "x 3 5 5 4 3"}, {21, 11, "3 5 5 3 3 3"},
    {1, 8, "0 2 0 1 0 0"},   {1, 1, "x 0 2 0 2 0"},  {1, 6, "x x 0 2 1 2"},
    {1, 11, "3 2 0 0 0 1"},  {1, 3, "x 2 1 2 0 2"},  {22, 1, "x 0 2 0 1 0"},
    {22, 8, "0 2 0 0 0 0"},  {22, 6, "x x 0 2 1 1"}, {2, 4, "x 3 2 0 0 0"},
    {2, 9, "x x 3 2 1 0"},   {2, 1, "x 0 2 1 2 0"},  {2, 6, "x x 0 2 2 2"},
    {2, 8, "0 2 1 1 0 0"},   {3, 1, "x 0 2 2 3 0"},  {3, 6, "x x 0 2 3 3"},
    {3, 8, "0 2 2 2 0 0"},   {7, 1, "x 0 2 2 0 0"},  {7, 6, "x x 0 2 3 0"},
    {4, 1, "x 0 2 2 2 2"},   {4, 8, "0 2 2 1 2 0"},  {23, 1, "x 0 2 2 1 2"},
    {23, 8, "0 2 2 0 2 0"},  {6, 4, "x 3 2 0 3 0"},  {5, 8, "0 2 0 1 0 2"},
    {5, 4, "x 3 2 3 3 3"},   {40, 6, "x x 0 1 0 1"}, {30, 4, "x 3 2 1 1 0"},
    {8, 1, "x 0 2 0 3 0"},   {8, 8, "0 2 0 2 0 0"},  {9, 8, "0 2 2 x x x"},
    {9, 1, "x 0 2 2 x x"},
};

// A fingering as one number: five bits a string (frets reach 15 before the octave drop), 31 for
// a muted string.
using Key = uint32_t;

Key KeyOf(const Fingering& f) {
    Key k = 0;
    for (int s = 1; s <= 6; ++s)
        k = (k << 5) | static_cast<Key>(f.muted[s] ? 31 : (f.fret[s] & 31));
    return k;
}

// How a guitarist ranks the shapes of one chord at one root: root in the bass first, then
// fuller, then easier and lower on the neck.
int Score(const ShapeAssessment& a) {
    int score = 0;
    if (a.rootInBass) score += 1000;
    if (!a.exactNotes) score -= 3000;  // only the shape without its fifth gets here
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
    if (a.span == 3) score -= 10;
    if (a.innerMute) score -= 60;
    return score;
}

// Where the hand sits: the lowest fretted fret, 0 for an open-position shape.
int Position(const Fingering& f) {
    int low = 99;
    bool open = false;
    for (int s = 1; s <= 6; ++s) {
        if (f.muted[s]) continue;
        if (f.fret[s] == 0)
            open = true;
        else
            low = std::min(low, f.fret[s]);
    }
    return (open || low == 99) ? 0 : low;
}

struct Voicing {
    Fingering fingering;
    ShapeAssessment assessment;
    int score = 0;
};

// A stored form: frets for the root A as the file holds them, and what it gives at each root.
struct Form {
    std::array<int, 7> stored{};
    std::array<bool, 7> muted{};
    std::array<int, 13> score{};  // kMissing where the form gives no offerable shape
    std::array<Fingering, 13> at{};
    std::array<bool, 13> strict{};  // the shape at that root keeps every rule without exception
    int validRoots = 0;
    long total = 0;
};

ChordBookShape StoredShape(const Form& form) {
    ChordBookShape shape;
    for (int s = 1; s <= 6; ++s) {
        shape.fret[s] = static_cast<int16_t>(form.stored[s]);
        shape.mute[s] = form.muted[s] ? kMutedString : 0;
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
            Fingering f;
            Walk(1, f, 99, -1);
        }
    }

    void MakeForms() {
        std::map<std::pair<std::array<int, 7>, std::array<bool, 7>>, size_t> seen;
        for (int root = 1; root <= 12; ++root) {
            for (const auto& [key, v] : m_voicings[root]) {
                int low = 99, high = -1;
                for (int s = 1; s <= 6; ++s) {
                    if (v.fingering.muted[s]) continue;
                    low = std::min(low, v.fingering.fret[s]);
                    high = std::max(high, v.fingering.fret[s]);
                }
                for (int shift : {-(root - 1), 13 - root}) {
                    if (shift < 0 && low < root - 1) continue;
                    if (shift > 0 && high + shift > 15) continue;
                    Form form;
                    for (int s = 1; s <= 6; ++s) {
                        form.muted[s] = v.fingering.muted[s];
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
            Fingering target;
            if (!ParseFingering(w.shape, target)) continue;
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
                    std::fprintf(stderr, " [%s %d]", FingeringText(m_forms[i].at[root]).c_str(),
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
                            FingeringText(m_forms[list[j]].at[root]) + " without the fifth");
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
    void Walk(int s, Fingering& f, int low, int high) {
        if (s > 6) {
            Consider(f);
            return;
        }
        f.muted[s] = true;
        f.fret[s] = 0;
        Walk(s + 1, f, low, high);
        f.muted[s] = false;
        for (int fret = 0; fret <= kHighestFret; ++fret) {
            const int pc = PitchClassOf(kStandardOpenNotes[s] + fret);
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

    void Consider(const Fingering& f) {
        const ShapeAssessment a = AssessShape(f, m_type.mask, m_root);
        if (!Offerable(a, true)) return;
        // The drop an octave of the reader makes a shape whose lowest fret is 12 unreachable.
        if (a.lowestFret >= 12) return;
        m_voicings[m_root][KeyOf(f)] = Voicing{f, a, Score(a)};
    }

    void Evaluate(Form& form) {
        form.validRoots = 0;
        form.total = 0;
        for (int root = 1; root <= 12; ++root) {
            ChordBookShape shape = StoredShape(form);
            MoveShapeToRoot(shape, root);
            form.at[root] = FingeringOf(shape);
            const auto it = m_voicings[root].find(KeyOf(form.at[root]));
            if (it == m_voicings[root].end()) {
                form.score[root] = kMissing;
                continue;
            }
            form.score[root] = it->second.score;
            form.strict[root] =
                it->second.assessment.exactNotes && !it->second.assessment.secondBarre;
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
        std::vector<Fingering> shapes;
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
                const Fingering& f = m_forms[i].at[root];
                if (std::find(shapes.begin(), shapes.end(), f) != shapes.end()) continue;
                long adjusted = s;
                const int pos = Position(f);
                for (int p : positions) {
                    const int d = std::abs(p - pos);
                    if (d <= 1)
                        adjusted -= 120;
                    else if (d <= 3)
                        adjusted -= 40;
                }
                // A variant of a shape already offered (one string changed) teaches little.
                for (const Fingering& g : shapes) {
                    int same = 0;
                    for (int str = 1; str <= 6; ++str)
                        same += (f.muted[str] == g.muted[str] && f.fret[str] == g.fret[str]);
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
        return picked;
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
