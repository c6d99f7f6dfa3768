#pragma once
// A project with a sheet of storey 1 on which components are drawn by hand:
// line areas on their centre lines and plain areas, each of a kind of its own
// with its number parameters, for the renders of walls and beams.
#include "BusiModel/View3D/kvldRenderClasses.h"
#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"
#include "BusiModel/View3D/unCaBase3DObjectRender.h"

#include "BusiModel/ComponentSets/BluePrintComponentScene.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Statistics/DrawnKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace kvld::test {

struct TSceneBox {
    TPoint3D Low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                 std::numeric_limits<double>::max()};
    TPoint3D High{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                  std::numeric_limits<double>::lowest()};
};

// The box of a mesh's vertices (relative to its node).
inline TSceneBox BoxOf(const TSceneMesh& Mesh)
{
    TSceneBox box;
    for (const TPoint3D& v : Mesh.Vertices) {
        box.Low = {std::min(box.Low.X, v.X), std::min(box.Low.Y, v.Y), std::min(box.Low.Z, v.Z)};
        box.High = {std::max(box.High.X, v.X), std::max(box.High.Y, v.Y), std::max(box.High.Z, v.Z)};
    }
    return box;
}

using TProps = std::vector<std::array<const char*, 3>>;

struct TLineAreaRenderScene : ::testing::Test {
    TProjectScene FScene;
    TCaBluePrint* FSheet = FScene.AddSheet({1});

    TLineAreaRenderScene()
    {
        kvld::RegisterRenderClasses();
        TCaBaseFloor* storey = FScene.FProject.GetFloorList()->FloorAt(1);
        storey->SetFloorNo("1");
        storey->SetHeight(3000);
    }
    ~TLineAreaRenderScene() override { kvld::UnregisterRenderClasses(); }

    // A component of the kind with those number parameters on the sheet's
    // storey, its section of the shape class when one is given.
    TCaBluePrintComponent* PlaceKind(const char* Name, const char* Category, const char* SubClass,
                                     const char* ShapeClass, const TProps& Props, const char* Digitizer = "线式面")
    {
        const TDrawnKind kind{Name, Category, SubClass, nullptr, Digitizer, "长度", "Length", {}, Props};
        TCaBluePrintComponent* placed = AddDrawnKind(FScene.FProject, kind);
        TCaBaseFloor* storey = FScene.FProject.GetFloorList()->FloorAt(1);
        FSheet->SetFloorIDPath(storey->GetIDPath());
        placed->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        if (ShapeClass)
            placed->SetParameterizeShape(NewShape(ShapeClass));
        return placed;
    }

    // A line area of the component HalfWidth each side of its centre line.
    TCaDigitizerShape* DrawLine(TCaBluePrintComponent& Placed, const std::vector<GPointF>& Points, double HalfWidth)
    {
        TCaDigitizerShape* shape = DrawOnSheet(*FSheet, Placed, GraphicClassOf<TCaShapeLineArea>(), Points);
        auto& band = dynamic_cast<TCaShapeLineArea&>(*shape->GetShapeGraphic());
        band.SetExtendDataPX(HalfWidth);
        band.BuildFloorPolygons();
        shape->RebuildPolygons();
        return shape;
    }

    TCaDigitizerShape* DrawArea(TCaBluePrintComponent& Placed, const std::vector<GPointF>& Corners)
    {
        return DrawOnSheet(*FSheet, Placed, GraphicClassOf<TCaShapeArea>(), Corners);
    }

    // Renders the floor instance with the render found by its keys.
    void RenderInto(TSceneNode& Root, TCaBluePrintComponent& Placed, const char* Category, const char* SubClass,
                    const char* ShapeKey, TCa3DObjectBoolOper* BoolOper = nullptr)
    {
        TCaComponent* component = Placed.GetFloorComponent(0);
        ASSERT_EQ(component->Calculate(), 0);
        TCaBase3DObjectRender* render = Get3DObjectRenderList().Find(Category, SubClass, ShapeKey);
        ASSERT_NE(render, nullptr) << SubClass;
        render->CentreX = 0;
        render->CentreY = 0;
        render->Render(component, Root, "1", BoolOper, FSheet);
    }
};

} // namespace kvld::test
