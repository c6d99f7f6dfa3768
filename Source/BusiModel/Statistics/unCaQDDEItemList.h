#pragma once
// The project's bill and quota items, written inline in the project's element
// with the order of the disciplines they are listed by.
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string>
#include <vector>

class TCaQDDEItemList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaQDDEItemList, TCaDefaultBaseItemList)

public:
    // Only bill and quota items are taken: Add answers -1, Insert ignores others.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    // The first item of that code ignoring case; -1 when none.
    int IndexOfCode(std::string_view Code) const;
    // Sorts by code, sub-code and place, then numbers the bill items of each code
    // "001", "002", ...; quota items keep their places in the sort and no number.
    void SortAndRegenerateSubCodes();

    std::string GetElementName() override { return "QDDELIST"; }
    // <QDDELIST ID=".." SO=".."></QDDELIST>
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads ID, required, and registers the ID path, then SO
    // (missing: no orders). Other elements are ignored.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // Same ID and orders.
    bool Equals(TObject* Other) override;

    // Rebuilds the correspondences of the bill items from what the components
    // report. The correspondences and the components' share in them are not
    // kept yet, so there is nothing to rebuild.
    void RebuildListingCompareItems() {}

    std::vector<std::string> GetSpecOrders() const;
    void SetSpecOrders(const std::vector<std::string>& Orders);

private:
    kvld::PageString FSpecOrders; // as comma text
};
