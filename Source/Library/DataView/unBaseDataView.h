#pragma once
// A view of model data that feeds grids and reports: an owner object it reads
// from, an optional filter event, and the rows it shows (not owned).
#include "Platform/Core/TObject.h"

#include <string>
#include <vector>

class TBaseDataView;

// The grid data provider a view may be bound to; it forgets the view when the
// view goes.
class IDataViewProvider {
public:
    virtual void DropView(TBaseDataView* View) = 0;

protected:
    ~IDataViewProvider() = default;
};

class TBaseDataView : public TObject {
    KVLD_CLASS(TBaseDataView, TObject)

public:
    // Asked for each candidate row; leaves Accept true to take it.
    using TFilterEvent = void (*)(void* Context, TObject* Object, bool& Accept);

    TBaseDataView() = default;
    ~TBaseDataView() override;
    TBaseDataView(const TBaseDataView&) = delete;
    TBaseDataView& operator=(const TBaseDataView&) = delete;

    virtual std::string GetViewName() const { return ClassName(); }
    // Fills the rows from the owner object; 0 on success.
    virtual int DataBind() = 0;
    virtual std::string GetViewText() const { return {}; }
    virtual int GetViewState() const { return 0; }

    void SetOwnerObject(TObject* Owner) { FOwnerObject = Owner; }
    TObject* GetOwnerObject() const { return FOwnerObject; }
    void SetFilter(TFilterEvent Filter, void* Context)
    {
        FFilter = Filter;
        FFilterContext = Context;
    }
    void SetProvider(IDataViewProvider* Provider) { FProvider = Provider; }

    int RowCount() const { return static_cast<int>(FRows.size()); }
    TObject* Row(int Index) const { return FRows.at(static_cast<std::size_t>(Index)); }

protected:
    // Whether the filter event (when set) takes the object.
    bool Accepts(TObject* Object) const;
    std::vector<TObject*> FRows;

private:
    TObject* FOwnerObject = nullptr;
    TFilterEvent FFilter = nullptr;
    void* FFilterContext = nullptr;
    IDataViewProvider* FProvider = nullptr;
};
