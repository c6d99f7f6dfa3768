// The component as its bars see it: spans, supports and steps of the drawn
// shape on the component's floor, and its section and parameters.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The 0-based index of a span number written from 1; -1 for no such text.
int SpanIndex(std::string_view Span)
{
    std::int32_t number = 0;
    return kvld::TryStrToInt(Span, number) && number >= 1 ? number - 1 : -1;
}

// The end elevations of a span in mm; 0 for a span that is not there.
struct TSpanEnds {
    double StartTop = 0, StartBottom = 0, EndTop = 0, EndBottom = 0;
};

TSpanEnds SpanEnds(TCaComponent& Component, std::string_view Span)
{
    TSpanEnds ends;
    Component.GetSpanElevations(Span, ends.StartTop, ends.StartBottom, ends.EndTop, ends.EndBottom);
    return ends;
}

// The concrete wall met at the start or end of the polygon's drawn line: the
// first of the walls of its floor it meets whose floor polygons hold that end
// and whose line runs parallel to it; nullptr when none.
TCaComponent* EndWallOf(TCaComponent& Component, bool AtStart, std::string_view PolygonNumber)
{
    TCaComponent* polygon = Component.GetPolygonComponent(PolygonNumber);
    TCaDigitizerShape* drawn = polygon ? polygon->GetDrawnShape() : nullptr;
    ICaBluePrint* sheet = drawn ? drawn->GetBluePrint() : nullptr;
    const std::vector<GPointF> own = drawn ? drawn->GetOutlinePoints() : std::vector<GPointF>();
    if (!sheet || own.size() < 2)
        return nullptr;
    // The floor polygons are kept in model coordinates.
    const GPointF& image = AtStart ? own.front() : own.back();
    const GPointF end{sheet->ImageToModelX(image.X), sheet->ImageToModelY(image.Y)};
    std::vector<TCaComponent*> walls;
    polygon->CollectFirstConcreteWalls(walls);
    for (TCaComponent* wall : walls) {
        TCaDigitizerShape* shape = wall->GetDrawnShape();
        TCaMultiPolygonList* floor = shape ? shape->GetFloorMultiPolygons(polygon->GetFloorNo()) : nullptr;
        const std::vector<GPointF> line = shape ? shape->GetOutlinePoints() : std::vector<GPointF>();
        if (floor && line.size() >= 2 && floor->ContainsPoint(1e-6, end.X, end.Y) &&
            IsSegmentsParallel({own.front(), own.back()}, {line.front(), line.back()}))
            return wall;
    }
    return nullptr;
}

} // namespace

void TCaComponent::GetNetLengths(bool Whole, std::vector<std::string>& Lengths)
{
    Lengths.clear();
    auto texts = kvld::MakeObject<TStringList>();
    GetFreeLengthTexts(texts.get(), Whole);
    for (int i = 0; i < texts->GetCount(); ++i)
        Lengths.push_back(texts->Get(i));
}

bool TCaComponent::GetSpanNetLength(std::string_view Span, double& Value, std::string& Unit)
{
    Value = 0;
    Unit = "mm";
    // A span its floor does not have measures 0.
    TCaDigitizerShape* shape = GetDrawnShape();
    const int index = SpanIndex(Span);
    if (!shape || index < 0)
        return false;
    Value = shape->GetSpanNetLength(GetFloorNo(), index);
    return true;
}

bool TCaComponent::GetSpansLength(int First, int Last, double& Value)
{
    Value = 0;
    for (int span = First; span <= Last; ++span) {
        double net = 0;
        std::string unit;
        GetSpanNetLength(std::to_string(span), net, unit);
        Value += net + GetSpanStartSupportWidth(span);
    }
    if (Value != 0)
        Value += GetSpanEndSupportWidth(Last);
    return Value != 0;
}

bool TCaComponent::GetSpanRangeLength(std::string_view First, std::string_view Last, std::string& Units,
                                      double& Length)
{
    const int first = kvld::StrToInt(First);
    const int last = kvld::StrToInt(Last);
    if (!GetDrawnShape())
        return false;
    Length = 0;
    for (int span = first; span <= last; ++span) {
        const std::string number = std::to_string(span);
        double net = 0;
        std::string unit;
        GetSpanNetLength(number, net, unit);
        Length += net + GetSpanStartCrossingLength(number);
    }
    if (Length == 0)
        return false;
    Length += GetSpanEndSupportWidth(last);
    Units = "mm";
    return true;
}

