/*
 * Keeps an editable double of a project component and carries its edits back. Assign binds the
 * double to its source on the first call and builds a matching tree of child copies, which
 * ApplyToSource later pairs by position with the sub-components it writes to. Kind, host and
 * precision questions go to the source, while variable and path lookups try the double first.
 * FSource stays null until Assign binds it, so the methods that read it test it first.
 */
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Rules/unCaRuleResultList.h"

namespace {

// The shape values of From go to To when both are shapes of one class.
void AssignShapeValues(TCaBaseParameterizeShape* To, TCaBaseParameterizeShape* From)
{
    // Comparing the addresses of the class descriptors demands exactly the same class, so a shape
    // of a derived class is not copied into one of its base class.
    if (To && From && To != From && &To->ClassInfo() == &From->ClassInfo())
        To->Assign(From);
}

// Target takes over Copy's parameters and its reserved-length rule lists.
void TakeOverEdits(TCaComponent& Target, TCaComponent& Copy)
{
    Target.SetQtyValid(Copy.GetQtyValid());
    // Without parameter access on either side the merge is skipped, but the rule lists below are
    // still replaced.
    if (ICaCompParamAccess* params = Target.GetParamAccess(); params && Copy.GetParamAccess())
        params->MergeParamListFrom(Copy.GetParamAccess()->GetParamListItem());
    Target.GetCaCompDERule()->Assign(*Copy.GetCaCompDERule());
    Target.GetCaCompQDRule()->Assign(*Copy.GetCaCompQDRule());
}

} // namespace

TCaComponentCopy::~TCaComponentCopy() { FSource = nullptr; }

// Other only decides whether to refresh; the data comes from FSource. An object that is not a
// project component casts to null, so it refreshes a bound copy and leaves an unbound one
// untouched.
void TCaComponentCopy::Assign(TObject* Other)
{
    auto* other = dynamic_cast<TCaComponent*>(Other);
    if (!FSource) {
        if (!other)
            return;
        FSource = other;
    } else if (other && !other->Equals(this)) {
        return;
    }
    TCaComponent::Assign(FSource);
    // The copy reaches the blueprint component through its source.
    SetBluePrintComponentIDPath({});
    // Only a top copy drops its owner here; a child copy is given its parent as owner by the loop
    // below, after its own Assign.
    if (FSource->IsTopComponent()) {
        FCopyColor = FSource->GetDigitizerColor();
        SetOwner(nullptr);
    }
    if (TCaBaseParameterizeShape* shape = GetOwnParameterizeShape())
        shape->SetOwner(this);
    GetCaCompDERule()->Assign(*FSource->GetCaCompDERule());
    GetCaCompQDRule()->Assign(*FSource->GetCaCompQDRule());
    GetCaDERuleResult()->Assign(FSource->GetCaDERuleResult());
    GetCaQDRuleResult()->Assign(FSource->GetCaQDRuleResult());
    // The children are rebuilt on each refresh, so edits held only in the old ones are lost.
    ClearChildren();
    for (int i = 0; i < FSource->GetChildCount(); ++i) {
        auto child = kvld::MakeObject<TCaComponentCopy>();
        // The new child has no source yet, so this call binds it to the matching source child and
        // repeats the work one level down. It is appended in any case, which keeps positions equal
        // to the source's.
        child->Assign(FSource->GetChild(i));
        child->SetOwner(this);
        AppendChildWithoutHooks(child.release());
    }
}

void TCaComponentCopy::SetName(std::string_view Value)
{
    TCaBaseItem::SetName(Value);
    // Child copies override SetName, so the name travels down the whole tree.
    for (int i = 0; i < GetChildCount(); ++i)
        if (TCaBaseComponent* child = GetChild(i); child->GetName() != Value)
            child->SetName(Value);
    if (GetCompSubClass() == "砖墙")
        ApplyBrickFoundationRule();
}

