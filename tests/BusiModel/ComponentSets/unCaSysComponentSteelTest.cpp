#include "BusiModel/ComponentSets/unCaSysComponent.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/kvldHoopLayoutClasses.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "BusiModel/Steel/unCaSysSteelList.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Codes(const TCaBaseSteelList& List)
{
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
    steel.AddSteel("箍筋", "箍筋", soParamShape);
    steel.AddSteel("上部通长筋", "上部钢筋", soSystem);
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
    read->GetSteelList()->AddSteel("stale", "", soUser);
    kvld::test::TElementHolder holder(*read, "SysComp");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    EXPECT_EQ(Codes(*read->GetSteelList()), "箍筋;上部通长筋;侧面构造筋;侧面受扭筋;");
    EXPECT_EQ(read->GetSteelList()->Items(0)->GetSteelOwner(), soParamShape);
    EXPECT_EQ(read->GetSteelList()->GetOwner(), read.get());

    auto copy = kvld::MakeObject<TCaSysComponent>();
    copy->Assign(component.get());
    EXPECT_EQ(Codes(*copy->GetSteelList()), Codes(*component->GetSteelList()));

    auto plain = kvld::MakeObject<TCaSysComponent>();
    EXPECT_EQ(kvld::test::Written(*plain).find("SLIST"), std::string::npos);
}

TEST(SysComponentSteel, AChangedMainBarParameterDropsTheItemsItMade)
{
    const struct {
        const char* Code;
        const char* Name;
        const char* Left;
    } cases[] = {
        {"箍筋", "框架梁", "箍筋;上部通长筋;侧面构造筋;侧面受扭筋;"},
        {"侧面纵筋", "框架梁", "上部通长筋;箍筋;"},
        {"上部通长筋", "框架梁", "侧面构造筋;侧面受扭筋;箍筋;"},
        {"纵筋", "构造柱", "上部通长筋;侧面构造筋;侧面受扭筋;构造柱预留筋;箍筋;"},
    };
    for (const auto& c : cases) {
        auto component = ComponentWithSteel();
        component->ChangeName(c.Name);
        TCaCompParamList& params = *component->GetParamList();
        const int index = params.AddParam(c.Code, c.Code, etEditBox, pitInput, ptText, "", false, "");
        component->ApplySteelParamChange(params.Items(index));
        EXPECT_EQ(Codes(*component->GetSteelList()), c.Left) << c.Code;
    }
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
        for (const char* limbs : {"2", "3"})
            AddFormula("外侧箍筋(1#)", limbs);
        AddFormula("单肢箍(2#)", "3");
    }
    void TearDown() override
    {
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
        row->SetOwner(&table);
        table.Add(row.release());
    }
};

} // namespace

TEST_F(SysComponentHoopLayouts, LimbsCodesLoadTheHoopRowsOfTheirLayouts)
{
    auto component = ComponentWithSteel();
    component->SetSteelLimbs("201");
    EXPECT_EQ(component->GetSteelLimbs(), "0201");
    EXPECT_EQ(Codes(*component->GetSteelList()), "上部通长筋;侧面构造筋;侧面受扭筋;外侧箍筋;");
    EXPECT_EQ(component->GetSteelList()->FindSteelByCode("外侧箍筋")->GetSteelOwner(), soParamShape);

    component->SetSteelLimbs("444"); // read as TCaSteelHorParamShape0444, which no layout is
    EXPECT_EQ(component->GetSteelLimbs(), "0444");
    EXPECT_EQ(Codes(*component->GetSteelList()), "上部通长筋;侧面构造筋;侧面受扭筋;外侧箍筋;");

    component->SetHoopLimbs("0301/0301");
    EXPECT_EQ(component->GetSteelLimbs(), "0301/0301");
    EXPECT_EQ(Codes(*component->GetSteelList()), "上部通长筋;侧面构造筋;侧面受扭筋;外侧箍筋;箍筋;箍筋;");
    component->SetHoopLimbs("");
    EXPECT_EQ(component->GetSteelLimbs(), "0301/0301");
}
