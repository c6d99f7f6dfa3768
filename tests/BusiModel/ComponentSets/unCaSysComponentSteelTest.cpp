/*
 * Checks how a library component keeps its list of steel items in step with its parameters, its
 * hoop limb codes and its stored form. A changed steel parameter drops the items belonging to it
 * and may make new ones, and bar notations such as "12C25" fill in level, diameter and spacing.
 * Limb codes replace the hoops with the rows of a formula table. Notations need the pillar classes
 * registered and limb codes the layout classes and the table, so the fixtures set these up first.
 * Results are compared as one string of item codes, which fixes both content and order.
 */
#include "BusiModel/ComponentSets/unCaSysComponent.h"

#include "BusiModel/ComponentSets/unCaSysComponentSet.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/kvldHoopLayoutClasses.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "BusiModel/Steel/unCaSysSteelList.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotationClasses.h"
#include "Library/Xml/kvldXmlNode.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Codes(const TCaBaseSteelList& List)
{
    // Each code is followed by a semicolon, so a missing, doubled or misplaced item changes the
    // string; an empty list gives an empty one.
    std::string codes;
    for (int i = 0; i < List.GetCount(); ++i)
        codes += List.EntryAt(i)->GetCode() + ";";
    return codes;
}

std::unique_ptr<TCaSysComponent> ComponentWithSteel()
{
    auto component = kvld::MakeObject<TCaSysComponent>();
    component->ChangeName("框架梁");
    component->SetCompCode("KL");
    TCaSysSteelList& steel = *component->GetSteelList();
    // The hoop comes first and is the only item owned by a parameter shape, so both its place and
    // its owner can be followed below.
    steel.AddSteel("箍筋", "箍筋", soParamShape);
    steel.AddSteel("上部通长筋", "上部钢筋", soSystem);
    // This item and the next share their second text, "侧面纵筋"; a change of the parameter of that
    // code drops both.
    steel.AddSteel("侧面构造筋", "侧面纵筋", soSystem);
    steel.AddSteel("侧面受扭筋", "侧面纵筋", soSystem);
    return component;
}

} // namespace

TEST(SysComponentSteel, TheSteelListIsStoredWhenItHoldsItemsAndCopied)
{
    auto component = ComponentWithSteel();
    const std::string xml = kvld::test::Written(*component);
    EXPECT_NE(xml.find("<SLIST ID="), std::string::npos) << xml;

    auto read = kvld::MakeObject<TCaSysComponent>();
    // Reading has to replace the list, so this item must be gone afterwards.
    read->GetSteelList()->AddSteel("stale", "", soUser);
    kvld::test::TElementHolder holder(*read, "SysComp");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    EXPECT_EQ(Codes(*read->GetSteelList()), "箍筋;上部通长筋;侧面构造筋;侧面受扭筋;");
    EXPECT_EQ(read->GetSteelList()->Items(0)->GetSteelOwner(), soParamShape);
    // Items read from text must hang in a list that belongs to the reading component, not to the
    // one written.
    EXPECT_EQ(read->GetSteelList()->GetOwner(), read.get());

    auto copy = kvld::MakeObject<TCaSysComponent>();
    copy->Assign(component.get());
    EXPECT_EQ(Codes(*copy->GetSteelList()), Codes(*component->GetSteelList()));

    auto plain = kvld::MakeObject<TCaSysComponent>();
    // With no items the element is left out altogether.
    EXPECT_EQ(kvld::test::Written(*plain).find("SLIST"), std::string::npos);
}

