#pragma once
// One recognition option: the key commands ask for it by, its value and
// default as texts, its caption and dialog page, and for a list of label codes
// the component sub-class those codes mean.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <string>
#include <string_view>
#include <vector>

class TCaCADSettingItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaCADSettingItem, TCaPersistentBaseItem)

public:
    TCaCADSettingItem() = default;

    std::string GetValue() const { return FValue.str(); }
    // The options dialog sets values after its own range checks.
    void SetValue(std::string_view Value) { FValue = Value; }
    std::string GetDisplayName() const { return FDisplayName.str(); }
    void SetDisplayName(std::string_view Value) { FDisplayName = Value; }
    std::string GetDefValue() const { return FDefValue.str(); }
    void SetDefValue(std::string_view Value) { FDefValue = Value; }
    // "int" for a whole number, "str" for a list of label codes.
    std::string GetValueType() const { return FValueType.str(); }
    void SetValueType(std::string_view Value) { FValueType = Value; }
    std::string GetCompSubClass() const { return FCompSubClass.str(); }
    void SetCompSubClass(std::string_view Value) { FCompSubClass = Value; }
    std::string GetGroup() const { return FGroup.str(); }
    void SetGroup(std::string_view Value) { FGroup = Value; }

    void ResetToDefault() { FValue = FDefValue.view(); }
    // The entries of a code list, upper-cased.
    std::vector<std::string> CodeList() const;

    // Only records the owner: options live outside the project's IDs.
    void SetOwner(TObject* Owner) override { RecordOwner(Owner); }
    std::string GetElementName() override { return "SettingItem"; }
    // <SettingItem DisplayName Code DefValue Value ValueType CompSubClass Group></SettingItem>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    kvld::PageString FValue;
    kvld::PageString FDisplayName;
    kvld::PageString FDefValue;
    kvld::PageString FValueType;
    kvld::PageString FCompSubClass;
    kvld::PageString FGroup;
};

namespace kvld {
// The entries of a code list, upper-cased: separated by commas or runs of
// blanks, a quoted entry running to its closing quote, an empty entry where
// two commas meet or a comma ends the list.
std::vector<std::string> CadCodeList(std::string_view Value);
// The attribute's value; empty when the element lacks it.
std::string CadSettingAttr(const TCaSAXAttributes& Attributes, std::string_view Name);
} // namespace kvld
