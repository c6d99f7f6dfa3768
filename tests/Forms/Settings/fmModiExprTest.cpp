// The expression editor "编辑表达式" with its formula input dialog and the
// pickers of other components' parameters, offscreen.
#include "Forms/Settings/fmModiExpr.h"

#include "Forms/Settings/fmCompStoreOtherPartSelect.h"
#include "Forms/Settings/fmFormula.h"
#include "Forms/Settings/fmOtherPartSelect.h"
#include "Forms/Settings/kvldOtherPartReference.h"
#include "Forms/Settings/unCaCompParamListView.h"
#include "Forms/Settings/unFormula.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/kvldProjectAdaptation.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/ProgramSeparator.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A component whose host the test names.
class THostedComponent : public TCaComponent {
    // Overrides the host lookup, so a test can decide whether the editor has a host page to show
    // and what is on it.
    KVLD_CLASS(THostedComponent, TCaComponent)

public:
    // Not owned: whoever sets it keeps the host alive while the component is in use. Null means
    // the component has no host.
    TCaBaseComponent* FHost = nullptr;
    TCaBaseComponent* GetHostComponent() override { return FHost; }
};

} // namespace

// The unnamed namespace is closed for this definition and opened again below, so the macro expands
// at file scope. The class is still found by name, since members of an unnamed namespace are
// visible in the scope around it.
KVLD_DEFINE_CLASS(THostedComponent, TCaComponent, nullptr, {})

namespace {

// The system parameters the editor offers. The tests rely on the order: row 0 is 层高 and row 1 is
// 室外地坪. Their expressions carry the prefix 系统!, which is what goes into the formula.
constexpr const char* kSysData = R"(<?xml version="1.0" encoding="UTF-8"?>
<SYSDATA>
  <系统构件参数 CAPTION="系统构件参数" VISIBLE="T" INVERTED="F">
    <FIELD><字段 NAME="名称" UNIQUE="T" NULL="F"/><字段 NAME="表达式" UNIQUE="F" NULL="F"/></FIELD>
    <DATA><数据 名称="层高" 表达式="系统!层高"/><数据 名称="室外地坪" 表达式="系统!室外地坪"/></DATA>
  </系统构件参数>
</SYSDATA>
)";

// The formula library comes from the build's resource folder. A build that does not define the
// macro gives an empty path, so the tests that assert an open library depend on the macro.
std::filesystem::path ShippedFormulas()
{
#ifdef KVLD_BUILD_RESOURCES
    return std::filesystem::path(KVLD_BUILD_RESOURCES) / "系统数据" / "Formula.FDB";
#else
    return {};
#endif
}

// Fixture with one component (宽 = 300), its host (板厚 = 120) and a system file in a temporary
// folder. Messages go to a recording notifier, so they can be compared and no message box waits
// for a user.
struct TExprEditor : ::testing::Test {
    kvld::test::TProgramSeparator FSeparator;
    kvld::TRecordingNotifier FNotifier;
    // Must follow FNotifier, whose address it takes: members are initialised in the order of
    // declaration. The former notifier is kept for the destructor.
    kvld::INotifier* FFormer = kvld::SetNotifier(&FNotifier);
    kvld::test::TTempFolder FDir;
    std::unique_ptr<THostedComponent> FComponent = kvld::MakeObject<THostedComponent>();
    std::unique_ptr<TCaComponent> FHost = kvld::test::NewComponent("板");

    TExprEditor()
    {
        // The file is written while the fixture is built, so it exists before any editor made by
        // Editor() looks for it.
        FDir.Write("SysData.stb", kSysData);
        kvld::test::AddParam(*FComponent, "宽", "300");
        kvld::test::AddParam(*FHost, "板厚", "120");
        FComponent->FHost = FHost.get();
    }
    // The body of a destructor runs before the members are destroyed, so the former notifier is
    // back in place before FNotifier is gone.
    ~TExprEditor() override { kvld::SetNotifier(FFormer); }
    // Makes a new editor on each call, and the caller owns it. Setup still has to be called to
    // give it a component and a text.
    std::unique_ptr<TfrmModiExpr> Editor()
    {
        return std::make_unique<TfrmModiExpr>(nullptr, FDir.Path() / "SysData.stb", ShippedFormulas());
    }
    // Copies out the texts alone, so a test can compare the whole sequence at once.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
    static std::string Text(const QLineEdit& Box) { return Box.text().toStdString(); }
    // Finds the first row whose cell in Column has exactly this text, or -1. A cell without an
    // item is skipped, because QTableWidget returns null for it.
    static int RowOf(const QTableWidget& Grid, int Column, const std::string& Text)
    {
        for (int row = 0; row < Grid.rowCount(); ++row)
            if (Grid.item(row, Column) && Grid.item(row, Column)->text().toStdString() == Text)
                return row;
        return -1;
    }
};

