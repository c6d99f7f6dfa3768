// The project component as a node of the component tree: adding and removing
// sub-components, the name it shares with its blueprint component, and how a
// change message travels through it.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

namespace {

// An upward message of this kind ends at an owner that both takes notices and calculates; the
// blueprint component and the rule results then hear nothing of it from here.
constexpr int kKindParamRecalculated = 3;
constexpr int kKindSubComponentAdded = 20;

ICaProject* ProjectOf(TCaBaseItem& Item) { return kvld::FastCast<ICaProject>(Item.GetRoot()); }

// The ID paths of a list of texts, without the entry at Index.
void EraseAt(std::vector<std::string>& Texts, std::size_t Index) { Texts.erase(Texts.begin() + static_cast<long>(Index)); }

} // namespace

// ---- Sub-components ---------------------------------------------------------------

int TCaComponent::AddChildSilently(TObject* Child)
{
    // Only a TCaComponent is taken; for another class the result is -1 and the children stay as
    // they are.
    auto* child = kvld::FastCast<TCaComponent>(Child);
    return child ? TCaBasePrjComp::AddChild(child) : -1;
}

int TCaComponent::AddChild(TObject* Child)
{
    const int index = AddChildSilently(Child);
    if (index < 0)
        return index;
    // The notice goes out only under a project whose operation state is 0. In another state, or
    // under another root, the child is added without it.
    if (ICaProject* project = ProjectOf(*this); project && project->GetOperState() == 0) {
        TCalcInfo info{nullptr, Child, cdUpward, {}};
        // The message points at info on the stack, so a receiver must not keep that pointer after
        // Notify returns.
        TMessage message{CM_CHANGE, kKindSubComponentAdded, &info, 0};
        Notify(message);
    }
    return index;
}

// Unlike AddChild, this sends the notice whatever the project's state, and also without a project.
// A child of another class is not inserted, and the caller gets no sign of it.
void TCaComponent::InsertChild(int Index, TObject* Child)
{
    auto* child = kvld::FastCast<TCaComponent>(Child);
    if (!child)
        return;
    TCaBasePrjComp::InsertChild(Index, child);
    TCalcInfo info{nullptr, child, cdUpward, {}};
    TMessage message{CM_CHANGE, kKindSubComponentAdded, &info, 0};
    Notify(message);
}

void TCaComponent::AfterInsert(TObject* Sender, int Index)
{
    TCaBasePrjComp::AfterInsert(Sender, Index);
    if (ICaProject* project = ProjectOf(*this); project && project->GetOperState() != posLoadingOrCalculating)
        InvalidateQty(this, nullptr);
}

int TCaComponent::GetIndexInOwner() const
{
    auto* self = const_cast<TCaComponent*>(this);
    // An owner component is asked before a plain list; an owner that is neither gives -1.
    if (auto* component = kvld::FastCast<TCaBaseComponent>(GetOwner()))
        return component->IndexOfChild(self);
    auto* list = kvld::FastCast<IList>(GetOwner());
    return list ? list->IndexOf(self) : -1;
}

TCaComponent* TCaComponent::FindChildComponentByID(std::string_view ID) const
{
    // Without this test an empty ID would match the first child that has an empty ID too.
    if (ID.empty())
        return nullptr;
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = kvld::FastCast<TCaComponent>(GetChild(i)); child && child->GetID() == ID)
            return child;
    return nullptr;
}

// Searches this component and its direct children; deeper levels are not reached.
TCaComponent* TCaComponent::FindComponentByID(std::string_view ID)
{
    return !ID.empty() && GetID() == ID ? this : FindChildComponentByID(ID);
}

TCaBaseItem* TCaComponent::GetOwnerCompList() const
{
    return kvld::FindOwnerIntf<TCaComponentList>(GetOwner());
}

bool TCaComponent::IsCurrentInList() const
{
    auto* list = kvld::FastCast<TCaComponentList>(GetOwnerCompList());
    return list && list->GetCurrentComponent() == this;
}

