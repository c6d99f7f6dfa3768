/*
 * Shows an object's published properties as editable rows. DataBind collects the names and
 * AddPropRow creates a row for each; a row keeps just its name and caption and goes through its
 * view to the current owner whenever the value is read or written. The view owns the rows, so a
 * row must not be used after its view is gone.
 */
#include "Library/DataView/unObjPropDataView.h"

#include "Library/BaseItem/unEProperty.h"
#include "Library/BaseItem/unObjOperateIntf.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kPropRowProps[] = {
    kvld::Prop<&TPropRowItem::GetPropName, &TPropRowItem::SetPropName>("PropName"),
    kvld::Prop<&TPropRowItem::GetCaption, &TPropRowItem::SetCaption>("Caption"),
    kvld::Prop<&TPropRowItem::GetPropValue, &TPropRowItem::SetPropValue>("PropValue"),
};

} // namespace

KVLD_DEFINE_CLASS(TPropRowItem, TBaseItem, nullptr, kPropRowProps)
KVLD_DEFINE_CLASS(TObjPropDataView, TBaseDataView, kvld::NewOnHeap<TObjPropDataView>, {})

TPropRowItem::TPropRowItem(TObject* View) : FView(dynamic_cast<TObjPropDataView*>(View))
{
    // The value accessors use FView without a test, so a wrong view has to be refused here.
    if (!FView)
        throw kvld::Exception("TPropRowItem的FViewOwner必须是TObjPropDataView");
}

kvld::TVariant TPropRowItem::GetPropValue() const
{
    kvld::TVariant value{std::string()};
    // A non-zero status discards whatever GetProp left in value.
    if (auto* operate = Supports<IObjOperate>(FView->GetOwnerObject()); operate && operate->GetProp(FPropName, value) != 0)
        value = kvld::TVariant(std::string());
    return value;
}

void TPropRowItem::SetPropValue(kvld::TVariant Value)
{
    if (auto* operate = Supports<IObjOperate>(FView->GetOwnerObject()))
        operate->SetProp(FPropName, Value);
}

bool TPropRowItem::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TPropRowItem*>(Other);
    // The values come from each row's own view, so rows of two sheets over different owners can be
    // equal.
    return other && std::string_view(other->ClassName()) == ClassName() && other->FPropName == FPropName &&
           other->GetPropValue() == GetPropValue();
}

TObjPropDataView::~TObjPropDataView()
{
    // Must happen in this destructor: once the base destructor runs, a virtual call no longer
    // reaches this class's ReleaseRow.
    ClearRows();
}

std::unique_ptr<TPropRowItem> TObjPropDataView::CreateRowItem()
{
    return std::make_unique<TPropRowItem>(this);
}

int TObjPropDataView::AddPropRow(std::string_view PropName, std::string_view Caption, int Index)
{
    std::unique_ptr<TPropRowItem> row = CreateRowItem();
    row->SetPropName(PropName);
    row->SetCaption(Caption);
    const int status = InsertRowObject(Index, row.get());
    // Ownership passes to the view on success; on any other status the unique_ptr still frees the
    // row.
    if (status == 0)
        row.release();
    return status;
}

int TObjPropDataView::DataBind()
{
    ClearRows();
    TObject* owner = GetOwnerObject();
    if (!owner)
        return -1;
    TEPropertyList list;
    kvld::BuildPropList(*owner, list);
    for (int i = 0; i < list.Count(); ++i)
        if (list.Object(i))
            AddPropRow(list.Name(i), list.Name(i), -1);
    return 0;
}

void TObjPropDataView::ReleaseRow(TObject* Object)
{
    delete Object;
}
