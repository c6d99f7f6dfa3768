#pragma once
// What the formula and the picture-number rule lists share: the rule file of
// the program's steel data read under its own root element only, its writing,
// and the match cache that lives as long as the list.
#include "BusiModel/Rules/unCaRuleList.h"
#include "BusiModel/Steel/unCaRuleHashed.h"

#include <filesystem>
#include <string_view>

namespace kvld {

class TSteelRuleList : public TCaRuleList {
public:
    explicit TSteelRuleList(const char* RootName) : FRootName(RootName) {}

    // Clears, then reads the file: 0, or -1 when it is missing. A file that is
    // no well-formed XML raises EReadError (the rules read so far stay).
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // The root element and the rules in a GB2312 document: 0, or -1 (the old
    // file intact) when anything fails.
    int SaveToFile(const std::filesystem::path& FileName) override;

    // The rule whose CODE equals Code ignoring ASCII case; nullptr when none.
    TRule* FindRuleByCode(std::string_view Code) const { return GetRule(IndexOfRule(Code)); }
    TCaRuleHashed& GetCache() { return FCache; }

    // RULE elements count only inside the list's own root element.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    const char* RootName() const { return FRootName; }

private:
    const char* FRootName;
    TCaRuleHashed FCache;
    bool FInRoot = false;
};

} // namespace kvld
