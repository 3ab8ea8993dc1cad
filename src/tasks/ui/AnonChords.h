#pragma once

// The naming dialog for a chord that forms no listed chord type: the root chosen from the
// played strings' notes or the note list, and a name of up to 8 characters.

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "frame/AppContext.h"
#include "tasks/AnonChordsModel.h"
#include "tasks/ChordTaskEnv.h"

namespace tonevane {

class AnonChords : public QDialog {
    Q_OBJECT
  public:
    // Reads the working chord of ctx; OK writes its Name and Root, Cancel calls the current
    // task's AbortSave.
    AnonChords(AppContext& ctx, QWidget* parent = nullptr);

    QLabel* Label1;
    QGroupBox* Frame2;
    QListWidget* List1;
    QComboBox* Combo1;
    QGroupBox* Frame1;
    QLineEdit* Text1;
    QPushButton* SSCommand2;  // Cancel
    QPushButton* SSCommand1;  // OK

    void OkClicked();
    void CancelClicked();

  protected:
    // Escape and the window's own closing act as Cancel.
    void reject() override;

  private:
    AppContext& m_ctx;
    AnonChordsModel m_model;
    bool m_closing = false;
};

// The task's way to the dialog: shows AnonChords modally over parent.
class AnonChordsNamer : public ChordNamingDialog {
  public:
    AnonChordsNamer(AppContext& ctx, QWidget* parent) : m_ctx(ctx), m_parent(parent) {}
    void ShowAnonChords() override;

  private:
    AppContext& m_ctx;
    QWidget* m_parent;
};

}  // namespace tonevane
