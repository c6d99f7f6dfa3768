#pragma once
// The interfaces between a grid and its data provider. A grid reads rows and cell
// texts only through them; the provider maps a row number and a field name to a
// property of the row object. Every operation answers an integer status: 0 success
// or handled, -1 not handled or not available, other values another failure.
// None of the implementing objects counts references.
#include <string>

class TObject;
class IThunderDataProvider;

class IThunderDataProviderSupport {
public:
    virtual int SetDataProvider(IThunderDataProvider* AProvider) = 0;
    virtual int GetDataProvider(IThunderDataProvider*& AProvider) = 0;

protected:
    ~IThunderDataProviderSupport() = default;
};

// What a grid offers the provider it shows.
class IThunderComponentView : public IThunderDataProviderSupport {
public:
    virtual int DataChanged() = 0;
    virtual int RefreshView() = 0;

protected:
    ~IThunderComponentView() = default;
};

class IThunderDataProvider {
public:
    virtual int GetText(int ARow, const std::string& FieldName, std::string& Value) = 0;
    virtual int GetEditText(int ARow, const std::string& FieldName, std::string& Value) = 0;
    virtual int SetEditText(int ARow, const std::string& FieldName, const std::string& Value) = 0;
    virtual int GetEditMask(int ARow, const std::string& FieldName, std::string& Value) = 0;
    virtual int GetRowCount() = 0;
    virtual int AddObject(int ARow, TObject* AObject) = 0;
    virtual int DeleteRow(int ARow) = 0;
    virtual TObject* GetRowDataObj(int ARow) = 0;
    virtual int GetRowLayer(int ARow) = 0;
    virtual bool GetRowSelected(int ARow) = 0;
    virtual int SetRowSelected(int ARow, bool ASelected) = 0;
    // 1 expanded, -1 collapsed, 0 no children.
    virtual int GetRowExpanded(int ARow) = 0;
    // > 0 expand, < 0 collapse, 0 toggle.
    virtual int SetRowExpanded(int ARow, int AExpanded) = 0;
    virtual int RefreshView() = 0;
    virtual int DataBind() = 0;
    virtual int SetComponentView(IThunderComponentView* AView) = 0;
    // Loading and saving provider data are not available: both raise.
    virtual void LoadProviderData() = 0;
    virtual void SaveProviderData() = 0;

protected:
    ~IThunderDataProvider() = default;
};

// One field of a provider's field list.
class IThunderProvField {
public:
    virtual std::string GetFieldName() const = 0;
    virtual void SetFieldName(const std::string& Value) = 0;
    virtual int GetDataType() const = 0;
    virtual void SetDataType(int Value) = 0;

protected:
    ~IThunderProvField() = default;
};

class IThunderProvFields {
public:
    virtual IThunderProvField* AddField() = 0;
    virtual int DeleteField(int Index) = 0;
    // None outside the range.
    virtual IThunderProvField* GetField(int Index) = 0;
    // The first field whose name equals Name exactly; none for an empty name.
    virtual IThunderProvField* FindField(const std::string& Name) = 0;
    virtual int FieldCount() const = 0;

protected:
    ~IThunderProvFields() = default;
};
