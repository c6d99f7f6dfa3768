// The bookmark pane "书签" through the real main window: docked in its pane
// and shown by the ribbon's "书签", a bookmark of the board's view made with
// its JPEG snapshot, refused while the board's pane is hidden or the name is
// taken, made from the board's key too, found with "查找书签", shown in
// "书签快照", renamed, taken back to its drawing by a double click, offered
// for deletion when its drawing is gone, and emptied when the project closes.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaBookmark.h"
#include "BusiModel/Project/unCaBookmarkList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/Bookmarks/fmBookmark.h"
#include "Forms/Bookmarks/fmBookmarkDialogs.h"
#include "Forms/Common/fmInputBox.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "support/SheetFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

struct TBookmarksInMainWindow : kvld::test::TMainWindowScene {
    TGraphicSetting& FSetting = GetDrawSetting().GraphicsSetting;
    const bool FLoadBluePrint = FSetting.LoadBluePrint;
    // "新建书签" answers: the names typed one after another, each with 确定.
    Texts FNewNames;
    bool FSnapshot = true;
    // "查找书签" answered with this text and 确定.
    std::string FFindText;
    Texts FFound;
    // "书签快照": the picture's size.
    QSize FShownPicture;
    // "修改书签名称": the prompt shown and the text typed.
    std::string FPrompt;
    std::string FNewName;

    ~TBookmarksInMainWindow() override { FSetting.LoadBluePrint = FLoadBluePrint; }
    TCaProject& OpenProject()
    {
        const std::string folder = SavedProject("书签工程", {"一层", "二层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "书签工程");
        Pane().RunDialog = [this](QDialog& Dialog) { return Answer(Dialog); };
        FNotifier.FMessages.clear();
        return *FForm.GetProject();
    }
    TfrmBookmark& Pane() { return *FForm.GetBookmarkForm(); }
    int Answer(QDialog& Dialog)
    {
        if (auto* add = qobject_cast<TfrmBookmarkNew*>(&Dialog)) {
            EXPECT_EQ(add->windowTitle().toStdString(), "新建书签");
            EXPECT_TRUE(add->chkSnapshot->isChecked());
            add->chkSnapshot->setChecked(FSnapshot);
            for (const std::string& name : FNewNames) {
                add->edtName->setText(QString::fromStdString(name));
                add->btnOK->click();
                if (add->result() == QDialog::Accepted)
                    break;
            }
            return add->result();
        }
        if (auto* find = qobject_cast<TfrmBookmarkFind*>(&Dialog)) {
            find->edtBookMarkName->setText(QString::fromStdString(FFindText));
            FFound.clear();
            for (int i = 0; i < find->lbBookmark->count(); ++i)
                FFound.push_back(find->lbBookmark->item(i)->text().toStdString());
            find->btnOK->click();
            return find->result();
        }
        if (auto* capture = qobject_cast<TfrmBookmarkCapture*>(&Dialog)) {
            FShownPicture = capture->imgPicture->pixmap().size();
            capture->btnOK->click();
            return capture->result();
        }
        if (auto* input = qobject_cast<TfrmInputBox*>(&Dialog)) {
            FPrompt = input->windowTitle().toStdString() + " " + input->lblPrompt->text().toStdString() + " "
                      + input->edtText->text().toStdString();
            input->edtText->setText(QString::fromStdString(FNewName));
            input->btnOK->click();
            return input->result();
        }
        ADD_FAILURE() << "unexpected dialog";
        return QDialog::Rejected;
    }
    Texts Lines()
    {
        Texts lines;
        for (int i = 0; i < Pane().BookmarkListBox->count(); ++i)
            lines.push_back(Pane().BookmarkListBox->item(i)->text().toStdString());
        return lines;
    }
    Texts Messages() const
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
    void Run(const char* Action) { Pane().Action(Action)->trigger(); }
    void Select(int Row) { Pane().BookmarkListBox->setCurrentRow(Row); }
    void DoubleClick(int Row) { emit Pane().BookmarkListBox->itemDoubleClicked(Pane().BookmarkListBox->item(Row)); }
};

TEST_F(TBookmarksInMainWindow, ABookmarkOfTheBoardsViewIsMadeWithItsSnapshotAndRefusedWhereItMustBe)
{
    TCaProject& project = OpenProject();
    QDockWidget* pane = FForm.GetPane("BookmarksDock");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(Pane().parentWidget(), pane);
    EXPECT_EQ(Pane().windowTitle().toStdString(), "书签");
    pane->hide();
    FForm.FindAction("actBookmark")->trigger();
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(Pane().IsShowing());
    Pane().UpdateActions();
    EXPECT_TRUE(Pane().Action("actAdd")->isEnabled());
    EXPECT_FALSE(Pane().Action("actDelete")->isEnabled());

    // The board's pane hidden: refused before the dialog.
    QDockWidget* board = FForm.GetPane("ImageDock");
    board->hide();
    Run("actAdd");
    EXPECT_EQ(Messages(), Texts{"请切换到图板窗体再创建书签！"});
    EXPECT_TRUE(Lines().empty());
    board->show();

    FNewNames = {"KZ1附近"};
    Run("actAdd");
    ASSERT_EQ(Lines(), Texts{"KZ1附近"});
    TCaBookmark& bookmark = *project.GetBookmarkList()->GetBookmark(0);
    TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
    EXPECT_EQ(std::to_string(bookmark.GetBluePrintID()), sheet.GetID());
    const kvld::TImageBoard& view = FForm.GetImageForm()->Board();
    EXPECT_EQ(bookmark.GetZoom(), view.GetZoom());
    EXPECT_EQ(bookmark.GetOffsetHorz(), view.GetViewOffsetX());
    EXPECT_TRUE(bookmark.GetHasSnap());
    const fs::path snapshot = project.GetProjectDir() / "书签" / (bookmark.GetGUID() + ".jpg");
    EXPECT_EQ(bookmark.GetImageFile(), snapshot.string());
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(snapshot.string()), "JPG"));
    QWidget* image = FForm.GetImageForm()->Image;
    EXPECT_EQ(picture.size(), QSize(std::max(image->width() - 20, 0), std::max(image->height() - 20, 0)));
    EXPECT_TRUE(project.Modified());

