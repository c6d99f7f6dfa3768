/*
 * Copies ticked components of one sheet onto sheets of other floors. Setup and the Select methods
 * fill two check trees, one of source components and one of target sheets, from the floor and
 * sheet indices; the trees must be refilled when those change. Execute copies the shapes to the
 * clipboard once and PasteOnto pastes them on each ticked sheet. During a paste the clipboard
 * calls PlacePasted for the pasted items, which settles host, definition and parameters.
 * FFirstShapes, filled along with the component tree, leads from a ticked component back to its
 * shape.
 */
#include "Forms/ComponentSet/kvldCopyBetweenFloors.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/kvldHostedPoints.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/ShapeEdit/kvldPastedComponentPlacement.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaClipProject.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "Forms/ComponentSet/kvldCheckTreeNodes.h"
#include "Forms/ComponentSet/kvldComponentSetFloors.h"
#include "Forms/ComponentSet/unCaCompSetPageView.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace kvld {

namespace {

using TNode = TCopyBetweenFloors::TNode;

// A drag notice: the component and its floor components follow their shape.
constexpr std::uint32_t kShapeMovedMessage = 2027;
// The board's draw mode of a paste whose sheet may still need its scale.
constexpr std::uint8_t kPasteDrawMode = 21;

// Sheets take part once they have a floor mapping, a scale and an axis net.
bool Qualifies(TCaBluePrint& Sheet) { return SheetFloorMap(&Sheet) && Sheet.IsScaleSet() && Sheet.HasAxisNet(); }

// Keeps the order of the project's list and gives an empty result when there is no list. The same
// test serves source and target sheets.
std::vector<TCaBluePrint*> QualifyingSheets(TCaProject& Project)
{
    std::vector<TCaBluePrint*> sheets;
    if (TCaBluePrintList* list = Project.GetBluePrintList())
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* sheet = dynamic_cast<TCaBluePrint*>(list->GetItem(i)); sheet && Qualifies(*sheet))
                sheets.push_back(sheet);
    return sheets;
}

// Drops the signs and keeps what they enclose, so "(1-2)A" becomes "1-2A".
std::string WithoutParentheses(std::string Text)
{
    std::erase_if(Text, [](char C) { return C == '(' || C == ')'; });
    return Text;
}

} // namespace

// The state of one paste onto one sheet. Definitions lets components that share a source
// definition share the target one as well, instead of each getting its own.
struct TCopyBetweenFloors::TPasteTarget {
    TCaBluePrint& Sheet;
    std::string FloorPath;
    // Source definition -> the definition made or found for this sheet.
    std::map<TCaComponentSet*, TCaComponentSet*> Definitions;
};

TCopyBetweenFloors::TCopyBetweenFloors() : FClipboard(std::make_unique<TCaClipBoard>()) {}

TCopyBetweenFloors::~TCopyBetweenFloors() = default;

