// The commands of the project component list that make components: a new
// component or sub-component edited in "构件属性", and the copy and paste of
// components through the list's own clipboard (of sub-components beside it).
// The project's component list lives outside the undo pages, so each step
// keeps what it put in beside it (kvld::KeepInsertedForUndo): "撤消" takes it
// out again, "恢复" puts it back. The new components are made outside the
// pages before the step, as the list's own components are.
#include "Forms/Estimating/kvldEstimating.h"

#include "BusiModel/Components/kvldComponentInsertUndo.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace kvld {

namespace {

// Component rows counted upward from the row, the row included.
int Depth(const TCaBaseViewItem& Row)
{
    int depth = 0;
    for (const TCaBaseViewItem* up = &Row; up && up->IsComponentRow(); up = up->GetOwnerRow())
        ++depth;
    return depth;
}

std::unique_ptr<TCaComponent> NewComponent(std::string_view Name)
{
    const TUndoSuspendScope outsidePages;
    auto made = MakeObject<TCaComponent>();
    if (TCaCompParamList* params = made->GetParamList())
        params->AddDefaultParams();
    made->SetName(Name);
    return made;
}


// A drawn component takes its kind from its drawing, which a copy has not:
// the copy keeps the kind as its own.
void KeepKind(TCaComponent& Copy, TCaComponent& Source)
{
    const TUndoSuspendScope unrecorded;
    Copy.SetCompCategory(Source.GetCompCategory());
    Copy.SetCompSubClass(Source.GetCompSubClass());
}

// A copy with its sub-components that no drawn shape counts, made where the
// caller's scope puts it.
std::unique_ptr<TCaComponent> StandAloneCopy(TCaComponent& Source)
{
    auto made = MakeObject<TCaComponent>();
    made->Assign(&Source);
    KeepKind(*made, Source);
    made->SetBluePrintComponentIDPath("");
    return made;
}

} // namespace

void TEstimating::CopySubComponents(const std::vector<TCaBaseComponent*>& Components)
{
    const TUndoSuspendScope outsidePages;
    FClipBoard->Clear();
    for (TCaBaseComponent* component : Components)
        if (auto* sub = dynamic_cast<TCaComponent*>(component))
            FSubCopies.push_back(StandAloneCopy(*sub));
}

void TEstimating::ReleaseSubCopies()
{
    const TUndoSuspendScope outsidePages;
    FSubCopies.clear();
}

void TEstimating::AddTopMost(std::vector<TCaBaseComponent*>& Components, const TCaBaseViewItem& Row)
{
    for (TCaBaseViewItem* up = Row.GetOwnerRow(); up && up->IsComponentRow(); up = up->GetOwnerRow())
        if (std::find(Components.begin(), Components.end(), up->GetComponent()) != Components.end())
            return;
    if (std::find(Components.begin(), Components.end(), Row.GetComponent()) == Components.end())
        Components.push_back(Row.GetComponent());
}

TCaBaseComponent* TEstimating::CurrentComponentRow() const
{
    TCaBaseViewItem* current = Row(FCurrentRow);
    return current && current->IsComponentRow() ? current->GetComponent() : nullptr;
}

void TEstimating::PlaceNew(TCaComponent& Component, TCaBaseComponent* After)
{
    if (TCaBaseComponent* owner = After ? After->GetOwnerComponent() : nullptr) {
        Component.SetOwner(owner);
        owner->InsertChild(owner->IndexOfChild(After) + 1, &Component);
        return;
    }
    auto* list = After ? dynamic_cast<TCaComponentList*>(After->GetOwner()) : nullptr;
    if (list) {
        Component.SetOwner(list);
        list->Insert(list->IndexOf(After) + 1, &Component);
        return;
    }
    list = FProject->GetComponentList();
    Component.SetOwner(list);
    list->Add(&Component);
}

void TEstimating::TakeOut(TCaComponent& Component)
{
    if (TCaBaseComponent* owner = Component.GetOwnerComponent())
        owner->RemoveChild(&Component);
    else if (auto* list = dynamic_cast<TCaComponentList*>(Component.GetOwner()))
        list->Remove(&Component);
}

