/*
 * Drives shape parameters through a fixture that owns one test shape. A test sets the shape's
 * category and subclass, adds parameters to it, calculates, and reads back values, flags and
 * display texts. Names that no parameter carries are answered from the shape's Vars, while
 * ChangesHeard and StepOutlines record what the shape was told. The category and subclass come
 * before the parameters, because they decide how a text such as "500/700" is read. Later tests
 * attach the shape to an owner component and detach it again at the end.
 */
#include "BusiModel/Params/unCaParameterizeShapeParam.h"

#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Params/ShapeParamTestSupport.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::TElementHolder;
using kvld::test::TTestShape;
using kvld::test::Written;

namespace {

double Number(const kvld::TVariant& Value) { return Value.AsDouble(); }

// FSeparator is declared before FShape, so it is constructed first and destroyed last, and the
// shape lives entirely within its lifetime.
class ShapeParam : public testing::Test {
protected:
    kvld::test::TProgramSeparator FSeparator;
    TTestShape FShape;
};

} // namespace

TEST_F(ShapeParam, FramedBeamHeightTakesStartAndEndValues)
{
    FShape.Category = "梁";
    FShape.SubClass = "框架梁";
    TCaParameterizeShapeParam* h = FShape.Add("h", "500");
    // Under a framed beam the slash separates a start and an end height rather than dividing. The
    // single value is their mean: (500 + 700) / 2 = 600.
    h->SetParamExpr("500/700");
    EXPECT_TRUE(h->GetHasDoubleValue());
    EXPECT_DOUBLE_EQ(h->GetFirstValue(), 500);
    EXPECT_DOUBLE_EQ(h->GetSecondValue(), 700);
    EXPECT_EQ(h->Calculate(), 0);
    EXPECT_DOUBLE_EQ(Number(h->GetParamValue()), 600);
    EXPECT_FALSE(h->GetIsCalculated()) << "a varying height is worked out again on every request";

    double value = 0;
    std::string unit;
    // No parameter has the code 起点高 or 终点高. The list answers both names from the two values held
    // by h.
    ASSERT_TRUE(FShape.Params->GetVarValue("起点高", value, unit));
    EXPECT_DOUBLE_EQ(value, 500);
    ASSERT_TRUE(FShape.Params->GetVarValue("终点高", value, unit));
    EXPECT_DOUBLE_EQ(value, 700);

    // With one number the first and second value agree, so a reader of both needs no separate case
    // for a constant height.
    h->SetParamExpr("600");
    EXPECT_FALSE(h->GetHasDoubleValue());
    EXPECT_DOUBLE_EQ(h->GetFirstValue(), 600);
    EXPECT_DOUBLE_EQ(h->GetSecondValue(), 600);
}

TEST_F(ShapeParam, OnlyAFramedBeamsHeightVaries)
{
    FShape.Category = "梁";
    FShape.SubClass = "次梁";
    // The same text under another subclass is a plain division, 500 / 700 ≈ 0.714, and the result
    // is kept as calculated. The tolerance of 0.01 leaves room for a rounded result.
    TCaParameterizeShapeParam* h = FShape.Add("h", "500/700");
    EXPECT_FALSE(h->GetHasDoubleValue());
    h->Calculate();
    EXPECT_TRUE(h->GetIsCalculated());
    EXPECT_NEAR(Number(h->GetParamValue()), 500.0 / 700.0, 0.01);
}

TEST_F(ShapeParam, SlabThicknessIsNeverCalculated)
{
    FShape.Vars["t"] = 100;
    TCaParameterizeShapeParam* slab = FShape.Add("板厚", "[t]");
    slab->Calculate();
    EXPECT_EQ(slab->GetErrorCode(), 0) << slab->GetParamError();
    // The flag stays off even after a successful calculation. That is why the next Calculate picks
    // up t = 120 instead of keeping 100.
    EXPECT_FALSE(slab->GetIsCalculated());
    EXPECT_DOUBLE_EQ(Number(slab->GetParamValue()), 100);
    FShape.Vars["t"] = 120;
    slab->Calculate();
    EXPECT_DOUBLE_EQ(Number(slab->GetParamValue()), 120);
}