TObject* TCaComponent::GetSpanStartSupport(std::string_view Span)
{
    TCaDigitizerShape* shape = GetDrawnShape();
    const int index = SpanIndex(Span);
    return shape && index >= 0 ? shape->GetSpanStartComponent(GetFloorNo(), index) : nullptr;
}

TObject* TCaComponent::GetSpanEndSupport(std::string_view Span)
{
    TCaDigitizerShape* shape = GetDrawnShape();
    const int index = SpanIndex(Span);
    return shape && index >= 0 ? shape->GetSpanEndComponent(GetFloorNo(), index) : nullptr;
}

namespace {

// The faces meeting at the joint of span A with span B: A's end (its start
// when A hangs from its start), B's start; tops or bottoms.
struct TJointFaces {
    double FA = 0;
    double FB = 0;
    bool FAtEndOfA = true;
};

TJointFaces JointFaces(TCaComponent& Component, std::string_view SpanA, std::string_view SpanB, bool Bottoms)
{
    const TSpanEnds a = SpanEnds(Component, SpanA);
    const TSpanEnds b = SpanEnds(Component, SpanB);
    const bool atEnd = Component.GetSpanSupportKind(SpanA) != 1;
    if (Bottoms)
        return {atEnd ? a.EndBottom : a.StartBottom, b.StartBottom, atEnd};
    return {atEnd ? a.EndTop : a.StartTop, b.StartTop, atEnd};
}

} // namespace

bool TCaComponent::CompareSpanJoint(std::string_view SpanA, std::string_view SpanB, bool Bottoms, bool& Differs,
                                    double& Difference)
{
    const double tolerance = std::abs(GetSpanStartCrossingLength(SpanB) - 50) / 6;
    const TJointFaces faces = JointFaces(*this, SpanA, SpanB, Bottoms);
    const TSpanEnds a = SpanEnds(*this, SpanA);
    const TSpanEnds b = SpanEnds(*this, SpanB);
    Differs = Bottoms ? a.EndBottom < b.StartBottom : a.EndTop > b.StartTop;
    Difference = Bottoms ? 0 : std::abs(a.EndTop - b.StartTop);
    return std::abs(faces.FA - faces.FB) <= tolerance;
}

bool TCaComponent::CompareSpanJointExact(std::string_view SpanA, std::string_view SpanB, bool Bottoms,
                                         bool& Differs, double& Difference)
{
    const TJointFaces faces = JointFaces(*this, SpanA, SpanB, Bottoms);
    Differs = false;
    Difference = std::abs(faces.FA - faces.FB);
    if (Difference == 0)
        return true;
    Differs = Bottoms && faces.FAtEndOfA ? faces.FA < faces.FB : faces.FA > faces.FB;
    return false;
}

// The supports report no code of their own yet.
int TCaComponent::GetSpanStartSupportCode(std::string_view) { return 0; }
int TCaComponent::GetSpanEndSupportCode(std::string_view) { return 0; }

double TCaComponent::GetSpanStartSupportWidth(int Span) { return SpanSupportWidth(Span, true); }
double TCaComponent::GetSpanEndSupportWidth(int Span) { return SpanSupportWidth(Span, false); }

// A drawn support's width along the beam; else the wall the span's end meets.
double TCaComponent::SpanSupportWidth(int Span, bool AtStart)
{
    const std::string span = std::to_string(Span);
    double width = 0;
    if (GetSupportWidthAlongBeam(AtStart ? GetSpanStartSupport(span) : GetSpanEndSupport(span), width))
        return width;
    return GetWallLengthAtSpanEnd(AtStart ? 1 : 0, span);
}

bool TCaComponent::GetSupportWidthAlongBeam(TObject* Support, double& Width)
{
    Width = 0;
    if (!dynamic_cast<ICaBluePrintComponent*>(Support))
        return false;
    Width = GetCrossingLength(Support);
    return true;
}

namespace {

// The span at Index of the drawn shape's spans on the component's floor;
// nullptr without that floor's item or such a span.
TCaPrjCompSpan* FloorSpanAt(TCaComponent& Component, int Index)
{
    TCaDigitizerShape* shape = Component.GetDrawnShape();
    TCaFloorMultiPolygonList* floors = shape ? shape->GetFloorMultiPolygonList() : nullptr;
    TCaFloorMultiPolygonItem* item = floors ? floors->FindByFloor(Component.GetFloorNo()) : nullptr;
    TCaPrjCompSpanList* spans = item ? item->GetSpanList() : nullptr;
    return spans && Index >= 0 && Index < spans->GetCount() ? spans->GetSpan(Index) : nullptr;
}

} // namespace

