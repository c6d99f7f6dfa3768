#pragma once
// The fixed table of business item kinds: for each model class that the bill
// views show, its code prefix, its Chinese name and the class of the items it
// holds.
#include <string>
#include <string_view>
#include <vector>

struct TCaBusiItemInfo {
    std::string FClsName;
    std::string FPrefixCode;
    std::string FChineseName;
    std::string FChildClsName;
    std::string FBasePriceCode;

    const std::string& GetClsName() const { return FClsName; }
    const std::string& GetPrefixCode() const { return FPrefixCode; }
    const std::string& GetChineseName() const { return FChineseName; }
    const std::string& GetChildClsName() const { return FChildClsName; }
    const std::string& GetBasePriceCode() const { return FBasePriceCode; }
};

class TCaSysBusiItemInfo {
public:
    // The one table of the process; it never changes.
    static const TCaSysBusiItemInfo& GetInstance();

    int GetCount() const { return static_cast<int>(FItems.size()); }
    // nullptr outside 0..Count-1.
    const TCaBusiItemInfo* GetItem(int Index) const;
    // The first record of that class name ignoring case; nullptr when none.
    const TCaBusiItemInfo* FindByClassName(std::string_view ClassName) const;

private:
    TCaSysBusiItemInfo();

    std::vector<TCaBusiItemInfo> FItems;
};
