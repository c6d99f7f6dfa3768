#pragma once
// The decision rules of the secondary summaries, one rule per component
// sub-class, read from the rule file of the project's bill standard (root
// element "FarSummaryRuleList"). The rules themselves are not read yet: every
// element below the root is passed over.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Rules/unCaRule.h"

#include <filesystem>
#include <memory>
#include <vector>

class TCaFartherSummaryRuleList : public TObject, public ICaSAXElement {
    KVLD_CLASS(TCaFartherSummaryRuleList, TObject)

public:
    TCaFartherSummaryRuleList() = default;
    TCaFartherSummaryRuleList(const TCaFartherSummaryRuleList&) = delete;
    TCaFartherSummaryRuleList& operator=(const TCaFartherSummaryRuleList&) = delete;

    // Frees every rule.
    virtual void Clear() { FRules.clear(); }
    int GetCount() const { return static_cast<int>(FRules.size()); }

    // Reads the file through the storage operator: 0, or -1 when it is
    // missing. A malformed file raises EReadError.
    int LoadFromFile(const std::filesystem::path& Path) { return FStorageOper.LoadFromFile(Path); }

    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // The end of "FarSummaryRuleList" ends the list.
    int EndElement(std::string_view Name, int& Action) override;
    int Characters(std::string_view ElementName, std::string_view Text) override;

private:
    std::vector<std::unique_ptr<TCaRule>> FRules;
    TCaStorageOper FStorageOper{this};
};
