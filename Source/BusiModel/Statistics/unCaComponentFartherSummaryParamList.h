#pragma once
// The parameters the secondary summaries read from a component, per component
// category and sub-class, read from the parameter file of the project's bill
// standard (root element "FartherSummaryRuleList"). The entries themselves are
// not read yet: every element below the root is passed over.
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaHashTable.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <filesystem>
#include <string>

class TCaComponentFartherSummaryParamList : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaComponentFartherSummaryParamList, TCaPersistentBaseItem)

public:
    std::string GetElementName() override { return "FartherSummaryRuleList"; }

    // Frees the entries and empties the lookup cache.
    virtual void Clear();
    int GetCount() const { return FEntries.Count(); }

    // Reads the file through the storage operator: 0, or -1 when it is
    // missing. A malformed file raises EReadError.
    int LoadFromFile(const std::filesystem::path& Path) { return FStorageOper.LoadFromFile(Path); }

private:
    TObjectList FEntries;
    // Parameter lists by category followed by sub-class.
    TCaHashTable FCache{64};
    TCaStorageOper FStorageOper{this};
};
