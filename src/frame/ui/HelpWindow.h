#pragma once
// The help window: the topics of the help folder with contents, a keyword index, the topic
// text and Back.
#include <QWidget>

#include "frame/HelpIndex.h"

class QTextBrowser;
class QListWidget;
class QLineEdit;
class QTabWidget;

namespace tonevane {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(const std::string& folder, QWidget* parent = nullptr);
    const HelpIndex& Index() const { return m_index; }

    void ShowContents();
    // The contents, then the keyword index with the cursor in its search box.
    void ShowSearch();
    void ShowHowTo();
    // The topic of a help context; the contents when the context has none.
    void ShowContext(int context);
    void ShowFile(const std::string& file);
    std::string CurrentFile() const;

  private:
    void FillIndex(const QString& filter);

    HelpIndex m_index;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_contents = nullptr;
    QLineEdit* m_search = nullptr;
    QListWidget* m_keywords = nullptr;
    QListWidget* m_keywordTopics = nullptr;
    QTextBrowser* m_text = nullptr;
};

}  // namespace tonevane