// Answers false without a mediator, project, current sheet, qualifying floor or target sheet. The
// steps depend on each other: the floor index picks the source sheets, the sheet index is looked
// up among them, and the component tree is read from that sheet.
bool TCopyBetweenFloors::Setup(TCaImageMediator* Mediator, const unCaCompSetPageView::TCaBasePageViewItem* Row)
{
    if (!Mediator)
        return false;
    FMediator = Mediator;
    FProject = TCaBaseImageMediator::GetProject();
    FFloors.clear();
    FSheets.clear();
    // An index of -1 means nothing is chosen; the Fill methods check the range and leave their
    // lists empty.
    FFloorIndex = FSheetIndex = -1;
    // The specialties are the tree's top nodes (level 0) under an unshown root.
    FComponents = {"", -1, nullptr, false, {}};
    FTargets = {"所有楼层", 0, nullptr, false, {}};
    if (!FProject)
        return false;
    // Several sheets may belong to one floor, so each floor name is taken once, in the order of
    // the sheets.
    for (TCaBluePrint* sheet : QualifyingSheets(*FProject))
        if (std::find(FFloors.begin(), FFloors.end(), sheet->GetFloorName()) == FFloors.end())
            FFloors.push_back(sheet->GetFloorName());
    TCaBluePrint* current = FProject->GetCurBluePrint();
    if (!current)
        return false;
    if (FFloors.empty()) {
        ShowError("工程中没有已设置比例尺、布置轴网且关联了楼层的图纸！");
        return false;
    }
    const auto floor = std::find(FFloors.begin(), FFloors.end(), current->GetFloorName());
    // The current sheet's floor is offered as the source; if that floor has no qualifying sheet,
    // the first one in the list is taken. The sheet index below falls back in the same way.
    FFloorIndex = floor == FFloors.end() ? 0 : static_cast<int>(floor - FFloors.begin());
    FillSourceSheets();
    const auto sheet = std::find(FSheets.begin(), FSheets.end(), current);
    FSheetIndex = sheet == FSheets.end() ? 0 : static_cast<int>(sheet - FSheets.begin());
    FillTargets();
    FillComponents();
    if (Row)
        PreCheck(*Row);
    if (FTargets.Children.empty()) {
        ShowError("除源楼层图纸外，没有已关联楼层、设置比例尺且布置了轴网的图纸！");
        return false;
    }
    return true;
}

// Depends only on FFloorIndex; callers set FSheetIndex afterwards, since the old one refers to the
// previous list.
void TCopyBetweenFloors::FillSourceSheets()
{
    FSheets.clear();
    if (FFloorIndex < 0 || FFloorIndex >= static_cast<int>(FFloors.size()))
        return;
    for (TCaBluePrint* sheet : QualifyingSheets(*FProject))
        if (sheet->GetFloorName() == FFloors[FFloorIndex])
            FSheets.push_back(sheet);
    // Sheets with equal names keep their order from the project's list.
    std::stable_sort(FSheets.begin(), FSheets.end(),
                     [](TCaBluePrint* A, TCaBluePrint* B) { return A->GetName() < B->GetName(); });
}

// Builds five levels: specialty 0, category 1, sub-class 2, definition 3 and the placed component
// 4. Execute collects level 4, so the two must agree.
void TCopyBetweenFloors::FillComponents()
{
    FComponents.Children.clear();
    FFirstShapes.clear();
    if (FSheetIndex < 0 || FSheetIndex >= static_cast<int>(FSheets.size()))
        return;
    for (TCaDigitizerShape* shape : PlacedShapesOf(*FSheets[FSheetIndex])) {
        TCaBluePrintComponent* component = ComponentOf(shape);
        // A component may have several shapes on the sheet. The emplace fails for the second and
        // later ones, so the component gets one row and keeps its first shape.
        if (!component || !FFirstShapes.emplace(component, shape).second)
            continue;
        TCaComponentSet* definition = component->GetComponentSetObj();
        TNode& spec = CheckNodeChild(FComponents, component->GetCompSpec(), nullptr);
        TNode& category = CheckNodeChild(spec, component->GetCompCategory(), nullptr);
        TNode& subClass = CheckNodeChild(category, component->GetCompSubClass(), nullptr);
        // A component without a definition is listed under its own name, with a null object on the
        // node.
        TNode& named = CheckNodeChild(subClass, definition ? definition->GetName() : component->GetName(), definition);
        named.Children.push_back({WithoutParentheses(component->GetLocation() + component->GetSpecText()), 4, component, false, {}});
    }
}

// Floors stand at level 1 under the root and sheets at level 2, the level Execute collects. The
// source floor is left out, so no sheet of it can become a target.
void TCopyBetweenFloors::FillTargets()
{
    FTargets.Children.clear();
    if (FFloorIndex < 0 || FFloorIndex >= static_cast<int>(FFloors.size()))
        return;
    for (TCaBluePrint* sheet : QualifyingSheets(*FProject))
        if (sheet->GetFloorName() != FFloors[FFloorIndex])
            CheckNodeChild(FTargets, sheet->GetFloorName(), nullptr).Children.push_back({sheet->GetName(), 2, sheet, false, {}});
}

