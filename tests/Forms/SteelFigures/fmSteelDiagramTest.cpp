// The figure management window "钢筋图形" over the run's store, offscreen:
// the tree and its search, new, copy, property and delete, each written to
// the store's file at once (a store that cannot be written is told), and the
// editor opened for the picked figure.
#include "Forms/SteelFigures/fmSteelDiagram.h"

#include "Forms/Common/fmInputBox.h"
#include "Forms/MessageRecorder.h"
#include "Forms/SteelFigures/fmSelHoopSteel.h"
#include "Forms/SteelFigures/fmSelSteelView.h"
#include "Forms/SteelFigures/fmSteelEdit.h"
#include "Forms/SteelFigures/fmSteelProperty.h"
#include "support/SteelStoreScope.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Reads the bytes unchanged, without newline translation. A file that cannot be opened gives an
// empty string, so a check that some text is absent proves little unless another text is found
// too.
std::string FileText(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The texts of the tree, one line per node, indented by level.
Texts TreeTexts(const QTreeWidget& Tree)
{
    Texts texts;
    // The iterator takes a pointer to a non-const tree, though nothing is changed here. It visits
    // a parent before its children and ends at a null item.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&Tree)); *it; ++it) {
        int depth = 0;
        // The depth is the number of parents: a bend case has none, a hook case one and a figure
        // two, which puts four spaces before its name.
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        texts.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + (*it)->text(0).toStdString());
    }
    return texts;
}

// Every test starts with three figures under two bend cases. The members are destroyed in reverse
// order, so the window goes first, while the recorder and the store scope still exist.
struct TSteelDiagram : ::testing::Test {
    TSteelDiagram()
    {
        kvld::test::TSteelStoreScope::Figure("N", "两端弯折", "无弯钩", "L+2*6.25*d");
        kvld::test::TSteelStoreScope::Figure("H1", "两端弯折", "有弯钩");
        kvld::test::TSteelStoreScope::Figure("S1", "单端弯折", "无弯钩");
        // The window is built after the figures are in the store, so its tree can show them from
        // the start.
        FDiagram = std::make_unique<TFrmSteelDiagram>();
    }
    TCaSteelStore& Store() { return kvld::GetSteelStore(); }
    TfrmSelSteelView& View() { return *FDiagram->frmSelSteelView; }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Pick(const char* Name) { ASSERT_TRUE(View().SelectData(Store().FindByCode(Name))) << Name; }

    kvld::test::TSteelStoreScope FScope;
    kvld::test::TMessageRecorder FMessages;
    std::unique_ptr<TFrmSteelDiagram> FDiagram;
};

TEST_F(TSteelDiagram, TheTreeShowsCasesAndFiguresAndASearchNarrowsIt)
{
    EXPECT_EQ(FDiagram->windowTitle().toStdString(), "钢筋图形");
    // The figures are grouped by bend case and then by hook case. A hook case appears only under
    // the bend cases that use it, so "有弯钩" is absent from the last group.
    EXPECT_EQ(TreeTexts(*View().jvSteelList),
              (Texts{"两端弯折", "  无弯钩", "    N", "  有弯钩", "    H1", "单端弯折", "  无弯钩", "    S1"}));
    EXPECT_EQ(View().SelectedKind(), fmSelSteelView::TTreeViewItem::tkBended) << "the first node is picked";
    // A bend case has no formula, so the label shows a fixed text instead.
    EXPECT_EQ(View().lblFormula->text().toStdString(), "无");

    Pick("N");
    EXPECT_EQ(View().lblSteelType->text().toStdString(), "直筋");
    EXPECT_EQ(View().lblFormula->text().toStdString(), "L+2*6.25*d");
    // The window gets a size and is shown before the preview is checked.
    FDiagram->resize(800, 600);
    FDiagram->show();
    Pick("H1");
    EXPECT_TRUE(View().HasPreview());

    // The blanks around the search text are trimmed. The tree keeps the parents of the match and
    // drops every branch without one.
    View().actSearchWords->setText(" H1 ");
    EXPECT_EQ(View().GetSearchText(), "H1");
    EXPECT_EQ(TreeTexts(*View().jvSteelList), (Texts{"两端弯折", "  有弯钩", "    H1"}));
}

