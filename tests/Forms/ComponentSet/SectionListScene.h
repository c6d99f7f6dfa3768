#pragma once
// A fresh program whose shape store holds, for the kind 柱/砼柱, the system
// shapes "矩形" and "圆形" and the user-drawn shapes the test adds (saved into
// the custom shape folder), and a system set of that kind whose components
// refer to user shapes by name.
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/ProgramDataScope.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace kvld::test {

class SectionListScene : public ::testing::Test {
protected:
    SectionListScene()
    {
        std::filesystem::create_directories(Store().GetCustomFolder());
        for (const char* className : {"TCaRectangleParameterizeShape", "TCaRoundParameterizeShape"}) {
            auto shape = NewShape(className);
            shape->SetCategoryValue("柱", "砼柱");
            Store().GetSystemList().Add(shape.release());
        }
        FSet->SetName("砼柱");
        FSet->SetCompCategory("柱");
        FSet->SetCompSubClass("砼柱");
    }
    ~SectionListScene() override { SetNotifier(FPrevious); }

    static TCaParameterizeShapeStore& Store() { return GetParameterizeShapeStore(); }

    // A user-drawn triangle of the kind, saved with the custom list.
    TCaCustomParameterizeShape* AddCustom(const std::string& Name)
    {
        auto outline = MakeObject<TCaPointList>();
        outline->AddXY(nullptr, 0, 0);
        outline->AddXY(nullptr, 300, 0);
        outline->AddXY(nullptr, 300, 300);
        TCaCustomParameterizeShape* shape = Store().AddCustomShape(outline.get());
        shape->SetShapeName(Name);
        shape->SetCategoryValue("柱", "砼柱");
        Store().GetCustomList().SaveToFolder(Store().GetCustomFolder());
        return shape;
    }
    // A component of the set that uses the user shape Name.
    TCaSysComponent* AddComponent(const std::string& ShapeName)
    {
        auto* component = NewObject<TCaSysComponent>();
        FSet->Add(component);
        component->SetCustomShapeName(ShapeName);
        return component;
    }

    TFreshAppContext FContext;
    TTempFolder FData;
    TProgramDataScope FDataScope{FData.Path()};
    std::unique_ptr<TCaSysComponentSet> FSet = MakeObject<TCaSysComponentSet>();
    TRecordingNotifier FNotifier;
    INotifier* FPrevious = SetNotifier(&FNotifier);
};

} // namespace kvld::test
