#pragma once
// The drawn-render fixture: a project of one sheet whose storey is drawn,
// components of a kind placed on it from their bottom to their top, the render
// classes registered; and the extents of a rendered mesh.
#include "BusiModel/View3D/kvldRenderClasses.h"
#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"
#include "BusiModel/View3D/unCaBase3DObjectRender.h"

#include "BusiModel/ComponentSets/BluePrintComponentScene.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Statistics/DrawnKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

// The box of a mesh's vertices: low and high X, Y and Z.
struct TMeshBox {
    TPoint3D Low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                 std::numeric_limits<double>::max()};
    TPoint3D High{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                  std::numeric_limits<double>::lowest()};
};

inline TMeshBox MeshBox(const TSceneMesh& Mesh)
{
    TMeshBox box;
    for (const TPoint3D& v : Mesh.Vertices) {
        box.Low = {std::min(box.Low.X, v.X), std::min(box.Low.Y, v.Y), std::min(box.Low.Z, v.Z)};
        box.High = {std::max(box.High.X, v.X), std::max(box.High.Y, v.Y), std::max(box.High.Z, v.Z)};
    }
    return box;
}

} // namespace kvld::test

struct TDrawnRenderScene : ::testing::Test {
    kvld::test::TProjectScene FScene;
    TCaBluePrint* FSheet = FScene.AddSheet({1});
    TCaComponent* FPillar = nullptr;

    TDrawnRenderScene() { kvld::RegisterRenderClasses(); }
    ~TDrawnRenderScene() override { kvld::UnregisterRenderClasses(); }

    // A component of the kind from Bottom to Top (mm) on the sheet's storey.
    // More number parameters (code, expression, units) when given.
    TCaBluePrintComponent* PlaceKind(const char* Name, const char* Category, const char* SubClass, const char* Top,
                                     const char* Bottom, std::vector<std::array<const char*, 3>> More = {})
    {
        More.insert(More.begin(), {{"顶标高", Top, "mm"}, {"底标高", Bottom, "mm"}});
        const kvld::test::TDrawnKind kind{Name, Category, SubClass, nullptr, "面", "面积", "Area", {}, More};
        TCaBluePrintComponent* placed = kvld::test::AddDrawnKind(FScene.FProject, kind);
        TCaBaseFloor* storey = FScene.FProject.GetFloorList()->FloorAt(1);
        FSheet->SetFloorIDPath(storey->GetIDPath());
        placed->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        return placed;
    }

    // A component of the kind with a section of ShapeClass drawn at
    // (1000, 2000) and calculated; Adjust sets the section's parameters
    // (code, expression) first.
    TCaComponent* PlaceSection(const char* Name, const char* Category, const char* SubClass, const char* ShapeClass,
                               const char* Top, const char* Bottom,
                               const std::vector<std::array<const char*, 2>>& Adjust = {},
                               std::vector<std::array<const char*, 3>> More = {})
    {
        TCaBluePrintComponent* placed = PlaceKind(Name, Category, SubClass, Top, Bottom, std::move(More));
        auto shape = kvld::test::NewShape(ShapeClass);
        for (const auto& [code, expr] : Adjust) {
            TCaParameterizeShapeParam* param = shape->GetShapeParamList()->FindParamByCode(code);
            EXPECT_NE(param, nullptr) << code;
            if (param)
                param->SetParamExpr(expr);
        }
        placed->SetParameterizeShape(std::move(shape));
        kvld::test::DrawOnSheet(*FSheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(), {{1000, 2000}});
        TCaComponent* component = placed->GetFloorComponent(0);
        EXPECT_EQ(component->Calculate(), 0);
        return component;
    }

    // The component rendered as storey 2 by the render of the keys, centred
    // on (1000, 1000).
    void RenderAs(TCaComponent* Component, kvld::TSceneNode& Root, const char* Category, const char* SubClass,
                  const std::string& Key)
    {
        TCaBase3DObjectRender* render = kvld::Get3DObjectRenderList().Find(Category, SubClass, Key);
        ASSERT_NE(render, nullptr) << SubClass;
        render->CentreX = 1000;
        render->CentreY = 1000;
        render->Render(Component, Root, "2", nullptr, FSheet);
    }

    // A concrete pillar of the default 400 x 400 section from 0 to 3 m, placed
    // at (1000, 2000), its storey numbered FloorNo and 3000 mm high.
    void Place(const char* FloorNo)
    {
        TCaBaseFloor* storey = FScene.FProject.GetFloorList()->FloorAt(1);
        storey->SetFloorNo(FloorNo);
        storey->SetHeight(3000);
        TCaBluePrintComponent* placed = PlaceKind("KZ1", "柱", "砼柱", "3000", "0");
        placed->SetParameterizeShape(kvld::test::NewShape("TCaRectangleParameterizeShape"));
        FPillar = placed->GetFloorComponent(0);
        kvld::test::DrawOnSheet(*FSheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                {{1000, 2000}});
        ASSERT_EQ(FPillar->Calculate(), 0);
    }
};

