// What the sheet answers about the shapes placed on it: regions and their
// texts, point shapes at a point, selected shapes, walls and beams beside a
// shape, and the renewal of intersections over a same-floor group.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/unCaBluePrintAxisLinkIntf.h"
#include "BusiModel/BluePrint/unCaSheetSteelShapesIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"

#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Geometry/kvldDeductionShapeIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <cmath>

namespace {

bool GraphicIs(TCaDigitizerShape& Shape, const char* ClassName)
{
    TCaShapeGraphic* graphic = Shape.GetShapeGraphic();
    return graphic && graphic->ClassInfo().InheritsFrom(ClassName);
}

void OffsetLoop(unCaMultiPolygon::TBoLoop& Loop, double DX, double DY)
{
    for (int i = 0; i < Loop.Count(); ++i) {
        Loop[i].X += DX;
        Loop[i].Y += DY;
    }
}

// Every loop of every polygon, so that the centre line and the sides stay with
// the outline they were taken from.
void OffsetPolygons(TCaMultiPolygonList* List, double DX, double DY)
{
    for (int i = 0; List && i < List->GetCount(); ++i) {
        TCaMultiPolygon& polygon = *List->GetPolygon(i);
        OffsetLoop(polygon.GetOuterLoop(), DX, DY);
        for (int j = 0; j < polygon.GetInnerLoopCount(); ++j)
            OffsetLoop(*polygon.GetInnerLoop(j), DX, DY);
        for (unCaMultiPolygon::TBoLoop* loop : {&polygon.GetMidLoop(), &polygon.GetSideLoop1(), &polygon.GetSideLoop2()})
            OffsetLoop(*loop, DX, DY);
    }
}

} // namespace

void TCaBluePrint::OffsetShapePolygons(double DX, double DY)
{
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    for (TCaDigitizerShape* shape : shapes)
        for (int i = 0; i < shape->GetFloorItemCount(); ++i) {
            kvld::IDeductionFloorItem* item = shape->GetFloorItem(i);
            if (!item)
                continue;
            for (TCaMultiPolygonList* list : {item->GetInMPList(), item->GetMPList(), item->GetCutList()})
                OffsetPolygons(list, DX, DY);
        }
}

void TCaBluePrint::SetRegionShapesFlag(bool Flag) { FRegionShapes.SetAllVisible(Flag); }

std::string TCaBluePrint::GetRegionNameAt(double X, double Y, double Tolerance)
{
    std::string text;
    if (TCaRegionShape* region = FRegionShapes.FindAt(X, Y, Tolerance))
        region->GetRegionText(text);
    return text;
}

TCaDigitizerShape* TCaBluePrint::FindPointShapeAt(double X, double Y, double Tolerance)
{
    for (int i = GetDigitizerShapeCount() - 1; i >= 0; --i) {
        auto* shape = kvld::FastCast<TCaDigitizerShape>(FShapeList->GetItem(i));
        if (!shape || !GraphicIs(*shape, "TCaShapePoint"))
            continue;
        const TCaPointList* points = shape->GetPointList();
        if (!points || points->GetCount() == 0)
            continue;
        const TCaPoint* first = points->GetFirst();
        if (std::abs(first->GetX() - X) <= Tolerance && std::abs(first->GetY() - Y) <= Tolerance)
            return shape;
    }
    return nullptr;
}

std::string TCaBluePrint::GetPositionText(double X, double Y)
{
    std::string name;
    std::string place;
    if (TCaDigitizerShape* shape = FindPointShapeAt(X, Y, 1)) {
        name = shape->GetDigitizerName();
        place = shape->GetShapeGraphic()->GetPositionText();
    } else {
        place = GetRegionNameAt(X, Y, 1);
    }
    if (!name.empty())
        return name + "(" + (place.empty() ? std::string("其它位置") : place) + ")";
    return place.empty() ? std::string("其它位置") : place;
}

namespace {

// Clears a plan shape's label path and removes the label it had from Notes.
void RemoveShapeLabel(TCaNoteList& Notes, TObject* Shape)
{
    auto* shape = kvld::FastCast<TCaDigitizerShape>(Shape);
    if (!shape)
        return;
    TObject* label = shape->GetLabel();
    shape->SetLabelIdPath({});
    if (label && Notes.IndexOf(label) >= 0)
        Notes.Remove(label);
}

} // namespace

TCaShapeList* TCaBluePrint::ListHolding(TObject* Shape)
{
    if (!Shape)
        return nullptr;
    for (TCaShapeList* list : {FShapeList.get(), static_cast<TCaShapeList*>(&FRegionShapes),
                               static_cast<TCaShapeList*>(&FAssistantShapes), static_cast<TCaShapeList*>(&FNoteList)})
        if (list && list->IndexOf(Shape) >= 0)
            return list;
    return nullptr;
}

