#include "BusiModel/FurtherShapes/unCaHelixStairwayParameterizeShape.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/ParamShapes/unCaParamDrawingArc.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

KVLD_DEFINE_CLASS(TCaHelixStairwayParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaHelixStairwayParameterizeShape>, {})

using kvld::Refs;

namespace {

struct TSectorPoint {
    kvld::TShapePointDef Point;
    bool Arc;
};

// Outer arc start, middle, end; inner arc end, middle; the base point.
std::vector<TSectorPoint> SectorPoints()
{
    const std::string angle = "[pm!Deg]*[PI]/180";
    const std::string half = "(" + angle + ")/2";
    const std::string outer = "([pm!R]+[pm!D])";
    return {
        {{Refs("[JD!X]+[pm!D]"), Refs("[JD!Y]")}, false},
        {{Refs("[JD!X]+" + outer + "*_Cos(" + half + ")-[pm!R]"), Refs("[JD!Y]-" + outer + "*_Sin(" + half + ")")},
         true},
        {{Refs("[JD!X]+" + outer + "*_Cos(" + angle + ")-[pm!R]"), Refs("[JD!Y]-" + outer + "*_Sin(" + angle + ")")},
         false},
        {{Refs("[JD!X]+[pm!R]*_Cos(" + angle + ")-[pm!R]"), Refs("[JD!Y]-[pm!R]*_Sin(" + angle + ")")}, false},
        {{Refs("[JD!X]+[pm!R]*_Cos(" + half + ")-[pm!R]"), Refs("[JD!Y]-[pm!R]*_Sin(" + half + ")")}, true},
        {{Refs("[JD!X]"), Refs("[JD!Y]")}, false},
    };
}

void AppendSectorPoints(TCaParameterizePointList& List, const std::vector<TSectorPoint>& Points, std::string_view XTail,
                        std::string_view YTail)
{
    for (const TSectorPoint& point : Points) {
        const int before = List.Count();
        kvld::AppendOutline(List, {&point.Point, 1}, XTail, YTail);
        if (List.Count() > before)
            List.Items(before)->SetIsArcPoint(point.Arc);
    }
}

void AddArc(TCaParamDrawingList& List, double Radius)
{
    auto arc = kvld::MakeObject<TCaParamDrawingArc>();
    arc->GetPointList()->AddXY(nullptr, 66, 201);
    arc->SetLongRadius(Radius);
    arc->SetShortRadius(Radius);
    arc->SetStartAngle(0);
    arc->SetEndAngle(60);
    List.Add(arc.release());
}

} // namespace

TCaHelixStairwayParameterizeShape::TCaHelixStairwayParameterizeShape() { FName = "螺旋楼梯"; }

bool TCaHelixStairwayParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaHelixStairwayParameterizeShape::InitParams()
{
    AddInput("R", "mm", "2000");
    AddInput("D", "mm", "1200");
    AddInput("Deg", "", "60");
    AddResult("投影面积", "mm2", Refs("[pm!Deg]/360*[PI]*(_Sqr([pm!R]+[pm!D])-_Sqr([pm!R]))"));
    AppendSectorPoints(*GetOutlinePointList(), SectorPoints(), {}, {});
    return true;
}

bool TCaHelixStairwayParameterizeShape::InitDrawing()
{
    using kvld::AddSketchElement;
    TCaParamDrawingList& list = *GetDrawingList();
    // The arcs' centre C at (66, 201), the outer radius 150, the inner 75.
    constexpr double cx = 66;
    constexpr double cy = 201;
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 201}});
    for (double radius : {150.0, 75.0, 10.0})
        AddArc(list, radius);
    for (double degrees : {30.0, 15.0, 45.0, 7.5, 22.5, 37.5, 52.5}) {
        const double a = degrees * std::numbers::pi / 180;
        AddSketchElement(list, "TCaParamDrawingLine",
                         {{cx + 75 * std::cos(a), cy - 75 * std::sin(a)}, {cx + 150 * std::cos(a), cy - 150 * std::sin(a)}});
    }
    AddSketchElement(list, "TCaParamDrawingDashLine", {{cx, cy}, {141, 201}});
    AddSketchElement(list, "TCaParamDrawingLine", {{141, 201}, {216, 201}});
    const double sin60 = std::sin(std::numbers::pi / 3);
    AddSketchElement(list, "TCaParamDrawingDashLine", {{cx, cy}, {103.5, cy - 75 * sin60}});
    AddSketchElement(list, "TCaParamDrawingLine", {{103.5, cy - 75 * sin60}, {141, cy - 150 * sin60}});
    for (double x : {66.0, 141.0, 216.0})
        AddSketchElement(list, "TCaParamDrawingLine", {{x, 203}, {x, 219}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{105.5, 211}, {68, 211}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{101.5, 211}, {139, 211}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{180.5, 211}, {143, 211}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{176.5, 211}, {214, 211}});
    AddSketchElement(list, "TCaParamDrawingNote", {{95.5, 211}, {111.5, 227}}, "R");
    AddSketchElement(list, "TCaParamDrawingNote", {{170.5, 211}, {186.5, 227}}, "D");
    AddSketchElement(list, "TCaParamDrawingNote", {{84, 185}, {103.2, 201}}, "Deg");
    AddSketchElement(list, "TCaParamDrawingNote", {{101, 245}, {181, 257}}, GetName());
    return true;
}

void TCaHelixStairwayParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("楼梯")->FindOrAddSubClass("螺旋楼梯");
}

std::string TCaHelixStairwayParameterizeShape::GetStorageFileName() const
{
    return "螺旋楼梯" + std::string(kvld::kShapeFileExt);
}

void TCaHelixStairwayParameterizeShape::ApplyOffset(double DX, double DY)
{
    if (AccumulateOffset(DX, DY)) {
        // Rebuilt from the base point on, the way the sector is stored after a move.
        std::vector<TSectorPoint> points = SectorPoints();
        std::rotate(points.begin(), points.end() - 1, points.end());
        GetOutlinePointList()->Clear();
        AppendSectorPoints(*GetOutlinePointList(), points, kvld::OffsetTail(FOffsetX), kvld::OffsetTail(FOffsetY));
    }
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}

std::vector<kvld::TGPointF> TCaHelixStairwayParameterizeShape::SampleOutline(ICaBluePrint* ScaleSource,
                                                                            const kvld::TViewTransform& View,
                                                                            double X, double Y)
{
    constexpr double kStep = 0.04363323129985824; // 2.5 degrees
    const double degrees = InputNumber("Deg");
    const double width = InputNumber("D");
    const double radius = InputNumber("R");
    const double h = kvld::HorzScaleOf(ScaleSource);
    const double v = kvld::VertScaleOf(ScaleSource);
    const double centreX = X - GetOffsetX() / h - radius / h;
    const double centreY = Y - GetOffsetY() / v;
    // Halves to the even neighbour, as the program rounds.
    const int steps = static_cast<int>(std::nearbyint(degrees * std::numbers::pi / 180 / kStep));
    kvld::TViewTransform view = View;
    view.DirectionX = 1;
    view.DirectionY = 1;
    std::vector<kvld::TGPointF> screen;
    const auto add = [&](int I, double R) {
        screen.push_back({kvld::WorldToScreenX(centreX + std::cos(I * kStep) * R / h, view),
                          kvld::WorldToScreenY(centreY - std::sin(I * kStep) * R / v, view)});
    };
    for (int i = 0; i <= steps; ++i)
        add(i, radius + width);
    for (int i = steps; i >= 0; --i)
        add(i, radius);
    return screen;
}

bool TCaHelixStairwayParameterizeShape::DrawOutline(kvld::TBitmap32& Bitmap, ICaBluePrint* ScaleSource,
                                                    const kvld::TViewTransform& View, double X, double Y,
                                                    kvld::TColor Color)
{
    const std::vector<kvld::TGPointF> screen = SampleOutline(ScaleSource, View, X, Y);
    TCaBufferDraw buffer;
    buffer.SetCheckVisible(true);
    buffer.SetCheckOverflow(true);
    buffer.DrawPolygonOutline(Bitmap, screen.data(), static_cast<int>(screen.size()), kvld::Color32(Color));
    return true;
}

void TCaHelixStairwayParameterizeShape::ValidateParamValue(std::string_view Code, std::string_view Text,
                                                           std::string& Message)
{
    Message.clear();
    if (!kvld::SameText(Code, "Deg"))
        return;
    double value = 0;
    if (!kvld::TryStrToFloat(Text, value))
        Message = "旋转角度不合法！";
    else if (value < 1 || value > 360)
        Message = "旋转角度只能取1到360之间的值";
}
