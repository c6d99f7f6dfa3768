#pragma once
// The decision rules of the secondary summaries, one rule per component
// sub-class, read from the rule file of the project's bill standard (root
// element "FarSummaryRuleList" with one "RULE" child per rule), in the form
// the list writes them.
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Rules/unCaRuleList.h"
#include "BusiModel/Statistics/unCaFartherSummaryRule.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TCaFartherSummaryRuleList : public TCaRuleList {
    KVLD_CLASS(TCaFartherSummaryRuleList, TCaRuleList)

public:
    TCaFartherSummaryRuleList() = default;

    // Appends a rule; answers its index.
    int Add(std::unique_ptr<TCaFartherSummaryRule> Rule) { return AddRule(std::move(Rule)); }
    // nullptr out of range.
    TCaFartherSummaryRule* GetItem(int Index) const;

    // The rule with this code (exactly); nullptr when none.
    TCaFartherSummaryRule* FindRule(std::string_view Code) const;
    // The rule with this code, else a new one appended.
    TCaFartherSummaryRule* FindOrAddRule(std::string_view Code, std::string_view Name);

    // Reads the file through the storage operator: 0, or -1 when it is
    // missing. A malformed file raises EReadError.
    int LoadFromFile(const std::filesystem::path& Path) override;

    // Each "RULE" element reads into the rule FindOrAddRule gives for an empty
    // code: CODE, NAME and LX from its attributes (missing ones read empty,
    // LX False); the text of its leaf
    // "DECIDE" is the default rate, "|" and the value; each "CONDVAL" adds a
    // branch for the condition name of the "DECIDE" above it and reads itself.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // The end of "FarSummaryRuleList" ends the list.
    int EndElement(std::string_view Name, int& Action) override;
    int Characters(std::string_view ElementName, std::string_view Text) override;

    // The body of the list's element, from the ">" that closes its start tag to
    // the end of the last rule: ">", then "<RULE", the rule's own text and
    // "</RULE>" for each rule in order. A failed write of the ">" or of one
    // rule does not stop the next rule; the answer is then -1, else 0.
    int SaveToStream(kvld::TStream* Stream) override;

private:
    TCaStorageOper FStorageOper{this};
    // While a file is read: the rule of the open "RULE" element, the condition
    // name of its "DECIDE" and that element's text.
    TCaFartherSummaryRule* FReading = nullptr;
    std::string FCondName;
    std::string FDecideText;
};
