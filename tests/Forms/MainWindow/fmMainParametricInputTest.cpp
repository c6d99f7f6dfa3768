// Parametric input through the real main window: "参数输入法" of the
// single-component editor opens the dialog over the selected component's
// atlas drawing; clicking a text opens the value popup, and every way out of
// the dialog stores the typed texts.
#include "Forms/MainWindow/fmMain.h"

#include "InputCompGroup.h"
#include "MainWindowScene.h"

#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaAtlasStore.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "Forms/Properties/fmInputComp.h"
#include "Forms/Properties/fmInputCompEditor.h"
#include "Forms/Properties/fmInputCompFrame.h"
#include "Forms/ShapeEditor/AtlasDrawingScene.h"
#include "Forms/ShapeEditor/fmAtlas.h"
#include "Forms/ShapeEditor/fmAtlasEdit.h"
#include "Forms/ShapeEditor/fmParametricInput.h"
#include "Forms/Sheets/fmCADImgViewer.h"
#include "Platform/Core/kvldAppFolders.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using kvld::test::TAtlasText;

// These handles tie a text of the drawing to a parameter of the atlas: the same number is given to
// AtlasDrawing and to AddAtlasParam, and later finds the text through TextOf and the value through
// FindParamByLabelHandle.
constexpr int kSteps = 0x1F;
constexpr int kRemark = 0x21;

// Sets up a data folder with one atlas drawing and one stair type. A test calls OpenGroup first,
// since AddStair and RunDialog use the panel and editor it finds, then adds stairs and runs its
// steps inside the modal dialog.
struct TParametricInputInMainWindow : kvld::test::TMainWindowScene {
    TCaNoteComponentStore FTypes;
    TCaSysNoteComponent* FStair = nullptr;
    TfrmInputComp* FPanel = nullptr;
    TfrmInputCompEditor* FEditor = nullptr;
    // A member initializer runs before the constructor body, so this still reads the folder that
    // was set before the fixture replaces it.
    std::filesystem::path FPreviousData = kvld::ProgramDataFolder();

    TParametricInputInMainWindow()
    {
        RegisterCommandClasses();
        kvld::SetProgramDataFolder(FDir.Path() / "data");
        // Each entry gives handle, layer, text and position. The text "Null" gives way to the
        // atlas parameter's value when the drawing is shown, so a parameter of "12" appears as
        // "12". The two texts differ in layer, and only the one on "可编辑" is written back to the
        // atlas.
        FDir.Write("data/系统数据/图集/图形文件/AT.dxf",
                   kvld::test::AtlasDrawing({{kSteps, "可编辑", "Null", 10, 10}, {kRemark, "说明", "Null", 10, 100}}));
        TCaNonUndoableScope building;
        auto entry = kvld::MakeObject<TCaSysNoteComponent>();
        entry->SetName("楼梯");
        entry->SetCompSpec("建筑工程");
        entry->SetCompCategory("楼梯");
        entry->SetCompSubClass("直形楼梯");
        // FStair only borrows the entry. The pointer is taken before release() hands the object to
        // FTypes, and it stays usable as long as that store keeps the entry.
        FStair = entry.get();
        FTypes.Add(entry.release());
    }
    ~TParametricInputInMainWindow() override
    {
        // Runs before the base class is destroyed, so the program's data folder no longer points
        // into FDir when the scene's members go.
        kvld::SetProgramDataFolder(FPreviousData);
        UnregisterCommandClasses();
    }