void TCaComponent::BeforeRemove(TObject* Sender)
{
    TCaBasePrjComp::BeforeRemove(Sender);
    // This resolves ID paths from the root and compares the component's own path, so it has to run
    // while the component still hangs in the tree.
    RemoveRelatedComps();
    DetachForCopy(true);
    DropFromSummary(true);
    if (auto* holder = kvld::FindOwnerIntf<ICaCurrentCompHolder>(GetOwner()))
        holder->ComponentRemoved(this);
    SteelBeforeRemove();
}

// The two sides of the relation act differently. A wall ("墙") takes its related components out of
// the model with it, while a ring beam ("圈梁") only strikes its own path from its wall's list and
// leaves the wall standing.
void TCaComponent::RemoveRelatedComps()
{
    auto* root = kvld::FastCast<ICaIDItem>(GetRoot());
    if (!root || GetRoot() == this)
        return;
    if (GetCompCategory() == "墙") {
        // Each removal re-enters the model, so the list is walked by index and
        // re-read after every step.
        for (std::vector<std::string> related = GetRelatedCompList(); !related.empty();
             related = GetRelatedCompList()) {
            const std::string path = related.back();
            EraseAt(related, related.size() - 1);
            // The path is struck before the component is removed, so each pass shortens the list
            // even when the path leads nowhere. With paths A and B, B is struck and removed first,
            // the list is read again as A alone, then A follows.
            SetRelatedCompList(related);
            auto* component = kvld::FastCast<TCaComponent>(root->FindByIDPath(path));
            if (component == this)
                continue;
            // A path that does not resolve, or a component not owned by a component list, is only
            // struck from the list.
            if (auto* list = component ? kvld::FastCast<TCaComponentList>(component->GetOwner()) : nullptr)
                list->Remove(component);
        }
        return;
    }
    const std::vector<std::string> related = GetRelatedCompList();
    // A ring beam with no related path, or with two or more, changes nothing here.
    if (GetCompSubClass() != "圈梁" || related.size() != 1)
        return;
    auto* wall = kvld::FastCast<TCaComponent>(root->FindByIDPath(related.front()));
    if (!wall)
        return;
    std::vector<std::string> wallRelated = wall->GetRelatedCompList();
    const std::string own = GetIDPath();
    // Counts down without passing below zero: three entries give 2, 1, 0, and an empty list skips
    // the loop. The return after the erase means at most one entry is struck.
    for (std::size_t i = wallRelated.size(); i-- > 0;)
        if (wallRelated[i] == own) {
            EraseAt(wallRelated, i);
            wall->SetRelatedCompList(wallRelated);
            return;
        }
}

// ---- Name and blueprint component --------------------------------------------------

std::string TCaComponent::GetName() const
{
    // A sub-component answers with its own stored name. One that is not under a component takes
    // the name of its blueprint component, and its stored name only when there is none.
    if (kvld::FastCast<TCaComponent>(GetOwner()))
        return TCaBasePrjComp::GetName();
    auto* blueprint = kvld::FastCast<TCaBaseItem>(const_cast<TCaComponent*>(this)->GetBluePrintComponentObj());
    return blueprint ? blueprint->GetName() : TCaBasePrjComp::GetName();
}

void TCaComponent::SetName(std::string_view Value)
{
    TCaBasePrjComp::SetName(Value);
    // Children with the same name already are passed over; the others hand the name on to their
    // own children in turn.
    for (int i = 0; i < GetChildCount(); ++i)
        if (TCaBaseComponent* child = GetChild(i); child && child->GetName() != Value)
            child->SetName(Value);
    if (GetCompSubClass() == "砖墙")
        ApplyBrickFoundationRule();
    if (auto* blueprint = kvld::FastCast<TCaBaseItem>(GetBluePrintComponentObj()); blueprint && blueprint != this)
        blueprint->SetName(Value);
}