TEST(SysComponentSteel, AChangedSteelParameterDropsTheItemsItMade)
{
    // Left is the whole list after the change, in order. In each row the hoop "箍筋", first at the
    // start, ends up last. For "侧面纵筋" the four items shrink to two: both side bars go, the upper
    // bar stays and the hoop follows it.
    const struct {
        const char* Code;
        const char* Name;
        const char* Left;
    } cases[] = {
        {"箍筋", "框架梁", "上部通长筋;侧面构造筋;侧面受扭筋;箍筋;"},
        {"侧面纵筋", "框架梁", "上部通长筋;箍筋;"},
        {"上部通长筋", "框架梁", "侧面构造筋;侧面受扭筋;箍筋;"},
        {"纵筋", "构造柱", "上部通长筋;侧面构造筋;侧面受扭筋;构造柱预留筋;箍筋;"},
    };
    for (const auto& c : cases) {
        // A fresh component for each row, so that the drops do not add up.
        auto component = ComponentWithSteel();
        // The name has a say too: in the last row "构造柱" brings in the extra item "构造柱预留筋".
        component->ChangeName(c.Name);
        TCaCompParamList& params = *component->GetParamList();
        const int index = params.AddParam(c.Code, c.Code, etEditBox, pitInput, ptText, "", false, "");
        // Adding the parameter is not relied on to change the steel; the change is applied
        // explicitly.
        component->ApplySteelParamChange(params.Items(index));
        EXPECT_EQ(Codes(*component->GetSteelList()), c.Left) << c.Code;
    }
}

TEST(SysComponentSteel, ADocumentNodeGivesTheSteelItems)
{
    auto component = ComponentWithSteel();
    // A value beyond code and owner, to show that the items' own attributes survive the trip.
    component->GetSteelList()->FindSteelByCode("上部通长筋")->SetSteelLevel("C");
    kvld::TXmlDocument document;
    ASSERT_TRUE(document.LoadFromText(kvld::test::Written(*component)));
    // The node belongs to the document, which therefore stays alive until the read is done.
    kvld::TXmlNode root = document.Root();

    auto read = kvld::MakeObject<TCaSysComponent>();
    read->GetSteelList()->AddSteel("stale", "", soUser);
    ASSERT_EQ(read->LoadFromXmlNode(&root), 0);
    EXPECT_EQ(Codes(*read->GetSteelList()), "箍筋;上部通长筋;侧面构造筋;侧面受扭筋;");
    EXPECT_EQ(read->GetSteelList()->FindSteelByCode("上部通长筋")->GetSteelLevel(), "C");
    EXPECT_EQ(read->GetSteelList()->Items(0)->GetSteelOwner(), soParamShape);
    EXPECT_EQ(read->GetSteelList()->Items(0)->GetOwner(), read->GetSteelList());
}

namespace {

// A pillar pattern of a library set of the kind, with a long item and a hoop
// of its limb layout, and the program's pillar analysers.
class SysComponentNotations : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The analysers have to be registered before a notation is applied, since they do the
        // filling.
        RegisterPillarNotationClasses();
        // Category and subclass together choose the analyser; one test changes the subclass to be
        // left without one.
        FSet->SetCompCategory("柱");
        FSet->SetCompSubClass("砼柱");
        // The set takes the pillar over here, and through it the pillar knows its kind.
        FSet->Add(FPillar);
        FPillar->GetSteelList()->AddSteel("纵筋", "纵筋", soSystem);
        TCaBaseSteel* hoop = Steel().EntryAt(Steel().AddSteel("外侧箍筋", "箍筋", soParamShape));
        // The parameter is called "箍筋" and this item "外侧箍筋", yet the one fills the other.
        hoop->SetSteelType(sstHoop);
    }
    TCaCompParam& AddSteelParam(const char* Code, const char* Expr, TCaSoftwareType Belong = stSteelWork)
    {
        TCaCompParamList& params = *FPillar->GetParamList();
        TCaCompParam& param = *params.Items(params.AddParam(Code, Code, etEditBox, pitInput, ptText, "", false, ""));
        param.SetParamExpr(Expr);
        param.SetParamBelong(Belong);
        return param;
    }
    TCaSysSteelList& Steel() { return *FPillar->GetSteelList(); }
    // Code must be in the list, because the item found is used directly.
    std::string Filled(const char* Code) { return Steel().FindSteelByCode(Code)->GetSteelDiameter(); }

    std::unique_ptr<TCaSysComponentSet> FSet = kvld::MakeObject<TCaSysComponentSet>();
    TCaSysComponent* FPillar = kvld::NewObject<TCaSysComponent>();
};

} // namespace

