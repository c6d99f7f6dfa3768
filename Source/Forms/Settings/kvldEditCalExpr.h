#pragma once
// What the dialog "编辑计算设置表达式" decides, without its widgets: the rows
// of one setting's conditional-value table of the current table kind, the
// value checks chosen by the value column's title, the modified marks, and
// the copy taken when the table is configured that Cancel brings back.
#include "Forms/Settings/kvldCalExprListPage.h"

#include <string>
#include <string_view>

class TCaEditCalExprList;
class TCaEditCalExprParam;
class TCaSteelCalcSettingParamList;

namespace kvld {

class TEditCalExprPage : public TCalExprListPage {
public:
    TEditCalExprPage();

    // The table kind every dialog shows; only the eight kinds are taken.
    static const std::string& CurrentKind();
    static void SelectExprType(std::string_view Kind);
    static bool IsExprType(std::string_view Kind);

    // Keeps List (not owned) and a copy of its rows, then shows them.
    void Configure(std::string_view ConditionTitle, std::string_view ValueTitle, TCaSteelCalcSettingParamList* Settings,
                   TCaEditCalExprList* List, std::string_view Hint);
    const std::string& Info() const { return FInfo; }
    const std::string& ConditionTitle() const { return FConditionTitle; }
    const std::string& ValueTitle() const { return FValueTitle; }
    const std::string& OwnerCode() const { return FOwnerCode; }

    // Only values are typed; the condition column never opens an editor.
    static bool CanEdit(std::string_view Field) { return Field == "Value"; }
    bool IsChanged(int Row) const;
    bool AnyModified() const;

private:
    TCaSteelCalcSettingParamList* FSettings = nullptr;
    std::string FConditionTitle;
    std::string FValueTitle;
    std::string FInfo = "提示信息：";
    std::string FOwnerCode;
};

} // namespace kvld
