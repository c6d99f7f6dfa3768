#pragma once
// The recognition options of one component category (墙, 柱, 梁 ...): its
// options by key, and the classification of CAD labels by the code lists of
// its "str" options.
#include "BusiModel/CadRecognition/unCADSettingItem.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string>
#include <string_view>
#include <vector>

class TCaCADSetting : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaCADSetting, TCaDefaultBaseItemList)

public:
    TCaCADSetting() = default;

    std::string GetCompCategory() const { return FCompCategory.str(); }
    void SetCompCategory(std::string_view Value) { FCompCategory = Value; }
    std::string GetDisplayName() const { return FDisplayName.str(); }
    void SetDisplayName(std::string_view Value) { FDisplayName = Value; }
    std::string GetGroup() const { return FGroup.str(); }
    void SetGroup(std::string_view Value) { FGroup = Value; }

    TCaCADSettingItem* GetSettingItem(int Index) const { return dynamic_cast<TCaCADSettingItem*>(GetItem(Index)); }
    // A new option appended to the group and owned by it.
    TCaCADSettingItem& AddSettingItem();

    void ResetToDefaults();
    // The value of the first option whose key is exactly Code; empty when none.
    void GetValueByCode(std::string_view Code, std::string& Value) const;
    // The sub-class of the first "str" option listing the longest known code
    // prefix of the label (upper-cased); empty when no option matches.
    void FindSubClassForText(std::string_view Text, std::string& SubClass) const;
    void FindLongestCodePrefix(std::string_view Text, std::string& Code) const;
    // The prefixes of the upper-cased text, from one character to all of it.
    static void CollectPrefixes(std::string_view Text, std::vector<std::string>& List);
    // Whether some "str" option lists Code (entries upper-cased).
    bool IsKnownCode(std::string_view Code) const;
    // Whether the code list holds the (upper-cased) label text as an entry.
    static bool CodeListHasTextPrefix(std::string_view CodeList, std::string_view Text);

    void SetOwner(TObject* Owner) override { RecordOwner(Owner); }
    std::string GetElementName() override { return "CADSetting"; }
    // <CADSetting DisplayName Code CompCategory Group>, the options, </CADSetting>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    kvld::PageString FCompCategory;
    kvld::PageString FDisplayName;
    kvld::PageString FGroup;
};
