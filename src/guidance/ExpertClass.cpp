/*
 * Keeps a ring of advice text numbers and shows all their texts joined in one string, with the
 * starting place moving on one entry at each roll. Init builds the ring, RollHelp walks it into
 * m_buffer, and MainMessage can put a message into that buffer first so that it leads the advice.
 */
#include "guidance/ExpertClass.h"

#include "base/AsciiText.h"
#include "base/StringTable.h"

namespace tonevane {

namespace {

int16_t ThreeDigits(const std::string& list, size_t at) {
    int value = 0;
    for (size_t i = at; i < at + 3 && i < list.size(); ++i) {
        const char c = list[i];
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return static_cast<int16_t>(value);
}

}  // namespace

void ExpertClass::Init(const std::string& idList, int16_t helpContext) {
    m_helpContext = helpContext;
    if (m_view) m_view->SetHelpContext(helpContext, !(m_sequenceActive && m_sequenceActive()));
    Show("");
    const std::string list = Trim(idList, " ");
    m_entries.clear();
    // Each number takes four characters with its blank: "027 030 029" has 11, so k runs 0 to 2. An
    // empty list still gives one entry, with text 0, so back() below is valid.
    for (size_t k = 0; list.size() >= 4 * k; ++k) {
        m_entries.push_back({ThreeDigits(list, 4 * k), static_cast<int16_t>(k + 1)});
    }
    m_entries.back().next = 0;
    Ptr = 0;
}

void ExpertClass::RollHelp() {
    if (!m_entries.empty()) {
        // A Ptr set outside the ring by a caller starts the roll at the first entry.
        int16_t a = Ptr;
        if (a < 0 || a >= static_cast<int16_t>(m_entries.size())) a = 0;
        int16_t i = a;
        for (;;) {
            // With three entries and Ptr 0 the order is 1, 2, 0, and Ptr becomes 1.
            i = m_entries[i].next;
            if (i == a) break;
            m_buffer += Text(m_entries[i].text);
        }
        m_buffer += Text(m_entries[a].text);
        Ptr = m_entries[a].next;
    }
    Show(m_buffer);
    m_buffer.clear();
}

void ExpertClass::MainMessage(const std::string& text, bool roll) {
    if (roll) {
        m_buffer = text;
        RollHelp();
    } else {
        Show(text);
    }
}

void ExpertClass::Show(const std::string& text) {
    m_shown = text;
    if (m_view) m_view->ShowTutorial(text);
}

}  // namespace tonevane
