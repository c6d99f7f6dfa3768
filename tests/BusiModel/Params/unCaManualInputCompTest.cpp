#include "BusiModel/Params/unCaManualInputComp.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Platform/Core/kvldClassInfo.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kRequired =
    R"(ID="7" NM="LT1" CA="F" CD="" CCD="LT" CC="楼梯" CSC="直形楼梯" SEL="F" TIT="" NT="" AAQ="T")";

std::unique_ptr<TCaManualInputComp> Read(std::string_view Xml)
{
    auto read = kvld::MakeObject<TCaManualInputComp>();
    kvld::test::TElementHolder holder(*read, "MIComp");
    std::string error;
    EXPECT_TRUE(holder.Read(Xml, &error)) << error;
    return read;
}

std::string Element(std::string_view Extra) { return "<MIComp " + std::string(kRequired) + " " + std::string(Extra) + "/>"; }

} // namespace

TEST(ManualInputComp, StartsStaleWithAnEmptyDisciplineAndReadsBuildingWorksWithoutOne)
{
    auto component = kvld::MakeObject<TCaManualInputComp>();
    EXPECT_TRUE(component->GetAtlasChanged());
    EXPECT_EQ(component->GetCompSpec(), "");
    ASSERT_NE(component->GetAtlas(), nullptr);
    EXPECT_EQ(component->GetAtlas()->GetOwner(), component.get());

    auto read = Read(Element(""));
    EXPECT_EQ(read->GetCompSpec(), "建筑工程");
    EXPECT_EQ(read->GetPolygonID(), -1);
    EXPECT_TRUE(read->GetStoredVisible());
    EXPECT_EQ(read->GetGroupID(), 0);
    EXPECT_FALSE(read->GetIfSpanBPComp());
    EXPECT_EQ(Read(Element(R"(CS="安装工程" VS="F" GID="3" RCList="0\5")"))->GetCompSpec(), "安装工程");
    auto other = Read(Element(R"(VS="F" GID="3" RCList="0\5" ISCD="T")"));
    EXPECT_FALSE(other->GetStoredVisible());
    EXPECT_EQ(other->GetGroupID(), 3);
    EXPECT_EQ(other->GetRelatedCompList(), std::vector<std::string>{"0\\5"});
    EXPECT_TRUE(other->GetIfSizeChange()) << "ISSpan missing leaves ISCD alone";
    EXPECT_FALSE(other->GetIfSpanBPComp());
}

TEST(ManualInputComp, AMissingRequiredAttributeFailsTheReading)
{
    auto read = kvld::MakeObject<TCaManualInputComp>();
    kvld::test::TElementHolder holder(*read, "MIComp");
    EXPECT_FALSE(holder.Read(R"(<MIComp ID="7" NM="LT1" CA="F" CD="" CCD="LT" CC="楼梯" CSC="" SEL="F" TIT="" AAQ="T"/>)"));
}

TEST(ManualInputComp, RoundTripsItsAttributesSubComponentsAndAtlas)
{
    auto component = kvld::MakeObject<TCaManualInputComp>();
    component->SetName("LT1");
    component->SetCompCategory("楼梯");
    component->SetCompSubClass("直形楼梯");
    component->SetCompSpec("建筑工程");
    component->SetRelatedCompList({"0\\5", "0\\6"});
    component->SetIfSpanBPComp(true);
    component->SetVisible(false);
    component->SetGroupID(4);
    component->GetAtlas()->SetCG("直形楼梯");
    auto sub = kvld::MakeObject<TCaManualInputComp>();
    sub->SetName("梯段");
    component->AddChild(sub.get());
    (void)sub.release();

    const std::string xml = kvld::test::Written(*component);
    EXPECT_EQ(xml.substr(0, xml.find('>') + 1),
              R"(<MIComp ID="0" NM="LT1" CA="F" CCD="" SPC="" CS="建筑工程" SEL="F" CC="楼梯" CSC="直形楼梯" SL="" TIT="")"
              R"( NT="" CD="" AAQ="T" BPCID="" CSUMID="" TGUID="" TBWID="" FSC="F" PRST="F" HSC="" PID="0" MPS="F")"
              R"( MPM="F" ICD="F" IGZZCD="F" ILTCD="F" ISCD="F" ISSpan="T" RClist="0\5,0\6">)");
    EXPECT_NE(xml.find("<SUBCOMP ID="), std::string::npos) << xml;
    // The rule lists and the steel data stand between the sub-components and
    // the atlas.
    EXPECT_NE(xml.find("</SUBCOMP><CaCompQDRule></CaCompQDRule><CaCompDERule></CaCompDERule>"
                       "<QDRuleResult></QDRuleResult><DERuleResult></DERuleResult><Steel "),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("</Steel><Atlas"), std::string::npos) << xml;
    EXPECT_EQ(xml.substr(xml.size() - 9), "</MIComp>");

    auto read = Read(xml);
    EXPECT_EQ(read->GetRelatedCompList(), (std::vector<std::string>{"0\\5", "0\\6"}));
    EXPECT_TRUE(read->GetIfSpanBPComp());
    EXPECT_EQ(read->GetGroupID(), 0) << "not written";
    EXPECT_EQ(read->GetAtlas()->GetCG(), "直形楼梯");
    ASSERT_EQ(read->GetChildCount(), 1);
    EXPECT_NE(dynamic_cast<TCaManualInputComp*>(read->GetChild(0)), nullptr);
    EXPECT_EQ(kvld::test::Written(*read), xml);
}

