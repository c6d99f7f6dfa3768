#pragma once
// One civil calculation setting: a coded value with its default, the group it is
// shown in, a calculation type, whether it is in force, and the expressions the
// user may choose from. A change of the value is reported as kind 2.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <memory>
#include <string>
#include <string_view>

class TCaEditCalExprList;

class TCaCalcSettingParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaCalcSettingParam, TCaPersistentBaseItem)

public:
    // Group "全部" and an empty expression list owned by the parameter.
    TCaCalcSettingParam();
    ~TCaCalcSettingParam() override;

    // From another parameter: the base item's values, the value (not reported),
    // group, enabled flag, type, default and a copy of the expressions.
    void Assign(TObject* Source) override;
    // Only records the owner (an owner loop is refused).
    void SetOwner(TObject* Owner) override { RecordOwner(Owner); }
    int GetLevel() override { return 1; }

    std::string GetElementName() override { return ElementNameOr("CalSetting"); }
    // <CalSetting Code Value DefValue Group Type IsEnable>, the expressions, </CalSetting>
    int SaveToStream(kvld::TStream* Stream) override;
    // Code, Value, Group and Type must be present; a missing DefValue takes the
    // Value read, a missing IsEnable is "F".
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A child "CalExpr" becomes a row of the expression list; other children are
    // not read.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

    std::string GetValue() const { return FValue.str(); }
    void SetValue(std::string_view Value);
    std::string GetDefValue() const { return FDefValue.str(); }
    void SetDefValue(std::string_view Value) { FDefValue = Value; }
    std::string GetGroup() const { return FGroup.str(); }
    void SetGroup(std::string_view Value) { FGroup = Value; }
    std::string GetCalType() const { return FCalType.str(); }
    void SetCalType(std::string_view Value) { FCalType = Value; }
    std::string GetIsEnable() const { return FIsEnable.str(); }
    void SetIsEnable(std::string_view Value) { FIsEnable = Value; }
    TCaEditCalExprList* GetEditCalExprList() const { return FEditCalExprList.get(); }

private:
    kvld::PageString FValue;
    kvld::PageString FDefValue;
    kvld::PageString FGroup;
    kvld::PageString FCalType;
    kvld::PageString FIsEnable;
    std::unique_ptr<TCaEditCalExprList> FEditCalExprList;
};
