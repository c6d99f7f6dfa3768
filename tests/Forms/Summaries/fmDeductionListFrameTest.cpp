// The deduction-list frame over one component with two bill quantities, a
// quota quantity and lines of its own: the choice of kind, the lines of the
// chosen quantity, adding and deleting lines, what may be edited and the
// result check.
#include "Forms/Summaries/fmDeductionListFrame.h"
#include "Forms/Summaries/fmDeductionListFrame1.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Commands/Framework/RecordingImageForm.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "support/TestModel.h"

#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Fixture with one component whose bill lines and quota lines live in two separate lists. The bill
// list starts with B1 for 体积 and KL1 for 模板面积, so a line added by a test gets index 2 there, while
// the frame's rows count just the lines of the chosen quantity.
struct TDeductionFrame : ::testing::Test {
    kvld::test::TPlainList FList;
    TCaComponent* FComponent = FList.AddNew<TCaComponent>();
    kvld::TRecordingNotifier FNotifier;
    // Installed before FFrame is constructed, so messages from the frame's construction are
    // recorded as well.
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    TfrmDeductionListFrame FFrame;

    TDeductionFrame()
    {
        kvld::TUndoSuspendScope suspended;
        // Order matters to the tests: 体积 comes first and is therefore the quantity chosen after
        // binding, 模板面积 is data row 1.
        AddQuantity("体积", kvld::kGroupBillQty, "m3", "0.5*0.5*3");
        AddQuantity("模板面积", kvld::kGroupBillQty, "m2", "6");
        AddQuantity("定额体积", kvld::kGroupQuotaQty, "m3", "0.75");
        AddLine(*FComponent->GetCaQDRuleResult(), "体积", "B1", "-0.03", false);
        AddLine(*FComponent->GetCaQDRuleResult(), "模板面积", "KL1", "-0.2", false);
        AddLine(*FComponent->GetCaDERuleResult(), "定额体积", "B1", "-0.03", false);
    }
    // A destructor body runs before the members are destroyed, so the global notifier stops
    // pointing at FNotifier while that still exists.
    ~TDeductionFrame() override { kvld::SetNotifier(FPrevious); }

    // Adds a quantity whose group decides under which kind it is listed. It is checked as well,
    // since an unchecked quantity is left out of the frame's list.
    void AddQuantity(const char* Code, std::string_view Group, const char* Units, const char* Expr)
    {
        TCaCompParamList* params = FComponent->GetParamList();
        // AddParam gives an index, which Items turns into the parameter itself.
        TCaCompParam* qty =
            params->Items(params->AddParam(Code, Code, etEditBox, pitCommon, ptNumber, Group, true, Expr));
        qty->SetUnits(Units);
        qty->SetIsChecked(true);
    }
    // ResultType holds the code of the quantity the line belongs to; the frame matches lines to
    // the chosen quantity by it. Custom marks a user's own line as opposed to a system one.
    static TCaRuleItem* AddLine(TCaBaseRuleResultList& Lines, const char* ResultType, const char* CompName,
                                const char* Result, bool Custom)
    {
        std::unique_ptr<TCaRuleItem> line = Lines.CreateItem();
        line->SetResultType(ResultType);
        line->SetCompName(CompName);
        line->SetDeductionResult(Result);
        line->SetIsCustom(Custom);
        // The plain pointer is taken before release() empties the unique_ptr. The list owns the
        // line from then on, so the result must not be deleted by the caller and is valid while
        // the list keeps the line.
        TCaRuleItem* added = line.get();
        Lines.AddItem(line.release());
        return added;
    }
    // A column of the grid's data rows, by field.
    static Texts Column(TThunderGrid& Grid, const std::string& Field)
    {
        int col = 0;
        while (col < Grid.Columns().Count() && Grid.Columns().GetColumn(col)->FieldName() != Field)
            ++col;
        Texts texts;
        // Starts below the title rows and runs over everything the grid displays, blank filler
        // rows included. An empty list therefore reads as two empty texts and not as an empty
        // vector; row counts of the data itself come from the views.
        for (int r = Grid.TitleRows(); r < Grid.RowCount(); ++r)
            texts.push_back(Grid.GetCellText(col, r));
        return texts;
    }
    Texts Messages() const
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
};