// The sheets are refilled before the index is reset, and the components come last because they are
// read from the sheet at that index. The targets change too, as a different floor is now left out.
// Both trees are rebuilt without their ticks.
void TCopyBetweenFloors::SelectSourceFloor(int Index)
{
    FFloorIndex = Index;
    FillSourceSheets();
    FSheetIndex = FSheets.empty() ? -1 : 0;
    FillTargets();
    FillComponents();
}

// The targets depend on the floor alone, so they and their ticks stay as they are.
void TCopyBetweenFloors::SelectSourceSheet(int Index)
{
    FSheetIndex = Index;
    FillComponents();
}

// True only when the current sheet lies on another floor than the source, since FillTargets lists
// no sheets of the source floor.
bool TCopyBetweenFloors::CanSelectCurrentSheet() const
{
    TCaBluePrint* current = FProject ? FProject->GetCurBluePrint() : nullptr;
    return current && FFloorIndex >= 0 && FFloorIndex < static_cast<int>(FFloors.size()) &&
           current->GetFloorName() != FFloors[FFloorIndex];
}

void TCopyBetweenFloors::SelectCurrentSheet()
{
    TCaBluePrint* current = FProject ? FProject->GetCurBluePrint() : nullptr;
    if (!current)
        return;
    ForEachCheckNode(FTargets, [&](TNode& Node) {
        if (Node.Text == current->GetName())
            TComponentSetToOtherBluePrint::SetChecked(Node, true);
    });
}

// Carries the row of the component page over into ticks. Level 0 is a sub-class, matched by all
// three names because the same name may occur under another category; level 1 is a definition and
// level 2 a component, both matched by the object itself.
void TCopyBetweenFloors::PreCheck(const unCaCompSetPageView::TCaBasePageViewItem& Row)
{
    for (TNode& spec : FComponents.Children)
        for (TNode& category : spec.Children)
            for (TNode& subClass : category.Children) {
                if (Row.Level == 0) {
                    if (subClass.Text == Row.SubClass && category.Text == Row.Category && spec.Text == Row.Spec)
                        TComponentSetToOtherBluePrint::SetChecked(subClass, true);
                    continue;
                }
                for (TNode& definition : subClass.Children) {
                    if (Row.Level == 1 && definition.Object == Row.GetDataObject())
                        TComponentSetToOtherBluePrint::SetChecked(definition, true);
                    for (TNode& component : definition.Children)
                        if (Row.Level == 2 && component.Object == Row.GetDataObject())
                            component.Checked = true;
                }
            }
}

// Copies the first shape of each component; one that is missing from FFirstShapes is passed over.
// The static cast holds because the keys of that map are components.
std::vector<TObject*> TCopyBetweenFloors::ShapesToCopy(const std::vector<TObject*>& Components) const
{
    std::vector<TObject*> shapes;
    std::vector<TObject*> hosted;
    for (TObject* component : Components) {
        const auto found = FFirstShapes.find(component);
        if (found == FFirstShapes.end())
            continue;
        // Hosted components come after everything, so their hosts are copied first.
        (static_cast<TCaBluePrintComponent*>(component)->GetIsParasitic() ? hosted : shapes).push_back(found->second);
    }
    shapes.insert(shapes.end(), hosted.begin(), hosted.end());
    // The regions selected on the source sheet go along after the components, so this has to run
    // before the sheet's selection is cleared.
    for (TCaRegionShape* region : FSheets[FSheetIndex]->GetSelectedRegionShapes())
        shapes.push_back(region);
    return shapes;
}

