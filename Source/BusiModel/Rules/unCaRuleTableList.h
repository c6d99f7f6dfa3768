#pragma once
// What the three deduction rule tables (break, dig-hole, fill-up) share: a list
// of model rules kept in one rule file of the rule folder, with its root element
// and file name, read and written in the rule file form. Codes are compared
// ignoring ASCII case.
#include "BusiModel/Rules/unCaRuleList.h"

#include <filesystem>
#include <string>

class TCaRuleTableList : public TCaRuleList {
    KVLD_CLASS(TCaRuleTableList, TCaRuleList)

public:
    // The rule class of the table.
    using TNewRule = std::unique_ptr<TRule> (*)(std::string_view Code, std::string_view Name);

    TCaRuleTableList(const char* RootName, const char* FileName, TNewRule NewRule)
        : FRootName(RootName), FFileName(FileName), FNewRule(NewRule)
    {
    }

    const char* GetRootName() const { return FRootName; }
    // The file name inside a rule folder ("构件截断规则.rul").
    const char* GetListFileName() const { return FFileName; }
    // The system default file: the program data folder, "系统数据" and the file name.
    std::filesystem::path GetSystemFile() const;

    // The rule whose code equals Code ignoring ASCII case, else a new one appended.
    TCaRule* AddRule(std::string_view Code, std::string_view Name);
    // The rule whose code equals Code ignoring ASCII case; nullptr when none.
    TCaRule* FindRule(std::string_view Code) const;

    // Clears the list, then reads the file; -1 when it does not exist; a
    // malformed file raises the reader's error.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // 0, or -1 on any failure (the old file intact).
    int SaveToFile(const std::filesystem::path& FileName) override;

    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    // Writes ">" closing the start tag the enclosing writer began, then the rules.
    int SaveToStream(kvld::TStream* Stream) override;
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;
    int SaveToXmlNode(kvld::TXmlNode* Node) override;
    int WriteToXmlNode(kvld::TXmlNode* Node) override;

protected:
    std::unique_ptr<TRule> CreateRule(std::string_view Code, std::string_view Name) override
    {
        return FNewRule(Code, Name);
    }

private:
    const char* FRootName;
    const char* FFileName;
    TNewRule FNewRule;
};