// Button 0 stands for bill quantities and button 1 for quota quantities. Binding or switching the
// kind refills the quantity grid, chooses its first row and from that fills the line grid.
TEST_F(TDeductionFrame, TheKindChoiceFiltersTheQuantitiesAndShowsTheFirstOnesLines)
{
    FFrame.BindComponent(FComponent);
    EXPECT_TRUE(FFrame.RadioButton(0).isChecked());
    EXPECT_EQ(Column(FFrame.thgPrjQuantity(), "Code"), (Texts{"体积", "模板面积"}));
    EXPECT_EQ(Column(FFrame.thgPrjQuantity(), "Index"), (Texts{"1", "2"}));
    EXPECT_EQ(Column(FFrame.thgDeductionList(), "CompName"), (Texts{"B1"}));

    // Choosing another quantity shows its lines.
    TThunderGrid& quantities = FFrame.thgPrjQuantity();
    // The handler is called directly in place of a mouse click; select is a variable because the
    // handler takes it as an in-out argument.
    bool select = true;
    quantities.OnSelectCell(&quantities, 1, quantities.DataRowToGridRow(1), select);
    EXPECT_EQ(FFrame.Logic().GetQuantityName(), "模板面积");
    EXPECT_EQ(Column(FFrame.thgDeductionList(), "CompName"), (Texts{"KL1"}));

    FFrame.RadioButton(1).click();
    EXPECT_EQ(FFrame.Logic().GetShownKind(), "定额工程量");
    EXPECT_EQ(Column(FFrame.thgPrjQuantity(), "Code"), (Texts{"定额体积"}));
    EXPECT_EQ(FFrame.Logic().GetQuantityName(), "定额体积");
    // This line comes from the component's quota list, not from the bill list used so far.
    EXPECT_EQ(Column(FFrame.thgDeductionList(), "DeductionResult"), (Texts{"-0.03"}));

    FFrame.Clear();
    // The views are asked as well as the grid, because the grid pads an empty list with blank
    // rows.
    EXPECT_EQ(FFrame.Logic().QuantityView().GetRowCount(), 0);
    EXPECT_EQ(FFrame.Logic().LineView().GetRowCount(), 0);
    EXPECT_EQ(Column(FFrame.thgPrjQuantity(), "Code"), (Texts{"", ""})) << "an empty grid shows two blank rows";
}

// Adding files the new line under the chosen quantity with that quantity's units. Deleting goes
// through up to three stages: a line must be chosen, the question must be answered yes, and the
// line must be the user's own.
TEST_F(TDeductionFrame, AnOwnLineIsAddedToTheChosenQuantityAndOnlyOwnLinesAreDeleted)
{
    FFrame.BindComponent(FComponent);
    FFrame.btnAdd().click();
    TCaBaseRuleResultList& bill = *FComponent->GetCaQDRuleResult();
    ASSERT_EQ(bill.Count(), 3);
    // Index 2 in the component's list follows B1 and KL1, yet the grid shows the line as its
    // second row, because KL1 belongs to 模板面积 and is filtered out.
    const TCaRuleItem* own = bill.GetItem(2);
    EXPECT_TRUE(own->GetIsCustom());
    EXPECT_EQ(own->GetResultType(), "体积");
    EXPECT_EQ(own->GetUnits(), "m3");
    EXPECT_EQ(Column(FFrame.thgDeductionList(), "CompName"), (Texts{"B1", ""}));

    // The system line is asked about, then refused.
    FFrame.Logic().SetCurrentLine(0);
    FFrame.btnDelete().click();
    EXPECT_EQ(Messages(), (Texts{"确定要删除该参数？", "不能删除系统级参数"}));
    EXPECT_EQ(bill.Count(), 3);

    // Answering no keeps the own line; yes removes it.
    FNotifier.FMessages.clear();
    FFrame.Logic().SetCurrentLine(1);
    // The recorder returns this as the answer to the next question, so no dialog opens.
    FNotifier.FAnswer = false;
    FFrame.btnDelete().click();
    EXPECT_EQ(bill.Count(), 3);
    FNotifier.FAnswer = true;
    FFrame.btnDelete().click();
    EXPECT_EQ(bill.Count(), 2);
    EXPECT_EQ(Column(FFrame.thgDeductionList(), "CompName"), (Texts{"B1"}));

    FNotifier.FMessages.clear();
    // -1 stands for no chosen line; the user is told to pick one and the delete question is not
    // asked.
    FFrame.Logic().SetCurrentLine(-1);
    FFrame.btnDelete().click();
    EXPECT_EQ(Messages(), (Texts{"请选择一条记录"}));
}