TEST_F(ShapeParam, ExpressionForms)
{
    TCaParameterizeShapeParam* area = FShape.Add("A", "[pm!b]*[pm!h]");
    // The two forms differ in how much they strip: the formulary loses the brackets and the "pm!"
    // scope, the simple expression loses the brackets alone.
    EXPECT_EQ(area->GetFormulary(), "b*h");
    EXPECT_EQ(area->GetParamSimExpr(), "pm!b*pm!h");
    area->SetDefExpr("[b]+1");
    EXPECT_EQ(area->GetDefSimExpr(), "b+1");
}

TEST_F(ShapeParam, ReferencesOrderTheEvaluationOnlyWithoutAScope)
{
    FShape.Add("a", "[b]*2");
    FShape.Add("b", "3");
    // The answer lists indexes in evaluation order. a at index 0 needs b at index 1, so b comes
    // first.
    EXPECT_EQ(FShape.Params->SortByDependency(), (std::vector<int>{1, 0}));
    FShape.Params->SetParamExprByCode("a", "[pm!b]*2");
    // A reference with a scope does not count as a dependency, so the rows stay in list order
    // although a still uses b.
    EXPECT_EQ(FShape.Params->SortByDependency(), (std::vector<int>{0, 1}));

    FShape.Params->SetParamExprByCode("a", "[b]*2");
    // b was added after a, so a gets 3 * 2 = 6 only if the dependency order is followed.
    FShape.Params->CalculateAll();
    EXPECT_DOUBLE_EQ(FShape.Params->GetParamFloatByCode("a"), 6);
}

TEST_F(ShapeParam, ScopedReferenceIsResolvedThroughTheShape)
{
    // b is added first on purpose: the scoped reference in a would not move it ahead in the
    // evaluation order.
    FShape.Add("b", "3");
    TCaParameterizeShapeParam* a = FShape.Add("a", "[pm!b]*2");
    FShape.Params->CalculateAll();
    EXPECT_EQ(a->GetErrorCode(), 0) << a->GetParamError();
    EXPECT_DOUBLE_EQ(Number(a->GetParamValue()), 6);
}

TEST_F(ShapeParam, FailuresLeaveACodeAndNoValue)
{
    // The name is neither a parameter of the list nor in Vars. The failure shows in four places:
    // the code, the name of the failing expression, the result text, and a real value of 0.
    TCaParameterizeShapeParam* p = FShape.Add("p", "[nothing]+1");
    p->Calculate();
    EXPECT_EQ(p->GetErrorCode(), 1);
    EXPECT_EQ(p->GetErrorPlace(), "ParamExpr");
    EXPECT_EQ(p->GetParamResult(), "错误");
    EXPECT_DOUBLE_EQ(Number(p->GetRealParamValue()), 0);
}

TEST_F(ShapeParam, WithoutAShapeTheValueIsEmpty)
{
    TCaParameterizeShapeParamList list;
    // This list has no owner. Even the constant "3", which needs no variable, then gives an empty
    // value rather than 3.
    TCaParameterizeShapeParam* p = list.Items(list.AddParam("b", "b", "3", "", ptNumber, etEditBox, "mm"));
    p->Calculate();
    EXPECT_TRUE(p->GetParamValue().IsEmpty());
}

TEST_F(ShapeParam, TheSameTextTwiceNotifiesOnce)
{
    TCaParameterizeShapeParam* b = FShape.Add("b", "3");
    // The count is taken after Add, so whatever adding b announced is left out of the comparison.
    const int before = FShape.ChangesHeard;
    b->SetParamExpr("4");
    b->SetParamExpr("4");
    EXPECT_EQ(FShape.ChangesHeard, before + 1);
}

TEST_F(ShapeParam, StepCountMustBeASmallInteger)
{
    FShape.Category = "基础工程";
    FShape.SubClass = "砖石条基";
    TCaParameterizeShapeParam* n = FShape.Add("N", "2");
    // Adding the parameter already passes its step count on, so the first entry is there before
    // any SetParamExpr.
    EXPECT_EQ(FShape.StepOutlines, (std::vector<int>{2}));
    // The refused texts cover a fraction, a word, a negative number, zero, a number far above the
    // limit, and nothing at all. The stored text is checked after each one, so a refusal must come
    // before the change.
    for (const char* bad : {"2.5", "abc", "-1", "0", "1000000000", ""}) {
        EXPECT_THROW(n->SetParamExpr(bad), kvld::EConvertError) << bad;
        EXPECT_EQ(n->GetParamExpr(), "2") << "a refused step count is not stored: " << bad;
    }
    n->SetParamExpr("3");
    // No entry between 2 and 3 also shows that none of the refused counts reached the shape.
    EXPECT_EQ(FShape.StepOutlines, (std::vector<int>{2, 3}));
    try {
        n->SetParamExpr("x");
    } catch (const kvld::EConvertError& Error) {
        EXPECT_STREQ(Error.what(), "台阶数N必须是1到100之间的整数!");
    }
}

