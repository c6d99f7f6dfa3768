#pragma once
// List operations of items that own entries.
#include <string>
#include <vector>

class TObject;

class IList {
public:
    virtual int Add(TObject* Item) = 0;
    virtual void Insert(int Index, TObject* Item) = 0;
    virtual void Delete(int Index) = 0;
    virtual int Remove(TObject* Item) = 0;
    virtual TObject* Extract(TObject* Item) = 0;
    virtual void Move(int CurIndex, int NewIndex) = 0;
    virtual void Clear() = 0;
    virtual int GetCount() const = 0;
    virtual int IndexOf(TObject* Item) const = 0;
    virtual TObject* GetItem(int Index) const = 0;
    // One flag per name; a name without a flag sorts ascending.
    virtual void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) = 0;

protected:
    ~IList() = default;
};
