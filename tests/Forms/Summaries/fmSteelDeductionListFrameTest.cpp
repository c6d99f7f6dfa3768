// The steel item list frame over one component, driven through its grid's
// provider offscreen: a bar named in the new-bar row, its formula, grade and
// deletion, the total weight, and copying and pasting.
#include "Forms/Summaries/fmSteelDeductionListFrame.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Reports/unCaSteelPrjQuantityView.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Forms/MessageRecorder.h"
#include "Forms/SteelFigures/fmSelHoopSteel.h"
#include "Forms/SteelFigures/fmSelSteelView.h"
#include "Forms/Summaries/kvldSteelDeductionListFrame.h"
#include "support/GridCellInk.h"
#include "support/SteelStoreScope.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "support/TestModel.h"

#include <QAction>
#include <QApplication>
#include <QWheelEvent>
#include <QImage>
#include <QPixmap>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Members are built in declaration order, so FList must stay above FComponent, whose initialiser
// calls it. The frame starts without a component: a test adds its bars to the model first and then
// calls LoadComponent.
struct TSteelListFrame : ::testing::Test {
    kvld::test::TPlainList FList;
    TCaComponent* FComponent = FList.AddNew<TCaComponent>();
    kvld::test::TMessageRecorder FMessages;
    TfrmSteelDeductionListFrame FFrame;

