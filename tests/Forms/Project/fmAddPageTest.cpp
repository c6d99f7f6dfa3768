// "添加图纸" through the real main window: the wizard its sheet panel opens,
// page by page, and the drawings it adds found again after reopening.
#include "Forms/Project/fmAddPage.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/MainWindow/MainWindowScene.h"
#include "Platform/Ui/UiTestSupport.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A minimal DXF text: one ENTITIES section with a single LINE on layer 0, from (0, 0) to (1000,
// 1000). The first test also compares the stored sheet file with it at the end.
constexpr const char* kDxf = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1000\n21\n1000\n0\nENDSEC\n0\nEOF\n";

struct AddPagesFromTheWindow : kvld::test::TMainWindowScene {
    // Reads the names from the project that is open at the moment of the call, so it also works
    // after reopening. A project must be open, since the pointer is not checked here.
    std::vector<std::string> SheetNames() const
    {
        std::vector<std::string> names;
        TCaBluePrintList& sheets = *FForm.GetProject()->GetBluePrintList();
        for (int i = 0; i < sheets.GetCount(); ++i)
            names.push_back(sheets.EntryAt(i)->GetName());
        return names;
    }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(AddPagesFromTheWindow, TheRibbonsAddDrawingsOpensTheWizardAndTheDrawingsSurviveReopening)
{
    const std::string folder = SavedProject("工程A", {"一层平面"});
    FForm.OpenProjectFolder(folder, "工程A");
    ASSERT_NE(FForm.GetProject(), nullptr);
    // The drawing is written first because this also creates the pics folder, and QImage::save
    // does not create folders.
    FDir.Write("pics/二层平面.dxf", kDxf);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString((FDir.Path() / "pics" / "三层平面.png").string())));

    std::vector<TfrmAddPages::TPage> seen;
    Texts scaleRows;
    // The handler is registered before the command runs, because the wizard is modal and the
    // command does not return until it closes. All clicks on the wizard therefore happen inside
    // this lambda.
    OnNextModal([&](QWidget* Modal) {
        auto* wizard = qobject_cast<TfrmAddPages*>(Modal);
        ASSERT_NE(wizard, nullptr);
        EXPECT_EQ(wizard->windowTitle(), "添加图纸");
        // The active page is noted before each step is left. The complete route is then compared
        // in one go after the wizard has closed.
        seen.push_back(wizard->ActivePage());
        EXPECT_TRUE(wizard->rbFromFiles->isChecked());
        wizard->btnNext->click();
        seen.push_back(wizard->ActivePage());
        // Setting the folder text is enough to list its two files; no further button is needed.
        wizard->edtBrowseFolder->setEditText(QString::fromStdString((FDir.Path() / "pics").string()));
        EXPECT_EQ(wizard->tvFiles->topLevelItemCount(), 2);
        // The select-all button is looked up by its caption among the wizard's buttons. Without
        // this click no file would be ticked for the scale page.
        for (QPushButton* button : wizard->findChildren<QPushButton*>())
            if (button->text() == "全选")
                button->click();
        wizard->btnNext->click();
        seen.push_back(wizard->ActivePage());
        // Columns 1 and 2 are joined into one string per row, the name and its scale, so that a
        // single comparison covers order and content.
        for (int i = 0; i < wizard->thgBluePrint->rowCount(); ++i)
            scaleRows.push_back(wizard->thgBluePrint->item(i, 1)->text().toStdString() + " " +
                                wizard->thgBluePrint->item(i, 2)->text().toStdString());
        wizard->btnNext->click();
        seen.push_back(wizard->ActivePage());
        wizard->btnFinish->click();
    });
    FForm.actAddPicExecute();

    EXPECT_EQ(seen, (std::vector<TfrmAddPages::TPage>{TfrmAddPages::wpSource, TfrmAddPages::wpSelectFiles,
                                                      TfrmAddPages::wpBluePrintScaleSetting, TfrmAddPages::wpReady}));
    EXPECT_EQ(scaleRows, (Texts{"三层平面 1:1", "二层平面 1:1"})) << "in the folder's order";
    // New sheets go behind the existing one. The checks below rely on this: index 1 is the picture
    // and index 2 the CAD drawing.
    EXPECT_EQ(SheetNames(), (Texts{"一层平面", "三层平面", "二层平面"}));
    {
        // "自动导入CAD图纸比例尺" is ticked: the CAD drawing gives its sheet its
        // own scale factor, the picture none.
        TCaBluePrintList& added = *FForm.GetProject()->GetBluePrintList();
        // The expected factor is read from the stored drawing itself, so the test compares the
        // sheet's scale with what the file yields rather than with a number written here.
        TCaImageProxy drawing;
        ASSERT_TRUE(drawing.LoadFromFile(drawing.GetSheetFile(*added.EntryAt(2))));
        double factor = 0;
        ASSERT_TRUE(drawing.GetImage()->GetDefaultScale(factor));
        EXPECT_TRUE(added.EntryAt(2)->GetHorzScaleSet());
        EXPECT_DOUBLE_EQ(added.EntryAt(2)->GetHorzScale(), factor);
        EXPECT_FALSE(added.EntryAt(1)->IsScaleSet());
    }
    // The first new sheet is the current one, and the project is saved.
    ASSERT_NE(FForm.GetCurrentBluePrint(), nullptr);
    EXPECT_EQ(FForm.GetCurrentBluePrint()->GetName(), "三层平面");
    // The test makes no save of its own, so what is found after reopening is what adding the
    // drawings wrote.
    EXPECT_FALSE(FForm.GetProject()->Modified());

    FForm.actProjectCloseExecute();
    FForm.OpenProjectFolder(folder, "工程A");
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(SheetNames(), (Texts{"一层平面", "三层平面", "二层平面"}));
    // The list is fetched again because closing the project ended the earlier one. A reference
    // kept from before would no longer be valid.
    TCaBluePrintList& sheets = *FForm.GetProject()->GetBluePrintList();
    const TCaImageProxy proxy;
    // Index 0 is the sheet the project started with, so the loop covers just the two added ones.
    for (int i = 1; i < 3; ++i) {
        // The sheets must point at copies in the project's own drawing folder, not at the files in
        // pics they were picked from.
        const fs::path file = proxy.GetSheetFile(*sheets.EntryAt(i));
        EXPECT_EQ(file.parent_path(), fs::path(folder) / "图纸") << sheets.EntryAt(i)->GetName();
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    }
    EXPECT_EQ(kvld::test::TTempFolder::Read(proxy.GetSheetFile(*sheets.EntryAt(2))), kDxf);
}

