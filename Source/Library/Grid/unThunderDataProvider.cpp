/*
 * Serves a grid with the text, selection and tree state of rows whose objects come from a data
 * view. A cell access fetches the row object through GetRowDataObj, looks up the field by name,
 * and reads or writes the field's property through IObjOperate, with ValueToText and TextToValue
 * converting by data type. Handlers can replace results, and in the changing methods a "before"
 * handler that sets the result to 0 takes over the work, except in SetEditText, where 0 lets the
 * write proceed. The component view and data view are held as plain pointers that the provider
 * does not own; the destructor calls both to undo the links.
 */
#include "Library/Grid/unThunderDataProvider.h"

#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/BaseItem/unInterfaceRefIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/BaseItem/unObjOperateIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Grid/kvldGridDateText.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// Fields

void TThunderProvField::SetFieldName(const std::string& Value)
{
    if (Value == FFieldName)
        return;
    // Empty names skip the test, so several fields may be unnamed at once; FindField does not find
    // them. A field without a collection has nothing to be compared with.
    if (!Value.empty() && FCollection) {
        if (TThunderProvField* other = FCollection->FindField(Value); other && other != this) {
            kvld::ShowError("字段名重复,无法设置!");
            return;
        }
    }
    FFieldName = Value;
}

// Copies the name directly, without the duplicate test of SetFieldName, and leaves FCollection
// alone, so the field stays with its own collection.
void TThunderProvField::Assign(const TThunderProvField& Source)
{
    FFieldName = Source.FFieldName;
    FPropName = Source.FPropName;
    FDataType = Source.FDataType;
}

TThunderProvField* TThunderProvFields::AddField()
{
    // The collection owns the field. Since the vector holds pointers, the returned address
    // survives later additions and ends with DeleteField, Assign or the collection itself.
    return FItems.emplace_back(std::make_unique<TThunderProvField>(this)).get();
}

int TThunderProvFields::DeleteField(int Index)
{
    // Fields behind the deleted one move down by one index. An index out of range changes nothing
    // and still answers 0.
    if (Index >= 0 && Index < FieldCount())
        FItems.erase(FItems.begin() + Index);
    return 0;
}

