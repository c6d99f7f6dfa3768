/*
 * Four pages of calculation settings are each shown through a view and a data provider, and text
 * typed into a grid passes a check before it is stored. BindSettings hands over lists that the
 * frame does not own, and edits change them directly without a working copy. Save writes them to
 * the file and Reload reads the file again. FChanged notes changes on the first three pages, and a
 * Save with one of its flags set makes the project calculate again. A view has to drop its rows
 * before the objects behind them are freed, which DeleteWallThick and Reload observe.
 */
#include "Forms/Settings/kvldCalcSetting.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Params/unCaCalcSettingParam.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaSetSlopeList.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "BusiModel/Project/unCaWallThickSettingView.h"
#include "Forms/Properties/unCaParamCodeToGridStyle.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Forms/Settings/unCaCalcSettingViews.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgress.h"

#include <algorithm>
#include <exception>

namespace kvld {

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kCalcSettingKind = 11;
// The one row of the tab wall page that takes a number; the others are shown as check boxes. The
// text must match the item name exactly for the range check to apply.
constexpr std::string_view kPillarSpacing = "构造柱间距(M)";

// The number a cell takes: Low < x <= High.
bool InHalfOpenRange(std::string_view Text, double Low, double High, double& Value)
{
    // With the limits 0 and 10000, "0" is refused and "10000" is accepted.
    return TryStrToFloat(Text, Value) && Value > Low && Value <= High;
}

bool Confirm(std::string_view Text) { return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "提示"); }

} // namespace

// Builds a view and a provider for each page and links them both ways. The settings come later
// through BindSettings, so the handlers must cope with rows that have no object.
TCalcSettingFrame::TCalcSettingFrame()
{
    FViews[BaseParam] = std::make_unique<TCaBaseParamSettingView>();
    FViews[WallThick] = std::make_unique<TCaWallThickSettingView>();
    FViews[TabWall] = std::make_unique<TCaTabWallSettingView>();
    FViews[EarthWork] = std::make_unique<TCaCalcSettingView>();
    // The rows stand in page order, because the loop below picks them by page number.
    const std::array<std::vector<const char*>, PageCount> fields = {{
        {"Index", "BaseParamName", "BaseParamValue", "Memo"},
        {"Index", "Defined", "Actual"},
        {"Index", "ItemName", "ItemValue"},
        {"Index", "Code", "Value"},
    }};
    for (int page = 0; page < PageCount; ++page) {
        auto& provider = FProviders[static_cast<std::size_t>(page)];
        provider = std::make_unique<TThunderDataProvider>();
        provider->SetDataView(FViews[static_cast<std::size_t>(page)].get());
        FViews[static_cast<std::size_t>(page)]->SetDataProvider(provider.get());
        for (const char* name : fields[static_cast<std::size_t>(page)]) {
            TThunderProvField* field = provider->AddField();
            field->SetFieldName(name);
            // The row number has no property behind it, so its name stays empty and the handler
            // below makes the text.
            field->SetPropName(std::string_view(name) == "Index" ? "" : name);
        }
        provider->OnGetProviderText = [this, page](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                   std::string& Value, int& HRValue) {
            // Rows count from 0 and are shown from 1.
            if (FieldName == "Index") {
                Value = std::to_string(ARow + 1);
                HRValue = 0;
            } else if (page == BaseParam && FieldName == "BaseParamValue") {
                if (const auto* row = dynamic_cast<const TCaBaseParamSettingItem*>(RowObject(BaseParam, ARow)))
                    Value = BaseParamText(row->GetBaseParamName(), Value);
            }
        };
    }
    // Only earthwork parameters of the current type are listed.
    FViews[EarthWork]->OnFilterRow = [this](TObject* Object, bool& Accept) {
        const auto* param = dynamic_cast<const TCaCalcSettingParam*>(Object);
        // Both the current type and the parameter's type must be "TF". Under any other current
        // type the page lists nothing, which is why ShowEarthWork sets the type before it
        // refreshes.
        Accept = FParamType == "TF" && param && param->GetCalType() == "TF";
    };
    InstallChecks();
}

