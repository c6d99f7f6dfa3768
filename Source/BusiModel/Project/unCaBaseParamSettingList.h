#pragma once
// Named base parameters of the calculation settings (a name, a value, its
// default and a memo), such as the heights from which scaffolding or formwork
// surcharges start; the project reads them as project variables.
#include "BusiModel/Foundation/kvldSettingRows.h"
#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"

#include <array>
#include <string>
#include <string_view>

class TCaBaseParamSettingItem : public TCaBaseCalcSettingItem {
    KVLD_CLASS(TCaBaseParamSettingItem, TCaBaseCalcSettingItem)

public:
    TCaBaseParamSettingItem() = default;

    // The base item's values, then name and value through their setters, then
    // memo and default.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return ElementNameOr("BaseParam"); }
    // <BaseParam ParamName ParamValue DefaultValue Memo></BaseParam>
    int SaveToStream(kvld::TStream* Stream) override;
    // Missing texts read empty; a missing DefaultValue takes the ParamValue read.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    // BaseParamValue := DefaultValue, without reporting.
    void RestoreDefault() { FBaseParamValue = FDefaultValue.view(); }

    std::string GetBaseParamName() const { return FBaseParamName.str(); }
    void SetBaseParamName(std::string_view Value);
    std::string GetBaseParamValue() const { return FBaseParamValue.str(); }
    void SetBaseParamValue(std::string_view Value);
    std::string GetDefaultValue() const { return FDefaultValue.str(); }
    void SetDefaultValue(std::string_view Value) { FDefaultValue = Value; }
    std::string GetMemo() const { return FMemo.str(); }
    void SetMemo(std::string_view Value) { FMemo = Value; }

private:
    // The attributes in written order with their texts.
    std::array<kvld::TRowField, 4> Fields();

    kvld::PageString FBaseParamName;
    kvld::PageString FBaseParamValue;
    kvld::PageString FDefaultValue;
    kvld::PageString FMemo;
};

class TCaBaseParamSettingList : public kvld::TSettingRowList<TCaBaseParamSettingItem, "BaseParam"> {
    KVLD_CLASS(TCaBaseParamSettingList, TCaDefaultBaseItemList)

public:
    TCaBaseParamSettingList() = default;

    // From another list of this class: clears and appends copies of its rows.
    void Assign(TObject* Source) override { AssignRows<TCaBaseParamSettingList>(Source); }

    std::string GetElementName() override { return ElementNameOr("BaseParamList"); }

    // BaseParamValue, read as a number, of the first row whose name equals Name
    // in any ASCII case; 0 when none. A value that is no number raises the
    // conversion error.
    double GetValueByName(std::string_view Name) const;
};
