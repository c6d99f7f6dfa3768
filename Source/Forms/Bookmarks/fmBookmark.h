#pragma once
// The docked bookmark pane "书签": the open project's bookmarks, one line
// each with a snapshot icon at its right end for those that have one, and the
// commands that add, delete, find, rename, move and show them. A double click
// takes the board back to a bookmark. What it decides lives in
// kvld::TBookmarkPane.
#include "Forms/Bookmarks/kvldBookmarkPane.h"

#include <QDockWidget>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QDialog;
class QListWidget;
class QToolBar;
class TfrmImage;

class TfrmBookmark : public QWidget {
    Q_OBJECT

public:
    explicit TfrmBookmark(QWidget* Parent = nullptr);
    ~TfrmBookmark() override;

    kvld::TBookmarkPane& Logic() { return *FLogic; }
    QListWidget* BookmarkListBox;
    QAction* Action(const std::string& Name) const;

    void SetDrawingBoard(TfrmImage* Board);
    void SetImageDock(QDockWidget* Dock) { FImageDock = Dock; }
    // Refills the list from the open project; answers true.
    bool Refresh();
    void Clear();
    // Visible, and when docked its pane and the pane's site too.
    bool IsShowing() const;
    // The enabling of the commands, as the idle update does it.
    void UpdateActions();
    // Runs a filled dialog in place of its modal run (tests); answers its result.
    std::function<int(QDialog&)> RunDialog;

    // The commands.
    void Add();
    void Delete();
    void Find();
    void Properties();
    void ShowSnapshot(int Index);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QAction* AddAction(const char* Name, const char* Caption, const char* Hint);
    void ShowLines();
    int Run(QDialog& Dialog);
    // The line's snapshot icon: the 16 pixels ending 2 pixels from its right edge.
    bool OnSnapshotIcon(int Row, int X) const;

    std::unique_ptr<kvld::TBookmarkPane> FLogic;
    QToolBar* FToolBar;
    std::map<std::string, QAction*> FActions;
    QPointer<TfrmImage> FBoard;
    QPointer<QDockWidget> FImageDock;
};
