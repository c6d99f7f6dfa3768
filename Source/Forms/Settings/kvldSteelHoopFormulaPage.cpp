/*
 * Drives the hoop formula grid and the checks on the two adjustment lengths. The constructor's row
 * filter lets through the rows whose group matches the chosen limb combination, so a change of
 * combination is just a new text and a refresh. The bound list is not a member here: it is fetched
 * back from the view, and without one StoreLength does nothing. A typed length is meant to pass
 * LeaveLengthField before StoreLength, which does not check it again.
 */
#include "Forms/Settings/kvldSteelHoopFormulaPage.h"

#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <array>
#include <exception>

namespace kvld {

namespace {

namespace fs = std::filesystem;
using F = THoopFormulaField;

// The shown fields with their default twins.
struct TTwin {
    std::string_view FField;
    F FValue;
    F FDefault;
};
// IsChanged looks columns up here by name; a column without an entry, such as Code, counts as
// unchanged.
constexpr std::array<TTwin, 4> kTwins{{
    {"LineSteelNum", F::LineSteelNum, F::DefLineSteelNum},
    {"BSideFormula", F::BSideFormula, F::DefBSideFormula},
    {"HSideFormula", F::HSideFormula, F::DefHSideFormula},
    {"CircumferenceFormula", F::CircumferenceFormula, F::DefCircumferenceFormula},
}};

std::string WithoutLeadingZeros(std::string_view Text)
{
    std::size_t start = 0;
    // A zero goes only while another digit follows: "007" gives "7", "000" gives "0" and "00.5"
    // gives "0.5". Testing start + 1 against the size first keeps empty text from being indexed.
    while (start + 1 < Text.size() && Text[start] == '0' && Text[start + 1] >= '0' && Text[start + 1] <= '9')
        ++start;
    return std::string(Text.substr(start));
}

const TRegexMatch& GdPattern()
{
    static const TRegexMatch pattern(R"(^\d+\*\[gd\]$)");
    return pattern;
}

} // namespace

TSteelHoopFormulaPage::TSteelHoopFormulaPage()
    : TSteelSettingPage(std::make_unique<TPlainDataView>(),
                        {"Code", "LineSteelNum", "BSideFormula", "HSideFormula", "CircumferenceFormula"})
{
    // FLimbs is read at each call through the captured page, not copied when the handler is set.
    // An object of another type casts to null and is hidden.
    View().OnFilterRow = [this](TObject* Object, bool& Accept) {
        const auto* row = dynamic_cast<const TCaSteelHoopFormula*>(Object);
        Accept = row && SameText(row->GetField(F::FormulaGroup), FLimbs);
    };
}

void TSteelHoopFormulaPage::BindList(TCaSteelHoopFormulaList* List)
{
    const std::vector<std::string> limbs = LimbOptions();
    // The fourth option is the initial choice. It must be set before BindTo, which refreshes the
    // grid and so depends on the filter's text.
    FLimbs = limbs.size() > 3 ? limbs[3] : std::string();
    BindTo({}, List);
}

TCaSteelHoopFormulaList* TSteelHoopFormulaPage::List() const
{
    return dynamic_cast<TCaSteelHoopFormulaList*>(View().GetOwnerObject());
}

std::vector<std::string> TSteelHoopFormulaPage::LimbOptions()
{
    std::vector<std::string> limbs;
    const TOptionList* options = GetGlobalOptionList();
    if (const TOption* option = options ? options->FindOption("箍筋肢数列表") : nullptr)
        option->GetCodes(limbs);
    return limbs;
}

void TSteelHoopFormulaPage::SetLimbs(std::string_view Limbs)
{
    FLimbs = Limbs;
    RefreshGrid();
}

bool TSteelHoopFormulaPage::CanEdit(const TObject* Row, std::string_view Field)
{
    const auto* row = dynamic_cast<const TCaSteelHoopFormula*>(Row);
    if (Field == "Code")
        return false;
    // The count can be typed just in the row coded "2#"; a null row is refused.
    if (Field == "LineSteelNum")
        return row && row->GetCode() == "2#";
    if (Field == "BSideFormula")
        return !row || row->GetField(F::BSideFormula) != "0";
    return true;
}

bool TSteelHoopFormulaPage::IsChanged(int Row, std::string_view Field) const
{
    const auto* row = dynamic_cast<const TCaSteelHoopFormula*>(RowObject(Row));
    for (const TTwin& twin : kTwins)
        if (row && twin.FField == Field)
            return !SameText(row->GetField(twin.FValue), row->GetField(twin.FDefault));
    return false;
}

std::optional<std::string> TSteelHoopFormulaPage::ColumnHint(int Column)
{
    // Column numbers follow the field order given to the constructor, so both must change
    // together. Column 0 returns an empty hint, which differs from the nullopt of an unknown
    // column.
    switch (Column) {
    case 0: return std::string();
    case 1: return std::string("表示当前所选箍筋肢数下单排纵筋的总数");
    case 2: return std::string("B-表示B边的长度尺寸；bhc-表示保护层厚度；d-表示角筋直径；gd-表示箍筋直径");
    case 3: return std::string("H-表示H边的长度尺寸；bhc-表示保护层厚度；d-表示角筋直径；gd-表示箍筋直径");
    case 4: return std::string("b-表示箍筋b边的长度；h-表示箍筋h边的长度；Lw-表示弯勾长度；L-箍筋调整长度");
    default: return std::nullopt;
    }
}

bool TSteelHoopFormulaPage::CheckNumStr(std::string_view Text)
{
    double value = 0;
    return TryStrToFloat(Text, value);
}

bool TSteelHoopFormulaPage::IsValidInput(std::string_view Text) { return GdPattern().Matches(Text); }

bool TSteelHoopFormulaPage::CheckValid(std::string_view Text, std::string_view DoubleText, std::string_view SingleText)
{
    // Failures are gathered instead of returned at once, so two empty fields give two messages and
    // Text is still checked. A good Text later returns this answer, not plain true.
    bool answer = true;
    if (DoubleText.empty()) {
        ShowInformation("双肢箍调整长度L不能为空！");
        answer = false;
    }
    if (SingleText.empty()) {
        ShowInformation("单肢箍调整长度L不能为空！");
        answer = false;
    }
    if (Text.empty())
        return answer;
    // Plain numbers are tried before the pattern: "500" is accepted, "500.5" is refused.
    if (double value = 0; TryStrToFloat(Text, value)) {
        if (value < 0 || value > 500) {
            ShowInformation("请输入[0,500]之间的实数！");
            return false;
        }
        return answer;
    }
    if (IsValidInput(Text)) {
        double factor = 0;
        // The pattern has already ensured a star, so the part before it is the factor: "8*[gd]"
        // gives 8 and passes, "9*[gd]" is refused.
        if (!TryStrToFloat(Text.substr(0, Text.find('*')), factor) || factor < 0 || factor > 8) {
            ShowInformation("请输入0*[gd]-8*[gd]之间的值！");
            return false;
        }
        return answer;
    }
    ShowInformation("输入格式有误！正确格式：\r1、数字*[gd]，数字范围为[0,8]的实数。\r2、数字，数字范围为[0,500]的实数");
    return false;
}

bool TSteelHoopFormulaPage::LeaveLengthField(std::string& Text, std::string_view DoubleText,
                                             std::string_view SingleText)
{
    // Text is rewritten in the caller's string before the check, even if the check then fails:
    // "0120" becomes "120".
    if (Text != "0")
        Text = WithoutLeadingZeros(Text);
    return CheckValid(Text, DoubleText, SingleText);
}

void TSteelHoopFormulaPage::StoreLength(bool DoubleLimb, std::string_view Text)
{
    TCaSteelHoopFormulaList* list = List();
    // An unchanged text returns here, so no change is reported for it.
    if (!list || (DoubleLimb ? list->GetDoubleSteelLength() : list->GetSingleSteelLength()) == Text)
        return;
    if (DoubleLimb)
        list->SetDoubleSteelLength(Text);
    else
        list->SetSingleSteelLength(Text);
    ReportSettingChanged(list, skSteelProportion);
}

bool TSteelHoopFormulaPage::RestoreDefaults(const fs::path& DefaultFile)
{
    if (!Confirm("确定恢复默认吗？"))
        return false;
    TCaSteelHoopFormulaList* list = List();
    std::error_code error;
    // The error_code overload reports a file system failure as false instead of throwing, so such
    // a file counts as missing.
    if (list && fs::exists(DefaultFile, error)) {
        // The table is replaced only by a file read whole.
        auto read = MakeObject<TCaSteelHoopFormulaList>();
        bool whole = false;
        try {
            whole = read->LoadFromFile(DefaultFile) == 0;
        } catch (const std::exception&) {
            whole = false;
        }
        if (whole) {
            // The view lets go of the rows before they are freed.
            View().ClearRows();
            // The second read fills the bound list itself, so the view's owner object stays the
            // same list.
            list->LoadFromFile(DefaultFile);
        }
    }
    if (list)
        ReportSettingChanged(list, skSteelProportion);
    RefreshGrid();
    return true;
}

} // namespace kvld
