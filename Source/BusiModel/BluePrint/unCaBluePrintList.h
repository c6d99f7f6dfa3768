#pragma once
// The project's drawing sheets, kept in a file of its own in the sheets' folder.
// The list owns its sheets and remembers the current one by its ID; the file
// holds the list's element alone so far.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"

#include <string>
#include <string_view>

class TCaBluePrintList : public kvld::TGuidFileList, public kvld::TEntryList<TCaBluePrint> {
    KVLD_CLASS(TCaBluePrintList, kvld::TGuidFileList)

public:
    TCaBluePrintList() : kvld::TGuidFileList("BluePrintList", false) {}
    ~TCaBluePrintList() override { ClearEntries(); }

    // Frees every sheet.
    void Clear() override;

    // The sheet with the stored current ID; nullptr when none has it.
    TCaBluePrint* GetCurrentBluePrint();
    // A sheet ID, empty for none.
    void SetCurrentBluePrintID(std::string_view ID) { FCurrentID = ID; }
    std::string GetCurrentBluePrintID() const { return FCurrentID.str(); }

protected:
    void EntriesChanged() override { MarkModified(); }

private:
    kvld::PageString FCurrentID;
};

namespace kvld {

// The number of sheets whose work area has two corners that differ by more than
// 0.01 both in X and in Y.
int CountSkewedWorkAreas(const TCaBluePrintList& List);

} // namespace kvld
