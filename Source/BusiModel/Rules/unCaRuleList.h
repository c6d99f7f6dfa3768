#pragma once
// A list of model rules that takes part in the persistence contract: the SAX reading and
// the save interface answer from the same nine operations. The base answers
// every one of them with 0 and reads and writes nothing; each kind of rule list
// gives them its own file form.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Library/Rules/unRuleList.h"

class TCaRuleList : public TRuleList, public ICaPersistent {
    KVLD_CLASS(TCaRuleList, TRuleList)

public:
    TCaRuleList() = default;

    // The first rule whose code equals the argument exactly; nullptr when none.
    TCaRule* FindRule(std::string_view Code) const;

    int StartElement(std::string_view, const TCaSAXAttributes&, TObject*&) override { return saxContinue; }
    int EndElement(std::string_view, int&) override { return saxContinue; }
    int Characters(std::string_view, std::string_view) override { return saxContinue; }
    int SaveToStream(kvld::TStream*) override { return 0; }
    int StorageHook() override { return 0; }
    int LoadFromXmlNode(kvld::TXmlNode*) override { return 0; }
    int SaveToXmlNode(kvld::TXmlNode*) override { return 0; }
    int ReadFromXmlNode(kvld::TXmlNode*) override { return 0; }
    int WriteToXmlNode(kvld::TXmlNode*) override { return 0; }

protected:
    std::unique_ptr<TRule> CreateRule(std::string_view Code, std::string_view Name) override;
};
