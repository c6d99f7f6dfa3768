#pragma once
// Stand-ins of the floor polygon tests: a drawing sheet with a floor map, a
// beam or wall component that is also its own floor instance, a straight
// line-area graphic, and a plan shape that owns its per-floor polygons.
#include "BusiModel/BluePrint/unCaBluePrintMapToFloorIntf.h"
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
    int GetMappedFloorCount() override { return static_cast<int>(Floors.size()); }
    TCaBaseFloor* GetMappedFloor(int Index) override { return Floors.at(static_cast<std::size_t>(Index)); }
    std::vector<TCaBaseFloor*> Floors;
};

// A sheet that may map floors and have a floor of its own.
class TFloorSheet : public TTestSheet {
    KVLD_CLASS(TFloorSheet, TTestSheet)

public:
    TObject* GetMapToFloor() override { return Map; }
    TCaBaseFloor* GetFloor() override { return Floor; }
    TObject* Map = nullptr;
    TCaBaseFloor* Floor = nullptr;
};

// A placed component that answers as its own instance on every floor.
class TTestComponent : public TObject, public ICaPrjComponent, public TBluePrintComponentStub, public ICaComponent {
public:
    bool GetICSP() override { return false; }
    bool GetIURE() override { return Spans; }
    bool IfChangeChildParamShape() override { return false; }
    using TBluePrintComponentStub::GetFloorComponent;
    TObject* GetFloorComponent(std::string_view) override { return this; }
    double GetLineWidth() override { return Width; }
    std::string GetCompCategory() override { return "梁"; }
    std::string GetCompSubClass() override { return "框架梁"; }
    double GetHalfWidth() override { return Width / 2; }
    std::int32_t GetPolygonID() override { return 0; }
    double GetSpanValue(std::string_view) override { return 0; }
    bool IsSectionChanged() override { return false; }

    bool Spans = false;
    double Width = 300;
};

// A straight line-area graphic of a given width along its centre line.
class TTestLineGraphic : public TObject, public ICaShapeLineArea {
public:
    void BuildOutline(int, TArrayGPointF& Corners, double X1, double Y1, double X2, double Y2, double W,
                      double) override
    {
        GetSegmentRectangle(X1, Y1, X2, Y2, W, Corners);
    }
    double GetLineWidth() override { return Width; }
    int GetBaseLineType() override { return 2; }
    void GetCrossSection(TArrayGPointF&, double, double, double, double, double, double, double) override {}
    void GetSpanOutline(TObject* Span, TArrayGPointF& Points) override
    {
        auto* span = dynamic_cast<TCaCompSpan*>(Span);
        GetSegmentRectangle(span->GetStartPoint()->GetX(), span->GetStartPoint()->GetY(), span->GetEndPoint()->GetX(),
                            span->GetEndPoint()->GetY(), Width, Points);
    }
    void GetCentreLine(TArrayGPointF& Points) override { Points = {Start, End}; }
    void GetSideLines(TArrayGPointF& Side1, TArrayGPointF& Side2) override
    {
        Side1 = {{Start.X, Start.Y + Width / 2}, {End.X, End.Y + Width / 2}};
        Side2 = {{Start.X, Start.Y - Width / 2}, {End.X, End.Y - Width / 2}};
    }

    double Width = 300;
    GPointF Start;
    GPointF End;
};

// A plan shape on a sheet, owning its per-floor polygons.
class TTestShape : public TCaBaseItem, public ICaDigitizerShape {
    KVLD_CLASS(TTestShape, TCaBaseItem)

public:
    TTestShape() : Floors(kvld::MakeObject<TCaFloorMultiPolygonList>()) { Floors->SetOwner(this); }
    TObject* GetComponent() override { return Component; }
    TObject* GetShapeGraphic() override { return Graphic; }
    bool HasArc() override { return false; }
    void GetExpandedPoints(TCaPointList* List) override
    {
        for (const GPointF& p : Line)
            List->AddXYDirect(nullptr, p.X, p.Y);
    }
    TCaFloorMultiPolygonList* GetFloorMultiPolygonList() override { return Floors.get(); }
    TCaPointList* GetPointList() override { return nullptr; }
    bool SharesEdgeWith(const GLineSeg&) override { return false; }

    TObject* Component = nullptr;
    TObject* Graphic = nullptr;
    std::vector<GPointF> Line;
    std::unique_ptr<TCaFloorMultiPolygonList> Floors;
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
        shape->Component = &component;
        shape->Graphic = &graphic;
    }
    TPlainList root;
    TFloorSheet* sheet = root.AddNew<TFloorSheet>();
    TTestShape* shape = sheet->AddNew<TTestShape>();
    TTestComponent component;
    TTestLineGraphic graphic;
    TTestFloorMap map;
    std::vector<std::unique_ptr<TCaBaseFloor>> floors;

    // Maps the sheet to floors with these numbers.
    void MapFloors(std::initializer_list<const char*> Numbers)
    {
        map.Floors.clear();
        for (const char* number : Numbers) {
            floors.push_back(kvld::MakeObject<TCaBaseFloor>());
            floors.back()->SetFloorNo(number);
            map.Floors.push_back(floors.back().get());
        }
        sheet->Map = &map;
    }
    TCaFloorMultiPolygonList& List() { return *shape->Floors; }
};

} // namespace kvld::test
