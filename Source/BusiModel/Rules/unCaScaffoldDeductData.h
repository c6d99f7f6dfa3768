#pragma once
// What the scaffold deduction calculator collects in one run: per component, the
// line segments that overlap others, their length, and whether the length is to
// be added back.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <vector>

struct TCaScaffoldDeductLineSeg {
    double FStartX = 0;
    double FStartY = 0;
    double FEndX = 0;
    double FEndY = 0;

    void SetStartPoint(double X, double Y)
    {
        FStartX = X;
        FStartY = Y;
    }
    void SetEndPoint(double X, double Y)
    {
        FEndX = X;
        FEndY = Y;
    }
};

class TCaScaffoldDeductDataItem : public TCaBaseItem {
    KVLD_CLASS(TCaScaffoldDeductDataItem, TCaBaseItem)

public:
    TCaScaffoldDeductDataItem() = default;

    // The overlapping segments; the calculator fills them.
    kvld::PageVector<TCaScaffoldDeductLineSeg>& ReduplicateSegList() { return FReduplicateSegList; }
    const kvld::PageVector<TCaScaffoldDeductLineSeg>& ReduplicateSegList() const { return FReduplicateSegList; }
    // The component the data belongs to; not owned.
    TObject* GetCompObj() const { return FCompObj; }
    void SetCompObj(TObject* Value) { FCompObj = Value; }
    double GetReduplicateLength() const { return FReduplicateLength; }
    void SetReduplicateLength(double Value) { FReduplicateLength = Value; }
    bool GetIsAddBack() const { return FIsAddBack; }
    void SetIsAddBack(bool Value) { FIsAddBack = Value; }

private:
    kvld::PageVector<TCaScaffoldDeductLineSeg> FReduplicateSegList;
    TObject* FCompObj = nullptr;
    double FReduplicateLength = 0;
    bool FIsAddBack = false;
};

class TCaScaffoldDeductDataList : public TCaBaseItem, public IList {
    KVLD_CLASS(TCaScaffoldDeductDataList, TCaBaseItem)

public:
    TCaScaffoldDeductDataList() = default;
    ~TCaScaffoldDeductDataList() override;

    // Only scaffold deduction data (anything else answers -1).
    int Add(TObject* Item) override;
    // Only scaffold deduction data; an index outside 0..Count appends. The
    // insert hooks surround the insertion.
    void Insert(int Index, TObject* Item) override;
    // Frees the item; an index outside 0..Count-1 does nothing.
    void Delete(int Index) override;
    int Remove(TObject* Item) override { return FItems.Remove(Item); }
    TObject* Extract(TObject* Item) override { return FItems.Extract(Item); }
    void Move(int CurIndex, int NewIndex) override { FItems.Move(CurIndex, NewIndex); }
    void Clear() override { FItems.Clear(); }
    int GetCount() const override { return FItems.Count(); }
    int IndexOf(TObject* Item) const override { return FItems.IndexOf(Item); }
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override { return FItems.GetItem(Index); }
    TCaScaffoldDeductDataItem* GetData(int Index) const;
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    // From another such list: a new item per source item, owned by this list,
    // with the source's code, name and selection only.
    void Assign(TObject* Source) override;

private:
    TObjectList FItems;
};