    void OpenGroup()
    {
        const kvld::test::TInputCompGroup group = kvld::test::OpenInputCompGroup(*this, "参数输入");
        FPanel = group.Panel;
        FEditor = group.Editor;
        ASSERT_NE(FPanel, nullptr);
        ASSERT_NE(FEditor, nullptr);
        // Supplies the type that adding a component asks for, so actAddComp needs no answer from a
        // user.
        FPanel->OnChooseType = [this] { return FStair; };
    }
    // A stair whose parameters refer to its atlas, drawn in File.
    TCaManualInputComp* AddStair(const char* File)
    {
        // Adding selects the new component, which is how the stair is found afterwards.
        FPanel->actAddComp->trigger();
        QApplication::processEvents();
        TCaManualInputComp* stair = FPanel->SelectedComponent();
        // ASSERT cannot be used in a function that returns a value, so a failure is recorded here
        // and null returned; callers check for it.
        EXPECT_NE(stair, nullptr);
        if (!stair)
            return nullptr;
        // The formula names the atlas parameter "踏步数", which is added just below with the value
        // "12".
        kvld::test::AddParam(*stair, "TBS", "[图集!踏步数]");
        TCaBaseAtlas& atlas = *stair->GetAtlas();
        atlas.SetCADFileName(File);
        kvld::test::AddAtlasParam(atlas, "踏步数", "12", kSteps);
        kvld::test::AddAtlasParam(atlas, "做法", "A", kRemark);
        // The parameters and the atlas were changed directly on the component, so the editor has
        // to be told to read them again.
        FEditor->Reload();
        return stair;
    }
    // Clicks "参数输入法" and runs Steps in the modal dialog; a dialog still
    // open afterwards is left through its close box.
    void RunDialog(const std::function<void(TfrmParametricInput&)>& Steps)
    {
        bool ran = false;
        // Queued before the click, because the click returns only when the modal dialog is closed.
        // If no dialog is found, ran stays false and the check at the end reports it.
        QTimer::singleShot(0, &FForm, [&] {
            auto* dialog = FForm.findChild<TfrmParametricInput*>();
            if (!dialog)
                return;
            ran = true;
            Steps(*dialog);
            // Steps may have closed the dialog already. One left open would keep the click from
            // ever returning.
            if (dialog->isVisible())
                dialog->close();
        });
        ASSERT_TRUE(FEditor->btnSelAtlas->isEnabled());
        FEditor->btnSelAtlas->click();
        EXPECT_TRUE(ran);
    }
    // Returns the text the drawing now shows for a handle, which may differ from the stored
    // parameter. The two bracketed results keep a missing drawing apart from a handle that is not
    // in it.
    static std::string TextOf(TfrmParametricInput& Dialog, std::uint64_t Handle)
    {
        const TCaCadGraphic* graphic = Dialog.CADViewer->GetCadImage();
        if (!graphic)
            return "<no drawing>";
        for (const kvld::cad::TCadEntity& e : graphic->GetDocument().Entities)
            if (e.Handle == Handle)
                return e.Text;
        return "<none>";
    }
    // A left click on the drawing point (X, Y) of the dialog's viewer.
    static void ClickAt(TfrmParametricInput& Dialog, double X, double Y)
    {
        const TCaCadGraphic* graphic = Dialog.CADViewer->GetCadImage();
        ASSERT_NE(graphic, nullptr);
        // Goes from drawing units to image coordinates and from there to the view, so the click
        // follows the current zoom and position. The tests click at (13, 15) to hit the text
        // placed at (10, 10).
        const kvld::cad::TCadPoint image = graphic->CadToImage(X, Y);
        const kvld::cad::TCadPoint view = Dialog.CADViewer->Navigator().View().ImageToView(image.X, image.Y);
        const QPoint at(static_cast<int>(view.X), static_cast<int>(view.Y));
        QTest::mouseClick(&Dialog.CADViewer->Navigator(), Qt::LeftButton, {}, at);
    }
    // Opens the popup over the text at (X, Y), types Keys into the dialog and
    // presses Enter there.
    static void Type(TfrmParametricInput& Dialog, double X, double Y, const char* Keys)
    {
        ClickAt(Dialog, X, Y);
        ASSERT_TRUE(Dialog.AtlasEdit().isVisible());
        // The popup opens with the present value in it, so it is emptied to make Keys the whole
        // new value.
        Dialog.AtlasEdit().edtValue->clear();
        QWidget* tree = &Dialog.frmInputCompFrame->tvComponent();
        // The keys go to the component tree and not to the popup's edit, so this also exercises
        // the dialog passing them on.
        QTest::keyClicks(tree, Keys);
        QTest::keyClick(tree, Qt::Key_Return);
    }
};

