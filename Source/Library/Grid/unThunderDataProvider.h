#pragma once
// The data provider that stands between a grid and a data view: it maps a row
// number and a field name to a published property of the row object, converts
// between the property's value and the cell text, and raises an event at every
// step through which the form may intervene. Answers follow the provider
// convention (0 success or handled, -1 not handled or not available).
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Core/kvldVariant.h"
#include "Platform/Grid/unThunderProviderIntf.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

enum TThunderProvDataType { tdpNone, tdpInteger, tdpFloat, tdpString, tdpBoolean, tdpDate, tdpExpr, tdpObject };

class IBaseItem;
class TThunderProvFields;

class TThunderProvField final : public IThunderProvField {
public:
    explicit TThunderProvField(TThunderProvFields* Collection) : FCollection(Collection) {}

    std::string GetFieldName() const override { return FFieldName; }
    // A name another field of the collection already has shows "字段名重复,无法设置!"
    // and keeps the old name; an empty name is always accepted.
    void SetFieldName(const std::string& Value) override;
    int GetDataType() const override { return FDataType; }
    void SetDataType(int Value) override { FDataType = static_cast<TThunderProvDataType>(Value); }
    const std::string& PropName() const { return FPropName; }
    void SetPropName(const std::string& Value) { FPropName = Value; }
    TThunderProvDataType DataType() const { return FDataType; }
    std::string DisplayName() const { return FFieldName.empty() ? "TThunderProvField" : FFieldName; }
    void Assign(const TThunderProvField& Source);

private:
    TThunderProvFields* FCollection;
    std::string FFieldName;
    TThunderProvDataType FDataType = tdpNone;
    std::string FPropName;
};

class TThunderProvFields : public IThunderProvFields {
public:
    TThunderProvFields() = default;
    TThunderProvFields(const TThunderProvFields&) = delete;
    TThunderProvFields& operator=(const TThunderProvFields&) = delete;

    TThunderProvField* AddField() override;
    int DeleteField(int Index) override;
    TThunderProvField* GetField(int Index) override;
    TThunderProvField* FindField(const std::string& Name) override;
    int FieldCount() const override { return static_cast<int>(FItems.size()); }
    // Copies every field.
    void Assign(const TThunderProvFields& Source);

private:
    std::vector<std::unique_ptr<TThunderProvField>> FItems;
};

class TThunderDataProvider : public IThunderDataProvider, public IThunderProvFields, public IThunderDataViewLink {
public:
    using TTextEvent = std::function<void(TThunderDataProvider* Sender, int ARow, const std::string& FieldName,
                                          std::string& Value, int& HRValue)>;
    using TRowCountEvent = std::function<void(TThunderDataProvider* Sender, int& ARowCount)>;
    using TRowObjEvent = std::function<void(TThunderDataProvider* Sender, int ARow, TObject*& AObject)>;
    using TRowIntEvent = std::function<void(TThunderDataProvider* Sender, int ARow, int& AValue)>;
    using TRowBoolEvent = std::function<void(TThunderDataProvider* Sender, int ARow, bool& AValue)>;
    using TSetTextEvent = std::function<void(TThunderDataProvider* Sender, int ARow, const std::string& FieldName,
                                             kvld::TVariant& Value, int& HRValue)>;
    using TAddEvent = std::function<void(TThunderDataProvider* Sender, int& ARow, TObject*& AObject, int& HRValue)>;
    using TDeleteEvent = std::function<void(TThunderDataProvider* Sender, int& ADelRow, int& HRValue)>;
    using TSelectedEvent = std::function<void(TThunderDataProvider* Sender, int ARow, bool& ASelected, int& HRValue)>;
    using TExpandedEvent = std::function<void(TThunderDataProvider* Sender, int ARow, int& AExpanded, int& HRValue)>;
    using TBindEvent = std::function<void(TThunderDataProvider* Sender, int& HRValue)>;

