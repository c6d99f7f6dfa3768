#pragma once
// A drawing sheet with its own scales and origin, a unit caption and region
// position texts by point, for the graphic kinds' tests; shapes lie in it.
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "Platform/Graphics/kvldShapeCanvas.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace kvld::test {

class TGraphicSheet : public TPlainList, public ICaBluePrint {
    KVLD_CLASS(TGraphicSheet, TPlainList)

public:
    double Horz = 1;
    double Vert = 1;
    double OriginX = 0;
    double OriginY = 0;
    std::string UnitCaption = "mm";
    // Region texts keyed by the point.
    std::map<std::pair<double, double>, std::string> Regions;
    int PlanShapes = 0;

    double GetHorzScale() override { return Horz; }
    double GetVertScale() override { return Vert; }
    void SetHorzScale(double Value) override { Horz = Value; }
    void SetVertScale(double Value) override { Vert = Value; }
    double ImageToModelX(double X) override { return Horz * (X - OriginX); }
    double ImageToModelY(double Y) override { return Vert * (Y - OriginY); }
    GPointF ModelToImage(const GPointF& P) override { return {P.X / Horz + OriginX, P.Y / Vert + OriginY}; }
    GPointF AddAxisNetOrigin(const GPointF& P) override { return P; }
    std::int8_t GetRoundDigit() override { return -2; }
    std::string GetUnitCaption() override { return UnitCaption; }
    std::string GetRegionPositionText(double X, double Y, double) override
    {
        const auto it = Regions.find({X, Y});
        return it == Regions.end() ? "其它位置" : it->second;
    }
    int GetDigitizerShapeCount() override { return PlanShapes; }
};

// A fresh context's settings and graphic classes; a sheet in a root list.
struct GraphicTest : ::testing::Test {
    GraphicTest() { kvld::RegisterShapeGraphicClasses(); }

    // A project as the root, so that every item takes an ID of its own.
    std::unique_ptr<TRecordingProject> Project = kvld::MakeObject<TRecordingProject>();
    TPlainList* Root = static_cast<TPlainList*>(Project->AdoptList(kvld::NewObject<TPlainList>()));
    TGraphicSheet* Sheet = Root->AddNew<TGraphicSheet>();

    // A plan shape of the graphic class T on the sheet with the given vertices.
    template <class T> TCaDigitizerShape* AddShape(std::initializer_list<std::pair<double, double>> Points)
    {
        auto* shape = Sheet->AddNew<TCaDigitizerShape>();
        shape->SetGraphicClass(kvld::GraphicClassOf<T>());
        for (const auto& [x, y] : Points)
            shape->GetPointList()->AddXY(&TCaDigitizerPoint::StaticClassInfo(), x, y);
        return shape;
    }
    template <class T> static T& GraphicOf(TCaDrawingShape* Shape) { return dynamic_cast<T&>(*Shape->GetShapeGraphic()); }
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TGraphicSheet, kvld::test::TPlainList, nullptr, {})