TEST_F(ShapeParam, OtherShapesTakeAnyTextForN)
{
    // Category and subclass are left unset here, so N is an ordinary parameter: "2.5" is stored
    // and no outline is requested.
    TCaParameterizeShapeParam* n = FShape.Add("N", "2");
    n->SetParamExpr("2.5");
    EXPECT_EQ(n->GetParamExpr(), "2.5");
    EXPECT_TRUE(FShape.StepOutlines.empty());
}

TEST_F(ShapeParam, ElementRoundTripsAndReadsItsDefaults)
{
    FShape.Category = "梁";
    FShape.SubClass = "框架梁";
    TCaParameterizeShapeParam* h = FShape.Add("h", "500/700");
    h->SetIsDisplay(false);
    const std::string written = Written(*h);
    EXPECT_TRUE(written.starts_with(R"(<CP CA="F" ParamType="TCaParameterizeShapeParam" DE="500/700" CS="" CD="h")"))
        << written;
    // HDV, FV and SV carry the varying height, and IDY="F" comes from SetIsDisplay(false) above.
    EXPECT_NE(written.find(R"( HDV="T" FV="500" SV="700" ST="0" IDY="F" PRI="1">)"), std::string::npos) << written;

    TCaParameterizeShapeParam read;
    TElementHolder holder(read, "CP");
    std::string error;
    ASSERT_TRUE(holder.Read(written, &error)) << error;
    EXPECT_EQ(Written(read), written);

    TCaParameterizeShapeParam bare;
    TElementHolder bareHolder(bare, "CP");
    // This cuts out the EXPR child together with the closing CP tag, which completes the start tag
    // written by hand below.
    const std::string expr = written.substr(written.find("<EXPR"));
    ASSERT_TRUE(bareHolder.Read(
        R"(<CP CA="T" DE="" CS="" CD="b" IS="F" DET="0" PT="1" ET="0" EP="" GP="" UT="mm" DIT="2" DGC="">)" + expr,
        &error))
        << error;
    // IDY, PRI and a name are absent from the element. Reading then gives not displayed, "3" and
    // the code, whereas the parameter added to the shape above wrote PRI="1".
    EXPECT_FALSE(bare.GetIsDisplay());
    EXPECT_EQ(bare.GetPRI(), "3");
    EXPECT_EQ(bare.GetName(), "b");

    TCaParameterizeShapeParam broken;
    TElementHolder brokenHolder(broken, "CP");
    // A PT that is no number is refused, and so is an element that stops after CD. The shape's own
    // attributes may be absent, these may not.
    EXPECT_FALSE(brokenHolder.Read(R"(<CP CA="T" DE="" CS="" CD="b" IS="F" DET="0" PT="x" ET="0" EP="" GP="" UT="" DIT="2" DGC=""/>)"));
    EXPECT_FALSE(brokenHolder.Read(R"(<CP CA="T" DE="" CS="" CD="b"/>)"));
}

TEST_F(ShapeParam, MementoRestoresTheParameter)
{
    TCaParameterizeShapeParam* b = FShape.Add("b", "300");
    TCaParameterizeShapeParamMemento memento;
    // The state is saved before both changes, and one memento brings back the expression and the
    // PRI together.
    memento.SaveState(b);
    b->SetParamExpr("400");
    b->SetPRI("2");
    memento.RestoreState(b);
    EXPECT_EQ(b->GetParamExpr(), "300");
    EXPECT_EQ(b->GetPRI(), "1");
}

TEST_F(ShapeParam, ComponentSlabThicknessReachesTheShapeParameters)
{
    kvld::test::TDrawnComponent component;
    TCaCompParamList compParams;
    compParams.SetOwner(&component);
    component.Shape = &FShape;
    FShape.SetOwner(&component);
    FShape.Vars["板厚"] = 100;
    // Unlike a parameter coded 板厚, t keeps its calculated value, so changing Vars alone would
    // leave it at 100.
    TCaParameterizeShapeParam* t = FShape.Add("t", "[板厚]+0");
    FShape.Params->CalculateAll();
    ASSERT_TRUE(t->GetIsCalculated());
    EXPECT_DOUBLE_EQ(Number(t->GetParamValue()), 100);
    FShape.Vars["板厚"] = 120;
    // The call reaches t through the component that owns both the list and the shape. The code
    // passed is 板厚2, yet t, which refers to 板厚, is worked out again.
    compParams.UpdateShapeParams("板厚2");
    EXPECT_DOUBLE_EQ(Number(t->GetParamValue()), 120);
    // The component is a local and is destroyed before the fixture's shape, so the shape must let
    // go of it first.
    FShape.SetOwner(nullptr);
}