// Views and providers point at each other, so both links are cut before either is freed; otherwise
// the one destroyed last would hold a dangling pointer.
TCalcSettingFrame::~TCalcSettingFrame()
{
    for (std::size_t page = 0; page < PageCount; ++page) {
        FViews[page]->ClearRows();
        FViews[page]->SetDataProvider(nullptr);
        FProviders[page]->SetDataView(nullptr);
    }
}

// Each check gets the typed text, returns true to let it be stored and false to refuse it after
// telling the user. It may also rewrite the text, and what it leaves there is what gets stored.
// Columns it does not know pass unchanged.
void TCalcSettingFrame::InstallChecks()
{
    CheckSettingsEdits(*FProviders[BaseParam], [this](int Row, const std::string& Field, std::string& Text) {
        const auto* row = dynamic_cast<const TCaBaseParamSettingItem*>(RowObject(BaseParam, Row));
        if (Field != "BaseParamValue" || !row)
            return true;
        double value = 0;
        if (!InHalfOpenRange(Text, 0, 10000, value)) {
            ShowInformation(row->GetBaseParamName() + " 输入有误，请输入(0,10000]的数字!");
            return false;
        }
        // Stored in the form FloatToStr gives, so "200.0" becomes "200".
        Text = FloatToStr(value);
        FChanged[0] = true;
        return true;
    });
    CheckSettingsEdits(*FProviders[WallThick], [this](int, const std::string& Field, std::string& Text) {
        if (Field != "Defined" && Field != "Actual")
            return true;
        // Only the defined thickness has to be unique; two walls may share an actual thickness.
        if (Field == "Defined" && FWallThicks)
            for (int i = 0; i < FWallThicks->GetCount(); ++i)
                if (const TCaWallThickSettingItem* item = FWallThicks->GetRow(i); item && item->GetDefined() == Text) {
                    ShowInformation("墙定义值重复，请重新输入！");
                    return false;
                }
        double value = 0;
        if (!InHalfOpenRange(Text, 0, 10000, value)) {
            ShowInformation("墙厚值输入有误，请输入(0,10000]的数字!");
            return false;
        }
        Text = FloatToStr(value);
        FChanged[1] = true;
        return true;
    });
    CheckSettingsEdits(*FProviders[TabWall], [this](int Row, const std::string& Field, std::string& Text) {
        const auto* row = dynamic_cast<const TCaTabWallSettingItem*>(RowObject(TabWall, Row));
        if (Field != "ItemValue" || !row)
            return true;
        FChanged[2] = true;
        double value = 0;
        // Only the pillar spacing has a range: "3" is refused, "3.5" and "100" pass. Its text is
        // stored as typed, and the other items are accepted without a check.
        if (row->GetItemName() == kPillarSpacing && !InHalfOpenRange(Text, 3, 100, value)) {
            ShowInformation("构造柱间距输入有误，请输入(3,100]的数字!");
            return false;
        }
        return true;
    });
    CheckSettingsEdits(*FProviders[EarthWork], [this](int Row, const std::string& Field, std::string& Text) {
        const TCaCalcSettingParam* param = EarthWorkParam(Row);
        if (Field != "Value" || !param)
            return true;
        struct TRange {
            std::string_view Code;
            double High;
        };
        // The upper limits by parameter code, with 0 passed as the lower limit for each. A code
        // that is not listed here is accepted with whatever text it has.
        static constexpr TRange kRanges[] = {{"工作面宽", 3000}, {"挡板厚度", 200000}, {"放坡系数", 1}};
        const std::string code = param->GetCode();
        const auto range = std::find_if(std::begin(kRanges), std::end(kRanges),
                                        [&](const TRange& R) { return R.Code == code; });
        if (range == std::end(kRanges))
            return true;
        std::string message;
        if (!GetParamValidCheck().CheckRange(Text, false, 0, range->High, false, false, message)) {
            ShowInformation(message);
            return false;
        }
        return true;
    });
    // Follow-up values are derived only after the edit has been stored, because AfterEarthWorkEdit
    // reads the current soil and method back from the parameters. A failed edit, with a result
    // other than 0, derives nothing.
    FProviders[EarthWork]->OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow,
                                                               const std::string& FieldName, TVariant&, int& HRValue) {
        if (const TCaCalcSettingParam* param = EarthWorkParam(ARow); param && HRValue == 0 && FieldName == "Value")
            AfterEarthWorkEdit(param->GetCode());
    };
}

