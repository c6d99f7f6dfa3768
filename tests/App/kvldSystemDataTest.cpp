#include "App/kvldSystemData.h"

#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaOptionList.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Params/unCaAtlasStore.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"
#include "Library/Rules/unOption.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

using namespace kvld;

TEST(SystemData, StartReadsTheStoresAndRegistersTheClassesStopFreesThem)
{
    test::TWithoutSuiteContext alone;
    std::unique_ptr<TAppContext> context = StartSystemData(KVLD_RESOURCES);
    ASSERT_EQ(AppContext(), context.get());
    // The central model classes are made by name in the item factory.
    for (const char* name : {"TCaProject", "TCaPrjSurvey", "TCaComponentList", "TCaComponent", "TCaCompParamList",
                             "TCaCompParam", "TCaDigitizerParam", "TCaSectionShapeParamList", "TCaSectionShapeParam",
                             "TCaSectionShapeDigitizerParam", "TCaCompQtyStatList", "TCaCompQtyStat", "TCaQDDEItemList",
                             "TCaListing", "TCaQuota", "TCaComponentStore", "TCaSysComponentSet", "TCaSysComponent",
                             "TCaOrthoAxisNet", "TCaHeteroAxisNet", "TCaArcAxisNet", "TCaBeeLineAxis",
                             "TCaRadialLineAxis", "TCaArcLineAxis", "TCaAtlasParam"})
        EXPECT_NE(TCaBaseItemFactory::GetInstance().FindClass(name), nullptr) << name;
    EXPECT_GE(GetCommandFactory().IndexOf("TCaDeleteHangSteelShapeCommand"), 0);
    // The 3D view's render classes, before anything asks for the render list.
    EXPECT_GE(Get3DObjectRenderFactory().IndexOf("TCaConcretPillar_Rectangle"), 0);
    // The option lists of the shipped tables.
    const TOption* floors = GetGlobalOptionList()->FindOption("楼层性质列表");
    ASSERT_NE(floors, nullptr);
    EXPECT_NE(GetGlobalOptionList()->FindOption("中文输入法"), nullptr);
    // The unit conversions of the shipped table.
    EXPECT_GT(GetUnitExchanger().GetCount(), 0);
    // The shipped atlas file: the AT flight of the stairs.
    ASSERT_EQ(GetAtlasStore().GetCount(), 1);
    EXPECT_NE(GetAtlasStore().FindAtlas("AT型楼梯"), nullptr);

    StopSystemData(context);
    EXPECT_EQ(context, nullptr);
    EXPECT_EQ(AppContext(), nullptr);
}
