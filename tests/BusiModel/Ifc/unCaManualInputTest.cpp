// Products that are not placed become manual-input items, gathered by name.
#include "BusiModel/Ifc/unCaManualInput.h"

#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct TManualInputScene {
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    TCaManualInput FBuilding;

    void Build(std::string_view ProductJson)
    {
        const nlohmann::json product = kvld::ParseIfcJson(ProductJson);
        FBuilding.Build(&product, nullptr, FProject.get());
    }
    TCaManualInputComp* Item(std::string_view Name) const
    {
        return dynamic_cast<TCaManualInputComp*>(FProject->GetManualInputCompList()->FindComponentByName(Name));
    }
    static TCaCompParam* Param(TCaManualInputComp* Item, std::string_view Code)
    {
        return Item ? Item->GetParamList()->FindParamByCodeExact(Code) : nullptr;
    }
    static double Value(TCaManualInputComp* Item, std::string_view Code)
    {
        TCaCompParam* param = Param(Item, Code);
        return param ? kvld::StrToFloatDef(param->GetParamExpr(), -2) : -1;
    }
};

} // namespace

TEST(ManualInput, ProductsOfOneNameGatherInOneItem)
{
    TManualInputScene scene;
    scene.Build(R"({"ClassName":"IfcFurniture","Name":"A:B:1","PropertySet":[{"Name":"体积","Value":"1.5"},
                   {"Name":"混凝土强度等级","Value":"'C30'"}]})");
    scene.Build(R"({"ClassName":"IfcFurniture","Name":"A:B:2","PropertySet":[{"Name":"体积","Value":2.25},
                   {"Name":"面积","Value":"4"}]})");
    ASSERT_EQ(scene.FProject->GetManualInputCompList()->GetCount(), 1);
    TCaManualInputComp* item = scene.Item("A:B");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetName(), "A:B");
    EXPECT_DOUBLE_EQ(scene.Value(item, "个数"), 2);
    EXPECT_DOUBLE_EQ(scene.Value(item, "体积"), 3.75);
    EXPECT_EQ(scene.Param(item, "体积")->GetUnits(), "m3");
    EXPECT_EQ(scene.Param(item, "面积"), nullptr) << "only what the first product had";
    EXPECT_EQ(scene.Param(item, "混凝土强度等级")->GetParamExpr(), "C30");
}

TEST(ManualInput, SpecialityUnitsAndNumberTexts)
{
    TManualInputScene scene;
    scene.Build(R"({"Name":"Door:900","PropertySet":[{"Name":"体积","Value":"0.36","Unit":"m3"}]})");
    scene.Build(R"({"Name":"Door:901","PropertySet":[{"Name":"体积","Value":"0.36m3"}]})");
    scene.Build(R"({"Name":"木窗:1","PropertySet":[{"Name":"长度","Value":"1200","Unit":"cm"}]})");
    scene.Build(R"({"Name":"NoProps:1"})");
    TCaManualInputComp* door = scene.Item("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetCompSpec(), "建筑工程") << "only names holding 门 or 窗 are decoration";
    EXPECT_DOUBLE_EQ(scene.Value(door, "体积"), 0.72);
    EXPECT_EQ(scene.Param(door, "体积")->GetUnits(), "m3");
    TCaManualInputComp* window = scene.Item("木窗");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetCompSpec(), "装饰装修工程");
    EXPECT_EQ(scene.Param(window, "长度")->GetUnits(), "cm");
    EXPECT_EQ(scene.Item("NoProps"), nullptr) << "no property set leaves no trace";
}