// Starts with clean change flags, so edits of settings bound before cannot make these recalculate.
// Without Settings the first three pages are empty, while the earthwork page depends only on
// Params.
void TCalcSettingFrame::BindSettings(const fs::path& File, TCaCalcSettingList* Settings,
                                     TCaCalcSettingParamList* Params)
{
    FChanged = {};
    FFile = File;
    FSettings = Settings;
    FParams = Params;
    FWallThicks = Settings ? Settings->GetWallThickSettingList() : nullptr;
    FTabWalls = Settings ? Settings->GetTabWallSettingList() : nullptr;
    FBaseParams = Settings ? Settings->GetBaseParamSettingList() : nullptr;
    FViews[BaseParam]->SetOwnerObject(FBaseParams);
    FViews[WallThick]->SetOwnerObject(FWallThicks);
    FViews[TabWall]->SetOwnerObject(FTabWalls);
    FViews[EarthWork]->SetOwnerObject(FParams);
    RefreshGrids();
}

// The views let go of rows and owners before the pointers are dropped, so that the settings can be
// freed afterwards without a grid still showing them.
void TCalcSettingFrame::ClearBinding()
{
    for (std::size_t page = 0; page < PageCount; ++page) {
        FViews[page]->ClearRows();
        FViews[page]->SetOwnerObject(nullptr);
        FProviders[page]->RefreshView();
    }
    FSettings = nullptr;
    FParams = nullptr;
    FWallThicks = nullptr;
    FTabWalls = nullptr;
    FBaseParams = nullptr;
}

void TCalcSettingFrame::RefreshGrids() const
{
    for (const auto& provider : FProviders) {
        provider->DataBind();
        provider->RefreshView();
    }
}

TBaseDataView& TCalcSettingFrame::View(TPage Page) const { return *FViews[Page]; }
TThunderDataProvider& TCalcSettingFrame::Provider(TPage Page) const { return *FProviders[Page]; }
TObject* TCalcSettingFrame::RowObject(TPage Page, int Row) const { return FViews[Page]->GetRowObject(Row); }

// An index outside the pages is ignored and the current page stays.
void TCalcSettingFrame::SetPageIndex(int Page)
{
    if (Page >= 0 && Page < PageCount)
        FPageIndex = Page;
}

void TCalcSettingFrame::ShowEarthWork()
{
    FPageIndex = EarthWork;
    // Set before the refresh, since the row filter reads it.
    FParamType = "TF";
    RefreshGrids();
}

// The new wall is 10 thicker than the last one: after 200/190 comes 210/200. If 210/200 already
// stands earlier in the list, the new row is 220/210, with the actual value taken from the row
// that was in the way. An empty list starts with 200/190. Gives the row of the new wall, or -1
// without a list.
int TCalcSettingFrame::AddWallThick()
{
    if (!FWallThicks)
        return -1;
    const int count = FWallThicks->GetCount();
    const TCaWallThickSettingItem* last = count > 0 ? FWallThicks->GetRow(count - 1) : nullptr;
    if (!last) {
        FWallThicks->AddItem("200", "190");
    } else {
        // A defined value that is not a number counts as 0, so the next one would be 10.
        const double defined = StrToFloatDef(last->GetDefined(), 0);
        // Turned into text before the search, since the defined values are stored and compared as
        // texts.
        const std::string next = FloatToStr(defined + 10);
        const TCaWallThickSettingItem* taken = nullptr;
        for (int i = 0; !taken && i < count; ++i)
            if (const TCaWallThickSettingItem* item = FWallThicks->GetRow(i); item && item->GetDefined() == next)
                taken = item;
        if (taken)
            FWallThicks->AddItem(FloatToStr(defined + 20), FloatToStr(StrToFloatDef(taken->GetActual(), 0) + 10));
        else
            FWallThicks->AddItem(next, FloatToStr(StrToFloatDef(last->GetActual(), 0) + 10));
    }
    FChanged[1] = true;
    RefreshGrids();
    // The grids were refilled just before, so the row count already includes the new wall.
    return FViews[WallThick]->GetRowCount() - 1;
}