void TCaComponentCopy::ApplyToSource(bool AllFloors)
{
    // A child copy writes nothing by itself; its edits go out with those of the top copy.
    if (!FSource || !FSource->IsTopComponent())
        return;
    TObject* blueprintObject = FSource->GetBluePrintComponentObj();
    auto* blueprint = dynamic_cast<ICaBluePrintComponent*>(blueprintObject);
    if (!blueprint)
        return;
    if (auto* drawn = dynamic_cast<TCaBasePrjComp*>(blueprintObject))
        AssignShapeValues(drawn->GetParameterizeShape(), GetOwnParameterizeShape());
    std::vector<TCaComponent*> targets;
    if (AllFloors) {
        for (int i = 0; i < blueprint->GetFloorComponentCount(); ++i)
            if (TCaComponent* target = blueprint->GetFloorComponent(i))
                targets.push_back(target);
    } else if (auto* target = dynamic_cast<TCaComponent*>(blueprint->GetFloorComponent(FSource->GetFloorNo()))) {
        targets.push_back(target);
    }
    for (TCaComponent* target : targets) {
        TakeOverEdits(*target, *this);
        // Sent in the one-floor case only, when the target has its own edits but its
        // sub-components do not have theirs yet.
        if (!AllFloors)
            if (auto* notify = dynamic_cast<TCaBaseItemNotify*>(blueprintObject))
                SendManagerChangeNotify(notify, 0, 12);
        // Pairing stops at the shorter list: 3 sub-components in the target and 2 in the copy give
        // 2 pairs, and the third keeps its values.
        const int pairs = std::min(target->GetChildCount(), GetChildCount());
        for (int j = 0; j < pairs; ++j) {
            auto* targetSub = dynamic_cast<TCaComponent*>(target->GetChild(j));
            auto* copySub = dynamic_cast<TCaComponent*>(GetChild(j));
            if (!targetSub || !copySub)
                continue;
            AssignShapeValues(targetSub->GetParameterizeShape(), copySub->GetParameterizeShape());
            TakeOverEdits(*targetSub, *copySub);
        }
    }
    // The colour goes to the source alone, even when no floor component was found above.
    FSource->SetDigitizerColor(FCopyColor);
}

// ---- Answers taken from the source ---------------------------------------------------

TObject* TCaComponentCopy::GetRoot() { return FSource ? FSource->GetRoot() : nullptr; }

// The source is asked only when the copy's own lookup fails, and it fills the same output
// arguments.
bool TCaComponentCopy::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return TCaComponent::GetVariableValue(Name, Value, Unit) || (FSource && FSource->GetVariableValue(Name, Value, Unit));
}

bool TCaComponentCopy::GetVariableText(std::string_view Name, std::string& Text)
{
    return TCaComponent::GetVariableText(Name, Text) || (FSource && FSource->GetVariableText(Name, Text));
}

ICaScript* TCaComponentCopy::ResolveObjectPath(std::string_view Path)
{
    if (ICaScript* own = TCaComponent::ResolveObjectPath(Path))
        return own;
    return FSource ? FSource->ResolveObjectPath(Path) : nullptr;
}

bool TCaComponentCopy::IsTopComponent() const { return !FSource || FSource->IsTopComponent(); }

std::string TCaComponentCopy::GetInheritedParamExpr(std::string_view Code, std::string_view Default)
{
    return FSource ? FSource->GetInheritedParamExpr(Code, Default) : TCaComponent::GetInheritedParamExpr(Code, Default);
}

std::string TCaComponentCopy::GetCompSpec() const { return FSource ? FSource->GetCompSpec() : std::string(); }

std::string TCaComponentCopy::GetCompCategory() const
{
    return FSource ? std::as_const(*FSource).GetCompCategory() : std::string();
}

std::string TCaComponentCopy::GetCompSubClass() { return FSource ? FSource->GetCompSubClass() : std::string(); }

TCaBaseComponent* TCaComponentCopy::GetHostComponent() { return FSource ? FSource->GetHostComponent() : nullptr; }

std::string TCaComponentCopy::CalcLocationText() { return FSource ? FSource->CalcLocationText() : std::string(); }

int TCaComponentCopy::GetPrecision(TObject* Item, std::string_view PrecisionName, std::string_view UnitName)
{
    if (auto* rules = dynamic_cast<ICaPrecisionCtrl*>(GetRoot()))
        return rules->GetPrecision(Item, PrecisionName, UnitName);
    // Reached when there is no source, no root, or a root that does not offer precision rules.
    return -2;
}

KVLD_DEFINE_CLASS(TCaComponentCopy, TCaComponent, kvld::NewModelObject<TCaComponentCopy>, {})