// Setup takes the shown text and the expression separately. Only the placeholder "[自定义公式]" makes
// the editor open on the expression; with "2*[宽]" shown and "[宽]" as expression it opens on
// "2*[宽]".
TEST_F(TExprEditor, OpensOnThePassedExpressionForACustomFormulaAndShowsItReadably)
{
    auto editor = Editor();
    EXPECT_EQ(editor->windowTitle().toStdString(), "编辑表达式");
    ASSERT_TRUE(editor->Setup(FComponent.get(), "[自定义公式]", "[宿主!板厚]+[宽]", false));
    EXPECT_EQ(Text(editor->memExpr()), "[宿主!板厚]+[宽]");
    EXPECT_EQ(editor->memExpr().cursorPosition(), editor->memExpr().text().size());
    // The readable line drops the brackets and uses full-width operators. The host's prefix stays,
    // since 宿主! tells whose parameter it is.
    EXPECT_EQ(Text(editor->memExprCh()), "宿主!板厚＋宽");
    EXPECT_EQ(editor->pgcExpr().currentIndex(), 0);
    EXPECT_TRUE(editor->pgcExpr().isTabVisible(2)) << "the host's page";
    EXPECT_FALSE(editor->pgcExpr().isTabVisible(3)) << "no parameter sketch";
    EXPECT_EQ(Text(editor->edtSearchCol()), "");

    // A system parameter reads as its name, other brackets go.
    editor->memExpr().setText("[系统!层高]*[WIDTH]/[宽]-1");
    EXPECT_EQ(Text(editor->memExprCh()), "层高×WIDTH÷宽－1");

    // The same editor can be set up again; the new text replaces the one typed before.
    ASSERT_TRUE(editor->Setup(FComponent.get(), "2*[宽]", "[宽]", false));
    EXPECT_EQ(Text(editor->memExpr()), "2*[宽]") << "any other shown text is the text";
    // A null component is refused through the return value alone: the message list is still empty
    // afterwards.
    EXPECT_FALSE(editor->Setup(nullptr, "1", "2", false));
    EXPECT_TRUE(Messages().empty());
}

// With neither parameters nor a host, pages 0 and 2 are hidden, and the editor starts on page 1
// instead of the hidden first one.
TEST_F(TExprEditor, AComponentWithoutParametersOpensOnTheSystemParameters)
{
    auto editor = Editor();
    auto bare = kvld::MakeObject<TCaComponent>();
    ASSERT_TRUE(editor->Setup(bare.get(), "", "", false));
    EXPECT_EQ(editor->pgcExpr().currentIndex(), 1);
    EXPECT_FALSE(editor->pgcExpr().isTabVisible(0));
    EXPECT_FALSE(editor->pgcExpr().isTabVisible(2));
    ASSERT_EQ(editor->thgSysParam().rowCount(), 2);
    EXPECT_EQ(editor->thgSysParam().item(1, 1)->text().toStdString(), "室外地坪");
}