// Copying N a second time finds N[1] taken and adds the suffix again, giving N[1][1] and not N[2].
// Name and code stay equal, and the new copy becomes the selection.
TEST_F(TSteelDiagram, CopyingTwiceGivesUniqueNamesCodedAsNamedAndWritesTheFile)
{
    Pick("N");
    FDiagram->actCopy->trigger();
    Pick("N");
    FDiagram->actCopy->trigger();
    ASSERT_NE(Store().FindByCode("N[1]"), nullptr);
    TCaSysStoreSteel* second = Store().FindByCode("N[1][1]");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetName(), "N[1][1]");
    EXPECT_EQ(second->GetFormula(), "L+2*6.25*d");
    EXPECT_EQ(View().SelectedData(), second);
    // The file is read without closing the window, which shows that the copy was written at once.
    EXPECT_NE(FileText(FScope.File()).find("NM=\"N[1][1]\" CD=\"N[1][1]\""), std::string::npos);

    // Actions that need a figure.
    View().SelectData(Store().GetBendedList()->FindByCode("两端弯折"));
    for (QAction* action : {FDiagram->actCopy, FDiagram->actModifySteel, FDiagram->actSteelProperty})
        action->trigger();
    // The bend case picked above is no figure, so each of the three actions gives the same message
    // and does nothing more.
    EXPECT_EQ(FMessages.Take(), (Texts(3, "请选择钢筋图！")));
}

TEST_F(TSteelDiagram, AStoreThatCannotBeWrittenIsToldAndTheCopyStaysInMemory)
{
    // A file where the store's folder should be: nothing can be written under it.
    const std::filesystem::path blocked = FScope.File().parent_path().parent_path() / "blocked";
    // The temporary stream closes at the end of the statement, so the file exists before the store
    // is pointed at it.
    std::ofstream(blocked) << "x";
    Store().SetFolder(blocked);
    Pick("N");
    FDiagram->actCopy->trigger();
    EXPECT_EQ(FMessages.Take(), Texts{"钢筋库无法保存，所做的修改只保留在内存中！"});
    // The failed write does not undo the copy: it can still be found in the store and is selected.
    EXPECT_NE(Store().FindByCode("N[1]"), nullptr);
    EXPECT_EQ(View().SelectedData(), Store().FindByCode("N[1]"));
    // Closing tries to save again, so the user is told a second time that the changes exist only
    // in memory.
    FDiagram->actClose->trigger();
    EXPECT_EQ(FMessages.Take(), Texts{"钢筋库无法保存，所做的修改只保留在内存中！"});
}

// A store whose file could not be read whole refuses saving: the window says
// so when it opens and refuses every edit, rather than keep it in memory only.
TEST_F(TSteelDiagram, AStoreThatFailedToLoadRefusesEdits)
{
    // An output stream does not create folders, so the store's folder has to exist before the
    // broken text can be written.
    std::filesystem::create_directories(FScope.File().parent_path());
    std::ofstream(FScope.File()) << "<SteelStore><broken";
    Store().LoadFromFile(FScope.File());
    ASSERT_FALSE(Store().GetCanSave());
    // Drops whatever the loading reported, so the next check sees only the message of the window.
    FMessages.Take();
    FDiagram->show();
    EXPECT_EQ(FMessages.Take(), Texts{"钢筋库文件读取失败，不能修改钢筋图！"});
    // A figure is still in memory and can be picked, so the refusals below come from the failed
    // load and not from an empty selection.
    Pick("N");
    for (QAction* action : {FDiagram->actCopy, FDiagram->actAddSteel, FDiagram->actModifySteel,
                            FDiagram->actSteelProperty, FDiagram->actDeleteSteel})
        action->trigger();
    // One message for each of the five actions, all refused before they open a dialog or change
    // the store.
    EXPECT_EQ(FMessages.Take(), Texts(5, "钢筋库文件读取失败，不能修改钢筋图！"));
    EXPECT_EQ(Store().FindByCode("N[1]"), nullptr);
    FDiagram->actClose->trigger();
    // Closing must not save either. Writing here would replace the user's unreadable file with
    // what happens to be in memory.
    EXPECT_EQ(FileText(FScope.File()), "<SteelStore><broken");
    EXPECT_TRUE(FMessages.Take().empty());
}