// Rows before are 0 B1, 1 Z1, 2 Z2. Deleting row 1 moves Z2 up into it and row 1 stays chosen;
// deleting it again leaves row 1 past the end, so the choice becomes -1 instead of jumping to the
// system line B1.
TEST_F(TDeductionFrame, DeletingTheLastLineClearsTheChoiceAndAnEarlierOneKeepsItsRow)
{
    TCaBaseRuleResultList& bill = *FComponent->GetCaQDRuleResult();
    {
        kvld::TUndoSuspendScope suspended;
        AddLine(bill, "体积", "Z1", "-0.01", true);
        AddLine(bill, "体积", "Z2", "-0.02", true);
    }
    FFrame.BindComponent(FComponent);
    TThunderGrid& lines = FFrame.thgDeductionList();
    ASSERT_EQ(Column(lines, "CompName"), (Texts{"B1", "Z1", "Z2"}));
    FNotifier.FAnswer = true;
    bool select = true;
    // The second of three: the row now holds the former third line.
    lines.OnSelectCell(&lines, 1, lines.DataRowToGridRow(1), select);
    FFrame.btnDelete().click();
    EXPECT_EQ(Column(lines, "CompName"), (Texts{"B1", "Z2"}));
    EXPECT_EQ(FFrame.Logic().GetCurrentLine(), 1);
    // The last: no row stays chosen, so a second delete asks for one.
    FFrame.btnDelete().click();
    EXPECT_EQ(Column(lines, "CompName"), (Texts{"B1"}));
    EXPECT_EQ(FFrame.Logic().GetCurrentLine(), -1);
    FNotifier.FMessages.clear();
    FFrame.btnDelete().click();
    EXPECT_EQ(Messages(), (Texts{"请选择一条记录"}));
    // Two system lines plus two own lines, less the two deleted, leaves 2.
    EXPECT_EQ(bill.Count(), 2) << "the system lines stay";
}

// Whether a cell may be edited depends on both line and field. Formula and location are open on
// own lines only, selection and notes are open even on a system line, and the result stays closed
// on an own line because it follows from the formula.
TEST_F(TDeductionFrame, OnlyOwnLinesTakeAFormulaAndALocation)
{
    FFrame.BindComponent(FComponent);
    FFrame.btnAdd().click();
    kvld::TDeductionListFrame& logic = FFrame.Logic();
    struct TCase {
        int FLine;
        const char* FField;
        bool FEditable;
    };
    for (const TCase& c : {TCase{0, "ParamExpr", false}, TCase{1, "ParamExpr", true}, TCase{0, "Location", false},
                           TCase{1, "Location", true}, TCase{0, "IsSelected", true}, TCase{0, "Notes", true},
                           TCase{0, "CompName", true}, TCase{1, "DeductionResult", false}})
        EXPECT_EQ(logic.PrepareEdit(c.FLine, c.FField), c.FEditable) << c.FLine << " " << c.FField;
    // PrepareEdit can create a line when asked about a blank row, so the count proves that asking
    // about filled rows has no such effect: two system lines and one own line.
    EXPECT_EQ(FComponent->GetCaQDRuleResult()->Count(), 3) << "rows that hold lines append nothing";

    // The own line's formula typed in the grid gives its value.
    TThunderGrid& lines = FFrame.thgDeductionList();
    int formula = 0;
    while (lines.Columns().GetColumn(formula)->FieldName() != "ParamExpr")
        ++formula;
    // The current cell is moved to the formula of data row 1 first, then the text is entered there
    // as if typed.
    lines.SetRow(lines.DataRowToGridRow(1));
    lines.SetCol(formula);
    lines.SetEditText(formula, lines.DataRowToGridRow(1), "-0.1*2");
    // -0.1 * 2 gives -0.2, stored in the line at index 2 of the bill list, which is data row 1 of
    // the grid.
    EXPECT_EQ(FComponent->GetCaQDRuleResult()->GetItem(2)->GetDeductionResult(), "-0.2");
    EXPECT_EQ(Column(lines, "DeductionResult"), (Texts{"-0.03", "-0.2"}));
}