// Three components ticked for two sheets mean one copy and two pastes. The answer is false only
// when nothing is ticked; whether something was placed decides only about the closing message.
bool TCopyBetweenFloors::Execute()
{
    std::vector<TObject*> components;
    std::vector<TObject*> sheets;
    CollectTickedNodes(FComponents, 4, components);
    CollectTickedNodes(FTargets, 2, sheets);
    if (components.empty()) {
        ShowInformation("请选择要复制的构件！");
        return false;
    }
    if (sheets.empty()) {
        ShowInformation("请选择要复制到的楼层！");
        return false;
    }
    TCaBluePrint& source = *FSheets[FSheetIndex];
    const std::vector<TObject*> shapes = ShapesToCopy(components);
    FClipboard->Clear();
    FClipboard->OnAfterCopyItem = [this](TCaClipBoard*, TObject* Source, TObject* Copy) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(Copy);
        if (!shape)
            return;
        // The copy drops the selection and the label path of the original, so that every paste
        // starts without them.
        shape->SetSelected(false);
        shape->SetLabelIdPath("");
        // Hosts are copied first: a hosted copy hangs on its host's copy, so
        // every paste finds that pair again through the copy map.
        if (auto* original = dynamic_cast<TCaDigitizerShape*>(Source); original && FClipboard->GetClipProject())
            kvld::AttachToHostCopy(*FClipboard->GetClipProject(), *original, *shape, FMediator->GetScale());
    };
    {
        // The suspension covers only the filling of the clipboard and ends with this block, before
        // the first paste.
        const TUndoSuspendScope suspended;
        FClipboard->Copy(&shapes);
    }
    source.UnselectAllShapes();
    FAnyPlaced = false;
    for (TObject* sheet : sheets)
        PasteOnto(*static_cast<TCaBluePrint*>(sheet));
    // Done once after the last sheet, so the project is not recalculated for each paste, and
    // before the observers are told, so they find the new results.
    FProject->Calculate();
    FProject->NotifyObservers(nullptr);
    FClipboard->Clear();
    if (FAnyPlaced)
        ShowInformation("选定图元已成功复制至所选楼层！");
    return true;
}

// Every sheet gets its own target state. A sheet that fails the scale check is passed over and the
// remaining ones are still pasted.
void TCopyBetweenFloors::PasteOnto(TCaBluePrint& Sheet)
{
    TPasteTarget target{Sheet, SheetFloorPath(&Sheet), {}};
    const std::vector<TObject*>& copies = FClipboard->GetCopies();
    // Only the first copy is asked whether it needs a scale; with an empty clipboard there is no
    // check.
    auto* first = copies.empty() ? nullptr : dynamic_cast<TCaBaseShape*>(copies.front());
    if (first && first->GetIsNeedScale() && !FMediator->CheckBluePrintScale(&Sheet, kPasteDrawMode, 0, nullptr))
        return;
    Sheet.UnselectAllShapes();
    // The callback holds a reference to the local target, so it has to be taken off again right
    // after the paste, before this method returns.
    FClipboard->OnAfterPasteItemAssign = [this, &target](TCaClipBoard*, TObject* Copy, TObject*, TObject* Pasted) {
        PlacePasted(target, Copy, Pasted);
    };
    FClipboard->PasteTo(FProject, &Sheet);
    FClipboard->OnAfterPasteItemAssign = nullptr;
    const std::string messages = FClipboard->GetMessagesText();
    // A text of nothing but line breaks counts as no message, so no empty box is shown.
    if (messages.find_first_not_of("\r\n") != std::string::npos) {
        if (ShowPasteMessages)
            ShowPasteMessages(messages);
        else
            ShowInformation(messages);
    }
    // Cleared for each sheet, so the next one does not show these messages again.
    FClipboard->ClearMessages();
    FProject->ClearCopiedObjects();
}