void TCaComponent::ApplyBrickFoundationRule()
{
    // The flag is true only when the parameter's result is exactly "是"; another text, or an empty
    // one, gives false.
    if (FParamAccess)
        FParamAccess->SetGroupDisplay("砖基础信息", "是否延伸墙底",
                                      FParamAccess->GetParamState("是否延伸墙底").FResult == "是");
}

void TCaComponent::SetBluePrintComponent(TObject* BluePrint)
{
    auto* item = kvld::FastCast<TCaBaseItem>(BluePrint);
    // The old link has to be kept before either branch below overwrites it. Null, or an item that
    // is not a blueprint component, clears the link.
    KeepLinksForUndo();
    if (item && item->ClassInfo().InheritsFrom("TCaBluePrintComponent"))
        FBluePrintComponentIDPath = item->GetIDPath();
    else
        FBluePrintComponentIDPath.clear();
}

// Clears this component's link and that of the first direct child with the same path; later
// children with that path keep theirs.
void TCaComponent::DetachBluePrintComponent(std::string_view Path)
{
    if (FBluePrintComponentIDPath == Path)
        SetBluePrintComponent(nullptr);
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = kvld::FastCast<TCaComponent>(GetChild(i)); child && child->FBluePrintComponentIDPath == Path) {
            child->SetBluePrintComponent(nullptr);
            return;
        }
}

// ---- Parameterized shape -----------------------------------------------------------

TCaBaseParameterizeShape* TCaComponent::GetParameterizeShape() const
{
    // Asked by every rule question about the section. The lookup resolves a
    // link; it changes nothing of the component.
    return ParameterizeShapeOf(const_cast<TCaComponent&>(*this).GetBluePrintComponentObj());
}

// A top component takes the sheet component's shape even when that is nullptr, and its own only
// when Sheet is no such component. A sub-component asks its top component for the shape of its
// span, and uses its own when there is no other top component or no sheet.
TCaBaseParameterizeShape* TCaComponent::ParameterizeShapeOf(TObject* Sheet) const
{
    if (IsTopComponent()) {
        auto* sheetComponent = kvld::FastCast<TCaBasePrjComp>(Sheet);
        return sheetComponent ? sheetComponent->GetParameterizeShape() : GetOwnParameterizeShape();
    }
    auto& self = const_cast<TCaComponent&>(*this);
    auto* top = kvld::FastCast<TCaComponent>(self.GetTopComponent());
    if (!top || top == this || !Sheet)
        return GetOwnParameterizeShape();
    return top->GetSpanShapeFor(self, Sheet);
}

TCaCompSteelParamList* TCaComponent::GetShapeSteelParamList() const
{
    auto* section = kvld::FastCast<const ICaSectionSteelParams>(GetParameterizeShape());
    return section ? section->GetSectionSteelParams() : nullptr;
}

TCaCompHoopSteelParamList* TCaComponent::GetHoopSteelParamList() const
{
    auto* section = kvld::FastCast<const ICaSectionSteelParams>(GetParameterizeShape());
    return section ? section->GetSectionHoopSteelParams() : nullptr;
}

// The child's position picks the shape: child 2 gets shape 2 of the sheet's list, so children and
// span shapes must stay in the same order. Only direct children have a position here; a deeper one
// gets nullptr.
TCaBaseParameterizeShape* TCaComponent::GetSpanShapeFor(TCaComponent& Child, TObject* Sheet)
{
    if (Child.IsTopComponent() || !IsTopComponent())
        return nullptr;
    const int index = IndexOfChild(&Child);
    if (index < 0)
        return nullptr;
    auto* owner = kvld::FastCast<ICaSpanShapeListOwner>(Sheet);
    TCaSpanParameterizeShapeList* spans = owner ? owner->FindSpanShapeList() : nullptr;
    return spans ? spans->GetShape(index) : nullptr;
}

// ---- Change messages ---------------------------------------------------------------

void TCaComponent::ShapeChanged(TObject* Shape, std::uint8_t Direction)
{
    // The shape it works with, or the one it holds itself (which tells its owner).
    if (Shape && (Shape == GetParameterizeShape() || Shape == GetOwnParameterizeShape()))
        SendChangeNotify(this, Direction, 1);
}