TEST_F(ShapeParam, DisplayTextsOfReferences)
{
    FShape.Category = "梁";
    FShape.SubClass = "框架梁";
    TCaParameterizeShapeParam* b = FShape.Add("b", "300");
    FShape.Add("h", "500/700");
    TCaParameterizeShapeParam* area = FShape.Add("A", "[b]*2");
    FShape.Params->CalculateAll();
    std::string text;
    std::string valueText;
    FShape.Params->TranslateVar("起点截面高", 3, text, valueText, false, "mm", false);
    EXPECT_EQ(text, "500");
    // The requested unit scales the text: 700 mm is shown as 0.7 m.
    FShape.Params->TranslateVar("终点截面高", 3, text, valueText, false, "m", false);
    EXPECT_EQ(text, "0.7");
    FShape.Params->TranslateVar("b", 3, text, valueText, false, "mm", false);
    EXPECT_EQ(text, "300");
    b->SetDispExprType(deDisp);
    b->SetParamExpr("[h]-200");
    FShape.Params->TranslateVar("b", 3, text, valueText, false, "mm", false);
    EXPECT_EQ(text, "500÷700-200") << "a displayed expression is shown translated";
    FShape.Params->TranslateVar("nothing", 3, text, valueText, false, "mm", false);
    EXPECT_EQ(text, "nothing");
    // With 1 as the second argument the name itself is shown; with 3 it was replaced by its value
    // or formula.
    FShape.Params->TranslateVar("b", 1, text, valueText, false, "mm", false);
    EXPECT_EQ(text, "b");
    // The brackets keep the meaning when b's formula is put in place of its name. Without them ×2
    // would apply to 200 alone.
    EXPECT_EQ(area->GetParamMathExpr(), "(500÷700-200)×2") << "references are expanded";
}

namespace {

// A component definition whose current template is a drawn component.
class TTestDefinition : public TCaBaseItemNotify, public ICaComponentSetAccess {
    KVLD_CLASS(TTestDefinition, TCaBaseItemNotify)

public:
    kvld::test::TDrawnComponent FTemplate;
    // Lookups for the owner component land on this member, not on the definition itself.
    TCaBaseComponent* GetCurrentTemplateComponent() override { return &FTemplate; }
    std::string GetCompSubClass() const override { return {}; }
    std::string GetBeamKind() const override { return {}; }
    void SelectInstancesOnBluePrint(TObject*) override {}
};

} // namespace

KVLD_DEFINE_CLASS(TTestDefinition, TCaBaseItemNotify, nullptr, {})

TEST_F(ShapeParam, ChangeKindFollowsTheOwnerComponent)
{
    TCaParameterizeShapeParam* b = FShape.Add("b", "300");
    TCaParameterizeShapeParam* h = FShape.Add("h", "500");
    // This result row is what links h to the height. No such row refers to b, so b stays at 6
    // under the same beam.
    FShape.Results->AddParam("高", "高", "[pm!h]", "", ptNumber, etReadOnlyItem, "mm");
    EXPECT_EQ(h->GetChangeKind(), 6) << "no owner component";

    TTestDefinition definition;
    FShape.SetOwner(&definition);
    EXPECT_EQ(b->GetOwnerComponent(), &definition.FTemplate);
    definition.FTemplate.Category = "梁";
    definition.FTemplate.SubClass = "框架梁";
    EXPECT_EQ(h->GetChangeKind(), 51) << "the height result refers to h";
    EXPECT_EQ(b->GetChangeKind(), 6);
    definition.FTemplate.SubClass = "桩承台";
    EXPECT_EQ(h->GetChangeKind(), 51);
    // The subclass is still 桩承台, so the change back to 6 comes from the category.
    definition.FTemplate.Category = "柱";
    EXPECT_EQ(h->GetChangeKind(), 6);
    // The definition is a local that is destroyed before the shape, so the owner is cleared here.
    FShape.SetOwner(nullptr);
}
