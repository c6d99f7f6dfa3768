/*
 * Checks the rules that depend on a component's category and sub class: thickness, length
 * parameter code, resets and labels. Most tests run a table of kinds, building a fresh component
 * for each row or for the table and comparing the results with the row. Parameters changed by a
 * call are read back through the same class's lookup of result and units. Out values are preset
 * where an unwritten result could otherwise pass for a right one.
 */
#include "BusiModel/ComponentSets/unCaCompExtended.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The caller owns the component. It carries no parameters set here, so each test adds the ones its
// rule reads.
std::unique_ptr<TCaComponent> Kind(const char* Category, const char* SubClass, const char* Name = "C1")
{
    auto component = kvld::test::NewComponent(Name);
    component->SetCompCategory(Category);
    component->SetCompSubClass(SubClass);
    return component;
}

// Fetches the computed result, not the expression, and drops the units, so comparisons see the
// bare number or text.
std::string ParamText(TCaComponent& Component, const char* Code)
{
    std::string value;
    std::string units;
    TCaCompExtended::GetParamResultAndUnits(&Component, Code, value, units);
    return value;
}

} // namespace

TEST(CompExtended, SpanTextsOfLabelsAndNotationsDifferOnlyAtTheEdges)
{
    struct TCase {
        int Spans;
        int Supports;
        const char* Label;
        const char* Notation;
    };
    // Label and notation agree while there are spans and at least two supports. Without an inner
    // span the label drops the zero, A against 0A, and with no spans on none or two supports only
    // the notation says "1". Five spans on one support, or none on three, give nothing in either.
    const TCase cases[] = {{3, 4, "3", "3"}, {3, 3, "2A", "2A"}, {3, 2, "1B", "1B"}, {0, 1, "A", "0A"},
                           {2, 1, "B", "0B"}, {1, 2, "", ""},    {0, 0, "", "1"},    {0, 2, "", "1"},
                           {0, 3, "", ""},    {5, 1, "", ""}};
    for (const TCase& c : cases) {
        EXPECT_EQ(kvld::BeamLabelSpanText(c.Spans, c.Supports), c.Label) << c.Spans << "/" << c.Supports;
        EXPECT_EQ(kvld::SpanNotationText(c.Spans, c.Supports), c.Notation) << c.Spans << "/" << c.Supports;
    }
}

