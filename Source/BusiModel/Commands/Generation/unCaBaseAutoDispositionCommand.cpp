/*
 * Lets the user set up and run the generation of components on walls, and makes or finds the
 * definition that the generated instances take. Starting the command opens the settings form; an
 * accepted form either executes and finishes at once or leaves the command collecting walls by
 * clicks and boxes until a non-left button is released where it was pressed. The picked walls
 * gather in one list that clicks, boxes and execution share and that finishing empties. Execution
 * turns each point group of the derived command into a shape, marks its instances as generated and
 * hands it on for further work. Derived commands that work sheet by sheet use the separate pass
 * runner, which supplies a definition per sheet and drops one made in vain.
 */
#include "BusiModel/Commands/Generation/unCaBaseAutoDispositionCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Placement/kvldBoxSelection.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>
#include <memory>

KVLD_DEFINE_CLASS(TCaBaseAutoDispositionCommand, TCaBaseDisposeCommand, nullptr, {})

namespace {

const char* const kSelectionHint = "鼠标左键框选或点选砖墙/填充墙，右键确定或Esc取消！";

} // namespace

namespace kvld {

// Both branches leave the instance with the same text, so the call can be repeated and can also
// turn a generated instance into one placed by hand.
void MarkPlacedByHand(TCaComponent& Instance, bool ByHand)
{
    TCaCompParamList* params = Instance.GetParamList();
    const char* const text = ByHand ? "是" : "否";
    // Kinds whose library entry lacks the mark get it here, or the generated
    // instances could not be told from those placed by hand.
    if (!params->FindParamByCode(kPlacedByHandParam))
        params->AddParam(kPlacedByHandParam, kPlacedByHandParam, etEditBox, pitInput, ptText, "", false, text);
    else
        params->SetParamExprByCode(kPlacedByHandParam, text);
}

// The comparison is exact: an instance whose mark reads anything but "是" counts as generated.
bool IsPlacedByHand(TCaComponent& Instance)
{
    return Instance.GetParamList()->GetParamExprByCode(kPlacedByHandParam) == "是";
}

} // namespace kvld

TCaBaseAutoDispositionCommand::TCaBaseAutoDispositionCommand() = default;

// Covers the sheets returned for the current sheet's floor, since a box selection can mark walls
// on those sheets too, not just on the current one.
void TCaBaseAutoDispositionCommand::UnselectFloor() const
{
    for (TCaBluePrint* sheet : kvld::FloorSheetsOf(GetMediator() ? GetMediator()->GetBluePrint() : nullptr))
        sheet->UnselectAllShapes();
}

void TCaBaseAutoDispositionCommand::RemoveDefinition(TCaComponentSet* Definition) const
{
    TCaProject* project = GetMediator() ? GetMediator()->GetProject() : nullptr;
    if (!project || !Definition)
        return;
    // The current definition is cleared before the removal, so that the list does not go on naming
    // as current a set it no longer holds. Without a project or a definition the call does
    // nothing.
    TCaComponentSetList* list = project->GetComponentSetList();
    if (list->GetCurrentComponentSet() == Definition)
        list->SetCurrentComponentSet(nullptr);
    list->Remove(Definition);
}

// Returns a separate list, so a pass can add shapes to the sheet while it walks the walls found
// beforehand.
std::vector<TCaDigitizerShape*> TCaBaseAutoDispositionCommand::VisibleAcceptedShapes(TCaBluePrint& Sheet)
{
    std::vector<TCaDigitizerShape*> shapes;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(Sheet))
        if (AcceptsShape(shape) && shape->GetVisible())
            shapes.push_back(shape);
    return shapes;
}