TEST(ManualInputComp, TheListMakesItsEntriesByClassName)
{
    kvld::RegisterManualInputCompClasses();
    auto list = kvld::MakeObject<TCaManualInputCompList>();
    const std::string xml = "<INCOMPLIST ID=\"1\" CA=\"F\">" + Element(R"(CS="建筑工程")") + "</INCOMPLIST>";
    kvld::test::TElementHolder holder(*list, "INCOMPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(list->GetCount(), 1);
    auto* entry = dynamic_cast<TCaManualInputComp*>(list->GetItem(0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetName(), "LT1");
}

TEST(ManualInputComp, TheProjectsComponentListKeepsItUnderItsOwnElement)
{
    kvld::RegisterManualInputCompClasses();
    auto list = kvld::MakeObject<TCaComponentList>();
    kvld::test::AddToList(*list, "KZ1", "柱", "框架柱");
    auto* manual = kvld::NewObject<TCaManualInputComp>();
    manual->SetName("LT1");
    manual->SetCompCategory("楼梯");
    manual->SetOwner(list.get());
    list->Add(manual);
    const std::string xml = kvld::test::Written(*list);
    EXPECT_NE(xml.find("<MIComp "), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<COMP "), xml.rfind("<COMP ")) << "one plain component";

    auto read = kvld::MakeObject<TCaComponentList>();
    kvld::test::TElementHolder holder(*read, "COMPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(read->GetCount(), 2);
    std::vector<std::string> classes;
    for (int i = 0; i < read->GetCount(); ++i)
        classes.emplace_back(read->GetItem(i)->ClassName());
    std::ranges::sort(classes);
    EXPECT_EQ(classes, (std::vector<std::string>{"TCaComponent", "TCaManualInputComp"}));
    list->Clear();
    read->Clear();
}

TEST(ManualInputComp, UsesTheAtlasOnlyThroughItsScope)
{
    struct TCase {
        const char* Expr;
        bool Uses;
    };
    const TCase cases[] = {{"[图集!x]", true}, {"图集", false}, {"[图集]!x", false}, {"", false}};
    for (const TCase& c : cases) {
        auto component = kvld::MakeObject<TCaManualInputComp>();
        kvld::test::AddParam(*component, "a", "1");
        kvld::test::AddParam(*component, "b", c.Expr);
        EXPECT_EQ(component->UsesAtlas(), c.Uses) << c.Expr;
    }
}

TEST(ManualInputComp, TheAtlasPathAnswersItsInputParametersOnlyWhenThereAreAny)
{
    auto component = kvld::MakeObject<TCaManualInputComp>();
    EXPECT_EQ(component->ResolveObjectPath("图集"), nullptr);
    TCaInputCompParamList& inputs = component->GetAtlas()->GetInputParamList();
    auto* param = kvld::NewObject<TCaInputCompParam>();
    param->SetOwner(&inputs);
    inputs.Add(param);
    EXPECT_EQ(component->ResolveObjectPath("图集"), static_cast<ICaScript*>(&inputs));
}

TEST(ManualInputComp, FindsAtlasItemsByTheirDrawingEntity)
{
    auto component = kvld::MakeObject<TCaManualInputComp>();
    TCaBaseAtlas& atlas = *component->GetAtlas();
    auto* param = kvld::NewObject<TCaAtlasParam>();
    param->SetCadHandle(12);
    param->SetOwner(&atlas.GetAtlasParamList());
    atlas.GetAtlasParamList().Add(param);
    auto* steel = kvld::NewObject<TCaInputCompSteelInfo>();
    steel->SetCadHandle("13");
    steel->SetOwner(&atlas.GetSteelInfoList());
    atlas.GetSteelInfoList().Add(steel);
    EXPECT_EQ(component->FindAtlasItem(12), param);
    EXPECT_EQ(component->FindAtlasItem(13), steel);
    EXPECT_EQ(component->FindAtlasItem(14), nullptr);
}

TEST(ManualInputComp, SortsByTheManualInputOrderOfItsKind)
{
    struct TCase {
        const char* Category;
        const char* SubClass;
        int Priority;
    };
    const TCase cases[] = {{"土(石)方工程", "挖土方", 30}, {"土(石)方工程", "其它", 10000}, {"柱", "框架柱", 200},
                           {"板", "现浇板", 400},         {"梁", "暗梁", 302},               {"墙", "填充墙", 502},
                           {"楼梯", "直形楼梯", 10000}};
    for (const TCase& c : cases) {
        auto component = kvld::MakeObject<TCaManualInputComp>();
        component->SetCompCategory(c.Category);
        component->SetCompSubClass(c.SubClass);
        EXPECT_EQ(component->GetSortPriority(), c.Priority) << c.Category << c.SubClass;
    }
}

TEST(ManualInputComp, ItsRuleResultsAndSteelDataSurviveSavingAndReading)
{
    auto component = kvld::MakeObject<TCaManualInputComp>();
    component->SetName("LT1");
    component->SetCompCategory("楼梯");
    component->SetCompSubClass("直形楼梯");
    for (TCaBaseRuleResultList* list :
         std::initializer_list<TCaBaseRuleResultList*>{component->GetCaQDRuleResult(), component->GetCaDERuleResult()}) {
        auto item = list->CreateItem();
        item->SetCompName("梯段");
        list->AddItem(item.release());
    }
    const std::string xml = kvld::test::Written(*component);
    auto read = Read(xml);
    ASSERT_EQ(read->GetCaQDRuleResult()->Count(), 1);
    ASSERT_EQ(read->GetCaDERuleResult()->Count(), 1);
    EXPECT_EQ(read->GetCaQDRuleResult()->GetItem(0)->GetCompName(), "梯段");
    EXPECT_EQ(kvld::test::Written(*read), xml) << "the reserved-length rules and the steel data come back too";
}