TEST_F(TExprEditor, ReferencesGoToTheCaretAndOperatorsReplaceTheSelection)
{
    auto editor = Editor();
    ASSERT_TRUE(editor->Setup(FComponent.get(), "[宽]+1", "", false));
    QLineEdit& box = editor->memExpr();
    // "[宽]" is three characters long, so position 3 is right behind it. Inserting another three
    // moves the caret to 6.
    box.setCursorPosition(3);
    const int own = RowOf(editor->thgParamExpr(), 2, "宽");
    ASSERT_GE(own, 0);
    // Emitting the grid's signal runs the connected code without needing a visible cell to click
    // on.
    emit editor->thgParamExpr().cellDoubleClicked(own, 2);
    EXPECT_EQ(Text(box), "[宽][宽]+1");
    EXPECT_EQ(box.cursorPosition(), 6);
    // setSelection(0, 3) leaves the caret at 3. The host's reference, seven characters long, goes
    // in there and ends at 10, and the selected "[宽]" survives.
    box.setSelection(0, 3);
    emit editor->thgHostParamExpr().cellDoubleClicked(0, 2);
    EXPECT_EQ(Text(box), "[宽][宿主!板厚][宽]+1") << "a selection is not replaced";
    EXPECT_EQ(box.cursorPosition(), 10);
    emit editor->thgSysParam().cellDoubleClicked(0, 1);
    EXPECT_EQ(Text(box), "[宽][宿主!板厚][系统!层高][宽]+1");

    // An operator behaves differently from a reference: it takes the place of the selection, so
    // the leading "[宽]" becomes "*".
    box.setSelection(0, 3);
    editor->findChild<QPushButton*>("spbtnMult")->click();
    EXPECT_EQ(Text(box), "*[宿主!板厚][系统!层高][宽]+1");
    editor->findChild<QPushButton*>("btnClear")->click();
    EXPECT_EQ(Text(box), "");
    EXPECT_EQ(Text(editor->memExprCh()), "");
    // Restoring goes back to the text Setup was given, not to the state just before the clearing.
    editor->findChild<QPushButton*>("btnRestore")->click();
    EXPECT_EQ(Text(box), "[宽]+1");

    // "确定" keeps the trimmed text; "取消" leaves the text opened on.
    box.setText("  [宽]*2 ");
    editor->findChild<QPushButton*>("btnOk")->click();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(editor->Expression(), "[宽]*2");
    // `box` refers to the editor's own line edit, which stays the same widget through a second
    // Setup.
    ASSERT_TRUE(editor->Setup(FComponent.get(), "[宽]", "", false));
    box.setText("");
    editor->findChild<QPushButton*>("btnCancel")->click();
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    // Although the box was emptied, Expression() gives the text of the last Setup after a cancel,
    // so a caller can read it without looking at the result.
    EXPECT_EQ(editor->Expression(), "[宽]");
}

TEST_F(TExprEditor, ALibraryFormulaIsFilledInAndAppendedAtTheEnd)
{
    auto editor = Editor();
    ASSERT_TRUE(editor->Library().IsOpen());
    ASSERT_TRUE(editor->Setup(FComponent.get(), "[宽]+", "", false));
    // The caret is put at the start to show that it does not matter here: unlike a reference, a
    // library formula goes to the end of the text.
    editor->memExpr().setCursorPosition(0);

    // The search word is trimmed, and the trimmed form is written back into the box.
    editor->edtSearchCol().setText("  矩形 ");
    emit editor->edtSearchCol().returnPressed();
    EXPECT_EQ(Text(editor->edtSearchCol()), "矩形");
    ASSERT_EQ(editor->dbgrdFormula().rowCount(), 1);
    EXPECT_EQ(editor->dbgrdFormula().item(0, 2)->text().toStdString(), "a*b");

    std::vector<std::string> shown;
    // The hook gets the dialog instead of a modal loop that would block the test, and its return
    // value stands for the user's answer. The reference cast throws if another kind of dialog is
    // opened.
    editor->OnExecDialog = [&shown](QDialog& Dialog) {
        auto& formula = dynamic_cast<TfrmFormula&>(Dialog);
        shown.push_back(formula.windowTitle().toStdString() + " " + formula.tedCode().text().toStdString());
        // Only the first parameter gets a value. "a*b" becomes "3*b", with b left as a name, and
        // is appended to "[宽]+".
        formula.thgParam().item(0, 3)->setText("3");
        return true;
    };
    editor->btnUseCurFormula().click();
    EXPECT_EQ(shown, std::vector<std::string>{"公式输入 JX"});
    EXPECT_EQ(Text(editor->memExpr()), "[宽]+3*b");
    EXPECT_EQ(editor->memExpr().cursorPosition(), editor->memExpr().text().size());

    // A search for a quote or a wildcard finds nothing; clearing shows every formula.
    editor->edtSearchCol().setText("%");
    editor->SetFilter();
    EXPECT_EQ(editor->dbgrdFormula().rowCount(), 0);
    // With no row left by the filter there is no current formula, so `shown` still holds the one
    // entry from before.
    editor->btnUseCurFormula().click();
    EXPECT_EQ(shown.size(), 1U) << "no formula rows: nothing opens";
    editor->CancelFilter();
    EXPECT_EQ(Text(editor->edtSearchCol()), "");
    EXPECT_EQ(editor->dbgrdFormula().rowCount(), static_cast<int>(editor->Library().Rows().size()));
    EXPECT_TRUE(Messages().empty());
}