void TEstimating::NewItem()
{
    if (!FProject || !FProject->GetComponentList())
        return;
    std::unique_ptr<TCaComponent> made = NewComponent("新构件");
    {
        TTransactionScope step("新增构件");
        TCaComponent& placed = *made.release();
        PlaceNew(placed, CurrentComponentRow());
        KeepInsertedForUndo(placed);
        // A cancelled dialog rolls the step back; a step nested in another
        // takes the component out again.
        if (EditNewComponent && !EditNewComponent(placed) && !step.Rollback())
            TakeOut(placed);
    }
    RebuildList();
}

void TEstimating::NewSubItem()
{
    auto* parent = dynamic_cast<TCaComponent*>(CurrentComponentRow());
    if (!FProject || !parent) {
        ShowInformation("请选择一构件！");
        return;
    }
    std::unique_ptr<TCaComponent> made = NewComponent("新子构件");
    {
        TTransactionScope step("新增子构件");
        TCaComponent& placed = *made.release();
        placed.SetOwner(parent);
        parent->AddChild(&placed);
        KeepInsertedForUndo(placed);
        if (EditNewComponent && !EditNewComponent(placed) && !step.Rollback())
            parent->RemoveChild(&placed);
    }
    RebuildList();
}

void TEstimating::TypeEdit()
{
    TCaBaseViewItem* current = Row(FCurrentRow);
    if (!FProject || !current)
        return;
    if (current->IsComponentRow() && current->GetComponent() && ShowTypeEdit)
        ShowTypeEdit(*current->GetComponent());
    RebuildList();
}

void TEstimating::CopyItems()
{
    TCaBaseViewItem* current = Row(FCurrentRow);
    if (!current || !current->IsComponentRow() || !current->GetComponent()) {
        ShowInformation("请选择构件后进行操作！");
        return;
    }
    std::vector<TCaBaseComponent*> copied;
    const int depth = Depth(*current);
    bool otherDepth = false;
    for (int r = 0; r < RowCount(); ++r) {
        TCaBaseViewItem* row = Row(r);
        if (!row->GetSelected())
            continue;
        if (!row->IsComponentRow()) {
            ShowInformation("多选时请选择构件后进行操作！");
            return;
        }
        otherDepth = otherDepth || Depth(*row) != depth;
        AddTopMost(copied, *row);
    }
    if (otherDepth) {
        ShowInformation("多选时请选择同一层次的构件进行操作！");
        return;
    }
    if (std::find(copied.begin(), copied.end(), current->GetComponent()) == copied.end())
        copied.push_back(current->GetComponent());
    ReleaseSubCopies();
    if (depth > 1) {
        CopySubComponents(copied);
    } else {
        const std::vector<TObject*> sources(copied.begin(), copied.end());
        FClipBoard->OnAfterCopyItem = [](TCaClipBoard*, TObject* Source, TObject* Copy) {
            auto* source = dynamic_cast<TCaComponent*>(Source);
            auto* copy = dynamic_cast<TCaComponent*>(Copy);
            if (source && copy)
                KeepKind(*copy, *source);
        };
        FClipBoard->Copy(&sources);
    }
    for (int r = 0; r < RowCount(); ++r)
        Row(r)->SetSelected(false);
    NotifyRows();
}

void TEstimating::PasteItems()
{
    if (!FProject || !FProject->GetComponentList())
        return;
    std::vector<TCaComponent*> copies;
    for (const std::unique_ptr<TCaComponent>& copy : FSubCopies)
        copies.push_back(copy.get());
    for (TObject* copy : FClipBoard->GetCopies())
        if (auto* component = dynamic_cast<TCaComponent*>(copy))
            copies.push_back(component);
    if (copies.empty())
        return;
    std::vector<std::unique_ptr<TCaComponent>> made;
    {
        const TUndoSuspendScope outsidePages;
        for (TCaComponent* copy : copies)
            made.push_back(StandAloneCopy(*copy));
    }
    {
        const TTransactionScope step("粘贴构件");
        // Each copy goes after the one pasted before it, in the clipboard's order.
        TCaBaseComponent* after = CurrentComponentRow();
        for (std::unique_ptr<TCaComponent>& copy : made) {
            TCaComponent& pasted = *copy.release();
            PlaceNew(pasted, after);
            KeepInsertedForUndo(pasted);
            after = &pasted;
        }
    }
    RebuildList();
    FProject->NotifyObservers(this);
}

} // namespace kvld