// The range is chosen in this order: picked shapes on the current sheet if the command needs a
// selection, else the whole project if asked for, else the current sheet. WholeProject therefore
// has no effect while a selection is required. Without a project nothing runs.
void TCaBaseAutoDispositionCommand::RunGeneration(bool WholeProject, const TGenerationPass& Pass)
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = mediator ? mediator->GetProject() : nullptr;
    if (!project)
        return;
    // One sheet's turn: get the definition, run the pass, tidy up. A null sheet is passed over as
    // well, because the lookup answers nullptr for it.
    const auto onSheet = [this, &Pass](TCaBluePrint* Sheet, bool Picked) {
        bool created = false;
        TCaComponentSet* definition = FindOrCreateComponentSet(Sheet, created);
        if (!definition)
            return;
        const bool made = Pass(*Sheet, *definition, Picked);
        if (!Picked)
            Sheet->SetCurrentShape(nullptr);
        // Both conditions matter. A definition that existed before stays even if the pass made
        // nothing; one made here goes only when no instance uses it. With three sheets of which
        // the second yields nothing, only a definition newly made for the second is dropped.
        if (created && !made)
            RemoveDefinition(definition);
    };
    TCaBluePrint* current = mediator->GetBluePrint();
    if (!RunsWithoutSelection()) {
        if (current)
            onSheet(current, true);
    } else if (WholeProject) {
        if (TCaBluePrintList* sheets = project->GetBluePrintList())
            for (int i = 0; i < sheets->GetCount(); ++i)
                onSheet(sheets->EntryAt(i), false);
        // Set only for the whole-project range, once after the loop over the sheets; the two
        // single-sheet ranges leave the transaction scope as it is.
        TCaUndoRedoManager::GetInstance().SetTransactionScope("%ALL%");
    } else if (current) {
        onSheet(current, false);
    }
    // Clears the mediator's current shape for each range, including the picked pass, for which the
    // per-sheet step above leaves the sheet's current shape alone.
    mediator->SetCurrentShape(nullptr);
}

// The accepted sub-classes must be set before the form opens, because an accepted form may execute
// the command before this method returns. A derived command that wants other sub-classes has to
// put them in place before that moment too, for instance in its hook ahead of the form. The result
// is that of the base start, even if the command has already finished by then.
bool TCaBaseAutoDispositionCommand::DoStart()
{
    const bool started = TCaBaseDisposeCommand::DoStart();
    FLeftButtonDown = false;
    FWaitingForSelection = false;
    FAcceptedSubClasses = {"填充墙", "砖墙", "砖墙基础"};
    ShowSettings();
    return started;
}

// Without a form the method does nothing, so the command neither runs nor waits for walls. The
// values are handed over through SettingsAccepted before RunsWithoutSelection is asked, so an
// override may base its answer on what the user has just entered.
void TCaBaseAutoDispositionCommand::ShowSettings()
{
    if (!FSettingsForm)
        return;
    BeforeShowSettings();
    if (!FSettingsForm->ShowModal()) {
        kvld::FinishSlabCommand(*this, GetMediator());
        return;
    }
    SettingsAccepted();
    if (RunsWithoutSelection()) {
        FWaitingForSelection = false;
        Execute();
        kvld::FinishSlabCommand(*this, GetMediator());
        return;
    }
    FWaitingForSelection = true;
}

void TCaBaseAutoDispositionCommand::GetHint(std::string& Hint)
{
    Hint = FWaitingForSelection ? kSelectionHint : "";
}

// A left press starts a new point list with the press as its single point, which the band drawing
// and the selection both read. Other buttons only record their position, so that the release can
// be told from a drag.
void TCaBaseAutoDispositionCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                              TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left) {
        FPressX = X;
        FPressY = Y;
        return;
    }
    FLeftButtonDown = true;
    GetPoints().Clear();
    AddPoint(Shift, X, Y, ImagePoint);
}

// A left release selects first and clears the points afterwards, because the selection still needs
// the press point. Any other button released on its exact press position ends the command,
// executing first only if at least one wall is picked. A press at (100, 80) released at (101, 80)
// counts as a drag and changes nothing.
void TCaBaseAutoDispositionCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left) {
        FLeftButtonDown = false;
        if (GetPoints().GetCount() == 1)
            SelectAt(ImagePoint.X, ImagePoint.Y);
        GetPoints().Clear();
        return;
    }
    // A release away from its press was a drag of the view.
    if (X != FPressX || Y != FPressY)
        return;
    if (!FSelectedShapes.empty()) {
        Execute();
        GetPoints().Clear();
    }
    kvld::FinishSlabCommand(*this, GetMediator());
}

// Draws only between a left press and its release, with the single stored point as the fixed
// corner and the cursor as the opposite one.
void TCaBaseAutoDispositionCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    if (!FLeftButtonDown || GetPoints().GetCount() != 1)
        return;
    kvld::PaintSelectionBand(Buffer, *GetPoints().GetPoint(0), X, Y);
}

// A null object or one of another type fails the first cast and is refused. The graphic must be a
// line area as well: a matching sub-class name alone is not enough.
bool TCaBaseAutoDispositionCommand::AcceptsShape(TObject* Object)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Object);
    if (!shape || !dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic()))
        return false;
    const std::string subClass = shape->GetCompSubClass();
    return std::find(FAcceptedSubClasses.begin(), FAcceptedSubClasses.end(), subClass) != FAcceptedSubClasses.end();
}