    TThunderDataProvider() = default;
    // Tells the linked grid and the bound view to forget this provider.
    virtual ~TThunderDataProvider();
    TThunderDataProvider(const TThunderDataProvider&) = delete;
    TThunderDataProvider& operator=(const TThunderDataProvider&) = delete;

    // The component names the two-way link error names.
    std::string Name;
    std::string OwnerName;

    TThunderProvFields& Fields() { return FFields; }
    void SetFields(const TThunderProvFields& Source) { FFields.Assign(Source); }
    IThunderComponentView* ComponentView() const { return FComponentView; }
    IThunderDataView* DataView() const { return FDataView; }

    // IThunderDataProvider
    int GetText(int ARow, const std::string& FieldName, std::string& Value) override;
    int GetEditText(int ARow, const std::string& FieldName, std::string& Value) override;
    int SetEditText(int ARow, const std::string& FieldName, const std::string& Value) override;
    int GetEditMask(int ARow, const std::string& FieldName, std::string& Value) override;
    int GetRowCount() override;
    int AddObject(int ARow, TObject* AObject) override;
    int DeleteRow(int ARow) override;
    TObject* GetRowDataObj(int ARow) override;
    int GetRowLayer(int ARow) override;
    bool GetRowSelected(int ARow) override;
    int SetRowSelected(int ARow, bool ASelected) override;
    int GetRowExpanded(int ARow) override;
    int SetRowExpanded(int ARow, int AExpanded) override;
    int RefreshView() override;
    int DataBind() override;
    int SetComponentView(IThunderComponentView* AView) override;
    void LoadProviderData() override;
    void SaveProviderData() override;

    // IThunderProvFields, passed to Fields
    TThunderProvField* AddField() override { return FFields.AddField(); }
    int DeleteField(int Index) override { return FFields.DeleteField(Index); }
    TThunderProvField* GetField(int Index) override { return FFields.GetField(Index); }
    TThunderProvField* FindField(const std::string& Name) override { return FFields.FindField(Name); }
    int FieldCount() const override { return FFields.FieldCount(); }

    // IThunderDataViewLink
    int SetDataView(IThunderDataView* AView) override;
    int GetDataView(IThunderDataView*& AView) override;

    TTextEvent OnGetProviderText;
    TTextEvent OnGetProviderEditText;
    TTextEvent OnGetProviderEditMask;
    TRowCountEvent OnGetProviderRowCount;
    TRowObjEvent OnGetProviderRowDataObj;
    TRowIntEvent OnGetProviderRowDataObjLayer;
    TRowBoolEvent OnGetProviderRowSelected;
    TRowIntEvent OnGetProviderRowExpanded;
    TSetTextEvent OnBeforeSetProviderEidtText;
    TSetTextEvent OnAfterSetProviderEidtText;
    TAddEvent OnBeforeProviderAddObject;
    TAddEvent OnAfterProviderAddObject;
    TDeleteEvent OnBeforeProviderDelete;
    TDeleteEvent OnAfterProviderDelete;
    TSelectedEvent OnBeforeSetProviderRowSelected;
    TSelectedEvent OnAfterSetProviderRowSelected;
    TExpandedEvent OnBeforeSetProviderRowExpanded;
    TExpandedEvent OnAfterSetProviderRowExpanded;
    TBindEvent OnBeforeProviderDataBind;
    TBindEvent OnAfterProviderDataBind;

private:
    // The shared reading of GetText and GetEditText (EditText reads with ReadProp).
    int ReadText(int ARow, const std::string& FieldName, std::string& Value, bool ForEdit);
    bool RowInRange(int ARow);
    // The tree state of the row object of a row in range, or none.
    IBaseItem* RowItem(int ARow);

    TThunderProvFields FFields;
    IThunderComponentView* FComponentView = nullptr;
    IThunderDataView* FDataView = nullptr;
};
