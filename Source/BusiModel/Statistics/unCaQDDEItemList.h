#pragma once
// The project's bill and quota items, written inline in the project's element
// with the order of the disciplines they are listed by.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaItemCreator.h"
#include "BusiModel/Statistics/kvldSkippedElement.h"
#include "BusiModel/Statistics/unCaCreatorSupportIntf.h"
#include "BusiModel/Statistics/unCaListingCompareItemList.h"

#include <string>
#include <vector>

class TCaCompQtyStat;
class TCaFartherCompSummaryList;
class TCaInputParamCondList;
class TCaListing;
class TCaStatItem;

class TCaQDDEItemList : public TCaDefaultBaseItemList, public ICaCreatorSupport {
    KVLD_CLASS(TCaQDDEItemList, TCaDefaultBaseItemList)

public:
    // The item creator stands for the class the business item table gives for
    // the list ("TCaListing") when the item factory knows it.
    TCaQDDEItemList();

    // Only bill and quota items are taken: Add answers -1, Insert ignores
    // others. The item's insert hooks run around the insertion; an index
    // outside 0..Count appends.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    // The item's remove hook runs first, and its correspondences are dropped.
    void Delete(int Index) override;
    // Raise "TCaQDDEItemList的子项必须是TCaBaseItem或其派生类!" for an object that
    // is no model item.
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    // From the last item to the first.
    void Clear() override;
    // From another bill list: CopySrcID becomes its ID and the items are
    // replaced by copies of its items, each made by its own class.
    void Assign(TObject* Source) override;
    std::uint32_t GetCopySrcID() const { return FCopySrcID; }
    TCaListingCompareItemList& GetListingCompareItemList() { return FListingCompareItemList; }

    TCaItemCreator* GetCreator() override { return FHasCreator ? &FCreator : nullptr; }
    ICaItemCreator* GetCreatorIntf() override { return GetCreator(); }
    void SetCreator(TCaItemCreator* Creator) override;
    // The first item of that code ignoring case; -1 when none.
    int IndexOfCode(std::string_view Code) const;
    // Sorts by code, sub-code and place, then numbers the bill items of each code
    // "001", "002", ...; quota items keep their places in the sort and no number.
    void SortAndRegenerateSubCodes();
    // Inside a project whose bill library has its database: a new bill item
    // reads its texts and characteristics for the code from that database (the
    // code bound as a parameter), is owned by the list and added. nullptr
    // outside a project, for a library name that is no plain folder name, or
    // when the database file is missing.
    TCaListing* AddListingFromSystemDB(std::string_view Code);
    // The item a component summary of that code is tied to. For the slab bill
    // code ("010505001" in a project of the 2013 standard, else "010405001";
    // "2008" outside a project) the first item of the code whose conditions hold
    // the concrete grade ("砼强度等级") of Grades; otherwise, or when there is
    // none, the first item of the code whose conditions equal Conds (nullptr
    // when Conds is). Codes compare ignoring case.
    TCaStatItem* FindItemForConditions(std::string_view Code, TCaInputParamCondList* Grades,
                                       TCaInputParamCondList* Conds);
    // The first bill item of the code (ignoring case) when the code is one of
    // the codes of the global option "工程唯一性清单" (the bill codes that may
    // occur once per project); nullptr otherwise. Quota items of the code are
    // passed over.
    TCaListing* FindProjectUniqueListing(std::string_view Code) const;
    // Restores the links of a statistic and, depth first, of its children
    // after reading: each is bound to the item of this list its item path
    // names and pushes its quantity into that item's value set under its own
    // ID path. A statistic whose path names no item here stays unbound.
    void BindQtyStats(TCaCompQtyStat* Stat);

    std::string GetElementName() override { return "QDDELIST"; }
    // <QDDELIST ID=".." SO="..">, one SI per item, </QDDELIST>
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads ID, required, and registers the ID path, then SO
    // (missing: no orders). An SI child is made by the class its CN names and
    // reads its own element; one whose class is unknown or no statistic item is
    // skipped with a warning, and the rest of the file is read. Other elements
    // are ignored.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // Same ID and orders, the same number of items and each pair equal.
    bool Equals(TObject* Other) override;

    // Rebuilds the correspondences of the bill items from what the components
    // report. The components' share in the bill items is not kept yet, so
    // there is nothing to rebuild.
    void RebuildListingCompareItems() {}

    std::vector<std::string> GetSpecOrders() const;
    void SetSpecOrders(const std::vector<std::string>& Orders);

    int EndElement(std::string_view Name, int& Action) override;

private:
    kvld::PageString FSpecOrders; // as comma text
    std::uint32_t FCopySrcID = 0;
    TCaItemCreator FCreator;
    bool FHasCreator = false;
    TCaListingCompareItemList FListingCompareItemList;
    kvld::TSkippedElement FSkipped;
};

namespace kvld {
// After a project is read: binds every statistic of every secondary summary
// (BindQtyStats), in list order.
void BindSummaryQtyStats(TCaQDDEItemList& Items, TCaFartherCompSummaryList& Summaries);
} // namespace kvld
