/*
 * Drives the preview dialog through its real widgets: typing a name, browsing for a folder and
 * saving a piece cut from the test drawing. The settings file starts with one remembered folder,
 * so a newly chosen one can be seen to go above it.
 */
#include "Forms/SheetSplitter/fmSplitPreview.h"

#include "BusiModel/Cad/unCaCadGraphic.h"
#include "Forms/Sheets/kvldCadNavigator.h"
#include "SplitterScene.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kvld;

namespace {
struct SplitPreviewForm : test::SplitterScene {
    std::filesystem::path Settings = Folder.Write(
        "WorkDir.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT><SplitSaveDir><ITEM>/x\\</ITEM>"
                       "</SplitSaveDir></ROOT>\r\n");
};
} // namespace

TEST_F(SplitPreviewForm, FoldersAreOfferedRememberedAndNamesCutAtThePoint)
{
    const auto out = Folder.Path() / "out";
    std::filesystem::create_directories(out);
    {
        TfrmSplitPreview preview(Settings);
        ASSERT_TRUE(preview.LoadPiece(test::kSplitLeftPart, Drawing, Image, 0));
        EXPECT_EQ(preview.cbbSavePath->currentText().toStdString(), "/x\\");
        EXPECT_EQ(preview.cbbSavePath->toolTip().toStdString(), "/x\\");
        EXPECT_FALSE(preview.Navigator->GetGraphic()->GetWhiteBackground());

        preview.edtFileName->clear();
        // The keys arrive one by one, so the point is handled as it is typed and the message
        // appears once.
        QTest::keyClicks(preview.edtFileName, "a.");  // the typed point goes
        EXPECT_EQ(preview.edtFileName->text().toStdString(), "a");
        EXPECT_EQ(Messages(), std::vector<std::string>{"你好，文件的后缀系统将会自动填写。"});

        // Replaces the folder dialog, which would wait for a user. The path is returned without a
        // separator and the combo box shows it with one.
        preview.FolderCombo().ChooseFolder = [&](const QString&) { return QString::fromStdString(out.string()); };
        preview.btnBrowse->click();
        EXPECT_EQ(preview.cbbSavePath->currentText().toStdString(), FolderText(out));
        preview.actSave->trigger();
        EXPECT_TRUE(std::filesystem::exists(out / "a.dxf"));
    }
    // Read only after the form's scope has ended, so that anything it stores while closing is
    // included.
    TSplitSaveDirs dirs;
    dirs.Load(Settings);
    EXPECT_EQ(dirs.Items(), (std::vector<std::string>{FolderText(out), "/x\\"}));
    EXPECT_EQ(LastSplitPieceName(), "a");
}

TEST_F(SplitPreviewForm, RefusedFolderTakesTheFocus)
{
    TfrmSplitPreview preview(Settings);
    preview.show();
    ASSERT_TRUE(preview.LoadPiece(test::kSplitLeftPart, Drawing, Image, 0));
    preview.cbbSavePath->setCurrentText("");
    preview.actSave->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"路径为空。\r请输入正确的保存路径。"});
    // A refused save must leave the dialog unaccepted, so that the folder can be corrected and
    // saved again.
    EXPECT_FALSE(preview.Navigator->GetAutoFocus());
    EXPECT_NE(preview.result(), QDialog::Accepted);
}
