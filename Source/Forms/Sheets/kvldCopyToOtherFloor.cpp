/*
 * Copies the shapes selected on the mediator's sheet onto sheets of other floors and ties each
 * pasted shape to a component there. PrepareTargets has to come first, because it stores the
 * mediator and project the rest works with and collects the qualifying sheets. Run fills the
 * clipboard once, then pastes from it and refreshes shapes sheet by sheet. During a paste the
 * clipboard calls back into BindPastedElement, which learns the sheet from FTargetSheet.
 * Calculation, sorting and the observers' notification follow once, after the last sheet.
 */
#include "Forms/Sheets/kvldCopyToOtherFloor.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/ShapeEdit/kvldPastedComponentPlacement.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaClipProject.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Forms/ComponentSet/kvldComponentSetFloors.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <exception>

namespace kvld {

namespace {

// The draw mode under which a paste asks for the target's scale.
constexpr std::uint8_t kPasteDrawMode = 21;

// The comparison is by map name, so every sheet whose map bears the current map's name is left
// out, not only the current sheet. A sheet without a map, a floor number or any listed floor gives
// the paste no floor to bind to.
bool IsTarget(TCaBluePrint& Sheet, const std::string& CurrentMapName)
{
    TCaBluePrintMapToFloor* map = Sheet.GetMapToFloor();
    return map && !map->GetFloorNo().empty() && Sheet.IsScaleSet() && Sheet.HasAxisNet() &&
           !map->GetFloorList().empty() && map->GetName() != CurrentMapName;
}

// The copy is never an undo step; whatever the history held before no longer
// matches the project and goes with it, also when the copy fails.
class TNonUndoableCopy {
public:
    // FStarted is true only when the store was not yet in non-undoable mode. A copy inside such a
    // scope therefore leaves ending the mode to whoever began it.
    TNonUndoableCopy() : FStarted(!Store().NonUndoable())
    {
        if (FStarted)
            Store().BeginNonUndoable();
    }
    ~TNonUndoableCopy()
    {
        // Clearing does not depend on FStarted and comes before the mode ends, so the history is
        // emptied in a nested scope too.
        Store().ClearHistory();
        if (FStarted)
            Store().EndNonUndoable();
    }
    TNonUndoableCopy(const TNonUndoableCopy&) = delete;
    TNonUndoableCopy& operator=(const TNonUndoableCopy&) = delete;

private:
    static TCaUndoRedoManager& Store() { return TCaUndoRedoManager::GetInstance(); }
    bool FStarted;
};

constexpr const char* kTopElevation = "顶标高";

// The top elevation the first template of the component's definition holds.
double TemplateTop(TCaBluePrintComponent* Component)
{
    // Each missing link, from the component to its definition, first template and parameter list,
    // gives null for the next one, and the result is then 0.
    auto* definition = Component ? dynamic_cast<TCaComponentSet*>(Component->GetComponentSetObj()) : nullptr;
    TCaTemplateComponent* made = definition && definition->GetTemplateCount() > 0 ? definition->GetTemplate(0) : nullptr;
    TCaCompParamList* params = made ? made->GetParamList() : nullptr;
    return params ? params->GetParamFloatByCode(kTopElevation) : 0;
}

// The top elevation of the component's first floor instance, calculated.
double TopOnFirstFloor(TCaBluePrintComponent* Component)
{
    TCaComponent* floor = Component && Component->GetFloorComponentCount() > 0 ? Component->GetFloorComponent(0) : nullptr;
    TCaCompParamList* params = floor ? floor->GetParamList() : nullptr;
    if (!params)
        return 0;
    // Calculated before the read; a value left from before the placement could be returned
    // otherwise.
    params->CalculateParamList();
    return params->GetParamFloatByCode(kTopElevation);
}

// Whether a copy of Source placed on Target stands on another floor than its
// definition: a door or window's definition lists its floors.
bool LeavesItsFloor(TCaBluePrintComponent* Source, TCaBluePrint& Target)
{
    // A source without a definition counts as staying on its floor. Other components compare one
    // path: defined on floor path P and pasted to a sheet of path Q, the answer is true. A door
    // whose definition lists both P and Q gives false for either sheet.
    auto* definition = Source ? dynamic_cast<TCaComponentSet*>(Source->GetComponentSetObj()) : nullptr;
    const std::string floor = SheetFloorPath(&Target);
    if (!definition)
        return false;
    return definition->IsDoorOrWindow() ? !ListsFloorPath(*definition, floor) : definition->GetFloorIDPath() != floor;
}

// Moves the points in place along Z only. By may be negative: with -0.3 a point at 3.0 goes to
// 2.7. A shape without a point list is left alone.
void ShiftVertexHeights(TCaDigitizerShape& Shape, double By)
{
    TCaPointList* points = Shape.GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        points->GetPoint(i)->SetZ(points->GetPoint(i)->GetZ() + By);
}

} // namespace

TCopyToOtherFloor::TCopyToOtherFloor() : FClipboard(std::make_unique<TCaClipBoard>()) {}

TCopyToOtherFloor::~TCopyToOtherFloor() = default;

bool TCopyToOtherFloor::PrepareTargets(TCaImageMediator* Mediator)
{
    FMediator = Mediator;
    FProject = Mediator ? TCaBaseImageMediator::GetProject() : nullptr;
    // Emptied before the early return, so a failed preparation leaves no sheet pointers of an
    // earlier project behind.
    FGroups.clear();
    TCaBluePrintMapToFloor* current = FProject ? FProject->GetCurMapToFloor() : nullptr;
    TCaBluePrintList* sheets = FProject ? FProject->GetBluePrintList() : nullptr;
    if (!current || !sheets)
        return false;
    const std::string currentName = current->GetName();
    for (int i = 0; i < sheets->GetCount(); ++i) {
        auto* sheet = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i));
        if (!sheet || !IsTarget(*sheet, currentName))
            continue;
        std::string type = sheet->GetBluePrintType();
        if (type.empty())
            type = kOtherSheets;
        // Groups keep the order in which their types first appear: sheets of types A, B, A give
        // group A with two sheets and then B with one. The iterator is valid in both cases, since
        // insert returns the new group's position.
        auto group = std::find_if(FGroups.begin(), FGroups.end(),
                                  [&](const TCopyTargetGroup& Group) { return Group.Text == type; });
        if (group == FGroups.end())
            group = FGroups.insert(FGroups.end(), TCopyTargetGroup{type, {}});
        group->Sheets.push_back(sheet);
    }
    return !FGroups.empty();
}