TEST_F(SysComponentNotations, TheMainBarParametersFillTheSteelItems)
{
    // Reads as 12 bars of level C and diameter 25; level and diameter reach the item.
    TCaCompParam& longBars = AddSteelParam("纵筋", "12C25");
    TCaCompParam& hoops = AddSteelParam("箍筋", "A10@100/200");
    AddSteelParam("角筋", "4C28"); // not a main-bar parameter
    FPillar->ApplyMainSteelNotations();
    EXPECT_EQ(Filled("纵筋"), "25");
    EXPECT_EQ(Steel().FindSteelByCode("纵筋")->GetSteelLevel(), "C");
    EXPECT_EQ(Filled("外侧箍筋"), "10");
    // Of the spacings 100 and 200 in "A10@100/200" the larger becomes the maximum.
    EXPECT_EQ(Steel().FindSteelByCode("外侧箍筋")->GetSteelMax(), 200);

    // A parameter of the civil side fills nothing.
    hoops.SetParamExpr("A8@150");
    hoops.SetParamBelong(stCivilWork);
    // "A8@150" would give 8; the diameter stays 10 because the parameter no longer belongs to the
    // steel side.
    FPillar->ApplyMainSteelNotations();
    EXPECT_EQ(Filled("外侧箍筋"), "10");

    // A changed long-bar parameter makes its item afresh from the new notation.
    longBars.SetParamExpr("8B20");
    FPillar->ApplySteelParamChange(&longBars);
    EXPECT_EQ(Codes(Steel()), "纵筋;外侧箍筋;");
    EXPECT_EQ(Filled("纵筋"), "20");
    EXPECT_EQ(Steel().FindSteelByCode("纵筋")->GetSteelLevel(), "B");

    // A kind no analyser serves keeps its items as they are.
    FSet->SetCompSubClass("框架柱");
    // "4C16" would give 16, so the 20 below shows that nothing was applied.
    longBars.SetParamExpr("4C16");
    FPillar->ApplyMainSteelNotations();
    EXPECT_EQ(Filled("纵筋"), "20");
}

namespace {

// The hoop layouts and the program's hoop formula table with the rows of two
// and three legs, for the life of a test.
class SysComponentHoopLayouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterParamDrawingClasses();
        kvld::RegisterHoopLayoutClasses();
        // Two legs have one row, the outer hoop; three legs have that and the single-leg hoop
        // added next.
        for (const char* limbs : {"2", "3"})
            AddFormula("外侧箍筋(1#)", limbs);
        AddFormula("单肢箍(2#)", "3");
    }
    void TearDown() override
    {
        // The table is shared by the whole program, so rows left in it would reach later tests.
        GetSystemSteelHoopFormulaList().Clear();
        kvld::UnregisterHoopLayoutClasses();
        kvld::UnregisterParamDrawingClasses();
    }
    static void AddFormula(const char* Code, const char* Limbs)
    {
        TCaSteelHoopFormulaList& table = GetSystemSteelHoopFormulaList();
        auto row = kvld::MakeObject<TCaSteelHoopFormula>();
        row->SetCode(Code);
        row->Set<THoopFormulaField::Limbs>(Limbs);
        // The row is told its table before the table takes it over.
        row->SetOwner(&table);
        table.Add(row.release());
    }
};

} // namespace

