/*
 * Passes single cell texts to CheckCell and compares the verdict, the message and the text handed
 * back. The caption selects the rule, and the kind of table can alter it where tables share a
 * caption. The value travels both ways: it goes in as typed and comes back in its stored form. A
 * small grid of one column supplies the other rows for the duplicate check, and the reinforcement
 * cases also need the steel notation analysers to be registered first.
 */
#include "BusiModel/CadTables/unCaCADSheetConfirmFormValidCheck.h"

#include "BusiModel/CadTables/unCaWorkSheet.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysisClasses.h"
#include "BusiModel/SteelCalcKinds/kvldWallSteelAnalysisClasses.h"

#include <gtest/gtest.h>

namespace {

struct TCellCase {
    int Kind;
    const char* Caption;
    const char* Value;
    bool Valid;
    // The message on failure, or the value as stored on success; nullptr: not checked.
    const char* Expected;
};

class ConfirmCellCheck : public ::testing::Test {
protected:
    ConfirmCellCheck()
    {
        FCols.CreateColumns(1);
        for (const char* text : {"编号", "KL1", "kl2"}) {
            auto* row = kvld::NewObject<TCaWorkRow>();
            row->SetOwner(&FRows);
            TCaWorkCell* cell = row->Cells().AddCell(-1);
            // Ties the cell to its column, because CheckCell is told a property name, not a
            // position, when it compares with other rows.
            cell->SetCol(FCols.ColAt(0));
            cell->SetText(text);
            FRows.Add(row);
        }
    }
    bool Check(const TCellCase& C, std::string& Message, std::string& Value, const TCaWorkRow* Row = nullptr)
    {
        // Copied into the caller's string because CheckCell rewrites it in place.
        Value = C.Value;
        return TCaCADSheetConfirmFormValidCheck::CheckCell(&FRows, Row, C.Kind, Message, Value, C.Caption, "Prop2");
    }