// True does not mean that something was copied: a missing project or source sheet also returns
// true. GetAnyPlaced tells whether an element stayed.
bool TCopyToOtherFloor::Run(const std::vector<TCaBluePrint*>& Targets)
{
    if (Targets.empty()) {
        Inform("请选择要复制到的图纸！");
        return false;
    }
    FAnyPlaced = false;
    TCaBluePrint* source = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (!FProject || !source)
        return true;
    {
        // The guard spans the inner block, so calculation and notification also run in
        // non-undoable mode, and the history is emptied at the closing brace, or when an exception
        // leaves the block.
        TNonUndoableCopy nonUndoable;
        CopySelection(*source);
        for (TCaBluePrint* target : Targets) {
            // Set before the paste, since the clipboard's callback receives the objects but not
            // the sheet they go to.
            FTargetSheet = target;
            PasteToSheet(*target);
            RefreshSheetShapes(*target);
        }
        FTargetSheet = nullptr;
        // Done once for all targets. Observers are told last, when results and order are final.
        FProject->DoCalculate();
        FProject->SortComponentSets();
        FProject->NotifyObservers(nullptr);
        // The copies serve every target in turn and can go only after the loop.
        FClipboard->Clear();
        if (FAnyPlaced)
            Inform("选定图元已成功复制到所选图纸！");
    }
    return true;
}

void TCopyToOtherFloor::CopySelection(TCaBluePrint& Source)
{
    std::vector<TObject*> selection;
    for (TCaDigitizerShape* shape : Source.GetSelectedShapes())
        selection.push_back(shape);
    for (TCaRegionShape* region : Source.GetSelectedRegionShapes())
        selection.push_back(region);
    FClipboard->Copy(&selection);
    // Deselecting has to wait until both loops have read the selection.
    Source.UnselectAllShapes();
}

void TCopyToOtherFloor::PasteToSheet(TCaBluePrint& Target)
{
    const std::vector<TObject*>& copies = FClipboard->GetCopies();
    // One copy that needs a scale is enough to demand the check for the sheet.
    const bool needsScale = std::any_of(copies.begin(), copies.end(), [](TObject* Copy) {
        auto* shape = dynamic_cast<TCaBaseShape*>(Copy);
        return shape && shape->GetIsNeedScale();
    });
    // A failed check skips the whole paste on this sheet, including copies that need no scale. Run
    // still goes on to the next target.
    if (needsScale && !FMediator->CheckBluePrintScale(&Target, kPasteDrawMode, 0, nullptr))
        return;
    // The handler captures this and is installed for the duration of PasteTo only.
    FClipboard->OnAfterPasteItemAssign = [this](TCaClipBoard*, TObject* Copy, TObject*, TObject* Pasted) {
        BindPastedElement(Copy, Pasted);
    };
    FClipboard->PasteTo(FProject, &Target);
    FClipboard->OnAfterPasteItemAssign = nullptr;
    // One block per failure kind with entries: the empty kinds leave only
    // line breaks at either end.
    const std::string messages = FClipboard->GetMessagesText();
    // Only the outer line breaks are cut. In "\r\nA\r\n\r\nB\r\n" first is 2 and the last other
    // character stands at 7, so 6 characters remain, from A to B with the breaks between them.
    // Text of nothing but breaks shows no message.
    if (const std::size_t first = messages.find_first_not_of("\r\n"); first != std::string::npos) {
        if (FMessageSink)
            FMessageSink->RepaintView();
        Inform(messages.substr(first, messages.find_last_not_of("\r\n") + 1 - first));
    }
    Target.UnselectAllShapes();
    // Emptied per sheet, so the next target reports its own failures alone.
    FClipboard->ClearMessages();
    FProject->ClearCopiedObjects();
}