// The editor is built directly, because Editor() passes the fixture's own paths. Both messages
// come from the constructor, before any Setup; the first names the full path, the second just the
// file name.
TEST_F(TExprEditor, MissingSystemFilesAreNamedAndTheEditorWorksOn)
{
    const std::filesystem::path sysData = FDir.Path() / "none" / "SysData.stb";
    TfrmModiExpr editor(nullptr, sysData, FDir.Path() / "none" / "Formula.FDB");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"找不到" + sysData.string() + "文件!", "打开Formula.FDB出错"}));
    EXPECT_EQ(editor.thgSysParam().rowCount(), 0);
    EXPECT_EQ(editor.dbgrdFormula().rowCount(), 0);
    ASSERT_TRUE(editor.Setup(FComponent.get(), "[宽]", "", false));
    // Setup leaves the caret at the end, so the reference lands behind the existing text even with
    // both system grids empty.
    emit editor.thgParamExpr().cellDoubleClicked(0, 2);
    EXPECT_EQ(Text(editor.memExpr()), "[宽][宽]");
}

TEST_F(TExprEditor, TheFormulaDialogTakesMoreValuesOfADuplicateFormula)
{
    // The library is declared before the dialog, so it is destroyed after it; the dialog is given
    // pointers to the library and to one of its rows.
    kvld::TFormulaLibrary library;
    ASSERT_TRUE(library.Open(ShippedFormulas()));
    const auto row = std::find_if(library.Rows().begin(), library.Rows().end(),
                                  [](const kvld::TFormulaRow& Row) { return Row.FCode == "DMJ"; });
    ASSERT_NE(row, library.Rows().end());
    TfrmFormula dialog;
    dialog.SetFormulaRow(&*row, &library);
    QTableWidget& grid = dialog.thgParam();
    // The formula has one parameter, and the last row is always the one for a further value, so
    // the grid starts with two rows.
    ASSERT_EQ(grid.rowCount(), 2) << "the parameter and the row that adds a value";
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 3);
    EXPECT_EQ(grid.item(1, 1)->text().toStdString(), "L");
    // The name cell is read-only; the value goes into column 3, where the cursor starts.
    EXPECT_FALSE(grid.item(0, 1)->flags() & Qt::ItemIsEditable);
    grid.item(0, 3)->setText("2");
    EXPECT_EQ(dialog.mmoExpr().text().toStdString(), "2*h");
    grid.item(1, 3)->setText("");
    // Pending events are handled before counting, so a row added later than the cell change would
    // be seen as well.
    QApplication::processEvents();
    EXPECT_EQ(grid.rowCount(), 2) << "an empty value adds nothing";
    for (const char* value : {"3", "4"}) {
        // The last row is looked up anew each time, because filling it adds another one below: 3
        // makes three rows, 4 makes four. The last stays empty and adds no term, hence
        // "2*h+3*h+4*h".
        grid.item(grid.rowCount() - 1, 3)->setText(value);
        QApplication::processEvents();
    }
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(dialog.GetExpression(), "2*h+3*h+4*h");
    EXPECT_EQ(dialog.mmoExpr().text().toStdString(), "2*h+3*h+4*h");
    dialog.SetFormulaRow(nullptr, &library);
    EXPECT_EQ(dialog.GetExpression(), "2*h+3*h+4*h") << "no row: the formula stays";
}