TEST_F(TSteelDiagram, ANewFigureIsPresetFromThePickedOneAndNeedsAName)
{
    Pick("H1");
    // The type is set on the picked figure so that the preset of the second radio button can be
    // seen in the new dialog.
    Store().FindByCode("H1")->SetSteelType(TCaSysStoreSteel::kHoopBar);
    int runs = 0;
    // This hook stands in for the modal run of the dialog: the test works the widgets itself and
    // returns the result the window acts on.
    FDiagram->RunSteelProperty = [&](TFrmSteelProperty& Dialog) {
        ++runs;
        EXPECT_FALSE(Dialog.GetEditMode());
        EXPECT_EQ(Dialog.cbbBended->currentText().toStdString(), "两端弯折");
        EXPECT_EQ(Dialog.cbbKink->currentText().toStdString(), "有弯钩");
        EXPECT_TRUE(Dialog.rb2->isChecked());
        EXPECT_TRUE(Dialog.edtFormula->isHidden());
        // The name is still empty, so OK asks for it. The result stays 0, the value of a dialog
        // that was neither accepted nor closed.
        Dialog.btnOkClick();
        EXPECT_EQ(FMessages.Take(), Texts{"请输入钢筋图名"});
        EXPECT_EQ(Dialog.result(), 0) << "stays open";
        Dialog.edtSteelName->setText("H2");
        // An emptied hook case is no error: the figure is filed under "其它".
        Dialog.cbbKink->setEditText("");
        Dialog.btnOkClick();
        return Dialog.result();
    };
    FDiagram->actAddSteel->trigger();
    EXPECT_EQ(runs, 1);
    TCaSysStoreSteel* made = Store().FindByCode("H2");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetKink(), "其它");
    EXPECT_EQ(made->GetSteelType(), TCaSysStoreSteel::kHoopBar);
    EXPECT_EQ(View().SelectedData(), made);
    // The bend case already had two hook cases, so the new one takes index 2.
    EXPECT_EQ(Store().GetBendedList()->FindByCode("两端弯折")->GetKinkList()->CodeAt(2), "其它");
    EXPECT_NE(FileText(FScope.File()).find("CD=\"H2\""), std::string::npos);

    // With a bend case picked the list offers every bend case.
    View().SelectData(Store().GetBendedList()->FindByCode("单端弯折"));
    FDiagram->RunSteelProperty = [&](TFrmSteelProperty& Dialog) {
        EXPECT_EQ(Dialog.cbbBended->count(), 2);
        // Changing it twice leaves the second case's hook cases only.
        Dialog.cbbBended->setEditText("两端弯折");
        Dialog.cbbBended->setEditText("单端弯折");
        // Each change of the bend case has to refill the hook list from scratch. If the entries
        // added up, those of "两端弯折" would still be here.
        EXPECT_EQ(Dialog.cbbKink->count(), 1);
        EXPECT_EQ(Dialog.cbbKink->itemText(0).toStdString(), "无弯钩");
        // 0 means the dialog was not accepted, so no figure is made. The count of 4 below is the
        // three of the fixture and H2.
        return 0;
    };
    FDiagram->actAddSteel->trigger();
    EXPECT_EQ(Store().GetCount(), 4);
}

TEST_F(TSteelDiagram, PropertiesRenameAFigureAndACheckedComparisonRefusesANewCase)
{
    Pick("S1");
    FDiagram->RunSteelProperty = [&](TFrmSteelProperty& Dialog) {
        EXPECT_TRUE(Dialog.GetEditMode());
        EXPECT_EQ(Dialog.edtSteelName->text().toStdString(), "S1");
        EXPECT_FALSE(Dialog.edtFormula->isHidden());
        // With this button checked, a hook case other than the figure's own is refused. Setting
        // the old one back lets the same dialog go on to OK.
        Dialog.rbCheck->setChecked(true);
        Dialog.cbbKink->setEditText("有弯钩");
        Dialog.btnOkClick();
        EXPECT_EQ(FMessages.Take(), Texts{"弯折弯钩修改未实现"});
        Dialog.cbbKink->setEditText("无弯钩");
        Dialog.edtSteelName->setText("S2");
        Dialog.edtFormula->setText("L");
        Dialog.btnOkClick();
        return Dialog.result();
    };
    FDiagram->actSteelProperty->trigger();
    TCaSysStoreSteel* renamed = Store().FindByCode("S2");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->GetFormula(), "L");
    // The code follows the name, so the figure is found as S2 and no longer as S1.
    EXPECT_EQ(Store().FindByCode("S1"), nullptr);
    EXPECT_NE(FileText(FScope.File()).find("NM=\"S2\""), std::string::npos);
}

