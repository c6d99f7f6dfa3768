#include "BusiModel/Reports/unCaPrintPartsView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldReportRowTexts.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kPartsItemProps[] = {
    kvld::Prop<&TCaPrintPartsViewItem::GetDigitizerType>("DigitizerType"),
    kvld::Prop<&TCaPrintPartsViewItem::GetDescription>("Description"),
    kvld::Prop<&TCaPrintPartsViewItem::GetQty>("Qty"),
    kvld::Prop<&TCaPrintPartsViewItem::GetDigitalResult>("DigitalResult"),
    kvld::Prop<&TCaPrintPartsViewItem::GetUnits>("Units"),
    kvld::Prop<&TCaPrintPartsViewItem::GetNotes, &TCaPrintPartsViewItem::SetNotes>("Notes"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaPrintPartsViewItem, TCaDefaultBaseItemList, nullptr, kPartsItemProps)
KVLD_DEFINE_CLASS(TCaPrintPartsView, TBaseDataView, kvld::NewOnHeap<TCaPrintPartsView>, {})

// ---- TCaPrintPartsViewItem --------------------------------------------------

void TCaPrintPartsViewItem::SetComponent(TCaBaseComponent* Component)
{
    if (!Component)
        return;
    FComponent = Component;
    SetName(Component->GetName());
    SetCode("构件");
    FDigitizerType = Component->GetDigitizerType();
    FDescription = Component->GetDescription();
    FQty = Component->GetTotalQty();
    FDigitalResult = Component->GetDigitalResult();
    FNotes = Component->GetNotes();
    FUnits = kvld::QtyParamUnits(*Component);
}

std::string TCaPrintPartsViewItem::GetDigitizerType() const { return kvld::DigitizerTypeText(FDigitizerType); }

bool TCaPrintPartsViewItem::GetExpanded() const { return FComponent ? FComponent->GetExpanded() : true; }

void TCaPrintPartsViewItem::Expand(bool Recursive)
{
    if (FComponent)
        FComponent->Expand(Recursive);
}

int TCaPrintPartsViewItem::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    return kvld::AnswerExpanded(*this, Name, Value) ? 0 : TCaDefaultBaseItemList::GetProp(Name, Value);
}

void TCaPrintPartsViewItem::Collapse(bool Recursive)
{
    if (FComponent)
        FComponent->Collapse(Recursive);
}

// ---- TCaPrintPartsView ------------------------------------------------------

TCaPrintPartsView::TCaPrintPartsView()
{
    OnFilterRow = [](TObject*, bool& Accept) { Accept = true; };
}

TCaPrintPartsView::~TCaPrintPartsView()
{
    FProject = nullptr;
    ClearRows();
}

int TCaPrintPartsView::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

void TCaPrintPartsView::ReleaseRow(TObject* Object) { delete Object; }

int TCaPrintPartsView::DataBind()
{
    ClearRows();
    FProject = dynamic_cast<TCaProject*>(GetOwnerObject());
    if (!FProject)
        return 0;
    for (const TCaComponentList* list :
         {FProject->GetComponentList(), static_cast<TCaComponentList*>(FProject->GetManualInputCompList())})
        for (int i = 0; list && i < list->GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaBaseComponent*>(list->GetItem(i)))
                AddComponent(*component);
    return 0;
}

void TCaPrintPartsView::AddComponent(TCaBaseComponent& Component)
{
    bool accept = true;
    if (OnFilterRow)
        OnFilterRow(&Component, accept);
    if (!accept)
        return;
    AddRow(Component);
    for (int i = 0; i < Component.GetChildCount(); ++i) {
        TCaBaseComponent* child = Component.GetChild(i);
        if (!child)
            continue;
        if (child->GetChildCount() == 0)
            AddRow(*child);
        else
            AddComponent(*child);
    }
}

void TCaPrintPartsView::AddRow(TCaBaseComponent& Component)
{
    auto row = kvld::MakeObject<TCaPrintPartsViewItem>();
    row->SetComponent(&Component);
    FRows.push_back(row.release());
}