    TCaWorkColList FCols;
    // Declared after the columns, so the rows, whose cells refer to a column, are destroyed first.
    TCaWorkRowList FRows;
};

TEST_F(ConfirmCellCheck, EachCaptionChecksByItsRule)
{
    // Shows limits and normal forms together. 排数 accepts 50 and refuses 51, so its bound is
    // inclusive; 0250 is stored as 250 and 900.50 as 900.5. Empty text depends on the caption:
    // sizes of pillars and 排数 may be empty, wall thickness and elevations may not. In 50*600 the
    // first side is below 100, which fails the pair.
    const TCellCase cases[] = {
        {4, "标高(m)", "3~6", true, "3~6"},
        {4, "标高(m)", "-0.05~3.6", true, nullptr},
        {4, "标高(m)", "6~3", false, "起始标高必须小于终止标高！"},
        {4, "标高(m)", "-150~3", false, "起始标高不能小于-100.00"},
        {4, "标高(m)", "3~600", false, "终止标高不能大于500.00"},
        {4, "标高(m)", "3-6", false, "标高格式有误，正确格式如：3~6"},
        {4, "标高(m)", " ", false, "标高不可为空！"},
        {4, "标高(m)", "~3", false, "起始标高不可为空！"},
        {4, "标高(m)", "a~3", false, "起始标高数值不合法！"},
        {4, "b*h(mm)/直径(mm)", "400*600", true, "400*600"},
        {4, "b*h(mm)/直径(mm)", "600 ", true, "600"},
        {4, "b*h(mm)/直径(mm)", "", true, ""},
        {4, "b*h(mm)/直径(mm)", "50*600", false, "b、h边请输入[100, 50000]之间的整数"},
        {4, "b*h(mm)/直径(mm)", "400*600*2", false, "输入格式非法，正确格式如：400*400或200"},
        {4, "b*h(mm)/直径(mm)", "60", false, "直径请输入[100, 50000]之间的整数"},
        {1, "墙厚(mm)", "200/250", true, "200/250"},
        {1, "墙厚(mm)", "200/", false, "‘墙厚(mm)’应为(0,5000]之间的整数，例如100或100/200"},
        {1, "墙厚(mm)", "0", false, nullptr},
        {1, "墙厚(mm)", "", false, "‘墙厚(mm)’不能为空！"},
        {1, "排数", "", true, nullptr},
        {1, "排数", "0", false, "‘排数’应为[1,50]之间的整数"},
        {1, "排数", "51", false, nullptr},
        {1, "排数", "50", true, nullptr},
        {2, "截面宽度(mm)", "0250", true, "250"},
        {2, "截面高度(mm)", "", false, "‘截面高度(mm)’不能为空！"},
        {2, "截面高度(mm)", "200001", false, "‘截面高度(mm)’应为(0,200000]之间的整数"},
        {5, "洞口宽(mm)", "900.50", true, "900.5"},
        {5, "洞口高(mm)", "0", false, "请输入(0,200000]之间的实数"},
        {4, "备注", "anything at all", true, "anything at all"},
        {4, "空", "", true, ""},
    };
    for (const TCellCase& c : cases) {
        std::string message;
        std::string value;
        EXPECT_EQ(Check(c, message, value), c.Valid) << c.Caption << " " << c.Value << " " << message;
        if (c.Expected) {
            // One column serves both outcomes, the stored value for a valid case and the message
            // for a refused one.
            EXPECT_EQ(c.Valid ? value : message, c.Expected) << c.Caption << " " << c.Value;
        }
    }
}

TEST_F(ConfirmCellCheck, NumbersMustDifferFromOtherRowsInAnyCase)
{
    std::string message;
    std::string value;
    // Differs from the stored kl2 in case and in its surrounding spaces, and still clashes. The
    // message quotes the trimmed text.
    const TCellCase same{2, "编号", " KL2 ", false, nullptr};
    EXPECT_FALSE(Check(same, message, value, FRows.RowAt(1)));
    EXPECT_EQ(message, "‘KL2’已存在, 请重新设定");
    // Its own row does not count.
    const TCellCase own{2, "编号", "kl2", true, nullptr};
    EXPECT_TRUE(Check(own, message, value, FRows.RowAt(2)));
    const TCellCase empty{5, "门窗编号", "", false, nullptr};
    EXPECT_FALSE(Check(empty, message, value, FRows.RowAt(1)));
    EXPECT_EQ(message, "‘门窗编号’不能为空！");
    // Without a row list there is nothing to compare with, so the number passes; value is whatever
    // the preceding check left in it.
    EXPECT_TRUE(TCaCADSheetConfirmFormValidCheck::CheckCell(nullptr, nullptr, 2, message, value, "编号", "Prop2"));
}

// With the wall and beam notation analysers of the program.
class ConfirmBarCheck : public ConfirmCellCheck {
protected:
    // Registration comes first and the refill second, so that the analysis list includes the new
    // classes. TearDown refills again after unregistering for the same reason.
    void SetUp() override
    {
        RegisterWallSteelAnalysisClasses();
        RegisterGirderSteelAnalysisClasses();
        kvld::RefillSteelAnalysisList();
    }
    void TearDown() override
    {
        UnregisterGirderSteelAnalysisClasses();
        kvld::RefillSteelAnalysisList();
    }
};

TEST_F(ConfirmBarCheck, BarTextsAreBroughtToNormalFormBeforeTheirCheck)
{
    std::string message;
    std::string value;
    // Whether a diameter exists is the project's steel weights' matter; the
    // notation reaches the wall analyser in its normal form.
    Check({1, "水平分布钢筋", "c10-200", true, nullptr}, message, value);
    EXPECT_EQ(value, "C10@200");
    EXPECT_FALSE(Check({1, "水平分布钢筋", "C10@@", false, nullptr}, message, value));
    EXPECT_FALSE(message.empty());
    Check({2, "箍筋", "a8@100/200", true, nullptr}, message, value);
    // For a beam (kind 2) the stirrup text gains a leg count, so a8@100/200 becomes A8@100/200(2).
    // The same caption in a pillar table (kind 4) adds none.
    EXPECT_EQ(value, "A8@100/200(2)");
    Check({4, "箍筋", "A8@100/200", true, nullptr}, message, value);
    EXPECT_EQ(value, "A8@100/200");
    // The multiplication sign between count and bar is dropped, giving 4C22.
    Check({4, "全部纵筋", "4*C22", true, nullptr}, message, value);
    EXPECT_EQ(value, "4C22");
    // An empty stirrup cell is valid.
    EXPECT_TRUE(Check({2, "箍筋", "", true, nullptr}, message, value));
}

} // namespace