// A bend case can go only when it has no figures left. Deleting its last figure does not remove
// the case itself, which takes a second delete.
TEST_F(TSteelDiagram, DeletingRefusesACaseWithFiguresAndRemovesAFigureOnYes)
{
    View().SelectData(Store().GetBendedList()->FindByCode("单端弯折"));
    FDiagram->actDeleteSteel->trigger();
    EXPECT_EQ(FMessages.Take(), Texts{"该弯折情况下包含钢筋图，不可删除！"});
    Pick("S1");
    FDiagram->actDeleteSteel->trigger();
    // The question is recorded like any other message, and the figure is gone afterwards, so the
    // recorder's answer counts as a yes.
    EXPECT_EQ(FMessages.Take(), Texts{"确定删除当前选中的钢筋图?"});
    EXPECT_EQ(Store().FindByCode("S1"), nullptr);
    View().SelectData(Store().GetBendedList()->FindByCode("单端弯折"));
    FDiagram->actDeleteSteel->trigger();
    EXPECT_EQ(Store().GetBendedList()->FindByCode("单端弯折"), nullptr);
    const std::string file = FileText(FScope.File());
    EXPECT_EQ(file.find("单端弯折"), std::string::npos);
    // Finding the other bend case shows that the file was really read. Without this, an empty text
    // would also pass the check before it.
    EXPECT_NE(file.find("两端弯折"), std::string::npos);
}

// What the editor goes back to is the last saved state and not the state at opening, so the saved
// formula outlives the rejected name change.
TEST_F(TSteelDiagram, TheEditorDropsWhatWasNotSavedAndTheFormulaIsSavedAtOnce)
{
    Pick("N");
    TCaSysStoreSteel* figure = Store().FindByCode("N");
    int runs = 0;
    FDiagram->RunSteelEdit = [&](TFrmSteelEdit& Editor) {
        ++runs;
        EXPECT_EQ(Editor.GetFigure(), figure);
        // The editor asks for the formula in a nested input box, which has a hook of its own.
        // Setting it here lets the test fill in the box and press its OK.
        Editor.RunInputBox = [](TfrmInputBox& Box) {
            EXPECT_EQ(Box.windowTitle().toStdString(), "计算公式");
            Box.edtText->setText("L*2");
            Box.btnOK->click();
            return Box.result();
        };
        Editor.actAddFormula->trigger();
        EXPECT_EQ(FMessages.Take(), Texts{"保存成功！"});
        // Changed after the formula was saved and not saved itself, so leaving through reject has
        // to bring back "N".
        figure->SetName("changed");
        Editor.reject();
        return 0;
    };
    FDiagram->actModifySteel->trigger();
    EXPECT_EQ(runs, 1);
    // The pointer taken before the edit still shows the restored values, so the figure is restored
    // in place and not replaced by another object.
    EXPECT_EQ(figure->GetName(), "N") << "unsaved changes dropped";
    EXPECT_EQ(figure->GetFormula(), "L*2") << "the formula was saved";
    EXPECT_NE(FileText(FScope.File()).find("SF=\"L*2\""), std::string::npos);
}

TEST_F(TSteelDiagram, TheChooserGivesThePickedFiguresNameAndFormula)
{
    TFrmSelHoopSteel chooser;
    EXPECT_EQ(chooser.windowTitle().toStdString(), "选择钢筋图形");
    // The start values show whether a call wrote anything: with a bend case picked, the name must
    // stay as it was passed in.
    std::string name = "kept", formula = "kept";
    chooser.GetSelectedName(name);
    EXPECT_EQ(name, "kept") << "a bend case is picked";
    chooser.frmSelSteelView->SelectData(Store().FindByCode("N"));
    chooser.GetSelectedName(name);
    chooser.GetSelectedFormula(formula);
    EXPECT_EQ(name, "N");
    EXPECT_EQ(formula, "L+2*6.25*d");
}

} // namespace
