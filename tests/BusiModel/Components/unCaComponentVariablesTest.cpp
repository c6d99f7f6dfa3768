/*
 * Checks how a component answers variables by name, as formulas ask for them: floor data, sizes
 * worked out from parameters, section values and steel entries. TFloorScene supplies a component
 * that stands on a floor; a typical test adds parameters, runs Calculate and then reads the result
 * through the Variable helper or a quantity formula. The scope tests instead follow object paths
 * to the component itself, its polygon parts and the members of its list.
 */
#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/Steel/SectionSteelParams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::AddNumber;
using kvld::test::TFloorScene;

double Variable(TCaComponent& Component, std::string_view Name, bool* Found = nullptr, std::string Unit = "")
{
    // Preset to -1, which no case expects, so a value that was never written is not mistaken for a
    // real 0. The unit is a copy, so a unit changed by the lookup does not reach the caller.
    double value = -1;
    const bool found = Component.GetVariableValue(Name, value, Unit);
    if (Found)
        *Found = found;
    return value;
}

} // namespace

TEST(ComponentVariables, FloorNumberReadsOnlyWholeNumbers)
{
    TFloorScene scene;
    // Text that is not wholly a number gives 0, so "3-5" is not read as 3, yet the variable still
    // counts as found.
    const std::pair<const char*, double> cases[] = {{"3", 3}, {"3-5", 0}, {"B1", 0}, {"12", 12}};
    for (const auto& [floorNo, expected] : cases) {
        scene.FFloor->SetFloorNo(floorNo);
        bool found = false;
        EXPECT_EQ(Variable(scene.C(), "楼层号", &found), expected) << floorNo;
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(Variable(scene.C(), "层高"), 3000);
    bool found = true;
    Variable(scene.C(), "LCH", &found);
    EXPECT_FALSE(found) << "unknown names are not answered";
}

TEST(ComponentVariables, SlabThicknessFromOneOrTwoParameters)
{
    struct TCase {
        const char* First;
        const char* Second;
        double Expected;
    };
    // Two thicknesses are averaged, (120 + 100) / 2 = 110, but a zero one is left out: 0 and 90
    // give 90, not 45.
    for (const TCase& c : {TCase{"120", "0", 120}, TCase{"120", "100", 110}, TCase{"0", "90", 90}}) {
        TFloorScene scene;
        AddNumber(scene.C(), "板厚1", c.First);
        AddNumber(scene.C(), "板厚2", c.Second);
        ASSERT_EQ(scene.C().Calculate(), 0);
        bool found = false;
        EXPECT_EQ(Variable(scene.C(), "板厚", &found), c.Expected) << c.First << "/" << c.Second;
        EXPECT_TRUE(found);
    }
    TFloorScene bare;
    bool found = true;
    Variable(bare.C(), "板厚", &found);
    EXPECT_FALSE(found) << "neither parameter: the base lookup finds nothing either";
}

TEST(ComponentVariables, PillarHeightSubtractsTheDeductionExceptForConstructPillars)
{
    // For the frame column the deduction entered as 1 takes off 1000: 2400 - 0 - 1000 = 1400. The
    // construct pillar keeps the full 2400, and the actual wall height ignores the deduction for
    // both.
    for (const auto& [subClass, expected] : {std::pair{"构造柱", 2400.0}, std::pair{"框架柱", 1400.0}}) {
        TFloorScene scene;
        scene.C().SetCompSubClass(subClass);
        AddNumber(scene.C(), "顶标高", "2400");
        AddNumber(scene.C(), "底标高", "0");
        AddNumber(scene.C(), "柱高扣减值", "1");
        ASSERT_EQ(scene.C().Calculate(), 0);
        EXPECT_EQ(Variable(scene.C(), "柱高"), expected) << subClass;
        EXPECT_EQ(Variable(scene.C(), "墙实际高度"), 2400);
    }
}

TEST(ComponentVariables, NonJoinZoneOnOrdinaryAndEmbeddedFloors)
{
    TFloorScene scene;
    scene.C().SetCompSubClass("框架柱");
    AddNumber(scene.C(), "顶标高", "2400");
    AddNumber(scene.C(), "底标高", "0");
    kvld::test::GiveRectangle(scene.C(), "400", "600");
    ASSERT_EQ(scene.C().Calculate(), 0);
    // The largest of 2400 / 6 = 400, the longer section side 600 and 500 wins, so 600. With
    // SetReinforce(true) the first term becomes 2400 / 3 = 800 and takes over.
    EXPECT_EQ(scene.C().GetBottomNonJoinZone(), 600);
    EXPECT_EQ(scene.C().GetBottomNonJoinZoneText(), "Max(2400/6,600,500)");
    EXPECT_EQ(Variable(scene.C(), "底部非连接区"), 600);
    scene.FFloor->SetReinforce(true);
    EXPECT_EQ(scene.C().GetBottomNonJoinZone(), 800);
    EXPECT_EQ(scene.C().GetBottomNonJoinZoneText(), "Max(2400/3,600,500)");
    EXPECT_EQ(scene.C().GetNonJoinZone(), 600) << "always a sixth";
    scene.C().SetCompFloorIDPath("");
    EXPECT_EQ(scene.C().GetBottomNonJoinZone(), 0) << "without a floor";
    EXPECT_EQ(scene.C().GetBottomNonJoinZoneText(), "");
}

TEST(ComponentVariables, CoverInMillimetresAndTheNamePartSkipsBuiltIns)
{
    TFloorScene scene;
    AddNumber(scene.C(), "保护层厚度", "25", "mm");
    ASSERT_EQ(scene.C().Calculate(), 0);
    // "BHC" is the name the pillar outer-hoop formula gives the cover.
    for (const char* name : {"保护层", "BHC", "bhc"}) {
        SCOPED_TRACE(name);
        // Starts as another unit to show that the lookup replaces it: the answer is 25 in mm, not
        // 0.025 in m.
        std::string unit = "m";
        double value = 0;
        EXPECT_TRUE(scene.C().GetVariableValue(name, value, unit));
        EXPECT_EQ(value, 25);
        EXPECT_EQ(unit, "mm");
        std::string text;
        std::string valueText;
        scene.C().GetBuiltInVarText(name, 0, text, valueText, false, "", false);
        EXPECT_EQ(text, "25");
    }

    scene.C().SetName("梁1");
    scene.C().SetID("25");
    bool found = true;
    Variable(scene.C(), scene.C().GetNamePart(), &found);
    EXPECT_FALSE(found) << "{梁1}25 is no built-in variable";
}

TEST(ComponentVariables, ScopesAndPolygonNumbers)
{
    TFloorScene scene;
    TCaComponent& master = scene.C();
    EXPECT_EQ(master.ResolveObjectPath("gj"), static_cast<ICaScript*>(&master));
    EXPECT_EQ(master.ResolveObjectPath("构件"), static_cast<ICaScript*>(&master));
    EXPECT_EQ(master.ResolveObjectPath("jc"), nullptr);
    EXPECT_EQ(master.ResolveObjectPath("sz"), nullptr) << "no host";

    master.SetIsMultiPolygonMaster(true);
    for (int id : {0, 1}) {
        TCaComponent* child = kvld::test::AddChildComponent(master, "c");
        child->SetIsMultiPolygonSub(true);
        // Polygon IDs count from 0 but the lookups by text count from 1, so "2" finds the child
        // with ID 1. With two children, "0" and "3" are both out of range.
        child->SetPolygonID(id);
    }
    EXPECT_EQ(master.GetPolygonComponent("2"), master.GetChild(1));
    EXPECT_EQ(master.GetPolygonComponentID("1"), master.GetChild(0)->GetID());
    for (const char* none : {"0", "x", "3", ""})
        EXPECT_EQ(master.GetPolygonComponent(none), nullptr) << none;
    EXPECT_EQ(master.GetPolygonShapeB("1"), 0) << "no shape";
}

TEST(ComponentVariables, TheComponentListScopeReachesComponentsByIDPath)
{
    kvld::test::TProjectRootStub root;
    auto list = kvld::MakeObject<TCaComponentList>();
    list->SetOwner(&root);
    auto made = kvld::test::NewComponent("c");
    TCaComponent* component = made.get();
    component->SetOwner(list.get());
    list->Add(made.release());
    component->SetID("12");
    TCaComponent* sub = kvld::test::AddChildComponent(*component, "c");
    sub->SetID("34");
    // The path starts at the owning list and goes down one ID per step: 12 in the list, then 34
    // among its sub-components.
    EXPECT_EQ(component->ResolveObjectPath("构件列表\\12\\34"), static_cast<ICaScript*>(sub));
    EXPECT_EQ(component->ResolveObjectPath("构件列表\\12"), static_cast<ICaScript*>(component));
    EXPECT_EQ(component->ResolveObjectPath("构件列表\\99"), nullptr) << "the owner offers no scope";
    // Preset to 1 so the last check shows that a failed lookup sets the value to 0.
    double value = 1;
    std::string unit;
    EXPECT_FALSE(list->GetVarValue("c", value, unit));
    EXPECT_EQ(value, 0);
}

TEST(ComponentVariables, QuantityFormulasReadSectionSteelAndTheKindsExpectedParameters)
{
    struct TCase {
        const char* Formula;
        bool Listed; // "垫层厚度" is in the parameter-picture codes of the kind
        bool Computes;
        double Value;
    };
    // The first formula reads the section steel, 4 * 2 = 8. A parameter the kind is expected to
    // have but lacks counts as 0, giving 0 + 5 = 5; without that listing the same formula ends in
    // an error. A hoop text cannot become a number and fails too, though it can still be read as
    // text.
    const TCase cases[] = {
        {"[构件!肢数]*2", false, true, 8},
        {"[构件!垫层厚度]+5", true, true, 5},
        {"[构件!垫层厚度]+5", false, false, 0},
        {"[构件!箍筋]+1", false, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Formula);
        TFloorScene scene;
        scene.C().SetCompCategory("柱");
        scene.C().SetCompSubClass("砼柱");
        kvld::test::SetSectionSteelParams(scene.C(), {{"肢数", "4"}, {"箍筋", "A10@100/200(2)"}});
        // This list outlives the scene, so it is cleared straight after Calculate; otherwise the
        // entry would still be there for the next case, which expects an error.
        if (c.Listed)
            GetOldParameterizeShapeParamList().Add("柱", "砼柱", {"底标高", "垫层厚度"});
        TCaCompParam* quantity = kvld::test::AddQuantity(scene.C(), "体积", c.Formula);
        scene.C().Calculate();
        GetOldParameterizeShapeParamList().Clear();
        EXPECT_EQ(quantity->GetErrorCode() == 0, c.Computes);
        if (c.Computes) {
            EXPECT_DOUBLE_EQ(quantity->GetParamValue().AsDouble(), c.Value);
        }
        std::string text;
        EXPECT_TRUE(scene.C().GetVariableText("箍筋", text));
        EXPECT_EQ(text, "A10@100/200(2)");
    }
}

// The sizes that bar formulas read off a component's section are its
// parameters and results as numbers: a beam section's "宽" for "梁宽", its
// "h" for "基础梁高" (the smaller of a height written as two values), a pile
// cap's "h" for "桩承台高" and "长" for "基础底长".
// A section answers no rule texts, and each of the first three read 0.
TEST(ComponentVariables, SectionSizesReadTheSectionsNumbers)
{
    struct TCase {
        const char* FShape;
        std::vector<std::pair<const char*, const char*>> FSizes;
        const char* FName;
        double FExpected;
    };
    const TCase cases[] = {
        {"TCaRectangleGirderParameterizeShape", {{"b", "300"}, {"h", "600"}}, "梁宽", 300},
        {"TCaRectangleGirderParameterizeShape", {{"b", "300"}, {"h", "600"}}, "基础梁高", 600},
        {"TCaRectangleGirderParameterizeShape", {{"b", "300"}, {"h", "500/600"}}, "基础梁高", 500},
        {"TCaRectTwoPegStageParameterizeShape", {{"b", "400"}, {"d", "400"}, {"e", "600"}, {"h", "1000"}}, "桩承台高", 1000},
        {"TCaRectTwoPegStageParameterizeShape", {{"b", "400"}, {"d", "400"}, {"e", "600"}, {"h", "1000"}}, "基础底长", 2000}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        TFloorScene scene;
        auto shape = kvld::CreateParameterizeShape(c.FShape);
        auto* list = dynamic_cast<TCaListParameterizeShape*>(shape.get());
        ASSERT_NE(list, nullptr);
        list->InitNewShape();
        for (const auto& [code, size] : c.FSizes)
            list->GetShapeParamList()->SetParamExprByCode(code, size);
        scene.C().SetParameterizeShape(std::move(shape));
        // The cap's length of 2000 is none of the sizes entered but a result of the section, so
        // the section is calculated before the variable is read.
        scene.C().GetOwnParameterizeShape()->Calculate();
        bool found = false;
        EXPECT_EQ(Variable(scene.C(), c.FName, &found, "mm"), c.FExpected);
        EXPECT_TRUE(found);
    }
}