TEST_F(TParametricInputInMainWindow, TypingIntoTheDrawingStoresEditableTextsOnTheCloseBox)
{
    OpenGroup();
    TCaManualInputComp* stair = AddStair("AT.dwg");
    ASSERT_NE(stair, nullptr);
    RunDialog([&](TfrmParametricInput& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "参数输入");
        EXPECT_TRUE(dialog.isMaximized());
        EXPECT_EQ(dialog.Logic().GetCurrent(), stair);
        EXPECT_EQ(dialog.SelectedComponent(), stair);
        EXPECT_TRUE(dialog.actSelAtlas->isEnabled());
        // The DWG name is read as the shipped DXF, filled from the atlas.
        EXPECT_EQ(TextOf(dialog, kSteps), "12");
        EXPECT_EQ(TextOf(dialog, kRemark), "A");
        ClickAt(dialog, 13, 15);
        ASSERT_TRUE(dialog.AtlasEdit().isVisible());
        EXPECT_EQ(dialog.AtlasEdit().edtValue->text().toStdString(), "12");
        // Keys typed into the dialog reach the popup; "-" enters "@".
        QWidget* tree = &dialog.frmInputCompFrame->tvComponent();
        QTest::keyClicks(tree, "-a");
        EXPECT_EQ(dialog.AtlasEdit().edtValue->text().toStdString(), "12@a");
        // Three backspaces turn "12@a" into "1", and the "4" then makes it "14".
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(tree, Qt::Key_Backspace);
        QTest::keyClick(tree, '4');
        QTest::keyClick(tree, Qt::Key_Return);
        EXPECT_FALSE(dialog.AtlasEdit().isVisible());
        EXPECT_EQ(TextOf(dialog, kSteps), "14");
        // A text on another layer changes in the drawing only.
        Type(dialog, 13, 105, "b");
        // The typed "b" appears as "B": the drawing shows the accepted value in capitals, while
        // the popup above still held a small "a".
        EXPECT_EQ(TextOf(dialog, kRemark), "B");
        EXPECT_TRUE(dialog.Logic().IsModified());
        // A value left in the open popup is kept by the close box too.
        ClickAt(dialog, 13, 15);
        // "14" becomes "1" and then "16". No Return follows, so RunDialog closes the dialog with
        // the popup still open.
        QTest::keyClick(tree, Qt::Key_Backspace);
        QTest::keyClick(tree, '6');
        EXPECT_TRUE(dialog.AtlasEdit().isVisible());
    });
    TCaAtlasParamList& params = stair->GetAtlas()->GetAtlasParamList();
    // "16" was never confirmed with Return, so it proves that closing takes over the open popup.
    // The remark went to "B" in the drawing but is still "A" here, because its layer is not the
    // editable one.
    EXPECT_EQ(params.FindParamByLabelHandle(kSteps)->GetValueText(), "16");
    EXPECT_EQ(params.FindParamByLabelHandle(kRemark)->GetValueText(), "A");
    EXPECT_FALSE(stair->GetAtlasChanged()) << "the atlas bars were calculated and the flag cleared";
    EXPECT_EQ(FPanel->SelectedComponent(), stair) << "the panel shows the dialog's selection";
    EXPECT_EQ(FForm.findChild<TfrmParametricInput*>(), nullptr);
}