    // The cast is to a reference, so a component whose steel item is not a TCaSteel throws
    // std::bad_cast here instead of giving a null pointer.
    TCaCompSingleSteelList& Bars()
    {
        auto& steel = dynamic_cast<TCaSteel&>(*FComponent->GetCaSteel()->GetSteelItem());
        return *steel.GetCompSteelList();
    }
    // Puts a bar straight into the component's list, past the grid and its checks, with undo
    // suspended. Formula and length are set separately and have to agree by hand, here "3000" and
    // 3000. With the default count of 2 and weight of 1.5 a bar adds 3 kg to the total label.
    TCaBaseCompSteel* AddBar(const char* Code, TSteelOwner Owner, const char* Count = "2", double Weight = 1.5)
    {
        kvld::TUndoSuspendScope suspended;
        auto* bar = kvld::NewObject<TCaBaseCompSteel>();
        bar->SetOwner(&Bars());
        bar->SetCode(Code);
        bar->SetSteelOwner(Owner);
        bar->SetSteelDiameter("20");
        bar->SetSteelLevel("B");
        bar->SetSteelMathFormula("3000");
        bar->SetSteelLength(3000);
        bar->SetSteelRadical(Count);
        bar->SetSteelWeight(Weight);
        Bars().Add(bar);
        return bar;
    }
    IThunderDataProvider& Provider() { return *FFrame.thgSteel().DataProvider(); }
    // Gives one string per grid row, the new-bar row included, with the asked fields joined by
    // single blanks. Five fields of an empty row therefore read as four blanks.
    Texts Rows(std::initializer_list<const char*> Fields)
    {
        Texts rows;
        for (int r = 0; r < Provider().GetRowCount(); ++r) {
            std::string row;
            // The loop variable has to be a reference: the first field is recognised by its
            // address in the list, and a copy would never match, putting a blank before the first
            // field too.
            for (const char* const& field : Fields) {
                std::string text;
                Provider().GetText(r, field, text);
                row += (&field == Fields.begin() ? "" : " ") + text;
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Goes through the provider as an edit in the grid would. The tests read 0 as accepted and
    // another value as refused.
    int Store(int Row, const char* Field, const char* Text) { return Provider().SetEditText(Row, Field, Text); }
};

// The internal form names the diameter in brackets with the calculator's own separator, so the
// expected text is built from that separator and not written out. Going in, a capital D and
// full-width operators are accepted: "3×D－100÷2＋1" becomes the bracketed name with "*", "-", "/"
// and "+".
TEST(SteelFormulaForms, TheDiameterAndTheOperatorsTurnBetweenShownAndEvaluatedForms)
{
    const std::string d = "[单筋" + kvld::SharedCalcObj().ScopeSeparator() + "d]";
    EXPECT_EQ(kvld::SteelFormulaToInternal("3*d+100"), "3*" + d + "+100");
    EXPECT_EQ(kvld::SteelFormulaToInternal("3×D－100÷2＋1"), "3*" + d + "-100/2+1");
    EXPECT_EQ(kvld::SteelFormulaToInternal("3000"), "3000");
    EXPECT_EQ(kvld::SteelFormulaToDisplay("3*" + d + "+100"), "3×d＋100");
    // A formula spelled with "!" is shown the same way, whatever separator the calculator reports.
    EXPECT_EQ(kvld::SteelFormulaToDisplay("3*[单筋!d]+100"), "3×d＋100");
}

TEST_F(TSteelListFrame, ABarNamedInTheNewBarRowIsListedWithItsDefaultsAndANewRowStaysAtTheEnd)
{
    FFrame.LoadComponent(FComponent);
    EXPECT_EQ(FFrame.lbTotalWeight().text().toStdString(), "0 kg") << "an empty list";
    ASSERT_EQ(Provider().GetRowCount(), 1) << "the new-bar row";
    // Row 0 is the new-bar row at this point. Naming it turns it into a real bar with default
    // values, and the empty row moves on to index 1, which is why the next name is stored there.
    Store(0, "DispCode", "L1");
    EXPECT_EQ(Rows({"DispCode", "SteelDiameter", "SteelLevel", "SteelPicNum", "SteelRadical"}),
              (Texts{"L1 20 B 0001 1", "    "}));
    ASSERT_EQ(Bars().GetCount(), 1);
    EXPECT_EQ(Bars().Items(0)->GetSteelOwner(), soUser);
    Store(1, "DispCode", "");
    EXPECT_EQ(Bars().GetCount(), 1) << "an empty name makes nothing";
}

TEST_F(TSteelListFrame, AFormulaIsStoredInItsShownFormAndAFractionalLengthIsRefused)
{
    FFrame.LoadComponent(FComponent);
    Store(0, "DispCode", "L1");
    TCaBaseCompSteel& bar = *Bars().Items(0);
    // The typed "*" and "+" come back as "×" and "＋" in the bar, while the length is worked out
    // from the default diameter of 20: 3 × 20 + 100 = 160.
    EXPECT_EQ(Store(0, "SteelMathFormula", "3*d+100"), 0);
    EXPECT_EQ(bar.GetSteelMathFormula(), "3×d＋100");
    EXPECT_DOUBLE_EQ(bar.GetSteelLength(), 3 * 20 + 100);
    EXPECT_TRUE(FMessages.Take().empty());

    // Three ways to have no usable length: 10/3 is not whole, x is not a known name, and 1/0 has
    // no value. Each gives the same single message, and taking the messages inside the loop keeps
    // one round from hiding the next.
    for (const char* refused : {"10/3", "3*x", "1/0"}) {
        EXPECT_NE(Store(0, "SteelMathFormula", refused), 0) << refused;
        EXPECT_EQ(FMessages.Take(), (Texts{"长度有误，请输入不带参数或者带钢筋直径D的合法计算式!"})) << refused;
    }
    // The refused entries have changed neither the formula nor the length, so the two still belong
    // together.
    EXPECT_EQ(bar.GetSteelMathFormula(), "3×d＋100");
    EXPECT_DOUBLE_EQ(bar.GetSteelLength(), 160);
}

TEST_F(TSteelListFrame, AGradeIsStoredAsItsCodeAndASpecialMaterialNeedsItsDiameters)
{
    AddBar("L1", soUser);
    FFrame.LoadComponent(FComponent);
    TCaBaseCompSteel& bar = *Bars().Items(0);
    // The grid offers the grade by its long text, but the bar keeps the letter in the brackets,
    // "C", and an ordinary grade also sets the ordinary material type.
    EXPECT_EQ(Store(0, "SteelLevel", "HRB400(C)"), 0);
    EXPECT_EQ(bar.GetSteelLevel(), "C");
    EXPECT_EQ(bar.GetSteelMaterialType(), "普通钢筋");

    // The diameter is set on the bar itself so that the grade check is what gets tested: this
    // material is refused at 10 and accepted at 12. The refusal leaves the earlier grade in place.
    bar.SetSteelDiameter("10");
    EXPECT_NE(Store(0, "SteelLevel", "冷轧扭钢筋"), 0);
    EXPECT_EQ(FMessages.Take(), (Texts{"当前所选的钢筋类型与钢筋直径不符，请重新选择钢筋类型或输入钢筋直径!"}));
    EXPECT_EQ(bar.GetSteelLevel(), "C");
    bar.SetSteelDiameter("12");
    EXPECT_EQ(Store(0, "SteelLevel", "冷轧扭钢筋"), 0);
    EXPECT_EQ(bar.GetSteelMaterialType(), "冷轧扭钢筋");

    // Counts: a whole number in 1..30000 or a formula with such a value.
    for (const char* refused : {"0", "30001", "x"})
        EXPECT_NE(Store(0, "SteelRadical", refused), 0) << refused;
    // The formula is evaluated before it is stored, so the bar holds "2" and not "1+1".
    EXPECT_EQ(Store(0, "SteelRadical", "1+1"), 0);
    EXPECT_EQ(bar.GetSteelRadical(), "2");
}

TEST_F(TSteelListFrame, AFigureNumberMustBeOneOfTheStandardStore)
{
    // The steel store is shared by the whole process. The figure added here is taken out again at
    // the end and the count compared, so that other tests find the store as it was.
    TCaSteelStore& store = kvld::GetSteelStore();
    const int before = store.GetCount();
    auto hoop = kvld::MakeObject<TCaSysStoreSteel>();
    hoop->SetCode("K8002");
    hoop->SetSteelType(TCaSysStoreSteel::kHoopBar);
    // The plain pointer is kept because release() hands the figure over to the store, and Remove
    // needs it later.
    TCaSysStoreSteel* figure = hoop.get();
    store.Add(hoop.release());

    AddBar("L1", soUser);
    FFrame.LoadComponent(FComponent);
    TCaBaseCompSteel& bar = *Bars().Items(0);
    bar.SetSteelPicNum("0001");
    EXPECT_NE(Store(0, "SteelPicNum", "K8003"), 0);
    EXPECT_EQ(FMessages.Take(), (Texts{"输入的图号有误，请输入钢筋库中存在的图号！"}));
    EXPECT_EQ(bar.GetSteelPicNum(), "0001");
    // The store's codes in any letter case; the bar takes the figure's kind.
    EXPECT_EQ(Store(0, "SteelPicNum", "k8002"), 0);
    EXPECT_TRUE(FMessages.Take().empty());
    // The search ignores letter case but the bar keeps the number as it was typed, so later
    // lookups have to ignore case as well.
    EXPECT_EQ(bar.GetSteelPicNum(), "k8002");
    EXPECT_EQ(bar.GetSteelBelong(), "箍筋");
    store.Remove(figure);
    EXPECT_EQ(store.GetCount(), before);
}

TEST_F(TSteelListFrame, TheFigureNumbersButtonOpensTheFigureChooser)
{
    kvld::test::TSteelStoreScope scope;
    TCaSysStoreSteel* hoop = kvld::test::TSteelStoreScope::Figure("K8002", "两端弯折", "135度弯钩");
    AddBar("Z1", soSystem);
    TCaBaseCompSteel* user = AddBar("U1", soUser);
    user->SetSteelPicNum("0001");
    // A join count other than 0 is needed here, or the reset checked after the choice would prove
    // nothing.
    user->SetSteelJoinCount(2);
    FFrame.LoadComponent(FComponent);
    int runs = 0;
    // Stands in for the modal dialog: it selects the figure in the chooser, cancels on the first
    // run and accepts on the later ones. Selecting before cancelling shows that a selection alone
    // changes nothing.
    FFrame.RunFigureChooser = [&](TFrmSelHoopSteel& Chooser) {
        ++runs;
        EXPECT_EQ(Chooser.windowTitle().toStdString(), "选择钢筋图形");
        Chooser.frmSelSteelView->SelectData(hoop);
        return runs == 1 ? QDialog::Rejected : QDialog::Accepted;
    };
    TThunderGrid& grid = FFrame.thgSteel();
    // Calls the grid's button handler directly. Value is the cell text passed in and out, and the
    // result tells whether the handler changed it.
    const auto press = [&](int DataRow, std::string& Value) {
        bool changed = false;
        grid.OnEditButtonClick(&grid, 0, grid.DataRowToGridRow(DataRow), "SteelPicNum", Value, changed);
        return changed;
    };
    std::string value = "0001";
    EXPECT_FALSE(press(1, value)) << "cancelled";
    EXPECT_EQ(value, "0001");
    EXPECT_EQ(user->GetSteelMathFormula(), "3000");
    EXPECT_TRUE(press(1, value));
    EXPECT_EQ(value, "K8002");
    // The old formula belonged to the old figure: the bar starts again from 0.
    EXPECT_EQ(user->GetSteelPicNum(), "K8002");
    EXPECT_EQ(user->GetSteelMathFormula(), "0");
    EXPECT_EQ(user->GetSteelLength(), 0);
    EXPECT_EQ(user->GetSteelJoinCount(), 0);
    EXPECT_EQ(user->GetSteelWeight(), 0);
    // A calculated bar's row and the new-bar row take no figure.
    for (const int row : {0, 2}) {
        value = "0001";
        EXPECT_FALSE(press(row, value)) << row;
        EXPECT_EQ(value, "0001") << row;
    }
    // One cancelled run, one accepted run and one for each of the two rows without effect make 4.
    // The chooser opens for those rows too; its accepted figure is simply not taken.
    EXPECT_EQ(runs, 4);
}

TEST_F(TSteelListFrame, TheFigureCellDrawsTheStoreFigureOfTheBarsNumber)
{
    kvld::test::TSteelStoreScope scope;
    TCaSysStoreSteel* hoop = kvld::test::TSteelStoreScope::Figure("K8002", "两端弯折", "135度弯钩");
    // The lower-case number still finds "K8002". The three bars cover a figure in the store, the
    // number for the component's own shapes, and a number found nowhere.
    AddBar("U1", soUser)->SetSteelPicNum("k8002");
    AddBar("U2", soUser)->SetSteelPicNum("0000");
    AddBar("U3", soUser)->SetSteelPicNum("9999");
    FFrame.LoadComponent(FComponent);
    const kvld::TSteelDeductionList& logic = FFrame.Logic();
    EXPECT_EQ(logic.FigureAt(0), hoop);
    EXPECT_EQ(logic.FigureAt(1), nullptr) << "a figure of the component's own shapes";
    EXPECT_EQ(logic.FigureAt(2), nullptr) << "no such figure";
    EXPECT_EQ(logic.FigureAt(3), nullptr) << "the new-bar row";

    FFrame.resize(1200, 300);
    TThunderGrid& grid = FFrame.thgSteel();
    const QImage shot = grid.grab().toImage();
    // The exact drawing is not compared, just the presence of ink: more than 10 dark pixels for
    // the found figure. The 0 in row 2 is the counterpart, showing that an empty figure cell
    // counts no ink of its own.
    EXPECT_GT(kvld::test::DarkPixelsInCell(grid, shot, "SteelGraphi", 0), 10);
    EXPECT_EQ(kvld::test::DarkPixelsInCell(grid, shot, "SteelGraphi", 2), 0);
}

TEST_F(TSteelListFrame, TheWheelMovesThroughTheNumbersWithoutChoosingRows)
{
    AddBar("U1", soUser);
    AddBar("U2", soUser);
    FFrame.LoadComponent(FComponent);
    TThunderGrid& grid = FFrame.thgSteel();
    const kvld::TSteelDeductionList& logic = FFrame.Logic();
    grid.SetCol(0);
    // The current cell must be in the number column with its row chosen before the wheel turns;
    // otherwise the missing choice of row 1 later on could not be put down to the wheel.
    grid.SetRow(grid.DataRowToGridRow(0));
    ASSERT_TRUE(logic.RowAt(0)->GetSelected()) << "a selected number chooses its row";
    const QPointF at = grid.CellRect(0, grid.DataRowToGridRow(0)).center();
    // An angle of -120 is one notch of an ordinary wheel towards the user, which here moves the
    // current row down by one.
    QWheelEvent down(at, grid.viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &down);
    EXPECT_EQ(grid.Row(), grid.DataRowToGridRow(1));
    EXPECT_FALSE(logic.RowAt(1)->GetSelected()) << "rolled onto";
    // The next selection by key or click chooses again.
    grid.SetRow(grid.DataRowToGridRow(0));
    grid.SetRow(grid.DataRowToGridRow(1));
    EXPECT_TRUE(logic.RowAt(1)->GetSelected());
}

TEST_F(TSteelListFrame, DeletingUserAndSystemBarsDeletesTheUsersAndTellsOnce)
{
    AddBar("Z1", soSystem);
    AddBar("Z2", soSystem);
    AddBar("U1", soUser);
    AddBar("U2", soUser);
    FFrame.LoadComponent(FComponent);
    // Calculated bars are shown with ".1" after their code, while the user's bars show the code
    // alone.
    ASSERT_EQ(Rows({"DispCode"}), (Texts{"Z1.1", "Z2.1", "U1", "U2", ""}));
    EXPECT_EQ(FFrame.lbTotalWeight().text().toStdString(), "12 kg") << "4 bars of 2 × 1.5 kg";
    // Every row but the new-bar row is chosen by its "序号".
    TThunderGrid& grid = FFrame.thgSteel();
    for (int r = 0; r < 4; ++r) {
        bool select = true;
        grid.OnSelectCell(&grid, 0, grid.DataRowToGridRow(r), select);
    }
    grid.SetRow(grid.DataRowToGridRow(0));
    FFrame.DeleteSteel();
    // The question comes first and once for the whole choice, then one refusal for both system
    // bars together. The user's bars go all the same, leaving 2 × 2 × 1.5 = 6 kg.
    EXPECT_EQ(FMessages.Take(), (Texts{"是否刪除该钢筋信息?", "不能删除系统钢筋信息!"}));
    EXPECT_EQ(Rows({"DispCode"}), (Texts{"Z1.1", "Z2.1", ""}));
    EXPECT_EQ(Bars().GetCount(), 2);
    EXPECT_EQ(FFrame.lbTotalWeight().text().toStdString(), "6 kg");
}

TEST_F(TSteelListFrame, PastedBarsGetCodesOfTheirOwnAndEndReversedAtOnePlace)
{
    AddBar("UA", soUser);
    AddBar("UB", soUser);
    FFrame.LoadComponent(FComponent);
    kvld::TSteelDeductionList& logic = FFrame.Logic();
    logic.CopyRows({0, 1});
    ASSERT_TRUE(logic.HasCopiedBars());
    logic.Paste(1); // before the first row
    // Both copies go in at the same place, so the later one pushes the earlier one down: UA[1]
    // goes first, then UB[1] before it. The "[1]" keeps each copy's code apart from the bar it
    // came from, which is still in the list.
    EXPECT_EQ(Rows({"DispCode"}), (Texts{"UB[1]", "UA[1]", "UA", "UB", ""}));
    EXPECT_EQ(Bars().GetCount(), 4);
    EXPECT_EQ(Bars().Items(0)->GetCode(), "UB[1]");
}

} // namespace
