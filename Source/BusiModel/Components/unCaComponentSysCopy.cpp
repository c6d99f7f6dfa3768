// A project component made from a component of the system library, and the
// pictures every copy of a component takes over.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/unCaSysComponentSourceIntf.h"

void TCaComponent::AssignFromSysComponent(TCaBaseComponent* SysComponent)
{
    auto* source = dynamic_cast<ICaSysComponentSource*>(SysComponent);
    // A null component fails the cast as well, so it ends here before anything is changed.
    if (!source || SysComponent == this)
        return;
    TCaBasePrjComp::Assign(SysComponent);
    SetSourceID(SysComponent->GetIDValue());
    FName = SysComponent->GetName();
    SetCompCode(SysComponent->GetCompCode());
    FNoteText = SysComponent->GetNotes();
    SetCompDirect(SysComponent->GetCompDirect());
    if (FParams)
        if (TObject* params = source->GetSourceParamList())
            FParams->Assign(params);
    SetSteelLimbs(SysComponent->GetSteelLimbs());
    RemoveChildren(false);
    for (int i = 0; i < SysComponent->GetChildCount(); ++i) {
        TCaBaseComponent* sub = SysComponent->GetChild(i);
        // Skipped children leave no gap: of three with the middle one skipped, the third is added
        // right after the first.
        if (!dynamic_cast<ICaSysComponentSource*>(sub))
            continue;
        auto child = kvld::MakeObject<TCaComponent>();
        child->SetOwner(this);
        // The child joins the tree before it is filled, so a notice sent by AddChild meets a
        // component that is still blank.
        TCaComponent* added = child.release();
        AddChild(added);
        added->AssignFromSysComponent(sub);
    }
    AssignImageFrom(*SysComponent);
}

void TCaComponent::AssignImageFrom(TCaBaseComponent& Source)
{
    // Unless both sides have a picture, this component keeps what it has.
    if (&Source != this && HasComponentImage() && Source.HasComponentImage())
        GetComponentImage().AssignImage(Source.GetComponentImage());
}
