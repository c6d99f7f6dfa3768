#include "Forms/AxisNet/kvldAxisNetDefinitionClose.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/AxisNet/unCaBaseAxisNetListMemento.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/AxisNet/kvldAxisNetSnaps.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldProgress.h"

namespace kvld {

namespace {

// The notice that components follow moved axes.
constexpr std::uint32_t kMovedMessage = 2027;

void TellMoved(TObject* Object)
{
    TMessage moved{kMovedMessage, 0, nullptr, 0};
    if (auto* notified = dynamic_cast<ICaNotify*>(Object))
        notified->Notify(moved);
}

} // namespace

TAxisNetDefinitionSnapshot::TAxisNetDefinitionSnapshot() : FSnapshot(std::make_unique<TCaBaseAxisNetListMemenTo>()) {}

TAxisNetDefinitionSnapshot::~TAxisNetDefinitionSnapshot() = default;

void TAxisNetDefinitionSnapshot::Take(TCaAxisNetList& List)
{
    const TUndoSuspendScope suspended;
    FSnapshot->Clear();
    FSnapshot->SaveState(&List);
    FTaken = true;
}

bool TAxisNetDefinitionSnapshot::NetsChanged(TCaAxisNetList& List) const
{
    if (List.GetCount() != FSnapshot->GetCount())
        return true;
    for (int i = 0; i < List.GetCount(); ++i) {
        TCaInterSectAxisPointList& points = List.EntryAt(i)->GetIntersections();
        auto* saved = dynamic_cast<TCaBaseAxisNetMemenTo*>(FSnapshot->GetItem(i));
        if (!saved || points.GetCount() != static_cast<int>(saved->GetIntersections().size()))
            return true;
        for (int k = 0; k < points.GetCount(); ++k) {
            const TCaAxisPoint& point = *points.GetAxisPoint(k);
            const TCaBaseAxisNetMemenTo::TSavedPoint& was = saved->GetIntersections()[static_cast<std::size_t>(k)];
            if (point.GetX() != was.X || point.GetY() != was.Y)
                return true;
        }
    }
    return false;
}

bool TAxisNetDefinitionSnapshot::KeepFirstNetInPlace(TCaAxisNetList& List, TCaBluePrint* Sheet) const
{
    if (List.GetCount() == 0)
        return false;
    TCaBaseAxisNet& first = *List.EntryAt(0);
    const TCaBaseAxisNetMemenTo* saved = FSnapshot->FindByID(first.GetID());
    if (!saved)
        return false;
    const double dx = saved->GetDX() - first.GetDX();
    const double dy = saved->GetDY() - first.GetDY();
    if (dx == 0 && dy == 0)
        return false;
    for (int i = 0; i < List.GetCount(); ++i)
        List.EntryAt(i)->OffsetInsertPoint(dx, dy);
    const double horizontal = Sheet ? Sheet->GetHorzScale() : 1;
    const double vertical = Sheet ? Sheet->GetVertScale() : 1;
    // In image units of the list's sheet, which it multiplies back.
    List.MoveDipPointBy(dx / List.GetScaleX(), dy / List.GetScaleY());
    if (auto* link = Sheet ? dynamic_cast<TCaAxisNetListLink*>(Sheet->GetAxisNetListLink()) : nullptr) {
        const THeldAxisNets held(link);
        link->MoveOriginBy(-dx / horizontal, -dy / vertical);
    }
    return true;
}

bool TAxisNetDefinitionSnapshot::Close(TCaProject& Project, TCaAxisNetList& List, TCaBluePrint* Sheet)
{
    if (!FTaken)
        return false;
    FTaken = false;
    Project.SetDirty(true);
    // What closing writes is one step, none when nothing changed.
    const TTransactionScope step("轴网定义", TTransactionScope::TUnchanged::Dropped);
    bool changed = NetsChanged(List);
    changed = KeepFirstNetInPlace(List, Sheet) || changed;
    if (!changed)
        return false;
    Project.NotifyRecalc();
    TCaBluePrintComponentList& placed = *Project.GetBluePrintComponentList();
    for (int i = 0; i < placed.GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaBluePrintComponent*>(placed.EntryAt(i)))
            component->SetCalculated(false);
    if (TCaComponentSetList* definitions = Project.GetComponentSetList())
        for (int i = 0; i < definitions->GetCount(); ++i)
            TellMoved(definitions->GetItem(i));
    placed.SendMovedNotice();
    struct TShown {
        TShown() { Progress().ShowProgressMessage("正在计算工程，请稍候....", 0, 5); }
        ~TShown() { Progress().HideProgressMessage(true); }
    } shown;
    Progress().StepProgress(1);
    // Every placed component is worked out again here, on every sheet. Without
    // automatic calculation a shape worked out outside the full recalculation
    // gets no rule results: the pillars' formwork would lose their contact
    // faces and the walls their openings, and be saved so until "重新计算".
    // The recalculation is therefore run as the full one is.
    struct TFullRecalculation {
        TFullRecalculation() { SetFullRecalculationRunning(true); }
        ~TFullRecalculation() { SetFullRecalculationRunning(false); }
        TFullRecalculation(const TFullRecalculation&) = delete;
        TFullRecalculation& operator=(const TFullRecalculation&) = delete;
    } const fullRecalculation;
    Project.DoCalculate();
    Progress().StepProgress(1);
    Project.NotifyObservers(nullptr);
    return true;
}

} // namespace kvld