TEST_F(SysComponentHoopLayouts, LimbsCodesLoadTheHoopRowsOfTheirLayouts)
{
    auto component = ComponentWithSteel();
    // Padded to four digits, "201" becomes "0201". The old hoop "箍筋" gives way to the table's
    // two-leg row, whose code arrives without the "(1#)".
    component->SetSteelLimbs("201");
    EXPECT_EQ(component->GetSteelLimbs(), "0201");
    EXPECT_EQ(Codes(*component->GetSteelList()), "上部通长筋;侧面构造筋;侧面受扭筋;外侧箍筋;");
    EXPECT_EQ(component->GetSteelList()->FindSteelByCode("外侧箍筋")->GetSteelOwner(), soParamShape);

    component->SetSteelLimbs("444"); // read as TCaSteelHorParamShape0444, which no layout is
    EXPECT_EQ(component->GetSteelLimbs(), "0444");
    // The code is kept although no layout answers to it, and the hoops loaded for "0201" stay as
    // they were.
    EXPECT_EQ(Codes(*component->GetSteelList()), "上部通长筋;侧面构造筋;侧面受扭筋;外侧箍筋;");

    component->SetHoopLimbs("0301/0301");
    EXPECT_EQ(component->GetSteelLimbs(), "0301/0301");
    // The two halves share a single outer hoop but bring two items "箍筋", where the plain "3" of
    // the next test brings one.
    EXPECT_EQ(Codes(*component->GetSteelList()), "上部通长筋;侧面构造筋;侧面受扭筋;外侧箍筋;箍筋;箍筋;");
    // An empty code is ignored and does not clear the limbs.
    component->SetHoopLimbs("");
    EXPECT_EQ(component->GetSteelLimbs(), "0301/0301");
}

TEST_F(SysComponentHoopLayouts, ARingBeamsLimbsTakeTheFirstHorizontalFigureTheyName)
{
    auto component = ComponentWithSteel();
    EXPECT_TRUE(component->SetRingBeamLimbs("3"));
    EXPECT_EQ(Codes(*component->GetSteelList()), "上部通长筋;侧面构造筋;侧面受扭筋;外侧箍筋;箍筋;");
    // Again, or another figure: the hoops made before give way.
    EXPECT_TRUE(component->SetRingBeamLimbs("3"));
    EXPECT_EQ(Codes(*component->GetSteelList()), "上部通长筋;侧面构造筋;侧面受扭筋;外侧箍筋;箍筋;");
    // The two-leg figure has no single-leg row, so the extra "箍筋" goes and only the outer hoop
    // remains.
    EXPECT_TRUE(component->SetRingBeamLimbs("2"));
    EXPECT_EQ(Codes(*component->GetSteelList()), "上部通长筋;侧面构造筋;侧面受扭筋;外侧箍筋;");
    // Neither text names a figure: the call returns false and the list keeps the hoops of the last
    // success.
    for (const char* none : {"9", ""})
        EXPECT_FALSE(component->SetRingBeamLimbs(none)) << none;
    EXPECT_EQ(Codes(*component->GetSteelList()), "上部通长筋;侧面构造筋;侧面受扭筋;外侧箍筋;");
}

TEST_F(SysComponentHoopLayouts, TheHoopsOfANewLayoutTakeTheHoopNotation)
{
    // This fixture registers only the layouts, so the analysers are added here.
    RegisterPillarNotationClasses();
    auto set = kvld::MakeObject<TCaSysComponentSet>();
    set->SetCompCategory("柱");
    set->SetCompSubClass("砼柱");
    auto* pillar = kvld::NewObject<TCaSysComponent>();
    set->Add(pillar);
    TCaCompParamList& params = *pillar->GetParamList();
    TCaCompParam& hoops = *params.Items(params.AddParam("箍筋", "箍筋", etEditBox, pitInput, ptText, "", false, ""));
    // The notation is in place before any hoop exists; setting the limbs has to apply it to the
    // new items.
    hoops.SetParamExpr("A8@100/200");
    hoops.SetParamBelong(stSteelWork);

    pillar->SetHoopLimbs("0301/0301");
    const TCaSysSteelList& steel = *pillar->GetSteelList();
    // Without this an empty list would pass the loop with nothing checked.
    ASSERT_GT(steel.GetCount(), 0);
    for (int i = 0; i < steel.GetCount(); ++i) {
        SCOPED_TRACE(steel.EntryAt(i)->GetCode());
        // From "A8@100/200" come diameter 8 and, as the smaller spacing, 100.
        EXPECT_EQ(steel.EntryAt(i)->GetSteelDiameter(), "8");
        EXPECT_EQ(steel.EntryAt(i)->GetSteelMin(), 100);
    }
}
