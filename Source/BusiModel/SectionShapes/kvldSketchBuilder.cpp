#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"

namespace kvld {

void AddSketchElement(TCaParamDrawingList& List, std::string_view ClassName, std::initializer_list<TSketchXY> Points,
                      std::string_view Text)
{
    std::unique_ptr<TCaBaseParamDrawing> drawing = GetParamDrawingFactory().CreateByName(ClassName);
    if (!drawing)
        return;
    for (const TSketchXY& point : Points)
        drawing->GetPointList()->AddXY(nullptr, point.X, point.Y);
    drawing->SetText(Text);
    List.Add(drawing.release());
}

namespace {

constexpr double kBandFrom = kDimensionGap;                       // 2 off the edge
constexpr double kBandTo = kDimensionGap + kDimensionExtension;   // 18 off the edge
constexpr double kArrowLine = kDimensionGap + kDimensionDistance; // 10 off the edge

bool Horizontal(const TSketchDimension& D) { return D.Side == TDimSide::Above || D.Side == TDimSide::Below; }

// The coordinate across the span at Distance off the edge.
double Across(const TSketchDimension& D, double Distance)
{
    const bool negative = D.Side == TDimSide::Above || D.Side == TDimSide::Left;
    return negative ? D.Edge - Distance : D.Edge + Distance;
}

// A point from its coordinate along the span and across it.
TSketchXY At(const TSketchDimension& D, double Along, double AcrossValue)
{
    return Horizontal(D) ? TSketchXY{Along, AcrossValue} : TSketchXY{AcrossValue, Along};
}

} // namespace

void AddDimensionLines(TCaParamDrawingList& List, const TSketchDimension& D)
{
    double inner = Across(D, kBandFrom);
    double outer = Across(D, kBandTo);
    if (D.LineExtent) {
        inner = D.LineExtent->X;
        outer = D.LineExtent->Y;
    }
    for (const auto& [draw, at] : {std::pair{D.FirstLine, D.From}, std::pair{D.SecondLine, D.To}}) {
        if (!draw)
            continue;
        if (Horizontal(D))
            AddSketchElement(List, "TCaParamDrawingLine", {At(D, at, inner), At(D, at, outer)});
        else
            AddSketchElement(List, "TCaParamDrawingLine", {At(D, at, outer), At(D, at, inner)});
    }
}

void AddDimensionArrows(TCaParamDrawingList& List, const TSketchDimension& D)
{
    const double middle = (D.From + D.To) / 2;
    const double room = kHorzDimensionTextRoom / 2.0 + kArrowGap;
    const double line = Across(D, kArrowLine);
    const double first = D.FirstArrowStart.value_or(middle - room);
    const double second = D.SecondArrowStart.value_or(middle + room);
    AddSketchElement(List, "TCaParamDrawingArrow", {At(D, first, line), At(D, D.From + kArrowGap, line)});
    AddSketchElement(List, "TCaParamDrawingArrow", {At(D, second, line), At(D, D.To - kArrowGap, line)});
}

void AddDimensionNote(TCaParamDrawingList& List, const TSketchDimension& D)
{
    const double middle = (D.From + D.To) / 2;
    const double half = kDimensionExtension / 2.0;
    // Below: the edge's side first; right of the figure: the outer side first;
    // above and left the smaller coordinate first.
    const bool edgeFirst = D.Side == TDimSide::Below;
    const double first = Across(D, edgeFirst ? kBandFrom : kBandTo);
    const double second = Across(D, edgeFirst ? kBandTo : kBandFrom);
    TSketchXY from = At(D, middle - half, first);
    TSketchXY to = At(D, middle + half, second);
    if (D.NoteFrom)
        from = *D.NoteFrom;
    if (D.NoteTo)
        to = *D.NoteTo;
    AddSketchElement(List, "TCaParamDrawingNote", {from, to}, D.Label);
}

void AddDimension(TCaParamDrawingList& List, const TSketchDimension& D)
{
    AddDimensionLines(List, D);
    AddDimensionArrows(List, D);
    AddDimensionNote(List, D);
}

} // namespace kvld