TEST_F(TExprEditor, TheStorePickerRefersUpwardFromTheEditedComponent)
{
    // A with parameter c, its member B, and B's member C being edited.
    auto set = kvld::MakeObject<TCaSysComponentSet>();
    set->SetName("A"); // the top component's name
    auto* a = kvld::NewObject<TCaSysComponent>();
    set->Add(a);
    kvld::test::AddParam(*a, "c", "1");
    auto* b = kvld::NewObject<TCaSysComponent>();
    b->ChangeName("B");
    a->AddChild(b);
    auto* c = kvld::NewObject<TCaSysComponent>();
    c->ChangeName("C");
    b->AddChild(c);
    kvld::test::AddParam(*c, "宽", "1");
    a->Expand(true);

    auto editor = Editor();
    // The last argument is true only in this test, and the button then opens the store picker; the
    // reference cast in the hook would throw on another dialog.
    ASSERT_TRUE(editor->Setup(c, "[宽]", "", true));
    std::vector<std::string> components;
    editor->OnExecDialog = [&components](QDialog& Dialog) {
        auto& picker = dynamic_cast<TfrmCompStoreOtherPartSelect&>(Dialog);
        for (int row = 0; row < picker.tdgEstimating().rowCount(); ++row)
            components.push_back(picker.tdgEstimating().item(row, 0)->text().toStdString());
        // The component comes first, since choosing it fills the parameter list from which
        // AcceptParam takes its row.
        picker.ChooseComponent(0);
        picker.AcceptParam(0);
        return picker.result() == QDialog::Accepted;
    };
    editor->memExpr().setCursorPosition(0);
    editor->btnOtherPart().click();
    EXPECT_EQ(components, (std::vector<std::string>{"A", "B", "C"}));
    // The reference has one 父构件 for each level climbed: from C over B to A makes two, joined by a
    // backslash, and then "!c". It goes in at the caret, ahead of "[宽]".
    EXPECT_EQ(Text(editor->memExpr()), "[父构件\\父构件!c][宽]");

    // Nothing chosen: an empty reference inserts nothing.
    TfrmCompStoreOtherPartSelect picker;
    EXPECT_TRUE(picker.SetComponent(c));
    // Row 1 is B, which has no parameters, so asking for parameter row 0 afterwards has nothing to
    // take.
    picker.ChooseComponent(1);
    EXPECT_EQ(picker.GetReference(), "");
    picker.ChooseParam(0);
    EXPECT_EQ(picker.GetReference(), "") << "B has no parameters";
}

TEST_F(TExprEditor, TheProjectPickerGivesAnAbsoluteReference)
{
    // The document lives in the application context, not in the fixture, so the test has to close
    // it itself at the end.
    TCaDocument& document = kvld::AppContext()->NewDocument();
    TCaProject& project = *document.GetProject();
    project.CreateDefaultFloors();
    // The grouping levels every loaded project has: the list classifies by them.
    kvld::FillDefaultGrouping(project.GetCompTypeList().GetHiberarchyList());
    TCaComponent* beam = kvld::test::AddToList(*project.GetComponentList(), "KL1", "梁", "框架梁");
    kvld::test::AddParam(*beam, "截面宽度", "300", ptNumber, "项目");
    {
        // The inner block destroys the picker before CloseDocument, so it does not outlive the
        // project whose components it lists.
        TfrmOtherPartSelect picker;
        EXPECT_FALSE(picker.SetComponent(nullptr));
        // A component of the store is turned down like a null one; the store has a picker of its
        // own.
        auto store = kvld::MakeObject<TCaSysComponent>();
        EXPECT_FALSE(picker.SetComponent(store.get())) << "only a project component";
        EXPECT_TRUE(picker.SetComponent(FComponent.get()));
        // The list also has grouping rows, which bring no parameters. The loop goes down until a
        // row fills the parameter grid, and stops at the end if none does.
        int row = 0;
        while (row < picker.tdgEstimating().rowCount() && picker.thgParamExpr().rowCount() == 0)
            picker.ChooseComponent(row++);
        ASSERT_EQ(picker.thgParamExpr().rowCount(), 1) << "KL1 is listed";
        // Rejected is also the result a QDialog starts with, so this shows that nothing was
        // accepted; the empty reference confirms it.
        picker.AcceptParam(-1);
        EXPECT_EQ(picker.result(), QDialog::Rejected) << "no parameter: the form stays open";
        EXPECT_EQ(picker.GetReference(), "");
        picker.AcceptParam(0);
        EXPECT_EQ(picker.result(), QDialog::Accepted);
        EXPECT_EQ(picker.GetReference(), kvld::ProjectParamReference(beam->GetComponentNamePath(), "截面宽度", "!"));
    }
    kvld::AppContext()->CloseDocument();
}