// The limit is inclusive on both sides: 10000000000 and its negative pass, 10000000000.5 does not.
// Digits are required before and after the point, so "1." and ".5" fail as non-numbers, as do an
// exponent and an empty text. Size is complained about just for texts that are numbers.
TEST_F(TDeductionFrame, ATypedResultMustBeADecimalNumberWithinTenThousandMillion)
{
    struct TCase {
        const char* FText;
        const char* FMessage; // nullptr: accepted
    };
    for (const TCase& c : {TCase{"1.5", nullptr}, TCase{"-3", nullptr}, TCase{"10000000000", nullptr},
                           TCase{"-10000000000", nullptr}, TCase{"1.", "扣减值必须为数字！"},
                           TCase{".5", "扣减值必须为数字！"}, TCase{"1e3", "扣减值必须为数字！"},
                           TCase{"", "扣减值必须为数字！"},
                           TCase{"10000000000.5", "扣减值绝对值不能超过10,000,000,000！"}}) {
        // Each case must see its own message alone, as the whole list is compared below.
        FNotifier.FMessages.clear();
        EXPECT_EQ(kvld::TDeductionListFrame::AcceptDeductionResult(c.FText), c.FMessage == nullptr) << c.FText;
        EXPECT_EQ(Messages(), c.FMessage ? Texts{c.FMessage} : Texts{}) << c.FText;
    }
}

// Three quantities are missing for three different reasons at first: 清单模板 because the 栏板 has 砖 as
// material, 砖基础清单实体 because it is not displayed, and 模板面积 because it is unchecked. Changing the
// first two conditions brings those rows back; 模板面积 stays away.
TEST_F(TDeductionFrame, MouldRowsOfAParapetNotOfConcreteAndHiddenBrickFootingRowsAreLeftOut)
{
    TCaCompParam* material = nullptr;
    TCaCompParam* footing = nullptr;
    {
        kvld::TUndoSuspendScope suspended;
        FComponent->SetCompSubClass("栏板");
        TCaCompParamList* params = FComponent->GetParamList();
        material = params->Items(params->AddParam("材质", "材质", etEditBox, pitCommon, ptText, "属性", false, "砖"));
        AddQuantity("清单模板", kvld::kGroupBillQty, "m2", "2");
        AddQuantity("砖基础清单实体", kvld::kGroupBillQty, "m3", "1");
        // Looked up by code because AddQuantity does not return the parameter it made.
        footing = params->FindParamByCode("砖基础清单实体");
        footing->SetIsDisplay(false);
        params->FindParamByCode("模板面积")->SetIsChecked(false);
    }
    FFrame.BindComponent(FComponent);
    EXPECT_EQ(Column(FFrame.thgPrjQuantity(), "Code"), (Texts{"体积"}));
    {
        kvld::TUndoSuspendScope suspended;
        material->SetParamExpr("砼");
        footing->SetIsDisplay(true);
    }
    // Binding the same component again rereads its parameters, so the changed material and display
    // flag take effect.
    FFrame.BindComponent(FComponent);
    EXPECT_EQ(Column(FFrame.thgPrjQuantity(), "Code"), (Texts{"体积", "清单模板", "砖基础清单实体"}));
}

