#pragma once
// The sheet-to-floor map items of the type list, one per drawing sheet; a sheet
// refers to its item by ID path.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"

#include <string>
#include <string_view>

class TCaBluePrintMapToFloorList : public TCaPersistentBaseItem, public kvld::TEntryList<TCaBluePrintMapToFloor> {
    KVLD_CLASS(TCaBluePrintMapToFloorList, TCaPersistentBaseItem)

public:
    TCaBluePrintMapToFloorList() = default;
    ~TCaBluePrintMapToFloorList() override { ClearEntries(); }

    // A new item owned by the list, appended; answers its ID path.
    std::string AddNewMap();

    // From another map list: new items owned by this list, assigned in order.
    void Assign(TObject* Source) override;
    // The same number of items, pairwise equal as floor records; two empty
    // lists are equal.
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return "BPFList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads the required ID; a "BPF" child becomes the reader.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }
};