TCaPrjCompSpan* TCaComponent::GetOwnSpan() { return FloorSpanAt(*this, IsTopComponent() ? 0 : GetIndexInOwner()); }

double TCaComponent::GetSteelOffsetValue()
{
    if (!IsTopComponent())
        if (TCaPrjCompSpan* span = FloorSpanAt(*this, GetIndexInOwner()))
            return span->GetSpanOffSetValue();
    return GetLineWidth() / 2;
}

double TCaComponent::GetEndWallLength(bool AtStart, std::string_view PolygonNumber)
{
    TCaComponent* wall = EndWallOf(*this, AtStart, PolygonNumber);
    return wall ? 1000 * wall->GetNetLength() : 0;
}

bool TCaComponent::IsSpanStartAtGirderEnd(std::string_view Span)
{
    const int index = kvld::StrToInt(Span) - 1;
    TCaDigitizerShape* shape = GetDrawnShape();
    return shape && shape->IsFloorSpanStartAtGirderEnd(GetFloorNo(), index);
}

bool TCaComponent::GetSpanEndSupportFlag(std::string_view Span)
{
    const int index = kvld::StrToInt(Span) - 1;
    TCaDigitizerShape* shape = GetDrawnShape();
    return shape && shape->GetSpanEndSupportFlag(GetFloorNo(), index);
}

// As the steel face's support queries, after the strict check of the number.
TObject* TCaComponent::GetSpanStartComponent(std::string_view Span)
{
    static_cast<void>(kvld::StrToInt(Span));
    return GetSpanStartSupport(Span);
}

TObject* TCaComponent::GetSpanEndComponent(std::string_view Span)
{
    static_cast<void>(kvld::StrToInt(Span));
    return GetSpanEndSupport(Span);
}

double TCaComponent::GetSpanStartCrossingLength(std::string_view Span)
{
    const int index = kvld::StrToInt(Span) - 1;
    TCaDigitizerShape* shape = GetDrawnShape();
    TObject* support = shape ? shape->GetSpanStartComponent(GetFloorNo(), index) : nullptr;
    if (dynamic_cast<ICaBluePrintComponent*>(support))
        return GetCrossingLength(support);
    // The wall met at the polygon's end (not its start), as the drawings measure it.
    return GetEndWallLength(false, Span);
}

double TCaComponent::GetWallLengthAtSpanEnd(int AtStart, std::string_view Span)
{
    return GetEndWallLength(AtStart != 0, Span);
}

bool TCaComponent::IsSpanEndAlongWall(std::string_view Span, bool AtStart)
{
    return EndWallOf(*this, AtStart, Span) != nullptr;
}

int TCaComponent::GetSpanTopStep(std::string_view LeftSpan, std::string_view RightSpan, double& Step,
                                 bool& LeftIsHigher)
{
    const TSpanEnds left = SpanEnds(*this, LeftSpan);
    const TSpanEnds right = SpanEnds(*this, RightSpan);
    Step = std::abs(left.EndTop - right.StartTop);
    LeftIsHigher = left.EndTop > right.StartTop;
    return 1;
}

int TCaComponent::GetSpanBottomStep(std::string_view LeftSpan, std::string_view RightSpan, double& Step,
                                    bool& LeftIsHigher)
{
    const TSpanEnds left = SpanEnds(*this, LeftSpan);
    const TSpanEnds right = SpanEnds(*this, RightSpan);
    // A left cantilever hangs from its start: its bottom there is the one that meets.
    const double leftBottom = GetSpanSupportKind(LeftSpan) == 1 ? left.StartBottom : left.EndBottom;
    Step = std::abs(leftBottom - right.StartBottom);
    LeftIsHigher = leftBottom > right.StartBottom;
    return Step == 0 ? 1 : 0;
}

bool TCaComponent::CheckSpanContinuity(std::string_view SpanA, std::string_view SpanB, double& Offset,
                                       bool& FirstIsBig, bool Bottom)
{
    const TJointFaces faces = JointFaces(*this, SpanA, SpanB, Bottom);
    std::int32_t spanB = 0;
    const double width = kvld::TryStrToInt(SpanB, spanB) ? GetSpanStartSupportWidth(spanB) : 0;
    Offset = faces.FA - faces.FB;
    FirstIsBig = Bottom ? faces.FA < faces.FB : faces.FA > faces.FB;
    return std::abs(Offset) <= std::abs(width - 50) / 6;
}

// The component holds no girder labels yet: no span has torsion bars.
bool TCaComponent::HasTorsionBars(std::string_view) { return false; }

