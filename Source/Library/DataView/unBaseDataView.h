#pragma once
// A view of model data that feeds grids, record panels and reports: an owner
// object it reads from (not owned), the provider it is bound to (not owned), a row
// filter event, and the ordered rows it shows. Subclasses decide only how rows are
// built (DataBind) and what their name, text and state are.
#include "Library/BaseItem/unInterfaceRefIntf.h"
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Grid/unThunderProviderIntf.h"

#include <functional>
#include <string>
#include <vector>

class TBaseDataView : public TObject,
                      public IInterfaceRef,
                      public IThunderDataProviderSupport,
                      public IThunderDataView {
    KVLD_CLASS(TBaseDataView, TObject)

public:
    // Asked for each candidate row with Accept preset; the row is taken only when
    // Accept is still true on return.
    using TFilterRowEvent = std::function<void(TObject* Object, bool& Accept)>;

    TBaseDataView() = default;
    // Tells a bound provider to forget the view.
    ~TBaseDataView() override;
    TBaseDataView(const TBaseDataView&) = delete;
    TBaseDataView& operator=(const TBaseDataView&) = delete;

    TFilterRowEvent OnFilterRow;

    // IInterfaceRef
    TObject* GetSelfObject() override { return this; }

    // IThunderDataView
    // The concrete views of the grid answer their class name, an empty text and 0.
    int GetViewName(std::string& Text) override;
    TObject* GetOwnerObject() override { return FOwnerObject; }
    // Stores the object; the rows are rebuilt only by the next DataBind.
    void SetOwnerObject(TObject* Object) override { FOwnerObject = Object; }
    // None outside 0 .. count-1.
    TObject* GetRowObject(int Row) override;
    int GetRowCount() override { return static_cast<int>(FRows.size()); }
    // Before the row at Index; an index outside the rows appends.
    int InsertRowObject(int Index, TObject* Object) override;
    // -1 for an index outside the rows.
    int DeleteRow(int Index) override;
    // The index the object had, or -1.
    int RemoveRowObject(TObject* Object) override;
    // -1 bad current index, -2 bad new index.
    int MoveRow(int Current, int New) override;
    int IndexOfRowObject(TObject* Object) override;
    int ClearRows() override;
    int DataBind() override = 0;
    int GetViewText(std::string& Text) override;
    int GetViewState() override { return 0; }

    // IThunderDataProviderSupport. A provider whose link already serves another
    // view raises "DataView报告:Provider和DataView的双向链接设置有问题" and the
    // view keeps its previous provider.
    int SetDataProvider(IThunderDataProvider* AProvider) override;
    int GetDataProvider(IThunderDataProvider*& AProvider) override;
    IThunderDataProvider* DataProvider() const { return FProvider; }

protected:
    // Frees a row object when the rows own them; the base's rows own nothing.
    virtual void ReleaseRow(TObject* Object);
    // Whether Filter (when set) takes the object; a missing object starts rejected.
    static bool Accepts(const TFilterRowEvent& Filter, TObject* Object);
    bool Accepts(TObject* Object) const { return Accepts(OnFilterRow, Object); }
    std::vector<TObject*> FRows;

private:
    TObject* FOwnerObject = nullptr;
    IThunderDataProvider* FProvider = nullptr;
};
