#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>

TCaImageMediator::TCaImageMediator() = default;

TCaImageMediator::~TCaImageMediator() = default;

TCaBluePrint* TCaImageMediator::GetBluePrint() const
{
    if (FBluePrint)
        return FBluePrint;
    TCaProject* project = GetProject();
    TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr;
    return sheets ? sheets->GetCurrentBluePrint() : nullptr;
}

TCaAxisNetListLink* TCaImageMediator::GetAxisNetListLink() const
{
    TCaBluePrint* sheet = GetBluePrint();
    return sheet ? kvld::FastCast<TCaAxisNetListLink>(sheet->GetAxisNetListLink()) : nullptr;
}

TCaAxisNetList* TCaImageMediator::GetAxisNetList() const
{
    TCaProject* project = GetProject();
    return project ? project->GetAxisNetList() : nullptr;
}

TCaBluePrintComponent* TCaImageMediator::GetComponentOfShape(TCaBaseShape* Shape) const
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Shape);
    return shape ? dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent()) : nullptr;
}

int TCaImageMediator::SelectAxisNetAt(double X, double Y, double /*Scale*/, unsigned /*Shift*/)
{
    TCaBluePrint* sheet = GetBluePrint();
    auto* link = sheet ? dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink()) : nullptr;
    TCaAxisNetList* list = link ? link->GetAxisNetList() : nullptr;
    if (!list)
        return 0;
    // The sheet's list searches at its own scale.
    TCaBaseAxisNet* net = list->SelectAt(X, Y, 1.0);
    if (!net)
        return 0;
    SetDrawMode(0);
    sheet->UnselectAllShapes();
    net->SetSelected(true);
    return 2;
}

// ---- Current objects ----

TCaBluePrint* TCaImageMediator::GetPreviousBluePrint() const
{
    TCaProject* project = GetProject();
    TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr;
    return sheets ? sheets->GetPreviousBluePrint() : nullptr;
}

