/*
 * Declares two abstract interfaces that hold no data: one for a view whose rows are objects
 * reached by index, the other for whatever is given such a view and hands it back.
 */
#pragma once
// The data view a provider reads its rows from, and the provider's link to it.
#include <string>

class TObject;

class IThunderDataView {
public:
    virtual int GetViewName(std::string& Text) = 0;
    virtual TObject* GetOwnerObject() = 0;
    virtual void SetOwnerObject(TObject* Object) = 0;
    virtual TObject* GetRowObject(int Row) = 0;
    virtual int GetRowCount() = 0;
    virtual int InsertRowObject(int Index, TObject* Object) = 0;
    virtual int DeleteRow(int Index) = 0;
    virtual int RemoveRowObject(TObject* Object) = 0;
    virtual int MoveRow(int Current, int New) = 0;
    virtual int IndexOfRowObject(TObject* Object) = 0;
    virtual int ClearRows() = 0;
    virtual int DataBind() = 0;
    virtual int GetViewText(std::string& Text) = 0;
    virtual int GetViewState() = 0;

protected:
    // Protected and not virtual, so code holding only this interface cannot delete the view; its
    // lifetime stays with the implementing class.
    ~IThunderDataView() = default;
};

class IThunderDataViewLink {
public:
    virtual int SetDataView(IThunderDataView* AView) = 0;
    virtual int GetDataView(IThunderDataView*& AView) = 0;

protected:
    ~IThunderDataViewLink() = default;
};