// Three objects are involved: the copy in the clipboard, the pasted shape and, found through the
// clip project, the original on the source sheet. Pasted items without a component, such as plain
// regions, need nothing more and return early.
void TCopyBetweenFloors::PlacePasted(TPasteTarget& Target, TObject* Copy, TObject* Pasted)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Pasted);
    TCaBluePrintComponent* component = shape ? ComponentOf(shape) : nullptr;
    TCaClipProject* clip = FClipboard->GetClipProject();
    auto* original = clip ? dynamic_cast<TCaDigitizerShape*>(clip->FindOriginalObject(Copy)) : nullptr;
    TCaBluePrintComponent* source = original ? ComponentOf(original) : nullptr;
    if (!component || !dynamic_cast<TCaDigitizerShape*>(Copy))
        return;
    // A hosted component keeps the copy of its host or finds a host where it lands.
    if (component->GetIsParasitic() && FMediator->CheckPastedShape(shape, FClipboard.get(), 0, 0, true) == 0) {
        // A result of 0 means the hosted component found no host here, so its shape is taken off
        // the sheet again and does not count as placed.
        RemovePlacedShapes(FProject, Target.Sheet, {shape});
        return;
    }
    // Has to come before the assignments below: it may apply the target definition's template to
    // the component, and the shape and parameters of the source component must come out on top.
    MoveToTargetFloor(Target, *component);
    if (source && source != component) {
        if (source->GetParameterizeShape() && component->GetParameterizeShape())
            component->AssignParameterizeShape(source->GetParameterizeShape());
        if (TCaCompParamList* params = component->GetParamList(); params && source->GetParamList()) {
            params->Assign(source->GetParamList());
            // The assignment has just replaced the parameters, so their expressions are applied
            // again, now for this component.
            ApplyDisposeExpressions(params);
        }
    }
    // Follows once definition, shape and parameters are settled; only then are the change and the
    // move announced.
    FMediator->CreateFloorComponents(FProject, &Target.Sheet, component);
    SendChangeNotify(component, cdUpward, 0);
    if (auto* notified = dynamic_cast<ICaNotify*>(component)) {
        TMessage moved{kShapeMovedMessage, 0, nullptr, 0};
        notified->Notify(moved);
    }
    FAnyPlaced = true;
}

// Gives the component a definition that belongs to the target floor. One already on that floor is
// kept, one that serves only this component is moved there, and otherwise a matching definition is
// looked for or a copy made.
void TCopyBetweenFloors::MoveToTargetFloor(TPasteTarget& Target, TCaBluePrintComponent& Component)
{
    TCaComponentSet* definition = Component.GetComponentSetObj();
    TCaComponentSetList* list = FProject->GetComponentSetList();
    if (!definition || !list || definition->GetFloorIDPath() == Target.FloorPath)
        return;
    // A pasted component points at its definition before the definition lists it.
    const int placed = definition->GetInstanceCount() + (definition->IndexOfInstance(&Component) < 0 ? 1 : 0);
    // If the definition lists no instances and the component is not among them, placed is 0 + 1 =
    // 1, and the definition itself can change floor. If it lists three others, placed is 4, and
    // changing its floor would take those along.
    if (placed == 1) {
        definition->SetFloorIDPath(Target.FloorPath);
        list->EnsureUniqueNameOnFloor(definition);
        return;
    }
    // A reference into the map, so the assignments below fill the entry. The second component of
    // the same source definition finds it set and skips the search.
    TCaComponentSet*& made = Target.Definitions[definition];
    const bool known = made != nullptr;
    if (!known) {
        // A matching definition already on the floor is preferred, so repeated copying does not
        // add another one each time.
        made = list->FindMatchingSetOnFloor(definition, Target.FloorPath);
        if (!made)
            made = list->AddComponentSetCopy(definition, definition->GetName(), Target.FloorPath);
        if (!made)
            return;
    }
    definition->RemoveInstance(&Component);
    made->SetFloorIDPath(Target.FloorPath);
    // The template's expressions are applied only when the definition is first met in this paste,
    // and before the template is applied to the component.
    if (!known)
        if (TCaTemplateComponent* first = made->GetTemplate(0))
            ApplyDisposeExpressions(first->GetParamList());
    made->ApplyTemplateToComponent(&Component, true);
}

} // namespace kvld
