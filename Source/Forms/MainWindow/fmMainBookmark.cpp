// The bookmark pane "书签": made once with the hosted forms, docked into its
// pane, handed the drawing board and the board's pane, told of the open
// project's changes, filled when a project opens and emptied when it closes.
// The board's shortcut keys for creating and finding bookmarks run its "增加"
// and "查找".
#include "Forms/MainWindow/fmMain.h"

#include "Forms/Bookmarks/fmBookmark.h"
#include "Forms/DrawingBoard/fmImage.h"

#include <QAction>
#include <QDockWidget>

TfrmBookmark* TfrmMain::GetBookmarkForm() const { return static_cast<TfrmBookmark*>(FBookmark.data()); }

void TfrmMain::CreateBookmarkForm()
{
    if (FBookmark)
        return;
    auto* form = new TfrmBookmark(this);
    form->hide();
    FBookmark = form;
    form->SetImageDock(GetPane("ImageDock"));
    if (TfrmImage* image = GetImageForm()) {
        form->SetDrawingBoard(image);
        // The board runs its keys' commands by these names from its action list.
        const auto boardAction = [image, form](const char* Name, void (TfrmBookmark::*Command)()) {
            auto* action = new QAction(image->ActionList);
            action->setObjectName(Name);
            connect(action, &QAction::triggered, form, [form, Command] { (form->*Command)(); });
        };
        boardAction("actBookmarkNew", &TfrmBookmark::Add);
        boardAction("actBookmarkFind", &TfrmBookmark::Find);
    }
    FProjectObservers.push_back(&form->Logic());
}

void TfrmMain::FreeBookmarkForm() { delete FBookmark.data(); }

void TfrmMain::OpenBookmarkProject(TCaProject& Project)
{
    if (TfrmBookmark* form = GetBookmarkForm())
        form->Logic().SetProject(&Project);
}

void TfrmMain::CloseBookmarkProject()
{
    if (TfrmBookmark* form = GetBookmarkForm())
        form->Clear();
}