bool TCalcSettingFrame::CanDeleteWallThick() const { return FWallThicks && FWallThicks->GetCount() > 0; }

// False both when the row holds no wall thickness and when the question is answered with no.
bool TCalcSettingFrame::DeleteWallThick(int Row)
{
    auto* item = dynamic_cast<TCaWallThickSettingItem*>(RowObject(WallThick, Row));
    if (!item || !FWallThicks)
        return false;
    const bool deleted = Confirm("确定删除？");
    if (deleted) {
        // The view lets go of the row before it is freed.
        FViews[WallThick]->ClearRows();
        FWallThicks->Remove(item);
    }
    FChanged[1] = true;
    RefreshGrids();
    return deleted;
}

// Resets only the page in FPageIndex, so the caller must have set that page first. False when the
// user declines, and nothing has been changed then.
bool TCalcSettingFrame::RestoreDefaults()
{
    if (!Confirm("确定恢复当前类型的默认值吗？"))
        return false;
    // An open cell editor would still hold the old value, so it is closed before the defaults go
    // in.
    if (OnCloseEditors)
        OnCloseEditors();
    switch (FPageIndex) {
    case BaseParam:
        if (FBaseParams)
            FBaseParams->RestoreDefaults();
        FChanged[0] = true;
        break;
    case WallThick:
        if (FWallThicks)
            FWallThicks->RestoreDefaults();
        FChanged[1] = true;
        break;
    case TabWall:
        if (FTabWalls)
            FTabWalls->RestoreDefaults();
        FChanged[2] = true;
        break;
    // The earthwork page. Only parameters of the current type are reset, so those of other types
    // in the same list keep their values.
    default:
        for (int i = 0; FParams && i < FParams->GetCount(); ++i) {
            TCaCalcSettingParam* param = FParams->GetRow(i);
            if (!param || param->GetCalType() != FParamType)
                continue;
            param->SetValue(param->GetDefValue());
            // A parameter can have conditional rows with defaults of their own, and these go back
            // together with it.
            if (TCaEditCalExprList* exprs = param->GetEditCalExprList())
                for (int e = 0; e < exprs->GetCount(); ++e)
                    if (TCaEditCalExprParam* expr = exprs->GetItem(e))
                        expr->SetValue(expr->GetDefValue());
        }
        break;
    }
    // Reported for the settings as a whole, whichever page was reset.
    if (FSettings)
        ReportSettingChanged(FSettings, kCalcSettingKind);
    RefreshGrids();
    return true;
}

// The file is written before the project is touched, so a failed write returns false without a
// recalculation.
bool TCalcSettingFrame::Save()
{
    if (!FSettings || FSettings->SaveToFile(FFile) != 0)
        return false;
    // Earthwork edits and defaults set no change flag, so by themselves they are written without a
    // recalculation.
    if (std::any_of(FChanged.begin(), FChanged.end(), [](bool Changed) { return Changed; }))
        ApplyToProject();
    return true;
}

// The project is found by going up the owners, from the settings to their manager and on to the
// project. Settings that do not belong to a project end here and are only saved.
void TCalcSettingFrame::ApplyToProject()
{
    auto* settings = FSettings ? dynamic_cast<TCaProjectSettingsMngrs*>(FSettings->GetOwner()) : nullptr;
    auto* project = settings ? dynamic_cast<TCaProject*>(settings->GetOwner()) : nullptr;
    if (!project)
        return;
    project->NotifyRecalc();
    TCaBluePrintComponentList* shapes = project->GetBluePrintComponentList();
    // Sizes the progress display at one step for ten objects: 57 shapes and 18 components make 75,
    // which gives 7 by whole-number division. Either list may be missing.
    const int count = (shapes ? shapes->GetCount() : 0) + (project->GetComponentList() ? project->GetComponentList()->GetCount() : 0);
    Progress().ShowProgressMessage("正在应用计算设置，请稍候....", 0, count / 10);
    Progress().StepProgress(1);
    try {
        // Earlier results are reset first, so that Calculate does not take the shapes as already
        // done.
        if (shapes)
            shapes->ResetCalculated();
        project->Calculate();
    } catch (...) {
        // The progress display has to go on failure as well; the exception is then passed on, and
        // the observers are not told.
        Progress().HideProgressMessage(true);
        throw;
    }
    Progress().HideProgressMessage(true);
    project->NotifyObservers(nullptr);
}

