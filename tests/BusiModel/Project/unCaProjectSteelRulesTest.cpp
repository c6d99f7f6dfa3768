// The project answers the steel-rule questions of the girder labels of its
// beams from the open project's steel calculation settings.
#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/unCaGirderCompSteelData.h"
#include "support/SettingsXml.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProjectSteelRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        FProject = FContext.NewDocument().GetProject();
        ASSERT_NE(FProject, nullptr);
        TCaSteelCalcSettingParamList* settings = GetCurSteelCalcSettingParamList();
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(kvld::test::ReadElement(
            "<SteelCalSettingList>"
            "<SteelCalSetting Code=\"吊筋锚固长度\" Value=\"20*d\" Group=\"全部\" Type=\"KJL\"/>"
            "<SteelCalSetting Code=\"拉筋配置\" Value=\"按规范计算\" Group=\"全部\" Type=\"KJL\">"
            "<CalExpr Code=\"0\" Value=\"A8@400\" DefValue=\"\" Type=\"\" IMF=\"F\"/>"
            "<CalExpr Code=\"1\" Value=\"A6@400\" DefValue=\"\" Type=\"\" IMF=\"F\"/></SteelCalSetting>"
            "</SteelCalSettingList>",
            *settings));
        FGirder = kvld::MakeObject<TCaComponent>();
        FGirder->SetCompCategory("梁");
        FGirder->SetCompSubClass("框架梁");
        FGirder->SetOwner(FProject);
        TCaGirderLableList* list = FGirder->GetGirderLableList();
        ASSERT_NE(list, nullptr) << "a beam's steel data keeps its labels";
        auto lable = kvld::MakeObject<TCaGirderLable>();
        lable->SetOwner(list);
        list->Add(lable.release());
        FLable = list->GetLable(0);
    }
    void TearDown() override
    {
        FGirder.reset();
        FContext.CloseDocument();
    }

    kvld::test::TFreshAppContext FContext;
    TCaProject* FProject = nullptr;
    std::unique_ptr<TCaComponent> FGirder;
    TCaGirderLable* FLable = nullptr;
};

TEST_F(ProjectSteelRules, TheCollectiveLabelTakesItsDefaultsFromTheSettings)
{
    EXPECT_EQ(FLable->GetOwnerComponent(), FGirder.get());
    EXPECT_EQ(FLable->GetHangingSteelAnchor(), "") << "no hanging bars, no anchorage";
    FLable->SetHangingSteel("2C18");
    EXPECT_EQ(FLable->GetHangingSteelAnchor(), "20*d");
    // The tie bars follow the width of the beam's section.
    kvld::test::GiveRectangle(*FGirder, "250", "300");
    FLable->SetSideSteel("G4C12");
    EXPECT_EQ(FLable->GetStretchSteel(), "A6@400");
}

TEST_F(ProjectSteelRules, AWidthThatIsNoNumberGivesNoAnswer)
{
    // Without a section the width text is empty: the tie bars stay empty
    // instead of the read failing.
    FLable->SetSideSteel("G4C12");
    EXPECT_EQ(FLable->GetStretchSteel(), "");
    kvld::TVariant answer = "kept";
    EXPECT_FALSE(FProject->QuerySteelRule(3 + (2 << 8), {"框架梁", ""}, answer));
    EXPECT_EQ(answer.AsString(), "kept");
    EXPECT_TRUE(FProject->QuerySteelRule(3 + (2 << 8), {"框架梁", "300"}, answer));
    EXPECT_EQ(answer.AsString(), "A6@400");
    EXPECT_FALSE(FProject->QuerySteelRule(99, {}, answer)) << "a family nobody answers";
}

} // namespace