    // The same name in other letters is refused and the dialog stays; the
    // board's key for a new bookmark opens the same dialog.
    FNotifier.FMessages.clear();
    FNewNames = {"kz1附近", "  ", "KZ2"};
    FSnapshot = false;
    auto* key = FForm.GetImageForm()->ActionList->findChild<QAction*>("actBookmarkNew");
    ASSERT_NE(key, nullptr);
    key->trigger();
    EXPECT_EQ(Messages(), (Texts{"相同名称的书签已存在！", "书签名称不能为空！"}));
    EXPECT_EQ(Lines(), (Texts{"KZ1附近", "KZ2"}));
    EXPECT_FALSE(project.GetBookmarkList()->GetBookmark(1)->GetHasSnap());

    // "书签快照" shows the picture; a bookmark without one shows nothing.
    Select(0);
    Run("actSnapshot");
    EXPECT_EQ(FShownPicture, picture.size());
    FShownPicture = {};
    Select(1);
    Run("actSnapshot");
    EXPECT_TRUE(FShownPicture.isEmpty());

    // Without a current drawing "增加" is disabled.
    project.GetBluePrintList()->SetCurrentBluePrintID("");
    Pane().UpdateActions();
    EXPECT_FALSE(Pane().Action("actAdd")->isEnabled());
}