// Goes by the shape's selected flag. A first box over an unselected wall adds it and sets the
// flag; a second box over it finds the flag set, clears it and takes the wall off the list. A wall
// that is listed but not flagged is left alone, so no wall is entered twice.
void TCaBaseAutoDispositionCommand::Toggle(TCaDigitizerShape* Shape)
{
    if (Shape->GetSelected()) {
        Shape->SetSelected(false);
        std::erase(FSelectedShapes, Shape);
    } else if (std::find(FSelectedShapes.begin(), FSelectedShapes.end(), Shape) == FSelectedShapes.end()) {
        FSelectedShapes.push_back(Shape);
        Shape->SetSelected(true);
    }
}

void TCaBaseAutoDispositionCommand::SelectAt(double ImageX, double ImageY)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    // The press point is read just below, so the call must come while the point list still holds
    // it.
    if (!sheet || !sheet->GetShapeList() || GetPoints().GetCount() < 1)
        return;
    const TCaCommandPoint& pressed = *GetPoints().GetPoint(0);
    // The release is kept in both systems: image coordinates decide between box and click, model
    // coordinates give the box corner and the hit point.
    const GPointF released{sheet->ImageToModelX(ImageX), sheet->ImageToModelY(ImageY)};
    if (kvld::IsBoxRelease(pressed, ImageX, ImageY)) {
        TCaMultiPolygonList box;
        kvld::FillSelectionBox(box, pressed, released);
        for (TCaBluePrint* floorSheet : kvld::FloorSheetsOf(sheet))
            for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*floorSheet))
                if (AcceptsShape(shape))
                    if (TCaMultiPolygonList* polygons = shape->GetMultiPolygonList();
                        polygons && polygons->IsOverlapping(&box))
                        Toggle(shape);
        return;
    }
    std::vector<TCaBaseShape*> hit;
    mediator->CollectShapesAt(released, hit, false, true, kvld::SlabHitScale(GetProxy(), sheet));
    // Unlike a box, a click goes by membership in the list and not by the selected flag. Hit
    // shapes that are not accepted are deselected and never reach the list; a listed wall is taken
    // off again, and an unlisted one is added.
    for (TCaBaseShape* shape : hit) {
        auto* placed = dynamic_cast<TCaDigitizerShape*>(shape);
        if (!placed || !AcceptsShape(placed)) {
            shape->SetSelected(false);
            continue;
        }
        if (const auto known = std::find(FSelectedShapes.begin(), FSelectedShapes.end(), placed);
            known != FSelectedShapes.end()) {
            placed->SetSelected(false);
            FSelectedShapes.erase(known);
        } else {
            FSelectedShapes.push_back(placed);
        }
    }
}

// The definition is read once and shared by all groups, and the null sheet stands for the current
// one. The result is the base's and does not tell whether a shape was placed. A command with its
// own run can return no groups, as the pillar command does.
bool TCaBaseAutoDispositionCommand::DoExecute()
{
    const bool done = TCaBaseDisposeCommand::DoExecute();
    TCaComponentSet* definition = GetMediator() ? GetMediator()->GetCurrentComponentSet() : nullptr;
    for (const TPointArray& points : CollectPointGroups())
        PlaceShape(points, definition, nullptr);
    return done;
}

// The picked walls are held as plain pointers, so the list is emptied at the end and does not
// carry over into the next start.
bool TCaBaseAutoDispositionCommand::DoFinish()
{
    const bool finished = TCaBaseDisposeCommand::DoFinish();
    FSelectedShapes.clear();
    if (TCaImageMediator* mediator = GetMediator()) {
        mediator->EndDrawMode(false);
        if (TCaComponentSet* current = mediator->GetCurrentComponentSet())
            current->SetCurCommandName("");
    }
    return finished;
}

// The started shape is fetched back from the mediator as its current shape. The points are added
// and the instances marked before AfterShapePlaced, so an override there finds the full outline
// and may already rely on the mark.
void TCaBaseAutoDispositionCommand::PlaceShape(const TPointArray& Points, TCaComponentSet* Definition,
                                               TCaBluePrint* Sheet)
{
    TCaImageMediator* mediator = GetMediator();
    std::string idPath;
    // The mediator tells the user why it refuses.
    if (!mediator || !mediator->StartDrawComponentOfSet(idPath, Definition, Sheet))
        return;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    if (!shape)
        return;
    const kvld::TClassInfo* pointClass = GetPointClass();
    for (const GPointF& point : Points)
        shape->AddPoint(pointClass, point.X, point.Y);
    if (auto* component = dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent()))
        for (int i = 0; i < component->GetFloorComponentCount(); ++i)
            if (TCaComponent* instance = component->GetFloorComponent(i))
                kvld::MarkPlacedByHand(*instance, false);
    AfterShapePlaced(shape);
}

