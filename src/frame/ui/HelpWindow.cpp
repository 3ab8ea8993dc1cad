/*
 * Builds a help browser with a contents list and a keyword index on the left and the topic text on
 * the right. The rows carry file names as item data, and the clicks and menu requests that open a
 * topic end in ShowFile, which loads the file and brings the window forward. Typing in the search
 * box refills the keyword list, and choosing a keyword fills the smaller topic list below it.
 */
#include "frame/ui/HelpWindow.h"

#include <algorithm>
#include <vector>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tonevane {

HelpWindow::HelpWindow(const std::string& folder, QWidget* parent) : QWidget(parent, Qt::Window) {
    // The index must be loaded before the contents and keyword lists are filled from it.
    m_index.Load(folder);
    setWindowTitle("Tonevane Help");
    auto* back = new QPushButton("Back");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    // Escape closes the window (also where no window manager offers a close button).
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    m_tabs = new QTabWidget;
    m_contents = new QListWidget;
    // In the order the contents page lists them.
    for (const HelpTopic* t : m_index.ContentsOrder()) {
        auto* item = new QListWidgetItem(QString::fromStdString(t->title));
        item->setData(Qt::UserRole, QString::fromStdString(t->file));
        m_contents->addItem(item);
    }
    m_tabs->addTab(m_contents, "Contents");
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    m_search = new QLineEdit;
    m_keywords = new QListWidget;
    m_keywordTopics = new QListWidget;
    indexLayout->addWidget(m_search);
    indexLayout->addWidget(m_keywords, 3);
    indexLayout->addWidget(m_keywordTopics, 1);
    m_tabs->addTab(indexPage, "Index");
    // An empty filter lists every keyword. The list widget must already exist, and the selection
    // handlers are connected only later.
    FillIndex("");

    m_text = new QTextBrowser;
    // Lets the browser resolve relative names in the topics against the help folder.
    m_text->setSearchPaths({QString::fromStdString(folder)});
    m_text->setOpenLinks(true);
    auto* split = new QSplitter;
    split->addWidget(m_tabs);
    split->addWidget(m_text);
    split->setStretchFactor(1, 3);
    split->setSizes({300, 600});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split);

    connect(back, &QPushButton::clicked, m_text, &QTextBrowser::backward);
    connect(m_contents, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ShowFile(item->data(Qt::UserRole).toString().toStdString());
    });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& t) { FillIndex(t); });
    // Reacts to the current row, so the arrow keys work as well as the mouse. The item is null
    // when no row is current, which just empties the topic list.
    connect(m_keywords, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item, QListWidgetItem*) {
                m_keywordTopics->clear();
                if (!item) return;
                const QStringList files = item->data(Qt::UserRole).toStringList();
                for (const QString& f : files) {
                    const HelpTopic* t = m_index.ForFile(f.toStdString());
                    // A file without a topic entry is still listed, under its file name.
                    auto* row = new QListWidgetItem(t ? QString::fromStdString(t->title) : f);
                    row->setData(Qt::UserRole, f);
                    m_keywordTopics->addItem(row);
                }
                // With a single topic there is nothing to choose, so it opens at once.
                if (files.size() == 1) ShowFile(files.front().toStdString());
            });
    connect(m_keywordTopics, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ShowFile(item->data(Qt::UserRole).toString().toStdString());
    });
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        // Enter makes the first match current, which runs the keyword handler above.
        if (m_keywords->count() > 0) m_keywords->setCurrentRow(0);
    });
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->availableGeometry();
        // At most 900 by 640, or three quarters of a smaller screen: 1024 by 768 available gives
        // 768 by 576. The move below needs the new size to centre the window.
        resize(std::min(900, g.width() * 3 / 4), std::min(640, g.height() * 3 / 4));
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
}

// Matches the start of a keyword without regard to case: "cho" finds "Chord" but not "Stored
// chord".
void HelpWindow::FillIndex(const QString& filter) {
    m_keywords->clear();
    for (const auto& [keyword, files] : m_index.Keywords()) {
        const QString k = QString::fromStdString(keyword);
        if (!filter.isEmpty() && !k.startsWith(filter, Qt::CaseInsensitive)) continue;
        auto* item = new QListWidgetItem(k);
        QStringList list;
        for (const auto& f : files) list << QString::fromStdString(f);
        item->setData(Qt::UserRole, list);
        m_keywords->addItem(item);
    }
}

void HelpWindow::ShowFile(const std::string& file) {
    m_text->setSource(QUrl::fromLocalFile(QString::fromStdString(m_index.Folder() + "/" + file)));
    show();
    raise();
    activateWindow();
}

// Gives the bare file name, without the folder that ShowFile puts in front.
std::string HelpWindow::CurrentFile() const { return m_text->source().fileName().toStdString(); }

void HelpWindow::ShowContents() {
    m_tabs->setCurrentIndex(0);
    ShowFile(kHelpContentsFile);
}

// ShowContents selects the first tab and activates the window, so the index tab and the focus are
// set after it.
void HelpWindow::ShowSearch() {
    ShowContents();
    m_tabs->setCurrentIndex(1);
    m_search->clear();
    m_search->setFocus();
}

void HelpWindow::ShowHowTo() { ShowFile(kHelpHowToFile); }

void HelpWindow::ShowContext(int context) {
    const HelpTopic* t = m_index.ForContext(context);
    if (t)
        ShowFile(t->file);
    else
        ShowContents();
}

}  // namespace tonevane