// The rows are dropped first because loading can replace the objects they show. The grids are
// refilled even after a failed read and then show whatever the settings hold. False without
// settings or when the read failed.
bool TCalcSettingFrame::Reload()
{
    if (!FSettings)
        return false;
    for (const auto& view : FViews)
        view->ClearRows();
    const bool read = FSettings->LoadFromFile(FFile) == 0;
    RefreshGrids();
    return read;
}

// Adds the unit for display. "300" under "布过梁条件" is shown as "> 300 mm", and "5" under any other
// name as "5 m".
std::string TCalcSettingFrame::BaseParamText(std::string_view Name, std::string_view Value)
{
    if (Name == "布过梁条件")
        return "> " + std::string(Value) + " mm";
    return std::string(Value) + " m";
}

// Compares with the default and not with the last saved value, so a cell stays changed after a
// save until it holds its default again. Wall thicknesses are compared exactly, the other two
// kinds without ASCII case. Tab wall rows match no branch and give false.
bool TCalcSettingFrame::IsChanged(TPage Page, int Row, std::string_view Field) const
{
    const TObject* object = RowObject(Page, Row);
    if (const auto* base = dynamic_cast<const TCaBaseParamSettingItem*>(object); base && Field == "BaseParamValue")
        return !SameText(base->GetBaseParamValue(), base->GetDefaultValue());
    if (const auto* wall = dynamic_cast<const TCaWallThickSettingItem*>(object)) {
        if (Field == "Defined")
            return wall->GetDefined() != wall->GetDefaultDefinedValue();
        if (Field == "Actual")
            return wall->GetActual() != wall->GetDefaultActualValue();
    }
    if (const auto* param = dynamic_cast<const TCaCalcSettingParam*>(object); param && Field == "Value")
        return !SameText(param->GetValue(), param->GetDefValue());
    return false;
}

// Null when the row has no earthwork parameter behind it, so callers test the result.
TCaCalcSettingParam* TCalcSettingFrame::EarthWorkParam(int Row) const
{
    return dynamic_cast<TCaCalcSettingParam*>(RowObject(EarthWork, Row));
}

bool TCalcSettingFrame::EarthWorkCanEdit(int Row, std::string_view Field) const
{
    const TCaCalcSettingParam* param = EarthWorkParam(Row);
    // Only "F" disables a parameter; an empty flag leaves it editable.
    return Field == "Value" && param && param->GetIsEnable() != "F";
}

// A drop-down row normally takes just the entries of its list. The slope ratio and the work face
// width are excepted, so other numbers can be typed there, and InstallChecks then applies their
// ranges.
bool TCalcSettingFrame::EarthWorkReadOnly(int Row, TThunderButtonStyle Style) const
{
    const TCaCalcSettingParam* param = EarthWorkParam(Row);
    if (!param || Style != tgbsDropDown)
        return false;
    const std::string code = param->GetCode();
    return code != "放坡系数" && code != "工作面宽";
}

// The style passed in is the fallback, returned unchanged when the row has no parameter.
TThunderButtonStyle TCalcSettingFrame::EarthWorkButtonStyle(int Row, TThunderButtonStyle Style) const
{
    if (const TCaCalcSettingParam* param = EarthWorkParam(Row))
        TCaParamCodeToGridStyle::GetInstance().GetStyle(param->GetCode(), Style);
    return Style;
}

// The choices depend on the parameter's code. An empty list means that there is nothing to offer,
// either because the code is unknown or because its option was not found.
std::vector<std::string> TCalcSettingFrame::EarthWorkPickList(int Row) const
{
    const TCaCalcSettingParam* param = EarthWorkParam(Row);
    if (!param)
        return {};
    const std::string code = param->GetCode();
    if (code == "是否计算土方")
        return YesNoList();
    if (code == "基槽土方工作面计算方法" || code == "大开挖土方工作面计算方法" || code == "基坑土方工作面计算方法")
        return WorkFaceMethodList();
    if (code == "基槽土方放坡计算方法" || code == "大开挖放坡计算方法" || code == "基坑土方放坡计算方法")
        return SlopeMethodList();
    if (code == "工作面宽")
        return WorkFaceWidthList();
    if (code == "放坡起点")
        return SlopeStartList();
    if (code == "放坡系数")
        return SlopeRatioList();
    std::vector<std::string> items;
    // These lists come from the global options, under the code with "列表" added: "土壤类别" looks up
    // "土壤类别列表".
    if (code == "土壤类别" || code == "施工方式" || code == "支设挡土板")
        if (const TOptionList* options = GetGlobalOptionList())
            if (const TOption* option = options->FindOption(code + "列表"))
                option->GetCodes(items);
    return items;
}