// Marks the component as not calculated, then passes the message on by its direction: upward to
// the owner, the blueprint component and the rule results, downward to the parameters, the own
// shape, the rule results and the children. A message without info only marks.
void TCaComponent::ApplyChangeMessage(TMessage& Message)
{
    const TCalcInfo* info = Message.CalcInfo;
    // The kind is the low byte of WParam: 0x114 gives 0x14, which is 20. Kinds from kChangeKinds
    // up are not recorded in the flags but still clear the calculated state.
    const int kind = static_cast<int>(Message.WParam & 0xFF);
    if (kind < kChangeKinds)
        FChangedKinds.set(kind);
    SetIsCalculated(false);
    if (!info)
        return;
    if (info->Direction == cdUpward) {
        // During its own calculation, a change from a multi-polygon sub-component stops here,
        // after the marks above are set.
        auto* sender = kvld::FastCast<TCaComponent>(info->Sender);
        if (GetInCalculate() && sender && sender->GetIsMultiPolygonSub())
            return;
        TObject* owner = GetOwner();
        // The owner is told only if it can also calculate; the blueprint component below must pass
        // the same double test.
        if (auto* notify = kvld::FastCast<ICaNotify>(owner); notify && kvld::FastCast<ICaCalculate>(owner)) {
            notify->Notify(Message);
            if (kind == kKindParamRecalculated)
                return;
        }
        // An editing copy reaches no blueprint component: its parameters hear
        // what did not come from one of them instead.
        const bool isCopy = ClassInfo().InheritsFrom(std::string_view("TCaComponentCopy"));
        // Kinds 1 and 2 reach the owner but not the blueprint component.
        if (!isCopy && (kind == 0 || kind == 4 || kind == 5 || kind == 6)) {
            TObject* blueprint = GetBluePrintComponentObj();
            if (auto* notify = kvld::FastCast<ICaNotify>(blueprint); notify && kvld::FastCast<ICaCalculate>(blueprint))
                notify->Notify(Message);
            // A change of the section shapes reaches the parameters bound to them.
            const bool fromParam =
                info->Source && info->Source->ClassInfo().InheritsFrom(std::string_view("TCaCompParam"));
            // A change that began in a parameter, or was sent by the parameter list, is not turned
            // back to the parameters.
            if (FParamAccess && info->Sender && info->Sender != ParamListObject() && !fromParam &&
                info->Sender->ClassName() == std::string_view("TCaSectionShapeList"))
                FParamAccess->NotifyShapeBoundParams(Message);
        }
        if (isCopy && info->Source && info->Source->ClassName() != std::string_view("TCaCompParam"))
            ForwardChangeNotify(ParamListObject(), this, cdDownward, info->Source, kind);
        // The rule results sit below this component, so even an upward change goes on to them as a
        // downward one.
        ForwardChangeNotify(FQDRuleResult.get(), this, cdDownward, nullptr, kind);
        ForwardChangeNotify(FDERuleResult.get(), this, cdDownward, nullptr, kind);
        return;
    }
    // Only the parameters are given the original source; the receivers after them get nullptr for
    // it.
    TCaBaseItemNotify* source = info->Source;
    ForwardChangeNotify(ParamListObject(), this, cdDownward, source, kind);
    // The drawing-sheet component tells the shapes it holds itself.
    ForwardChangeNotify(GetOwnParameterizeShape(), this, cdDownward, nullptr, kind);
    ForwardChangeNotify(FQDRuleResult.get(), this, cdDownward, nullptr, kind);
    ForwardChangeNotify(FDERuleResult.get(), this, cdDownward, nullptr, kind);
    // A handler may add or remove sub-components: the index is checked again
    // before every step.
    for (int i = GetChildCount() - 1; i >= 0; --i)
        if (i < GetChildCount())
            ForwardChangeNotify(GetChild(i), this, cdDownward, nullptr, kind);
}