TCaBluePrint* TCaImageMediator::GetShapeBluePrint(TCaBaseShape* Shape)
{
    for (TObject* owner = Shape ? Shape->GetOwner() : nullptr; owner;) {
        if (auto* sheet = dynamic_cast<TCaBluePrint*>(owner))
            return sheet;
        auto* item = dynamic_cast<TCaBaseItem*>(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    return nullptr;
}

TCaBluePrintComponent* TCaImageMediator::GetCurrentBluePrintComponent() const
{
    TCaProject* project = GetProject();
    TCaBluePrintComponentList* components = project && GetBluePrint() ? project->GetBluePrintComponentList() : nullptr;
    return components ? dynamic_cast<TCaBluePrintComponent*>(components->GetCurrentComponent()) : nullptr;
}

bool TCaImageMediator::HasDigitizableComponent() const
{
    TCaBluePrintComponent* component = GetCurrentBluePrintComponent();
    return component && component->GetDigitizerType() != DtNone;
}

TCaComponentSet* TCaImageMediator::GetCurrentComponentSet() const
{
    TCaProject* project = GetProject();
    TCaComponentSetList* definitions = project ? project->GetComponentSetList() : nullptr;
    return definitions ? definitions->GetCurrentComponentSet() : nullptr;
}

void TCaImageMediator::SetCurrentComponentSet(TCaComponentSet* Definition)
{
    TCaProject* project = GetProject();
    if (TCaComponentSetList* definitions = project ? project->GetComponentSetList() : nullptr)
        definitions->SetCurrentComponentSet(Definition);
}

TCaComponentSet* TCaImageMediator::GetComponentSetOfShape(TCaBaseShape* Shape) const
{
    TCaBluePrintComponent* component = GetComponentOfShape(Shape);
    return component ? component->GetComponentSetObj() : nullptr;
}

void TCaImageMediator::SyncCurrentComponentSet()
{
    if (TCaComponentSet* definition = GetComponentSetOfShape(GetCurrentShape()))
        SetCurrentComponentSet(definition);
}

void TCaImageMediator::SetCurrentShapeComponent(TCaBaseShape* Shape)
{
    // The sheet's own project first: a sheet being edited need not belong to
    // the program's current document.
    TCaBluePrint* sheet = GetBluePrint();
    auto* project = sheet ? dynamic_cast<TCaProject*>(sheet->GetRoot()) : nullptr;
    if (!project)
        project = GetProject();
    TCaBluePrintComponentList* components = project ? project->GetBluePrintComponentList() : nullptr;
    if (!components)
        return;
    if (Shape)
        Shape->UnselectAllPoints();
    TCaBluePrintComponent* component = GetComponentOfShape(Shape);
    components->SetCurrentComponent(component);
    if (TCaComponentSet* definition = component ? component->GetComponentSetObj() : nullptr)
        SetCurrentComponentSet(definition);
}

TCaNote* TCaImageMediator::GetCurrentNote() const
{
    TCaBluePrint* sheet = GetBluePrint();
    return sheet ? sheet->GetCurrentNote() : nullptr;
}

void TCaImageMediator::SetCurrentNote(TCaNote* Note)
{
    if (TCaBluePrint* sheet = GetBluePrint())
        sheet->SetCurrentNote(Note);
}

namespace {

TCaPointList* VerticesOf(TCaBaseShape* Shape) { return Shape ? Shape->GetPointList() : nullptr; }

} // namespace

TCaPoint* TCaImageMediator::GetPointBeforeHit(TCaBaseShape* Shape) const
{
    TCaPointList* points = VerticesOf(Shape);
    return points ? points->GetPoint(FHitPointIndex - 1) : nullptr;
}

TCaPoint* TCaImageMediator::GetPointAfterHit(TCaBaseShape* Shape) const
{
    TCaPointList* points = VerticesOf(Shape);
    if (!points)
        return nullptr;
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    const bool area = drawing && dynamic_cast<TCaShapeArea*>(drawing->GetShapeGraphic());
    if (area && FHitPointIndex > points->GetCount() - 2)
        return points->GetPoint(0);
    return points->GetPoint(FHitPointIndex);
}

void TCaImageMediator::ShapeRemoved(TCaBaseShape* Shape)
{
    if (Shape && Shape == GetCurrentShape())
        SetDrawMode(0);
    if (Shape == FPendingShape)
        FPendingShape = nullptr;
}

void TCaImageMediator::KeepHiddenGroupsOf(std::uint64_t Generation)
{
    if (Generation == FHiddenGeneration)
        return;
    FHiddenLayerStack.clear();
    FHiddenEntityStack.clear();
    FHiddenGeneration = Generation;
}

std::vector<TCaImageMediator::THiddenGroup>& TCaImageMediator::GetHiddenLayerStack(std::uint64_t Generation)
{
    KeepHiddenGroupsOf(Generation);
    return FHiddenLayerStack;
}

std::vector<TCaImageMediator::THiddenGroup>& TCaImageMediator::GetHiddenEntityStack(std::uint64_t Generation)
{
    KeepHiddenGroupsOf(Generation);
    return FHiddenEntityStack;
}

void TCaImageMediator::ClearSelectionState()
{
    SetDrawMode(0);
    SetCurrentShape(nullptr);
    SetCurrentNote(nullptr);
    if (TCaBluePrint* sheet = GetBluePrint())
        sheet->UnselectAllShapes();
}

void TCaImageMediator::SetCollectedPointCount(int Count) { FCollectedPointCount = GetCurrentShape() ? Count : 0; }

// ---- Steel shapes of the floor ----

bool TCaImageMediator::CollectSteelShapesAt(double X, double Y, std::vector<TCaSteelDigitizerShape*>& List,
                                            double Scale)
{
    TCaBluePrint* current = GetBluePrint();
    if (!current)
        return !List.empty();
    std::vector<TCaBluePrint*> sheets;
    current->GetSameFloorBluePrints(sheets);
    if (sheets.empty())
        sheets.push_back(current);
    for (TCaBluePrint* sheet : sheets) {
        TCaBaseItemList* steel = sheet->GetSteelShapeList();
        for (int i = 0; steel && i < steel->GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaSteelDigitizerShape*>(steel->GetItem(i));
            if (!shape || shape->GetGraphic()->HitTest(X, Y, Scale) == 0)
                continue;
            if (std::find(List.begin(), List.end(), shape) == List.end())
                List.push_back(shape);
            shape->SetSelected(true);
        }
    }
    return !List.empty();
}

bool TCaImageMediator::IsHangingSteel(TCaSteelDigitizerShape& Shape)
{
    const std::string kind = Shape.GetSteelType();
    return kvld::SameText(kind, "吊筋") || kvld::SameText(kind, "附加箍筋");
}