// False for an empty row as well as for the pillar spacing, which needs a text cell for its
// number.
bool TCalcSettingFrame::TabWallIsCheckBox(int Row) const
{
    const auto* row = dynamic_cast<const TCaTabWallSettingItem*>(RowObject(TabWall, Row));
    return row && row->GetItemName() != kPillarSpacing;
}

// Writes to the parameter directly and not through the provider, so no range check runs and the
// after-edit handler is not started again. An unknown code is ignored.
void TCalcSettingFrame::SetParamValue(std::string_view Code, const std::string& Value) const
{
    if (TCaCalcSettingParam* param = FParams ? FParams->FindByCode(Code) : nullptr)
        param->SetValue(Value);
}

// The slope ratio depends on soil and construction method, so a change of either derives it again.
// The slope start depends on the soil alone and is left as it is when only the method changes.
// Values typed by hand into these two parameters are overwritten then.
void TCalcSettingFrame::AfterEarthWorkEdit(std::string_view Code)
{
    if (Code != "土壤类别" && Code != "施工方式")
        return;
    auto* settings = FParams ? dynamic_cast<TCaProjectSettingsMngrs*>(FParams->GetOwner()) : nullptr;
    // Parameters that belong to a settings manager use that manager's own slope tables; only those
    // without one use the current tables. A manager without tables ends the method and does not
    // switch to the current ones.
    auto* earthWork = settings ? dynamic_cast<TCaEarthWorkBaseDataList*>(
                                     settings->GetSettingsList(TSettingsListKind::EarthWorkBaseData))
                               : GetCurEarthWorkBaseDataList();
    const TCaSetSlopeList* slopes = earthWork ? earthWork->GetSetSlopeList() : nullptr;
    if (!slopes)
        return;
    const std::string soil = FParams->GetValueByCode("土壤类别");
    const std::string method = FParams->GetValueByCode("施工方式");
    SetParamValue("放坡系数", slopes->GetSlopeRatio(soil, method));
    if (Code == "土壤类别")
        SetParamValue("放坡起点", slopes->GetSlopeStart(soil));
    RefreshGrids();
}

// Built on the first call and shared afterwards. The callers get a reference, and
// EarthWorkPickList returns a copy of it.
const std::vector<std::string>& TCalcSettingFrame::YesNoList()
{
    static const std::vector<std::string> items = {"是", "否"};
    return items;
}

const std::vector<std::string>& TCalcSettingFrame::WorkFaceMethodList()
{
    static const std::vector<std::string> items = {"0 不考虑工作面", "1 加工作面"};
    return items;
}

const std::vector<std::string>& TCalcSettingFrame::SlopeMethodList()
{
    static const std::vector<std::string> items = {"0 不考虑放坡", "1 计算放坡系数"};
    return items;
}

// Offered as fixed texts with two decimals. Unlike the slope ratio, this code is not excepted in
// EarthWorkReadOnly.
const std::vector<std::string>& TCalcSettingFrame::SlopeStartList()
{
    static const std::vector<std::string> items = {"1.20", "1.50", "2.00"};
    return items;
}

// All entries lie within the limit of 1 that InstallChecks sets for a typed ratio.
const std::vector<std::string>& TCalcSettingFrame::SlopeRatioList()
{
    static const std::vector<std::string> items = {"0.10", "0.25", "0.33", "0.50", "0.67", "0.75"};
    return items;
}

// Suggestions only, since other widths can be typed up to the limit of 3000.
const std::vector<std::string>& TCalcSettingFrame::WorkFaceWidthList()
{
    static const std::vector<std::string> items = {"150", "200", "300", "1000"};
    return items;
}

} // namespace kvld
