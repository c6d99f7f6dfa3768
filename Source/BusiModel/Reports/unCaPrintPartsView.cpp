/*
 * Flattens the project's component trees into FRows. DataBind reads the owner object anew each
 * time and passes the top components to AddComponent, which recurses through their children and
 * lets AddRow make the rows. The rows belong to the view, but the components they point to belong
 * to the model.
 */
#include "BusiModel/Reports/unCaPrintPartsView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kPartsItemProps[] = {
    kvld::Prop<&kvld::TLinkedReportRow::GetDigitizerType>("DigitizerType"),
    kvld::Prop<&kvld::TLinkedReportRow::GetDescription>("Description"),
    kvld::Prop<&kvld::TLinkedReportRow::GetQty>("Qty"),
    kvld::Prop<&kvld::TLinkedReportRow::GetDigitalResult>("DigitalResult"),
    kvld::Prop<&kvld::TLinkedReportRow::GetUnits>("Units"),
    kvld::Prop<&kvld::TLinkedReportRow::GetNotes, &kvld::TLinkedReportRow::SetNotes>("Notes"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaPrintPartsViewItem, kvld::TLinkedReportRow, nullptr, kPartsItemProps)
KVLD_DEFINE_CLASS(TCaPrintPartsView, TBaseDataView, kvld::NewOnHeap<TCaPrintPartsView>, {})

// ---- TCaPrintPartsViewItem --------------------------------------------------

void TCaPrintPartsViewItem::SetComponent(TCaBaseComponent* Component)
{
    if (!Component)
        return;
    FComponent = Component;
    Link(Component);
}

// ---- TCaPrintPartsView ------------------------------------------------------

TCaPrintPartsView::TCaPrintPartsView()
{
    OnFilterRow = [](TObject*, bool& Accept) { Accept = true; };
}

TCaPrintPartsView::~TCaPrintPartsView()
{
    FProject = nullptr;
    // Has to run in this destructor: by the time the base destructor runs, a virtual call no
    // longer reaches the ReleaseRow below, which deletes the rows.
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
    // Done before the owner is checked, so an owner that is no project leaves an empty view rather
    // than the old rows.
    ClearRows();
    FProject = dynamic_cast<TCaProject*>(GetOwnerObject());
    if (!FProject)
        return 0;
    // The cast gives both lists one pointer type for the loop. A null list is passed over by the
    // loop condition.
    for (const TCaComponentList* list :
         {FProject->GetComponentList(), static_cast<TCaComponentList*>(FProject->GetManualInputCompList())})
        for (int i = 0; list && i < list->GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaBaseComponent*>(list->GetItem(i)))
                AddComponent(*component);
    return 0;
}

void TCaPrintPartsView::AddComponent(TCaBaseComponent& Component)
{
    // Accepted unless the filter says otherwise, so a view whose filter was taken away lists
    // everything.
    bool accept = true;
    if (OnFilterRow)
        OnFilterRow(&Component, accept);
    if (!accept)
        return;
    // The component comes before its children: A with a childless B and a C holding D gives A, B,
    // C, D. If the filter refuses C, A and B remain.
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
    // FRows takes over the row, which ReleaseRow later deletes.
    FRows.push_back(row.release());
}