void TCopyToOtherFloor::BindPastedElement(TObject* Copy, TObject* Pasted)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Pasted);
    // An object that is no digitizer shape has no component to bind and counts as placed as it is.
    if (!shape || !FTargetSheet) {
        FAnyPlaced = FAnyPlaced || Pasted;
        return;
    }
    // A hosted component needs a host at its place on the target sheet, slab
    // steel a slab; otherwise it leaves the sheet again and is reported.
    if (FMediator->CheckPastedShape(shape, FClipboard.get(), 0, 0, true) == 0) {
        // FAnyPlaced stays as it was, so a run in which every shape is refused ends without the
        // success message.
        RemovePlacedShapes(FProject, *FTargetSheet, {shape});
        return;
    }
    // Copy is the clipboard's duplicate. The clip project leads from it back to the shape on the
    // source sheet, and that shape to its component. If a link fails, source is null and the
    // parameter copying below is skipped.
    TCaClipProject* clip = FClipboard->GetClipProject();
    auto* original = dynamic_cast<TCaDigitizerShape*>(clip ? clip->FindOriginalObject(Copy) : nullptr);
    TCaBluePrintComponent* source = original ? FMediator->GetComponentOfShape(original) : nullptr;
    auto* copyShape = dynamic_cast<TCaDigitizerShape*>(Copy);
    if (copyShape)
        CopyVertexHeights(*copyShape, *shape);
    RefreshActiveSlope(*shape);
    // Asked before the placement, so the answer describes the definition as it was before the
    // pasted shape was bound.
    const bool floorChanged = LeavesItsFloor(source, *FTargetSheet);
    PlacePastedComponent(*FMediator, *FProject, *FTargetSheet, *shape, source);
    // The copy keeps the values typed on its source, also where taking the
    // definition's template gave it the definition's; on another floor its
    // placement parameters take the values placing gives them there.
    TCaBluePrintComponent* placed = FMediator->GetComponentOfShape(shape);
    TCaCompParamList* params = placed ? placed->GetParamList() : nullptr;
    // The shape may have ended up with the source component itself, whose list must not be
    // assigned to itself.
    if (params && source && source->GetParamList() && placed != source)
        params->Assign(source->GetParamList());
    // Has to follow Assign, which would overwrite the new floor's placement values with those of
    // the source.
    if (params && floorChanged)
        ApplyDisposeExpressions(params);
    // The slope is judged on the clipboard's copy. For the shift below, a template top of 3.0 and
    // a placed top of 6.0 give +3.0, so a vertex at 2.8 goes to 5.8.
    const TCaSlopeBoardData* slope = copyShape ? copyShape->GetSlopeBoardData() : nullptr;
    if (slope && slope->IFE) {
        // A sloped element keeps its heights relative to its top elevation,
        // which on the target floor is the placed component's own.
        ShiftVertexHeights(*shape, TopOnFirstFloor(FMediator->GetComponentOfShape(shape)) - TemplateTop(source));
        // Repeated because the shift has just changed the vertices the earlier refresh saw.
        RefreshActiveSlope(*shape);
    }
    FAnyPlaced = true;
}

// Goes through all shapes of the sheet, not just the pasted ones, since existing beams and
// constructional columns may be affected by the new neighbours. Shapes without a component are
// passed over.
void TCopyToOtherFloor::RefreshSheetShapes(TCaBluePrint& Target)
{
    TCaShapeList* shapes = Target.GetShapeList();
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        TCaBluePrintComponent* component = shape ? FMediator->GetComponentOfShape(shape) : nullptr;
        if (!component)
            continue;
        // The try stands inside the loop: a shape that fails is reported and the rest are still
        // refreshed.
        try {
            if (component->GetCompCategory() == "梁") {
                shape->NotifyChanged();
            } else if (component->GetCompSubClass() == "构造柱") {
                // The rebuild takes the point class from the first existing point, so a shape
                // without points cannot be rebuilt.
                TCaPointList* points = shape->GetPointList();
                if (points && points->GetCount() > 0)
                    shape->RebuildPointsFromSection(&points->GetPoint(0)->ClassInfo(), true);
            }
        } catch (const std::exception&) {
            Inform("复制图元异常，请重新计算一次。");
        }
    }
}

void TCopyToOtherFloor::Inform(const std::string& Text)
{
    if (FMessageSink)
        FMessageSink->ShowInfo(Text);
    else
        ShowInformation(Text);
}

} // namespace kvld
