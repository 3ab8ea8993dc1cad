#pragma once
// The pick store's placement side over the program's chord sequence and the main window's List1.
#include <functional>
#include <string>

#include "strums/PickSequenceClass.h"

namespace tonevane {

class SequenceClass;

// List1 of the main window, as the sequencer uses it for the strums of the sequence.
class StrumList1 {
  public:
    virtual ~StrumList1() = default;
    virtual int List1Count() const = 0;
    // Inserts at index (at the end when index is past it), with itemData as the item's data.
    virtual void List1AddItem(int index, const std::string& text, int itemData) = 0;
    virtual void List1Clear() = 0;
};

class SequenceStrumPlacement : public StrumPlacementHost {
  public:
    // sequence returns the program's SequenceClass (created on first use); list1 may be null.
    SequenceStrumPlacement(std::function<SequenceClass*()> sequence, StrumList1* list1);

    bool SequencerActive() const override;
    int SelectionStart() const override;
    int SelectionFinish() const override;
    int LastCell() const override;
    void SetCellStrum(int cell, int strumChoice, int limit) override;
    void SetCurrentCell(int cell) override;
    int List1Count() const override;
    void List1AddItem(int index, const std::string& text, int itemData) override;
    void List1Clear() override;

  private:
    std::function<SequenceClass*()> m_sequence;
    StrumList1* m_list1;
};

}  // namespace tonevane
