#pragma once
// The tutorial box: a ring of advice texts that rolls one place at every refresh, with messages
// of the moment shown in front of it. Window-free; a TutorialView shows what it says.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tonevane {

// Where the tutorial text and the F1 help context go (the main window's Label2, the fretboard).
class TutorialView {
  public:
    virtual ~TutorialView() = default;
    virtual void ShowTutorial(const std::string& text) = 0;
    // The main window's F1 context; the fretboard's too when alsoFretboard.
    virtual void SetHelpContext(int16_t context, bool alsoFretboard) = 0;
};

class ExpertClass {
  public:
    struct Entry {
        int16_t text = 0;  // string-table number
        int16_t next = 0;  // index of the next entry in the ring
    };

    // Position of the entry that the next roll shows last. Callers may set it before a roll.
    int16_t Ptr = 0;

    void SetView(TutorialView* view) { m_view = view; }
    // True while the sequencer is the current task: the fretboard's help context is then left.
    void SetSequenceActiveQuery(std::function<bool()> query) {
        m_sequenceActive = std::move(query);
    }

    // idList: three-digit text numbers separated by single blanks, e.g. "027 030 029".
    void Init(const std::string& idList, int16_t helpContext);
    void RollHelp();
    void MainMessage(const std::string& text, bool roll);

    // What the tutorial box shows now, and the help context last set (for callers and tests).
    const std::string& TutorialText() const { return m_shown; }
    int16_t HelpContext() const { return m_helpContext; }
    const std::vector<Entry>& Entries() const { return m_entries; }

  private:
    void Show(const std::string& text);

    TutorialView* m_view = nullptr;
    std::function<bool()> m_sequenceActive;
    std::vector<Entry> m_entries;
    std::string m_buffer;
    std::string m_shown;
    int16_t m_helpContext = 0;
};

}  // namespace tonevane