TEST_F(TParametricInputInMainWindow, AnotherComponentAfterAChangeAsksAndAMissingDrawingIsReported)
{
    OpenGroup();
    TCaManualInputComp* first = AddStair("AT.dxf");
    // No drawing of this name is written to the data folder, so selecting this stair has to end in
    // the missing-file message.
    TCaManualInputComp* second = AddStair("缺失.dxf");
    ASSERT_TRUE(first && second);
    // Adding the second stair selected it; the dialog is meant to open on the first.
    FPanel->ShowComponent(first, false);
    QApplication::processEvents();
    FNotifier.FMessages.clear();
    RunDialog([&](TfrmParametricInput& dialog) {
        Type(dialog, 13, 15, "9");
        EXPECT_EQ(TextOf(dialog, kSteps), "9");
        // Answers No to the question about saving the atlas; the answer is set back to Yes once
        // the selection has changed.
        FNotifier.FAnswer = false;
        QTreeWidget& tree = dialog.frmInputCompFrame->tvComponent();
        QTreeWidgetItem* node = tree.topLevelItem(0)->child(1);
        // Makes sure the node is the second stair before it is selected, as the later checks
        // depend on that choice.
        ASSERT_EQ(node->text(0).toStdString(), "楼梯1");
        tree.setCurrentItem(node);
        EXPECT_EQ(dialog.Logic().GetCurrent(), second);
        EXPECT_EQ(dialog.CADViewer->GetCadImage(), nullptr);
        FNotifier.FAnswer = true;
        Texts shown;
        for (const auto& m : FNotifier.FMessages)
            shown.push_back(m.FText);
        // The order matters: the question concerns the component being left, the report the one
        // being entered.
        EXPECT_EQ(shown, (Texts{"是否保存对图集的修改？", "图形文件丢失"}));
        // The close box leaves through the store, on the component then current.
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    });
    // The drawing showed "9", but the stored parameter keeps its "12".
    EXPECT_EQ(first->GetAtlas()->GetAtlasParamList().FindParamByLabelHandle(kSteps)->GetValueText(), "12")
        << "No dropped the change";
    EXPECT_EQ(FPanel->SelectedComponent(), second);
}

// The tree frame's commands sit on the dialog's bar: an added component
// becomes current at once, a copy is selected while the drawing stays the
// copied component's.
TEST_F(TParametricInputInMainWindow, TheTreeFramesAddIsFollowedAndItsCopyIsNot)
{
    OpenGroup();
    TCaManualInputComp* stair = AddStair("AT.dxf");
    ASSERT_NE(stair, nullptr);
    TCaManualInputComp* copy = nullptr;
    TCaManualInputComp* added = nullptr;
    RunDialog([&](TfrmParametricInput& dialog) {
        TfrmInputCompFrame& frame = *dialog.frmInputCompFrame;
        EXPECT_TRUE(dialog.InputToolBar->actions().contains(frame.actCopyComp));
        EXPECT_EQ(frame.ParametricInput, &dialog);
        dialog.actCopyComp->trigger();
        // The selection and the logic's current component are separate: after a copy the tree
        // selects the copy, while GetCurrent still returns the original.
        copy = dialog.SelectedComponent();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, stair);
        EXPECT_EQ(copy->GetName(), "楼梯1");
        EXPECT_EQ(dialog.Logic().GetCurrent(), stair);
        EXPECT_EQ(TextOf(dialog, kSteps), "12");
        // The dialog's tree frame has its own hook; the one OpenGroup set belongs to the panel.
        frame.OnChooseType = [this] { return FStair; };
        dialog.actAddComp->trigger();
        added = dialog.SelectedComponent();
        ASSERT_NE(added, nullptr);
        // The copy already took "楼梯1", so the next free number is 2.
        EXPECT_EQ(added->GetName(), "楼梯2");
        EXPECT_EQ(dialog.Logic().GetCurrent(), added);
        EXPECT_EQ(dialog.CADViewer->GetCadImage(), nullptr) << "the new component has no drawing";
        EXPECT_FALSE(dialog.actSelAtlas->isEnabled());
    });
    // The original stair, its copy and the added one.
    EXPECT_EQ(FForm.GetProject()->GetManualInputCompList()->GetCount(), 3);
    EXPECT_EQ(FPanel->SelectedComponent(), added);
}