TEST(CompParamListView, ListsProjectThenResultThenDigitizerThenEveryOtherGroup)
{
    auto component = kvld::test::NewComponent("KL1");
    // The parameters are added in mixed order, so the grouping has to come from the view. Within a
    // group the order of adding stays: 宽 before 高, and 备注 before 做法, which has no group at all.
    for (const auto& [code, group] : {std::pair{"备注", "附加"}, {"体积", "结果"}, {"宽", "项目"}, {"面积", "数字化项"},
                                      {"高", "项目"}, {"做法", ""}})
        kvld::test::AddParam(*component, code, "1", ptText, group);
    TCaCompParamListView view;
    view.SetOwnerObject(component->GetParamList());
    ASSERT_EQ(view.DataBind(), 0);
    std::vector<std::string> codes;
    for (int i = 0; i < view.GetRowCount(); ++i)
        codes.push_back(dynamic_cast<TCaCompParam*>(view.GetRowObject(i))->GetCode());
    EXPECT_EQ(codes, (std::vector<std::string>{"宽", "高", "体积", "面积", "备注", "做法"}));

    // The filter is applied by the next DataBind, not when it is assigned. Dropping 高 leaves five
    // of the six rows.
    view.OnFilterRow = [](TObject* Object, bool& Accept) {
        Accept = dynamic_cast<TCaCompParam*>(Object)->GetCode() != "高";
    };
    view.DataBind();
    EXPECT_EQ(view.GetRowCount(), 5);
    // Without an owner DataBind reports -1 and also empties the view, so no row of the former
    // component remains.
    view.SetOwnerObject(nullptr);
    EXPECT_EQ(view.DataBind(), -1);
    EXPECT_EQ(view.GetRowCount(), 0);
}

// Checks which parameters each digitizer type lists: a point has colour and vertex count, a face
// has the area as well, and "无" keeps just the type itself.
TEST(CompParamListView, ListsOnlyTheDigitizerParametersOfTheDigitizerType)
{
    for (const auto& [type, listed] :
         {std::pair{"点", std::vector<std::string>{"数字化类型", "图形颜色", "顶点数", "说明"}},
          {"无", std::vector<std::string>{"数字化类型", "说明"}},
          {"面", std::vector<std::string>{"数字化类型", "图形颜色", "顶点数", "面积", "说明"}}}) {
        auto component = kvld::test::NewComponent("P");
        TCaCompParamList& list = *component->GetParamList();
        // The same four shape-bound parameters exist in every case, so the differences in the
        // lists come from the type set below.
        for (const char* code : {"数字化类型", "图形颜色", "顶点数", "面积"})
            list.AddShapeBoundParam(code, code, code, ptText, "数字化项", false, "");
        list.FindParamByCode("数字化类型")->SetParamExpr(type);
        // Added as an ordinary parameter of the same group. It is listed for every type, because
        // the type hides only shape-bound ones.
        kvld::test::AddParam(*component, "说明", "", ptText, "数字化项");
        TCaCompParamListView view;
        view.SetOwnerObject(&list);
        view.DataBind();
        std::vector<std::string> codes;
        for (int i = 0; i < view.GetRowCount(); ++i)
            codes.push_back(dynamic_cast<TCaCompParam*>(view.GetRowObject(i))->GetCode());
        EXPECT_EQ(codes, listed) << type;
    }
}

} // namespace
