// The span and support queries of a beam's plan shape: each asks the entry of
// the shape's floor polygon list for a floor, or the current floor's entry.
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"

// Without a floor polygon list the result is false, the same as for a span whose flag is not set.
bool TCaDigitizerShape::GetSpanEndSupportFlag(std::string_view Floor, int Index)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors && floors->GetFloorSpanEndSupportFlag(Floor, Index);
}

TObject* TCaDigitizerShape::GetSpanStartComponent(std::string_view Floor, int Index)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetFloorSpanStartComponent(Floor, Index) : nullptr;
}

TObject* TCaDigitizerShape::GetSpanEndComponent(std::string_view Floor, int Index)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetFloorSpanEndComponent(Floor, Index) : nullptr;
}

double TCaDigitizerShape::GetSpanNetLength(std::string_view Floor, int Index)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetFloorSpanNetLength(Floor, Index) : 0.0;
}

// 0 is also the result when there is no floor polygon list, so it does not prove that the list was
// asked.
int TCaDigitizerShape::GetSpanSupportKind(std::string_view Floor, int Index)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetFloorSpanSupportKind(Floor, Index) : 0;
}

int TCaDigitizerShape::GetSpanCount()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetCurrentSpanCount() : 0;
}

int TCaDigitizerShape::CountActiveSupports()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->CountCurrentActiveSupports() : 0;
}

bool TCaDigitizerShape::IsBeam()
{
    ICaComponentDrawing* component = GetComponentDrawing();
    // One match out of three is enough, tested left to right, and the texts must match exactly. A
    // shape without a component drawing is no beam.
    return component && (component->GetDrawingCompSpec() == "梁" || component->GetCompSubClass() == "基础梁" ||
                         component->GetCompCategory() == "梁");
}

bool TCaDigitizerShape::HitSupport(bool Select, double Tolerance, double X, double Y)
{
    // The beam test comes first, so for other shapes the list is not asked and no support changes
    // its selection.
    if (!IsBeam())
        return false;
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors && floors->HitCurrentSupport(Select, Tolerance, X, Y);
}

bool TCaDigitizerShape::SelectAllSupports(bool Value)
{
    // A shape that is on no blueprint leaves its supports' selection as it was.
    if (GetBluePrint())
        if (ICaFloorMultiPolygonList* floors = GetFloorPolygons())
            floors->SelectAllSupports(Value);
    return false;
}

bool TCaDigitizerShape::RefreshSupports()
{
    // True tells that the shape is a beam on a blueprint, not that a support was removed: it is
    // also returned when there is no list.
    if (!IsBeam() || !GetBluePrint())
        return false;
    if (ICaFloorMultiPolygonList* floors = GetFloorPolygons())
        floors->RemoveRedundantSupports();
    return true;
}

void TCaDigitizerShape::AssignWithSupports(TObject* Source)
{
    // The plain copy runs before the cast, so it is made for a source of another class too;
    // rotation and supports then need a different digitizer shape.
    Assign(Source);
    auto* other = dynamic_cast<TCaDigitizerShape*>(Source);
    if (!other || other == this)
        return;
    SetRotationAngle(other->GetRotationAngle());
    ICaFloorMultiPolygonList* mine = GetFloorPolygons();
    // Both shapes must have a list, else no supports are copied here.
    if (ICaFloorMultiPolygonList* theirs = other->GetFloorPolygons(); mine && theirs)
        mine->AssignSupportsFrom(theirs);
}
