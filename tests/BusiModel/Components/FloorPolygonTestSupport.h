#pragma once
// Stand-ins of the floor polygon tests: a drawing sheet with a floor map, a
// beam or wall component that is also its own floor instance, a straight
// line-area graphic, and a plan shape that owns its per-floor polygons.
#include "BusiModel/Floors/unCaBluePrintMapToFloorIntf.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "support/BluePrintComponentStub.h"
#include "BusiModel/Components/unCaCompSpan.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Geometry/PointTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace kvld::test {

class TTestFloorMap : public TObject, public ICaBluePrintMapToFloor {
public:
    int GetMappedFloorCount() override { return static_cast<int>(FFloors.size()); }
    TCaBaseFloor* GetMappedFloor(int Index) override { return FFloors.at(static_cast<std::size_t>(Index)); }
    std::vector<TCaBaseFloor*> FFloors;
};

// A sheet that may map floors and have a floor of its own.
class TFloorSheet : public TTestSheet {
    KVLD_CLASS(TFloorSheet, TTestSheet)

public:
    TObject* GetMapToFloor() override { return FMap; }
    TCaBaseFloor* GetFloor() override { return FFloor; }
    TObject* FMap = nullptr;
    TCaBaseFloor* FFloor = nullptr;
};

// A placed component that answers as its own instance on every floor.
class TTestComponent : public TObject, public ICaPrjComponent, public TBluePrintComponentStub, public ICaComponent {
public:
    bool GetICSP() override { return false; }
    bool GetIURE() override { return FSpans; }
    bool IfChangeChildParamShape() override { return false; }
    using TBluePrintComponentStub::GetFloorComponent;
    TObject* GetFloorComponent(std::string_view) override { return this; }
    double GetLineWidth() override { return FWidth; }
    std::string GetCompCategory() override { return "梁"; }
    std::string GetCompSubClass() override { return "框架梁"; }
    double GetHalfWidth() override { return FWidth / 2; }
    std::int32_t GetPolygonID() override { return 0; }
    double GetSpanValue(std::string_view) override { return 0; }
    bool IsSectionChanged() override { return false; }

    bool FSpans = false;
    double FWidth = 300;
};

// A straight line-area graphic of a given width along its centre line.
class TTestLineGraphic : public TObject, public ICaShapeLineArea {
public:
    void BuildOutline(int, TArrayGPointF& Corners, double X1, double Y1, double X2, double Y2, double W,
                      double) override
    {
        GetSegmentRectangle(X1, Y1, X2, Y2, W, Corners);
    }
    double GetLineWidth() override { return FWidth; }
    int GetBaseLineType() override { return 2; }
    void GetCrossSection(TArrayGPointF&, double, double, double, double, double, double, double) override {}
    void GetSpanOutline(TObject* Span, TArrayGPointF& Points) override
    {
        auto* span = dynamic_cast<TCaCompSpan*>(Span);
        GetSegmentRectangle(span->GetStartPoint()->GetX(), span->GetStartPoint()->GetY(), span->GetEndPoint()->GetX(),
                            span->GetEndPoint()->GetY(), FWidth, Points);
    }
    void GetCentreLine(TArrayGPointF& Points) override { Points = {FStart, FEnd}; }
    void GetSideLines(TArrayGPointF& Side1, TArrayGPointF& Side2) override
    {
        Side1 = {{FStart.X, FStart.Y + FWidth / 2}, {FEnd.X, FEnd.Y + FWidth / 2}};
        Side2 = {{FStart.X, FStart.Y - FWidth / 2}, {FEnd.X, FEnd.Y - FWidth / 2}};
    }

    double FWidth = 300;
    GPointF FStart;
    GPointF FEnd;
};

// A plan shape on a sheet, owning its per-floor polygons.
class TTestShape : public TCaBaseItem, public ICaDigitizerShape {
    KVLD_CLASS(TTestShape, TCaBaseItem)

public:
    TTestShape() : FFloors(kvld::MakeObject<TCaFloorMultiPolygonList>()) { FFloors->SetOwner(this); }
    TObject* GetComponent() override { return FComponent; }
    TObject* GetShapeGraphic() override { return FGraphic; }
    bool HasArc() override { return false; }
    void GetExpandedPoints(TCaPointList* List) override
    {
        for (const GPointF& p : FLine)
            List->AddXYDirect(nullptr, p.X, p.Y);
    }
    TCaFloorMultiPolygonList* GetFloorMultiPolygonList() override { return FFloors.get(); }
    TCaPointList* GetPointList() override { return nullptr; }
    bool SharesEdgeWith(const GLineSeg&) override { return false; }

    TObject* FComponent = nullptr;
    TObject* FGraphic = nullptr;
    std::vector<GPointF> FLine;
    std::unique_ptr<TCaFloorMultiPolygonList> FFloors;
};

KVLD_DEFINE_CLASS_INLINE(TFloorSheet, TTestSheet, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TTestShape, TCaBaseItem, nullptr, {})

// A straight linear component from (X0, 0) to (X1, 0): its own outline with the
// centre and side lines.
inline void AddStraightOutline(TCaMultiPolygonList& List, double X0, double X1, double Width)
{
    TCaMultiPolygon& polygon = List.AddNew();
    auto& outer = polygon.GetOuterLoop();
    outer.AddPoint(X0, -Width / 2);
    outer.AddPoint(X1, -Width / 2);
    outer.AddPoint(X1, Width / 2);
    outer.AddPoint(X0, Width / 2);
    polygon.GetMidLoop().AddPoint(X0, 0);
    polygon.GetMidLoop().AddPoint(X1, 0);
}

// A sheet on a root with one shape on it, the shape's component and graphic.
struct ShapeOnSheet {
    ShapeOnSheet()
    {
        FShape->FComponent = &FComponent;
        FShape->FGraphic = &FGraphic;
    }
    TPlainList FRoot;
    TFloorSheet* FSheet = FRoot.AddNew<TFloorSheet>();
    TTestShape* FShape = FSheet->AddNew<TTestShape>();
    TTestComponent FComponent;
    TTestLineGraphic FGraphic;
    TTestFloorMap FMap;
    std::vector<std::unique_ptr<TCaBaseFloor>> FFloors;

    // Maps the sheet to floors with these numbers.
    void MapFloors(std::initializer_list<const char*> Numbers)
    {
        FMap.FFloors.clear();
        for (const char* number : Numbers) {
            FFloors.push_back(kvld::MakeObject<TCaBaseFloor>());
            FFloors.back()->SetFloorNo(number);
            FMap.FFloors.push_back(FFloors.back().get());
        }
        FSheet->FMap = &FMap;
    }
    TCaFloorMultiPolygonList& List() { return *FShape->FFloors; }
};

} // namespace kvld::test