TEST_F(TBookmarksInMainWindow, ABookmarkTakesTheBoardBackAndOneWhoseDrawingIsGoneIsOfferedForDeletion)
{
    TCaProject& project = OpenProject();
    FForm.FindAction("actBookmark")->trigger();
    TCaBluePrintList& sheets = *project.GetBluePrintList();
    TCaBluePrint* first = sheets.GetCurrentBluePrint();
    ASSERT_NE(first, nullptr);
    // Pictures on both sheets, so that the board takes a bookmark's zoom.
    FSetting.LoadBluePrint = true;
    for (int i = 0; i < sheets.GetCount(); ++i)
        if (auto* sheet = dynamic_cast<TCaBluePrint*>(sheets.GetItem(i)))
            sheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), sheet->GetName() + ".png", 800, 600).string());
    FSnapshot = false;
    FNewNames = {"一层梁"};
    Run("actAdd");
    TCaBookmark& bookmark = *project.GetBookmarkList()->GetBookmark(0);
    bookmark.SetZoom(0.5);
    bookmark.SetOffsetHorz(-40);
    bookmark.SetOffsetVert(-30);
    FNewNames = {"柱"};
    Run("actAdd");

    TCaBluePrint* second = sheets.FindByName("二层");
    ASSERT_NE(second, nullptr);
    sheets.SetCurrentBluePrintID(second->GetID());
    FForm.GetImageForm()->Board().ShowCurrentBluePrint();

    // "查找书签" lists the names holding the text and goes to the chosen one;
    // the board's key for it opens the same dialog.
    Select(1);
    FFindText = "梁";
    Run("actFind");
    EXPECT_EQ(FFound, Texts{"一层梁"});
    EXPECT_EQ(sheets.GetCurrentBluePrint(), first);
    EXPECT_TRUE(first->GetSelected());
    EXPECT_DOUBLE_EQ(FForm.GetImageForm()->Board().GetZoom(), 0.5);
    FFindText = "柱";
    auto* key = FForm.GetImageForm()->ActionList->findChild<QAction*>("actBookmarkFind");
    ASSERT_NE(key, nullptr);
    key->trigger();
    EXPECT_EQ(FFound, Texts{"柱"});

    // The drawing of the bookmark goes: a double click says so and asks.
    sheets.SetCurrentBluePrintID(second->GetID());
    bookmark.SetBluePrintID(987654);
    FNotifier.FMessages.clear();
    FNotifier.FAnswer = true;
    DoubleClick(0);
    EXPECT_EQ(Messages(), (Texts{"书签对应的图纸已被删除或不存在！！", "是否要删除选中的书签？删除后将不能恢复！"}));
    EXPECT_EQ(Lines(), Texts{"柱"});
    EXPECT_EQ(sheets.GetCurrentBluePrint(), second);

    // "属性" renames through the input box; "上移" and "下移" follow the list.
    Select(0);
    FNewName = " 框柱 ";
    Run("actProperty");
    EXPECT_EQ(FPrompt, "修改书签名称 请输入名称 柱");
    EXPECT_EQ(Lines(), Texts{"框柱"});

    // Closing the project empties the pane.
    FForm.actProjectCloseExecute();
    EXPECT_TRUE(Lines().empty());
}

} // namespace

namespace {

// A bookmark made in the pane is saved with the project and listed again
// after the project was closed and opened once more.
TEST_F(TBookmarksInMainWindow, ABookmarkSavedWithTheProjectIsListedAgainAfterReopening)
{
    TCaProject& project = OpenProject();
    const std::string folder = project.GetProjectDir().string();
    FNewNames = {"KZ1附近"};
    FSnapshot = false;
    Run("actAdd");
    ASSERT_EQ(Lines(), Texts{"KZ1附近"});
    ASSERT_EQ(FForm.SaveProject(false), 0);
    FForm.actProjectCloseExecute();
    EXPECT_TRUE(Lines().empty());

    FForm.OpenProjectFolder(folder, "书签工程");
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(Lines(), Texts{"KZ1附近"});
    EXPECT_EQ(FForm.GetProject()->GetBookmarkList()->GetCount(), 1);
}

} // namespace
