#pragma once
// The component instances placed on the drawing sheets, kept in a file of their
// own. The list owns its instances (items that answer ICaBluePrintComponent);
// the file holds the list's element alone so far.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"

class TCaBluePrintComponentList : public kvld::TGuidFileList, public kvld::TEntryList<TCaBaseItem> {
    KVLD_CLASS(TCaBluePrintComponentList, kvld::TGuidFileList)

public:
    TCaBluePrintComponentList() : kvld::TGuidFileList("BLUEPRINTCOMPLIST", true) {}
    ~TCaBluePrintComponentList() override { ClearEntries(); }

    // Frees every instance.
    void Clear() override;

protected:
    void EntriesChanged() override { MarkModified(); }
};