TEST(CompExtended, ThicknessesComeFromTheKindsParameterInMillimetres)
{
    struct TCase {
        const char* Category;
        const char* SubClass;
        const char* Code;
        const char* Value;
        double Thickness;
    };
    // Heights written as 0.6, 0.5 and 0.8 come back a thousand times larger, while 100, 120 and
    // 400 come back unchanged. The same sub category can read another parameter: under 基础工程 the
    // beam, cushion, footing and raft each have their own code.
    const TCase cases[] = {{"梁", "框架梁", "梁高", "0.6", 600},         {"基础工程", "基础梁", "梁高", "0.5", 500},
                           {"基础工程", "垫层", "垫层厚度", "100", 100}, {"基础工程", "独立基础", "基础高度", "0.8", 800},
                           {"板", "现浇板", "板厚度", "120", 120},       {"基础工程", "筏板", "板厚度", "400", 400}};
    for (const TCase& c : cases) {
        auto component = Kind(c.Category, c.SubClass);
        kvld::test::AddParam(*component, c.Code, c.Value);
        double value = -1;
        EXPECT_TRUE(TCaCompExtended::GetThicknessValue(component.get(), value)) << c.SubClass;
        EXPECT_DOUBLE_EQ(value, c.Thickness) << c.SubClass;
    }
    double value = -1;
    auto wall = Kind("墙", "砼墙");
    // The wall does have a thickness parameter, yet its kind is not among those answered, so the
    // call returns false and sets the value to 0 instead of leaving -1.
    kvld::test::AddParam(*wall, "墙厚", "200");
    EXPECT_FALSE(TCaCompExtended::GetThicknessValue(wall.get(), value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(TCaCompExtended::GetThicknessValue(nullptr, value));
    auto beam = Kind("梁", "框架梁");
    // A kind that is answered but whose parameter is not a number raises an error; false is kept
    // for kinds without a thickness and for null.
    kvld::test::AddParam(*beam, "梁高", "高");
    EXPECT_THROW(TCaCompExtended::GetThicknessValue(beam.get(), value), std::exception);
}

TEST(CompExtended, LengthParameterCodesByKind)
{
    struct TCase {
        const char* Category;
        const char* SubClass;
        const char* Code;
    };
    // The sub class can outweigh the category: 暗梁 stands under 墙 but uses the beam length, while
    // 砼墙 uses the net wall length.
    const TCase cases[] = {{"梁", "框架梁", "梁长"},         {"基础工程", "基础梁", "梁长"}, {"墙", "暗梁", "梁长"},
                           {"墙", "砼墙", "墙净长"},         {"基础工程", "砼条基", "基础底长"},
                           {"零星构件", "压顶", "压顶长"},   {"零星构件", "栏板", "栏板长"},
                           {"零星构件", "止水素砼带", "长"}, {"零星构件", "后浇带", "净长"},
                           {"零星构件", "散水", ""},         {"其它", "幕墙", "墙长"},
                           {"板", "现浇板", ""}};
    for (const TCase& c : cases) {
        auto component = Kind(c.Category, c.SubClass);
        // The preset text shows that kinds without a length parameter, such as 散水 and 现浇板, get an
        // emptied code.
        std::string code = "x";
        TCaCompExtended::GetLengthParamCode(component.get(), code);
        EXPECT_EQ(code, c.Code) << c.SubClass;
    }
}

TEST(CompExtended, NetLengthFromAnAreaAndTheResets)
{
    auto wall = Kind("墙", "砼墙");
    kvld::test::AddParam(*wall, "墙净长", "5", ptNumber);
    kvld::test::AddParam(*wall, "墙高扣减值", "300", ptNumber);
    kvld::test::AddParam(*wall, "模板类型", "墙柱模板");
    // The length is the area divided by the width: 600000 / 200 = 3000, which replaces the 5 set
    // above.
    TCaCompExtended::SetNetLengthFromArea(wall.get(), 200, 600000);
    EXPECT_EQ(ParamText(*wall, "墙净长"), "3000");
    // A zero width must not be divided by; the length becomes 0 instead of keeping 3000.
    TCaCompExtended::SetNetLengthFromArea(wall.get(), 0, 600000);
    EXPECT_EQ(ParamText(*wall, "墙净长"), "0");

    TCaCompExtended::ResetWallHeightDeduction(wall.get());
    EXPECT_EQ(ParamText(*wall, "墙高扣减值"), "0");
    EXPECT_EQ(ParamText(*wall, "模板类型"), "砼墙模板") << "no plan shape, so no end pillar";

    auto board = Kind("板", "现浇板");
    kvld::test::AddParam(*board, "板厚1", "100", ptNumber);
    kvld::test::AddParam(*board, "梁板关系", "有梁板");
    // The child holds the same relation as the board, to show that the reset below reaches child
    // components too.
    TCaComponent* sub = kvld::test::AddChildComponent(*board, "sub");
    kvld::test::AddParam(*sub, "梁板关系", "有梁板");
    TCaCompExtended::ResetBoardThickness(board.get());
    EXPECT_EQ(ParamText(*board, "板厚1"), "0");
    EXPECT_EQ(ParamText(*board, "梁板关系"), "单梁");
    EXPECT_EQ(ParamText(*sub, "梁板关系"), "单梁");
    // Runs on the state the previous reset left, so the relation goes from 单梁 to 无梁板. Swapping the
    // two calls would change what each check sees.
    TCaCompExtended::ResetBoardBeamOverlap(board.get());
    EXPECT_EQ(ParamText(*board, "梁板关系"), "无梁板");
}

TEST(CompExtended, LabelsByKind)
{
    auto wall = Kind("墙", "砼墙", "Q1");
    kvld::test::AddParam(*wall, "墙净长", "4500", ptNumber);
    auto board = Kind("板", "现浇板", "B1");
    kvld::test::AddParam(*board, "顶标高", "3.000", ptNumber);
    auto awning = Kind("零星构件", "雨篷", "YP1");
    auto none = Kind("楼梯", "直形楼梯", "LT1");
    // The labels show computed results, so the parameters are calculated first: the board's 3.000
    // appears as 3.
    wall->Calculate();
    board->Calculate();
    struct TCase {
        TCaComponent* Component;
        int Result;
        const char* Text;
        int Flag;
    };
    // The awning shows its name alone and is the one row with flag 1. The stair has no label: the
    // result is 0 and the text stays empty.
    const TCase cases[] = {{wall.get(), 1, "Q1(墙净长: 4500 )", 0},
                           {board.get(), 1, "B1\r\n(顶标高 = 3 )", 0},
                           {awning.get(), 1, "YP1", 1},
                           {none.get(), 0, "", 0}};
    for (const TCase& c : cases) {
        std::string text;
        int flag = -1;
        kvld::TLabelFont font;
        EXPECT_EQ(TCaCompExtended::GetCompLabel(c.Component, text, &font, flag), c.Result) << c.Text;
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(flag, c.Flag) << c.Text;
        // The font is filled in for each row, even for the stair, which has no label.
        EXPECT_EQ(font.FColor, kvld::kLabelGreen);
        EXPECT_EQ(font.FName, "宋体");
    }
    std::string text;
    int flag = 0;
    // The font pointer may be null, both here with a null component and in the length call below.
    EXPECT_EQ(TCaCompExtended::GetCompLabel(nullptr, text, nullptr, flag), 0);
    EXPECT_EQ(TCaCompExtended::GetSegmentLengthText(wall.get(), text, 0, nullptr, flag), 1);
    EXPECT_EQ(text, "4500");
}