TEST_F(AddPagesFromTheWindow, ABlankPageComesNextWhenChosenAndCancelAddsNothing)
{
    const std::string folder = SavedProject("工程B", {"一层平面"});
    FForm.OpenProjectFolder(folder, "工程B");
    ASSERT_NE(FForm.GetProject(), nullptr);
    // Cancel is pressed on the second page, after a step forward, to show that moving between
    // pages adds nothing to the project.
    OnNextModal([&](QWidget* Modal) {
        auto* wizard = qobject_cast<TfrmAddPages*>(Modal);
        ASSERT_NE(wizard, nullptr);
        wizard->btnNext->click();
        wizard->btnCancel->click();
    });
    FForm.actAddPicExecute();
    EXPECT_EQ(SheetNames(), Texts{"一层平面"});

    // A handler serves one modal window, so the second wizard needs its own.
    OnNextModal([&](QWidget* Modal) {
        auto* wizard = qobject_cast<TfrmAddPages*>(Modal);
        ASSERT_NE(wizard, nullptr);
        wizard->rbBlankPage->setChecked(true);
        wizard->btnNext->click();
        EXPECT_EQ(wizard->ActivePage(), TfrmAddPages::wpBlankPage);
        // The blank page is the last one on this route: Next is disabled, and Finish works
        // straight from here without the scale and ready pages.
        EXPECT_FALSE(wizard->btnNext->isEnabled());
        wizard->btnFinish->click();
    });
    FForm.actAddPicExecute();
    // Nothing was typed, so the sheet takes the default name, which also names the image file
    // created for it.
    EXPECT_EQ(SheetNames(), (Texts{"一层平面", "新图纸"}));
    EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / "图纸" / "新图纸.jpg"));
}