TThunderProvField* TThunderProvFields::GetField(int Index)
{
    return Index >= 0 && Index < FieldCount() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

TThunderProvField* TThunderProvFields::FindField(const std::string& Name)
{
    if (Name.empty())
        return nullptr;
    const auto found = std::find_if(FItems.begin(), FItems.end(),
                                    [&Name](const auto& field) { return field->GetFieldName() == Name; });
    return found == FItems.end() ? nullptr : found->get();
}

void TThunderProvFields::Assign(const TThunderProvFields& Source)
{
    // Without this test, clearing FItems would destroy the source before it is copied.
    if (&Source == this)
        return;
    FItems.clear();
    for (const auto& field : Source.FItems)
        AddField()->Assign(*field);
}

// ---------------------------------------------------------------------------
// Provider

namespace {

// The text of a read value by the field's type.
bool ValueToText(const kvld::TVariant& Value, TThunderProvDataType DataType, std::string& Text)
{
    // A conversion error becomes false, which ReadText turns into -4; other exceptions pass
    // through to the caller.
    try {
        switch (DataType) {
        case tdpBoolean: Text = Value.AsBoolean() ? "是" : "否"; break;
        case tdpDate: Text = kvld::DateTimeToGridText(Value.AsDouble()); break;
        default: Text = Value.AsString(); break;
        }
        return true;
    } catch (const kvld::EConvertError&) {
        return false;
    }
}

// The variant of an edited text by the field's type; false when it does not convert.
bool TextToValue(const std::string& Text, TThunderProvDataType DataType, kvld::TVariant& Value)
{
    switch (DataType) {
    case tdpInteger: {
        std::int32_t number = 0;
        if (!kvld::TryStrToInt(Text, number))
            return false;
        Value = number;
        return true;
    }
    case tdpFloat: {
        double number = 0;
        if (!kvld::TryStrToFloat(Text, number))
            return false;
        Value = number;
        return true;
    }
    // This case cannot fail: exactly "是" is true, and other text, the empty one included, is
    // false.
    case tdpBoolean: Value = Text == "是"; return true;
    case tdpDate: {
        double date = 0;
        if (!kvld::TryGridTextToDateTime(Text, date))
            return false;
        Value = date;
        return true;
    }
    default: Value = Text; return true;
    }
}

} // namespace

TThunderDataProvider::~TThunderDataProvider()
{
    // The member is cleared before the call, so a call back from the view finds the link already
    // gone.
    if (IThunderComponentView* view = FComponentView) {
        FComponentView = nullptr;
        view->SetDataProvider(nullptr);
    }
    // A dynamic_cast of a null pointer gives null, so an unset data view needs no test of its own.
    if (auto* support = dynamic_cast<IThunderDataProviderSupport*>(FDataView))
        support->SetDataProvider(nullptr);
    FDataView = nullptr;
}

bool TThunderDataProvider::RowInRange(int ARow)
{
    // Uses the count of the data view, not GetRowCount, which a handler may change. If the view
    // has 3 rows and a handler reports 5, rows 3 and 4 are out of range here, and DeleteRow
    // answers -1 for them.
    return FDataView && ARow >= 0 && ARow < FDataView->GetRowCount();
}

IBaseItem* TThunderDataProvider::RowItem(int ARow)
{
    return RowInRange(ARow) ? Supports<IBaseItem>(GetRowDataObj(ARow)) : nullptr;
}

TObject* TThunderDataProvider::GetRowDataObj(int ARow)
{
    // The row number goes to the view unchecked. The handler runs last and can swap the object, or
    // supply one when no view is set.
    TObject* object = FDataView ? FDataView->GetRowObject(ARow) : nullptr;
    if (OnGetProviderRowDataObj)
        OnGetProviderRowDataObj(this, ARow, object);
    return object;
}

int TThunderDataProvider::GetRowCount()
{
    int count = FDataView ? FDataView->GetRowCount() : 0;
    if (OnGetProviderRowCount)
        OnGetProviderRowCount(this, count);
    return count;
}

int TThunderDataProvider::ReadText(int ARow, const std::string& FieldName, std::string& Value, bool ForEdit)
{
    Value.clear();
    int hr = 0;
    TObject* object = GetRowDataObj(ARow);
    TThunderProvField* field = FFields.FindField(FieldName);
    auto* operate = Supports<IObjOperate>(object);
    // The tests run in this order, so the code names the first obstacle: -1 no object, -2 no such
    // field, -3 an object without IObjOperate, and -4 below for a failed read or conversion.
    if (!object)
        hr = -1;
    else if (!field)
        hr = -2;
    else if (!operate)
        hr = -3;
    else {
        kvld::TVariant value;
        const int read =
            ForEdit ? operate->ReadProp(field->PropName(), value) : operate->GetProp(field->PropName(), value);
        if (read != 0 || !ValueToText(value, field->DataType(), Value)) {
            Value.clear();
            hr = -4;
        }
    }
    // Runs after failures too, which allows computed cells: for a name with no field the handler
    // receives an empty text and -2, and can fill in the text and set the result to 0.
    if (const TTextEvent& event = ForEdit ? OnGetProviderEditText : OnGetProviderText)
        event(this, ARow, FieldName, Value, hr);
    return hr;
}

int TThunderDataProvider::GetText(int ARow, const std::string& FieldName, std::string& Value)
{
    return ReadText(ARow, FieldName, Value, false);
}

int TThunderDataProvider::GetEditText(int ARow, const std::string& FieldName, std::string& Value)
{
    return ReadText(ARow, FieldName, Value, true);
}

int TThunderDataProvider::SetEditText(int ARow, const std::string& FieldName, const std::string& Value)
{
    int hr = 0;
    TObject* object = GetRowDataObj(ARow);
    TThunderProvField* field = FFields.FindField(FieldName);
    auto* operate = Supports<IObjOperate>(object);
    if (!object)
        hr = -1;
    else if (!field)
        hr = -2;
    else if (!operate)
        hr = -3;
    // Starts as the raw text, so that the handler has something to work with even when the object
    // or field is missing.
    kvld::TVariant value = Value;
    // A result of 0 means that the field was found, which makes the access to field valid here.
    if (hr == 0 && !TextToValue(Value, field->DataType(), value)) {
        value = Value;
        hr = -4;
    }
    // The handler may change both value and result. After text that does not convert it receives
    // that text and -4; by storing a usable value and setting 0 it lets the write go ahead, while
    // a non-zero result stops it.
    if (OnBeforeSetProviderEidtText)
        OnBeforeSetProviderEidtText(this, ARow, FieldName, value, hr);
    if (hr == 0) {
        // The handler may have set 0 although the object or field is missing, hence the two null
        // tests. Without operate nothing is written and the result stays 0. The "after" event
        // still runs when SetProp fails, with -5.
        if (operate && operate->SetProp(field ? field->PropName() : std::string(), value) != 0)
            hr = -5;
        if (OnAfterSetProviderEidtText)
            OnAfterSetProviderEidtText(this, ARow, FieldName, value, hr);
    }
    return hr;
}

int TThunderDataProvider::GetEditMask(int ARow, const std::string& FieldName, std::string& Value)
{
    Value.clear();
    // Without a handler the answer is -1 and an empty mask.
    int hr = -1;
    if (OnGetProviderEditMask)
        OnGetProviderEditMask(this, ARow, FieldName, Value, hr);
    return hr;
}

int TThunderDataProvider::AddObject(int ARow, TObject* AObject)
{
    int hr = -1;
    if (OnBeforeProviderAddObject)
        OnBeforeProviderAddObject(this, ARow, AObject, hr);
    // With 0 the handler has added the object itself: neither the view nor the "after" event is
    // called. Otherwise the insertion uses the row and object as the handler left them, since it
    // receives both by reference.
    if (hr == 0)
        return hr;
    if (!FDataView)
        return -1;
    hr = FDataView->InsertRowObject(ARow, AObject);
    if (OnAfterProviderAddObject)
        OnAfterProviderAddObject(this, ARow, AObject, hr);
    return hr;
}

int TThunderDataProvider::DeleteRow(int ARow)
{
    int hr = -1;
    if (OnBeforeProviderDelete)
        OnBeforeProviderDelete(this, ARow, hr);
    if (hr == 0)
        return hr;
    // Tested after the handler, because it may have changed the row number.
    if (!RowInRange(ARow))
        return -1;
    hr = FDataView->DeleteRow(ARow);
    if (OnAfterProviderDelete)
        OnAfterProviderDelete(this, ARow, hr);
    return hr;
}

int TThunderDataProvider::GetRowLayer(int ARow)
{
    int layer = 0;
    if (auto* item = Supports<IBaseItem>(GetRowDataObj(ARow)))
        layer = item->GetLevel();
    if (OnGetProviderRowDataObjLayer)
        OnGetProviderRowDataObjLayer(this, ARow, layer);
    return layer;
}

bool TThunderDataProvider::GetRowSelected(int ARow)
{
    bool selected = false;
    if (IBaseItem* item = RowItem(ARow))
        selected = item->GetSelected();
    if (OnGetProviderRowSelected)
        OnGetProviderRowSelected(this, ARow, selected);
    return selected;
}

int TThunderDataProvider::SetRowSelected(int ARow, bool ASelected)
{
    int hr = -1;
    if (OnBeforeSetProviderRowSelected)
        OnBeforeSetProviderRowSelected(this, ARow, ASelected, hr);
    if (hr == 0)
        return hr;
    // Covers a row out of range as well as an object without IBaseItem; both answer -1, and the
    // "after" event is not raised.
    IBaseItem* item = RowItem(ARow);
    if (!item)
        return -1;
    item->SetSelected(ASelected);
    hr = 0;
    if (OnAfterSetProviderRowSelected)
        OnAfterSetProviderRowSelected(this, ARow, ASelected, hr);
    return hr;
}

int TThunderDataProvider::GetRowExpanded(int ARow)
{
    // 0 means nothing to expand, 1 expanded and -1 collapsed. A row needs both a list with at
    // least one element and a tree state to leave 0.
    int expanded = 0;
    if (RowInRange(ARow)) {
        TObject* object = GetRowDataObj(ARow);
        auto* list = Supports<IList>(object);
        auto* item = Supports<IBaseItem>(object);
        if (list && item && list->GetCount() > 0)
            expanded = item->GetExpanded() ? 1 : -1;
    }
    if (OnGetProviderRowExpanded)
        OnGetProviderRowExpanded(this, ARow, expanded);
    return expanded;
}

int TThunderDataProvider::SetRowExpanded(int ARow, int AExpanded)
{
    int hr = -1;
    if (OnBeforeSetProviderRowExpanded)
        OnBeforeSetProviderRowExpanded(this, ARow, AExpanded, hr);
    if (hr == 0)
        return hr;
    IBaseItem* item = RowItem(ARow);
    if (!item)
        return -1;
    hr = 0;
    // A positive AExpanded expands, a negative one collapses and 0 toggles. A row already in the
    // wanted state, such as 1 for an expanded row, returns 0 below without a new bind or the
    // "after" event.
    const bool expanded = item->GetExpanded();
    if (AExpanded > 0 && !expanded)
        item->Expand(false);
    else if (AExpanded < 0 && expanded)
        item->Collapse(false);
    else if (AExpanded == 0)
        expanded ? item->Collapse(false) : item->Expand(false);
    else
        return hr;
    // The data view is set at this point, since RowItem gives no item without one.
    FDataView->DataBind();
    if (OnAfterSetProviderRowExpanded)
        OnAfterSetProviderRowExpanded(this, ARow, AExpanded, hr);
    return hr;
}

int TThunderDataProvider::RefreshView()
{
    if (!FComponentView || !FDataView)
        return -1;
    // The data is bound before the grid is refreshed, and the result is that of the binding.
    const int hr = FDataView->DataBind();
    FComponentView->RefreshView();
    return hr;
}

int TThunderDataProvider::DataBind()
{
    int hr = -1;
    if (OnBeforeProviderDataBind)
        OnBeforeProviderDataBind(this, hr);
    // A result of 0 from the handler skips the view, but unlike in the row methods the "after"
    // event still follows. Without a data view the result becomes -1, whatever other code the
    // handler left.
    if (hr != 0) {
        if (FDataView) {
            hr = FDataView->DataBind();
            if (FComponentView)
                FComponentView->DataChanged();
        } else
            hr = -1;
    }
    if (OnAfterProviderDataBind)
        OnAfterProviderDataBind(this, hr);
    return hr;
}

int TThunderDataProvider::SetComponentView(IThunderComponentView* AView)
{
    // Stores the pointer alone. The destructor calls through it, so a view that goes away first
    // must be replaced by null here.
    FComponentView = AView;
    return 0;
}

void TThunderDataProvider::LoadProviderData()
{
    throw kvld::Exception("TQueltoDataProvider.LoadProviderData not complete");
}

void TThunderDataProvider::SaveProviderData()
{
    throw kvld::Exception("TQueltoDataProvider.SaveProviderData not complete");
}

int TThunderDataProvider::SetDataView(IThunderDataView* AView)
{
    // Null unlinks without a test, and a view without IThunderDataProviderSupport is accepted as
    // it is. A view that reports no provider, or this one, passes too. The exception comes before
    // the assignment, so the earlier view stays linked. The view is not told of the new link;
    // setting its side is left to the caller.
    if (AView) {
        if (auto* support = dynamic_cast<IThunderDataProviderSupport*>(AView)) {
            IThunderDataProvider* current = nullptr;
            support->GetDataProvider(current);
            // Only another provider component breaks the link; the view checks the mirror case.
            if (dynamic_cast<TThunderDataProvider*>(current) && current != this)
                throw kvld::Exception("Provider控件[" + OwnerName + Name + "]报告:Provider和DataView的双向链接设置有问题");
        }
    }
    FDataView = AView;
    return 0;
}

int TThunderDataProvider::GetDataView(IThunderDataView*& AView)
{
    AView = FDataView;
    return 0;
}