// Prefers the current definition if it has the wanted sub-class and the sheet's floor path. If
// only the floor differs, a definition of the same name and sub-class on the sheet's floor is
// taken, so with "A" current on one floor, a sheet of another floor gets that floor's "A".
// Otherwise, or when the current one has another sub-class, a new one is made, named after the
// sub-class.
TCaComponentSet* TCaBaseAutoDispositionCommand::FindOrCreateComponentSet(TCaBluePrint* Sheet, bool& Created)
{
    Created = false;
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = mediator ? mediator->GetProject() : nullptr;
    if (!Sheet || !project)
        return nullptr;
    TCaComponentSet* current = mediator->GetCurrentComponentSet();
    if (current && current->GetCompSubClass() == FAutoSubClass) {
        const std::string floorPath = Sheet->GetMapToFloor()->GetIDPath();
        if (current->GetFloorIDPath() == floorPath)
            return current;
        TCaComponentSetList* list = project->GetComponentSetList();
        for (int i = 0; i < list->GetCount(); ++i) {
            TCaComponentSet* candidate = list->GetComponentSet(i);
            if (candidate->GetFloorIDPath() == floorPath && candidate->GetName() == current->GetName()
                && candidate->GetCompSubClass() == FAutoSubClass)
                return candidate;
        }
    }
    // Both names come from the derived command; without either of them nothing can be made, though
    // an existing definition may still have been found above.
    if (FAutoSubClass.empty() || FSectionShapeClass.empty())
        return nullptr;
    TCaComponentSet* made = CreateComponentSet(Sheet, FAutoSubClass, FAutoSubClass, FSectionShapeClass);
    Created = made != nullptr;
    return made;
}

TCaComponentSet* TCaBaseAutoDispositionCommand::CreateComponentSet(TCaBluePrint* Sheet, std::string_view SubClass,
                                                                   std::string_view Name,
                                                                   std::string_view SectionClass)
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = mediator ? mediator->GetProject() : nullptr;
    if (!Sheet || !project)
        return nullptr;
    // The first library set of the sub-class wins, as the loop stops once one is found. Everything
    // that can fail is checked before the new set is created, so a refusal leaves the project
    // unchanged.
    TCaComponentStore& store = kvld::SystemComponentStore();
    TCaSysComponentSet* library = nullptr;
    for (int i = 0; i < store.GetCount() && !library; ++i)
        if (store.GetSet(i)->GetCompSubClass() == SubClass)
            library = store.GetSet(i);
    if (!library)
        return nullptr;
    std::unique_ptr<TCaBaseParameterizeShape> section = kvld::CreateParameterizeShape(SectionClass);
    // The store set for the command, else the program's.
    TCaParameterizeShapeStore& shapes = FShapeStore ? *FShapeStore : GetParameterizeShapeStore();
    if (section)
        if (TCaListParameterizeShape* stored = shapes.FindShapeByClassName(SectionClass))
            section->Assign(stored);

    TCaComponentSetList* list = project->GetComponentSetList();
    auto made = kvld::MakeObject<TCaComponentSet>();
    made->SetOwner(list);
    made->AssignSysCompSet(library);
    // The templates come without their cached kind of digitizing; it is what
    // their parameter "数字化类型" says, as for any component.
    for (int i = 0; i < made->GetTemplateCount(); ++i)
        if (TCaTemplateComponent* madeTemplate = made->GetTemplate(i))
            madeTemplate->SetDigitizerType(kvld::DigitizerTypeOfSubClass(
                madeTemplate->GetCompSubClass(),
                kvld::DigitizerTypeFromText(madeTemplate->GetParamList()->GetParamExprByCode("数字化类型"))));
    TCaBluePrintMapToFloor* floorMap = Sheet->GetMapToFloor();
    const std::string floorPath = floorMap->GetIDPath();
    // The floor map's path is what the definitions of a sheet are found by,
    // so it is stored after the floor, which would store its own.
    if (TCaBaseFloor* floor = Sheet->GetFloor())
        made->SetFloor(floor);
    made->SetFloorIDPath(floorPath);
    if (section)
        made->SetParameterizeShape(std::move(section));
    // The name is made unique before the set joins the list, so it is not compared with itself.
    made->SetName(list->MakeUniqueNameOnFloor(Name, floorPath));
    TCaComponentSet* added = made.get();
    // Ownership passes to the list here; the plain pointer taken before the release serves for the
    // notification, the calculation and the result. Both steps come last, when floor, section and
    // name are in place.
    list->Add(made.release());
    ForwardChangeNotify(added, added, cdDownward, nullptr, 44);
    added->CalcIfNeeded();
    return added;
}
