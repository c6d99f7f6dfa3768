/*
 * Connects the rows of the survey page to the properties of the bound project's survey. Each row
 * names its property as text, and reading and writing look that name up in one table of getter and
 * setter pairs; the date is handled apart because it is not stored as text. Fill has to bind a
 * project first: without one, values read as empty and edits are refused. An accepted edit goes to
 * the survey, then to the seismic settings if it concerns the grade, and last marks the project
 * modified.
 */
#include "Forms/Project/kvldPrjSurvey.h"

#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Library/Rules/unOption.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldDateTime.h"
#include "Platform/Core/kvldNumText.h"

#include <cstring>

namespace kvld {

namespace {

using TKind = TPrjSurveyPage::TCellKind;

// The settings group of the seismic grades.
constexpr std::uint8_t kSeismicSettingGroup = 8;
constexpr double kSecondsPerHour = 3600;

// One text property with its accessors. FName has to equal the FPropName of the row exactly, case
// included; a row without a match here shows an empty cell and refuses edits, "BzDate" excepted.
struct TTextProp {
    const char* FName;
    std::string (TCaPrjSurvey::*FGet)() const;
    void (TCaPrjSurvey::*FSet)(std::string_view);
};

constexpr TTextProp kTextProps[] = {
    {"PrjName", &TCaPrjSurvey::GetPrjName, &TCaPrjSurvey::SetPrjName},
    {"PrjAddress", &TCaPrjSurvey::GetPrjAddress, &TCaPrjSurvey::SetPrjAddress},
    {"JsCorp", &TCaPrjSurvey::GetJsCorp, &TCaPrjSurvey::SetJsCorp},
    {"SjCorp", &TCaPrjSurvey::GetSjcorp, &TCaPrjSurvey::SetSjcorp},
    {"SgCorp", &TCaPrjSurvey::GetSgCorp, &TCaPrjSurvey::SetSgCorp},
    {"BzCorp", &TCaPrjSurvey::GetBzCorp, &TCaPrjSurvey::SetBzCorp},
    {"BzMan", &TCaPrjSurvey::GetBzMan, &TCaPrjSurvey::SetBzMan},
    {"BzNo", &TCaPrjSurvey::GetBzNo, &TCaPrjSurvey::SetBzNo},
    {"KzGrade", &TCaPrjSurvey::GetKzGrade, &TCaPrjSurvey::SetKzGrade},
    {"QDYear", &TCaPrjSurvey::GetQDYear, &TCaPrjSurvey::SetQDYear},
    {"Remark", &TCaPrjSurvey::GetRemark, &TCaPrjSurvey::SetRemark},
    {"CalcRule", &TCaPrjSurvey::GetCalcRule, &TCaPrjSurvey::SetCalcRule},
    {"SummaryType", &TCaPrjSurvey::GetSummaryType, &TCaPrjSurvey::SetSummaryType},
};

const TTextProp* FindTextProp(const char* Name)
{
    for (const TTextProp& prop : kTextProps)
        if (std::strcmp(prop.FName, Name) == 0)
            return &prop;
    return nullptr;
}

bool IsProp(const TPrjSurveyPage::TRow& Row, const char* Name) { return std::strcmp(Row.FPropName, Name) == 0; }

} // namespace

const std::vector<TPrjSurveyPage::TRow>& TPrjSurveyPage::SurveyRows()
{
    static const std::vector<TRow> kRows{
        {"PrjName", "工程名称", TKind::Text, "", true},
        {"PrjAddress", "工程地点", TKind::Text, "", true},
        {"JsCorp", "建设单位", TKind::Text, "", true},
        {"SjCorp", "设计单位", TKind::Text, "", true},
        {"SgCorp", "施工单位", TKind::Text, "", true},
        {"BzCorp", "编制单位", TKind::Text, "", true},
        {"BzMan", "造价工程师", TKind::Text, "", true},
        {"BzNo", "注册证号", TKind::Text, "", true},
        {"BzDate", "编制日期", TKind::DateTime, "", true},
        {"KzGrade", "抗震等级", TKind::PickList, "抗震等级列表", true},
        {"QDYear", "清单库版本", TKind::ReadOnly, "", false},
        {"Remark", "备注", TKind::Text, "", true},
    };
    return kRows;
}

const std::vector<TPrjSurveyPage::TRow>& TPrjSurveyPage::SteelRows()
{
    static const std::vector<TRow> kRows{
        {"CalcRule", "计算规则", TKind::PickList, "钢筋计算规则列表", true},
        {"SummaryType", "汇总方式", TKind::PickList, "钢筋汇总方式列表", false},
    };
    return kRows;
}

TCaPrjSurvey* TPrjSurveyPage::Survey() const { return FProject ? FProject->GetPrjSurvey() : nullptr; }

void TPrjSurveyPage::Fill(TCaProject* Project)
{
    FProject = Project;
    // CostTime is counted in seconds. 4000 seconds are 1.111... hours; times 100 and rounded that
    // is 111, shown as 1.11. The cast keeps the fraction in the division.
    const double hours = FProject ? static_cast<double>(FProject->Options().CostTime) / kSecondsPerHour : 0;
    FCostTime = "工程耗时：" + FloatToStr(static_cast<double>(Round(hours * 100)) / 100) + " 小时";
}

std::string TPrjSurveyPage::GetValueText(const TRow& Row) const
{
    const TCaPrjSurvey* survey = Survey();
    if (!survey)
        return {};
    if (IsProp(Row, "BzDate"))
        return DateTimeToStr(survey->GetBzDate());
    const TTextProp* prop = FindTextProp(Row.FPropName);
    if (!prop)
        return {};
    std::string value = (survey->*prop->FGet)();
    // The suffix exists only in the shown text. The row is ReadOnly, so SetValue refuses it and
    // the suffix does not get into the stored year.
    return IsProp(Row, "QDYear") ? value + "版建设工程工程量清单" : value;
}

// The list is looked up anew on each call. A row of another kind, an unloaded option list or an
// unknown option name gives an empty result.
std::vector<std::string> TPrjSurveyPage::GetPickList(const TRow& Row) const
{
    std::vector<std::string> captions;
    const TOptionList* options = GetGlobalOptionList();
    if (Row.FKind != TKind::PickList || !options)
        return captions;
    if (const TOption* option = options->FindOption(Row.FOptionName))
        option->GetCaptions(captions);
    return captions;
}

// All refusals come before the first change, so false means that the survey and the modified mark
// are untouched. The old value is not compared: storing the same text again also marks the project
// modified.
bool TPrjSurveyPage::SetValue(const TRow& Row, std::string_view Text)
{
    TCaPrjSurvey* survey = Survey();
    if (!survey || Row.FKind == TKind::ReadOnly)
        return false;
    const std::string_view value = TrimText(Text);
    if (IsProp(Row, "BzDate")) {
        double date = 0;
        if (!TryStrToDateTime(value, date))
            return false;
        survey->SetBzDate(date);
    } else if (const TTextProp* prop = FindTextProp(Row.FPropName)) {
        (survey->*prop->FSet)(value);
    } else {
        return false;
    }
    // The survey already holds the new grade here. The grade table is updated before the change is
    // reported, so whoever reacts to the report finds the new grades. Either object may be absent,
    // and the other step still runs.
    if (IsProp(Row, "KzGrade")) {
        if (TCaAntiEarthquakeGradeList* grades = GlobalAntiEarthquakeGradeList())
            grades->ApplyProjectGrade(value);
        if (TCaProjectSettingsMngrs* settings = FProject->GetProjectSettingsMngrs())
            settings->ReportSettingChanged(kSeismicSettingGroup);
    }
    FProject->SetDirty(true);
    return true;
}

} // namespace kvld
