/*
 * Shows the rows of one conditional-value list that belong to the selected table kind and checks
 * the values typed into them. The kind is a single value shared by all pages, so SelectExprType
 * affects the filter and the checks of each of them. A typed value passes the check in the first
 * provider hook and, once stored, is marked as modified by the second.
 */
#include "Forms/Settings/kvldEditCalExpr.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "Forms/Settings/kvldSteelCalcSettingChecks.h"
#include "Forms/Settings/unCaSteelCalcSettingView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <array>

namespace kvld {

namespace {

constexpr std::array<std::string_view, 8> kExprTypes = {"BaseThick", "FloorPosition", "ConnectStyle", "Width",
                                                       "SteelLevel", "高",            "AntiEarthquakeLevel",
                                                       "EncryptPosition"};

std::string& Current()
{
    // Empty until SelectExprType takes a kind. The filter shows no rows until then, because an
    // empty kind is not among the eight.
    static std::string kind;
    return kind;
}

} // namespace

TEditCalExprPage::TEditCalExprPage()
    : TCalExprListPage(std::make_unique<TCaEditCalExprView>(), {"Index", "Code", "Value"})
{
    View().OnFilterRow = [](TObject* Object, bool& Accept) {
        const auto* row = dynamic_cast<const TCaEditCalExprParam*>(Object);
        Accept = row && IsExprType(row->GetCalExprType()) && row->GetCalExprType() == CurrentKind();
    };
    Provider().OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string& FieldName,
                                                    TVariant& Value, int& HRValue) {
        HRValue = 0;
        if (FieldName != "Value")
            return;
        std::string text = Value.AsString();
        std::string message;
        // The same text can pass under one column title, kind or owner code and fail under
        // another, so Configure must have set these before a cell is edited.
        if (!CheckConditionalValue(FValueTitle, CurrentKind(), FOwnerCode, text, message)) {
            Notifier().ShowMessage(TMessageKind::Information, message, "提示");
            HRValue = 1;
            return;
        }
        Value = text;
    };
    Provider().OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                   TVariant&, int&) {
        // This mark is what AnyModified looks for.
        if (TCaEditCalExprParam* row = GetRowItem(ARow); row && FieldName == "Value")
            row->SetIsModified(true);
    };
}

const std::string& TEditCalExprPage::CurrentKind() { return Current(); }

bool TEditCalExprPage::IsExprType(std::string_view Kind)
{
    return std::find(kExprTypes.begin(), kExprTypes.end(), Kind) != kExprTypes.end();
}

void TEditCalExprPage::SelectExprType(std::string_view Kind)
{
    // An unknown kind is ignored and the previous one stays selected.
    if (IsExprType(Kind))
        Current() = Kind;
}

void TEditCalExprPage::Configure(std::string_view ConditionTitle, std::string_view ValueTitle,
                                 TCaSteelCalcSettingParamList* Settings, TCaEditCalExprList* List, std::string_view Hint)
{
    FSettings = Settings;
    // A null list, or one whose owner is not a calculation setting, gives an empty owner code.
    const auto* owner = List ? dynamic_cast<const TCaSteelCalcSettingParam*>(List->GetOwner()) : nullptr;
    FOwnerCode = owner ? owner->GetCode() : std::string();
    FInfo = "提示信息:" + LowerCase(Hint);
    FConditionTitle = ConditionTitle;
    FValueTitle = ValueTitle;
    // Comes last so that titles and owner code already fit the new list when its rows appear.
    Keep(List);
}

bool TEditCalExprPage::IsChanged(int Row) const
{
    const TCaEditCalExprParam* row = GetRowItem(Row);
    // Compares with the default value and ignores letter case, so "a6@250" against "A6@250" is no
    // change. This is independent of the modified mark: a value typed back to its default is
    // unchanged here but still counts in AnyModified.
    return row && !SameText(row->GetValue(), row->GetDefValue());
}

bool TEditCalExprPage::AnyModified() const
{
    // Walks the whole list and not just the rows shown, so an edit made under another kind counts
    // too.
    const TCaEditCalExprList* list = List();
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (const TCaEditCalExprParam* row = list->GetItem(i); row && row->GetIsModified())
            return true;
    return false;
}

} // namespace kvld
