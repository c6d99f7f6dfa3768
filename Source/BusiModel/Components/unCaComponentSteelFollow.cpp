// How the component's steel follows the component: lookups that reach into it,
// the changes passed on to it, its owner and its removal.
#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"

namespace {

// The change kinds that leave the steel to be calculated again.
bool IsSteelChangeKind(int Kind)
{
    switch (Kind) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 9:
        return true;
    default:
        return false;
    }
}

// A changed section or steel setting (a bar notation, a cover) always
// reaches the steel: its bars are made from them, and a steel still marked
// calculated would keep the bars of the old values through every
// recalculation. The calculation itself never sends these kinds.
bool ChangesTheBars(int Kind) { return Kind == 1 || Kind == 2; }

} // namespace

TObject* TCaComponent::FindByIDPath(std::string_view Path)
{
    if (TObject* found = TCaBasePrjComp::FindByIDPath(Path))
        return found;
    if (Path == GetID())
        return this;
    std::string_view rest;
    return FCaSteel && kvld::StripIDPathHead(Path, GetID(), rest) ? FCaSteel->FindByIDPath(rest) : nullptr;
}

TObject* TCaComponent::FindSteelByID(std::string_view ID)
{
    return FCaSteel && FCaSteel->GetID() == ID ? FCaSteel.get() : nullptr;
}

void TCaComponent::SetOwner(TObject* Owner)
{
    TCaBasePrjComp::SetOwner(Owner);
    if (FParams)
        FParams->SetOwner(this);
    OwnRuleLists();
    if (FCaSteel)
        FCaSteel->SetOwner(this);
    if (TCaBaseParameterizeShape* shape = GetOwnParameterizeShape())
        shape->SetOwner(this);
    for (int i = 0; i < GetChildCount(); ++i)
        GetChild(i)->SetOwner(this);
}

void TCaComponent::ForwardChangeToSteel(const TMessage& Message)
{
    const int kind = static_cast<int>(Message.WParam & 0xFF);
    if (!FCaSteel || !IsSteelChangeKind(kind))
        return;
    auto* project = dynamic_cast<ICaProject*>(GetRoot());
    if (!project || (!kvld::ComponentsState().FFollowSteelChanges && !project->GetFollowSteelChanges() &&
                     !ChangesTheBars(kind)))
        return;
    ForwardChangeNotify(FCaSteel.get(), this, cdDownward, Message.CalcInfo->Source, kind);
}

void TCaComponent::SteelBeforeRemove()
{
    if (FCaSteel)
        FCaSteel->BeforeRemove(this);
}