// "选择图集" copies the chosen atlas into the component and takes the texts
// its drawing carries; deleting the current component drops its typed texts
// without a question.
TEST_F(TParametricInputInMainWindow, AChosenAtlasTakesItsDrawingsTextsAndADeletedComponentAsksNothing)
{
    // Here the drawing carries a real text, "15", in place of "Null", so the test can tell the
    // drawing's text from the parameter's own value.
    FDir.Write("data/系统数据/图集/图形文件/BT.dxf", kvld::test::AtlasDrawing({{kSteps, "可编辑", "15", 10, 10}}));
    TCaAtlasStore& store = kvld::GetAtlasStore();
    {
        auto atlas = kvld::MakeObject<TCaBaseAtlas>();
        atlas->SetName("BT型楼梯");
        atlas->SetCG("直形楼梯");
        atlas->SetCADFileName("BT.dxf");
        // Starts at "0", so the "15" found later can only have come from the drawing.
        kvld::test::AddAtlasParam(*atlas, "踏步数", "0", kSteps);
        // The smart pointer owns the atlas until Add reports a valid index. Only then is it
        // released, since the store would otherwise hold an object that is deleted a second time.
        ASSERT_GE(store.Add(atlas.get()), 0);
        atlas.release();
    }
    // The program's store is shared by every test: the entry leaves it again.
    struct TLeave {
        TCaAtlasStore& Store;
        // Removes the last entry, which is the atlas added above as long as nothing else is added
        // to the store during the test. Being a destructor, it also runs when an ASSERT leaves the
        // test early.
        ~TLeave() { Store.Delete(Store.GetCount() - 1); }
    } leave{store};
    OpenGroup();
    TCaManualInputComp* first = AddStair("AT.dxf");
    TCaManualInputComp* second = AddStair("AT.dxf");
    ASSERT_TRUE(first && second);
    FPanel->ShowComponent(first, false);
    QApplication::processEvents();
    FNotifier.FMessages.clear();
    RunDialog([&](TfrmParametricInput& dialog) {
        // A second timer inside the first one's steps: the chooser is modal too, so this must be
        // queued before actSelAtlas is triggered and fires in the chooser's loop.
        QTimer::singleShot(0, &dialog, [&] {
            auto* chooser = dialog.findChild<TfrmAtlas*>();
            if (!chooser)
                return;
            QTreeWidgetItem* root = chooser->tvAtlas->topLevelItem(0);
            ASSERT_NE(root, nullptr);
            chooser->tvAtlas->setCurrentItem(root->child(0));
            // Setting the current item is not a click, so the click handler is called directly
            // before OK is pressed.
            chooser->tvAtlasClick();
            chooser->btnOK->click();
        });
        dialog.actSelAtlas->trigger();
        EXPECT_EQ(first->GetAtlas()->GetName(), "BT型楼梯");
        EXPECT_EQ(first->GetAtlas()->GetAtlasParamList().FindParamByLabelHandle(kSteps)->GetValueText(), "15");
        EXPECT_TRUE(first->GetAtlasChanged());
        EXPECT_EQ(TextOf(dialog, kSteps), "15");

        // Leaves an unsaved change on the first stair, so the deletion has something to drop.
        Type(dialog, 13, 15, "20");
        EXPECT_TRUE(dialog.Logic().IsModified());
        dialog.actDelComp->trigger();
        EXPECT_EQ(dialog.Logic().GetCurrent(), second);
        EXPECT_EQ(dialog.SelectedComponent(), second);
        // The second stair has its own atlas copy: the chosen atlas and the typed "20" did not
        // reach it.
        EXPECT_EQ(TextOf(dialog, kSteps), "12");
    });
    Texts shown;
    for (const auto& m : FNotifier.FMessages)
        shown.push_back(m.FText);
    // The single text shows that the deletion was confirmed but the atlas question was not asked,
    // although the drawing had been changed.
    EXPECT_EQ(shown, Texts{"是否删除构件？"});
    EXPECT_EQ(FForm.GetProject()->GetManualInputCompList()->GetCount(), 1);
}

} // namespace