bool TCaBluePrint::RemoveShape(TObject* Shape)
{
    TCaShapeList* list = ListHolding(Shape);
    if (!list)
        return false;
    if (Shape == FCurrentShape)
        FCurrentShape = nullptr;
    // A plan shape goes with its label, which would otherwise stay among the
    // notes, and in the saved project, naming a shape that is gone.
    if (list == FShapeList.get())
        RemoveShapeLabel(FNoteList, Shape);
    list->Remove(Shape);
    return true;
}


TCaBaseShape* TCaBluePrint::GetCurrentShape()
{
    if (FCurrentShape && !ListHolding(FCurrentShape))
        FCurrentShape = nullptr;
    return FCurrentShape;
}

bool TCaBluePrint::HasCurrentShapeOfOtherKind()
{
    TCaBaseShape* current = GetCurrentShape();
    auto* drawing = kvld::FastCast<TCaDrawingShape>(current);
    TCaShapeGraphic* graphic = drawing ? drawing->GetShapeGraphic() : nullptr;
    return current && !(graphic && graphic->IsDrawing());
}

void TCaBluePrint::MoveSteelShapesBy(double DX, double DY)
{
    if (auto* steel = kvld::FastCast<ICaSheetSteelShapes>(FSteelShapes.get()))
        steel->MoveAllBy(DX, DY);
}

void TCaBluePrint::MoveShapesWithNet(double DX, double DY)
{
    auto* project = GetRoot() != this ? AsIntf<ICaProject>(GetRoot()) : nullptr;
    if (project && project->GetAxisNetListItem())
        MoveShapesIfNoNet(DX, DY);
}

void TCaBluePrint::MoveShapesIfNoNet(double DX, double DY)
{
    if (ICaBluePrintAxisLink* link = AxisLink(); link && link->IsLinkActive())
        return;
    FShapeList->RotateAndOffsetAll(0, 0, 0, DX, DY);
    MoveSteelShapesBy(DX, DY);
}

int TCaBluePrint::SteelShapeQuery(TObject* Object)
{
    auto* steel = kvld::FastCast<ICaSheetSteelShapes>(FSteelShapes.get());
    return steel ? steel->QueryShape(Object) : -1;
}

void TCaBluePrint::RefreshShapeGraphics()
{
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    for (TCaDigitizerShape* shape : shapes)
        shape->RefreshGraphic();
}

TCaDigitizerShape* TCaBluePrint::FindSelectedShapeAt(double X, double Y, double Scale)
{
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    for (TCaDigitizerShape* shape : shapes)
        if (shape->GetSelected() && shape->GetShapeGraphic() && shape->GetShapeGraphic()->HitTest(X, Y, Scale) != 0)
            return shape;
    return nullptr;
}

void TCaBluePrint::CollectWallShapes(TCaDigitizerShape* Shape, std::vector<TCaDigitizerShape*>& List)
{
    List.clear();
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    for (TCaDigitizerShape* shape : shapes)
        if (shape != Shape && shape->IsLineAreaWall())
            List.push_back(shape);
}

void TCaBluePrint::CollectBeamShapes(TCaDigitizerShape* Shape, std::vector<TCaDigitizerShape*>& List)
{
    List.clear();
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    for (TCaDigitizerShape* shape : shapes)
        if (shape != Shape && (shape->GetCompCategory() == "梁" || shape->GetCompSubClass() == "基础梁"))
            List.push_back(shape);
}

bool TCaBluePrint::HoldsFrameBeam()
{
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    return std::any_of(shapes.begin(), shapes.end(), [](TCaDigitizerShape* Shape) {
        if (Shape->GetCompCategory() != "梁" || !GraphicIs(*Shape, "TCaShapeLineArea"))
            return false;
        const std::string subClass = Shape->GetCompSubClass();
        return subClass == "框架梁" || subClass == "屋面框架梁" || subClass == "非框架梁";
    });
}

void TCaBluePrint::CollectSameFloorGroup(std::vector<TCaBluePrint*>& Group)
{
    Group.assign(1, this);
    for (std::size_t i = 0; i < Group.size(); ++i) {
        std::vector<TCaBluePrint*> sameFloor;
        Group[i]->GetSameFloorBluePrints(sameFloor);
        for (TCaBluePrint* sheet : sameFloor)
            if (std::find(Group.begin(), Group.end(), sheet) == Group.end())
                Group.push_back(sheet);
    }
}

void TCaBluePrint::RecalcSameFloorIntersections()
{
    std::vector<TCaBluePrint*> group;
    CollectSameFloorGroup(group);
    std::vector<TCaDigitizerShape*> shapes;
    for (TCaBluePrint* sheet : group)
        sheet->CollectPlanShapes(shapes);
    for (TCaDigitizerShape* shape : shapes) {
        shape->ClearIntersectShapes();
        for (TCaDigitizerShape* other : shapes)
            if (other != shape && other->GetIsAdded() && ShapesTouch(shape, other))
                shape->AddIntersectShape(other);
    }
}