TEST_F(TDeductionFrame, ALineOfAComponentTheBoardCannotShowSaysSo)
{
    // The neighbour KL1 is a component of the open project the board does not find.
    TCaDocument& document = kvld::AppContext()->NewDocument();
    auto* neighbours =
        static_cast<kvld::test::TPlainList*>(document.GetProject()->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
    // The neighbour lives in a list of the open project, so the ID path stored in the line leads
    // to a component that exists; it is the drawing that cannot be found.
    TCaComponent* neighbour = neighbours->AddNew<TCaComponent>();
    TCaRuleItem* line = nullptr;
    {
        kvld::TUndoSuspendScope suspended;
        line = AddLine(*FComponent->GetCaQDRuleResult(), "体积", "KL1", "-0.1", false);
        line->SetIDPathText(neighbour->GetIDPath());
    }
    auto board = std::make_shared<TRecordingImageForm>();
    FFrame.SetLocator(board);
    FFrame.BindComponent(FComponent);
    ASSERT_EQ(FFrame.Logic().LineView().GetRowCount(), 2);
    // Row 0 is the fixture's B1 line, which was never given an ID path, so the board is not
    // bothered and no message appears.
    FFrame.Logic().LocateLine(0);
    EXPECT_TRUE(Messages().empty()) << "a line without an ID path locates nothing";
    FFrame.Logic().LocateLine(1);
    EXPECT_EQ(Messages(), (Texts{"该构件找不到对应的图形！"}));
    // The frame drops its rows before the document they refer to is closed.
    FFrame.Clear();
    kvld::AppContext()->CloseDocument();
}

// The grid may ask several times whether a cell is editable, and the first such question on an
// empty list creates a line as a side effect. The test makes sure repeated questions do not create
// more.
TEST_F(TDeductionFrame, TheFirstClickIntoABlankRowOfAnEmptyListMakesOneOwnLineHoweverOftenTheGridAsks)
{
    TfrmDeductionListFrame1 page;
    EXPECT_TRUE(page.LoadComponent(FComponent));
    page.Logic().SelectQuantity(1); // 模板面积, with one system line
    // Index 1 is KL1, the single line of 模板面积; B1 of 体积 remains, so the component's list is not
    // empty although the shown one is.
    FComponent->GetCaQDRuleResult()->Remove(FComponent->GetCaQDRuleResult()->GetItem(1));
    page.Refresh();
    // Refresh goes back to the first quantity, so 模板面积 has to be chosen again.
    page.Logic().SelectQuantity(1);
    TThunderGrid& lines = page.thgDeductionList();
    ASSERT_EQ(page.Logic().LineView().GetRowCount(), 0);
    ASSERT_EQ(Column(lines, "CompName"), (Texts{"", ""})) << "two blank rows";

    // The second blank row is clicked; its editor is asked for several times.
    lines.SetRow(lines.DataRowToGridRow(1));
    lines.SetCol(1);
    bool editable = false;
    // This call is what adds the own line; editable comes back true for it.
    lines.OnGetCellCanEdit(&lines, lines.Col(), lines.Row(), "CompName", editable);
    EXPECT_TRUE(editable);
    // The new line is the first of its quantity, so data row 1 still holds no line, which is
    // exactly when a repeated question could add another.
    for (int ask = 0; ask < 2; ++ask)
        page.Logic().PrepareEdit(1, "CompName");
    const TCaBaseRuleResultList& bill = *FComponent->GetCaQDRuleResult();
    // B1 of 体积 plus the one new line.
    ASSERT_EQ(bill.Count(), 2) << "one own line besides the other quantity's";
    const TCaRuleItem* own = bill.GetItem(1);
    EXPECT_TRUE(own->GetIsCustom());
    EXPECT_EQ(own->GetResultType(), "模板面积");
    EXPECT_EQ(own->GetUnits(), "m2");

    // Refresh shows the first quantity again.
    page.Refresh();
    EXPECT_EQ(page.Logic().GetQuantityName(), "体积");
}

} // namespace
