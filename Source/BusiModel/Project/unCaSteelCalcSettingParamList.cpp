/*
 * Keeps the steel calculation settings as rows and derives reinforcement values from them for
 * beams, pillars and slabs. The derived queries find a row by code, mostly together with a
 * calculation type, and then take either its value or one of its alternatives, chosen by a size or
 * grade. Most of them answer with an empty text or zero when the row is missing. The end of the
 * code gives access to the current and the program-wide list and opens a project's settings file,
 * fetching the template first when it is due.
 */
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"

#include "BusiModel/Project/kvldProjectState.h"
#include "BusiModel/Project/kvldSettingsFileReader.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldVersion.h"

#include <array>

namespace fs = std::filesystem;

namespace {

// The option's value hands the choice to its alternatives.
bool TakesAlternative(const TCaSteelCalcSettingParam& Setting)
{
    // Only these two exact texts pass the choice on; every other value is itself the answer.
    const std::string value = Setting.GetValue();
    return value == "按设定计算" || value == "按规范计算";
}

// The value, or the alternative at Index when the value hands the choice on.
std::string ValueOrAlternative(const TCaSteelCalcSettingParam& Setting, int Index)
{
    // A row whose value is "45" gives "45" for either index; one whose value is "按规范计算" gives the
    // alternative stored at Index.
    return TakesAlternative(Setting) ? Setting.GetOptionValue(Index) : Setting.GetValue();
}


} // namespace

KVLD_DEFINE_CLASS(TCaSteelCalcSettingParamList, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaSteelCalcSettingParamList>, {})

TCaSteelCalcSettingParamList::TCaSteelCalcSettingParamList() : kvld::TSettingsStorage(this, "计算设置.xml") {}

void TCaSteelCalcSettingParamList::Insert(int Index, TObject* Item)
{
    // Taken before Add, the count is also the position of the appended row. Inserting at 1 into
    // three rows appends at 3 and moves 3 to 1; a negative index or one past the last row leaves
    // the new row at the end.
    const int count = GetCount();
    Add(Item);
    if (Index >= 0 && Index < count)
        Move(count, Index);
}

int TCaSteelCalcSettingParamList::Remove(TObject* Item)
{
    TCaDefaultBaseItemList::Remove(Item);
    // The result is the number of rows left, not the position of the removed row.
    return GetCount();
}

int TCaSteelCalcSettingParamList::LoadFromFile(const fs::path& FileName)
{
    // With the error code, a failing file check does not throw but counts as a missing file: the
    // result is 1 and nothing is read.
    std::error_code ec;
    if (!fs::is_regular_file(kvld::PathWithSeparators(FileName), ec))
        return 1;
    return TSettingsStorage::LoadFromFile(FileName);
}

// ---- lookups ------------------------------------------------------------------

TCaSteelCalcSettingParam* TCaSteelCalcSettingParamList::FindByCode(std::string_view Code) const
{
    // Several rows can share a code under different calculation types, as "拉筋配置" does, so a search
    // by code alone yields the earliest of them.
    return FirstRow([&](TCaSteelCalcSettingParam& Row) { return Row.GetCode() == Code; });
}

TCaSteelCalcSettingParam* TCaSteelCalcSettingParamList::FindByCodeAndCalcType(std::string_view Code,
                                                                             std::string_view CalcType) const
{
    return FirstRow(
        [&](TCaSteelCalcSettingParam& Row) { return Row.GetCode() == Code && Row.GetCalType() == CalcType; });
}

TCaSteelCalcSettingParam* TCaSteelCalcSettingParamList::FindByCodeTypeGroup(std::string_view Code,
                                                                           std::string_view CalcType,
                                                                           std::string_view Group) const
{
    return FirstRow([&](TCaSteelCalcSettingParam& Row) {
        return Row.GetCode() == Code && Row.GetCalType() == CalcType && Row.GetGroup() == Group;
    });
}

namespace {
// A missing row and a row with an empty value both give an empty text; callers that must tell them
// apart need the Find methods.
std::string ValueOf(const TCaSteelCalcSettingParam* Setting) { return Setting ? Setting->GetValue() : std::string(); }
} // namespace

std::string TCaSteelCalcSettingParamList::GetValueByCode(std::string_view Code) const
{
    return ValueOf(FindByCode(Code));
}

std::string TCaSteelCalcSettingParamList::GetValueByCodeAndCalcType(std::string_view Code,
                                                                    std::string_view CalcType) const
{
    return ValueOf(FindByCodeAndCalcType(Code, CalcType));
}

std::string TCaSteelCalcSettingParamList::GetValueByCodeTypeGroup(std::string_view Code, std::string_view CalcType,
                                                                  std::string_view Group) const
{
    return ValueOf(FindByCodeTypeGroup(Code, CalcType, Group));
}

// ---- derived queries ----------------------------------------------------------

double TCaSteelCalcSettingParamList::GetHangingBarBendAngle(std::string_view BeamKindCode, double BeamHeight) const
{
    // The two groups of beam kinds keep the angle under different codes; for any other kind the
    // option stays empty, the lookup is skipped and the angle is 0.
    std::string_view option;
    if (BeamKindCode == "KJL" || BeamKindCode == "FKJL")
        option = "吊筋弯折角度";
    else if (BeamKindCode == "JCZL" || BeamKindCode == "JCCL")
        option = "附加(反扣)吊筋弯折角度";
    const TCaSteelCalcSettingParam* setting = option.empty() ? nullptr : FindByCodeAndCalcType(option, BeamKindCode);
    if (!setting)
        return 0;
    // The height matters only when the value passes the choice on: 900 then takes alternative 0,
    // while 800 and below take alternative 1. A plain value applies to every height.
    return kvld::StrToFloat(ValueOrAlternative(*setting, BeamHeight > 800 ? 0 : 1));
}

std::string TCaSteelCalcSettingParamList::GetCantileverBottomAnchor(std::string_view CalcType,
                                                                    std::string_view GradeLetter) const
{
    const TCaSteelCalcSettingParam* setting = FindByCodeAndCalcType("悬挑跨下部钢筋锚入支座的长度", CalcType);
    // Reads the alternatives directly, whatever the row's own value says. Only the exact letter
    // "A" selects index 1; any other text, even an empty one, selects 0.
    return setting ? setting->GetOptionValue(GradeLetter == "A" ? 1 : 0) : std::string();
}

std::string TCaSteelCalcSettingParamList::GetNonFrameBeamBottomAnchor(std::string_view CalcType,
                                                                      std::string_view GradeLetter) const
{
    const TCaSteelCalcSettingParam* setting =
        FindByCodeAndCalcType("直形非框架梁无抗扭筋时下部钢筋锚入支座的长度", CalcType);
    // The opposite order of the cantilever anchorage.
    return setting ? ValueOrAlternative(*setting, GradeLetter == "A" ? 0 : 1) : std::string();
}

std::string TCaSteelCalcSettingParamList::GetHoopDenseLength(std::string_view BeamKindCode,
                                                             std::string_view SeismicGrade) const
{
    // Other beam kinds get an empty text before any lookup, even if a row exists for them.
    if (BeamKindCode != "KJL" && BeamKindCode != "FKJL" && BeamKindCode != "JCZL" && BeamKindCode != "JCCL")
        return {};
    const TCaSteelCalcSettingParam* setting = FindByCodeAndCalcType("箍筋加密长度", BeamKindCode);
    // Only "一级抗震" selects alternative 0; "二级抗震" and all other grades share alternative 1.
    return setting ? ValueOrAlternative(*setting, SeismicGrade == "一级抗震" ? 0 : 1) : std::string();
}

std::string TCaSteelCalcSettingParamList::GetTieBarSetting(std::string_view BeamKindName, double BeamWidth) const
{
    struct TTieBarOption {
        std::string_view FKindName;
        std::string_view FCode;
        std::string_view FCalcType;
    };
    // Maps the beam's kind name to the code and calculation type of its setting. Kinds may share a
    // row: "承台梁" uses the setting of "基础主梁". The array size must be kept in step when a kind is
    // added.
    static constexpr std::array<TTieBarOption, 10> kOptions{{
        {"框架梁", "拉筋配置", "KJL"},
        {"屋面框架梁", "拉筋配置", "KJL"},
        {"非框架梁", "拉筋配置", "FKJL"},
        {"连梁", "暗梁/连梁/边框梁拉筋配置", "JLQ"},
        {"暗梁", "暗梁/连梁/边框梁拉筋配置", "JLQ"},
        {"基础主梁", "拉筋配置", "JCZL"},
        {"承台梁", "拉筋配置", "JCZL"},
        {"基础次梁", "拉筋配置", "JCCL"},
        {"圈梁", "圈梁拉筋配置", "QTJG"},
        {"过梁", "圈梁拉筋配置", "QTJG"},
    }};
    for (const TTieBarOption& option : kOptions)
        if (option.FKindName == BeamKindName) {
            const TCaSteelCalcSettingParam* setting = FindByCodeAndCalcType(option.FCode, option.FCalcType);
            // The first matching name ends the search, with an empty text if its setting is
            // missing. A width of 350 still takes alternative 1; 351 takes 0.
            return setting ? ValueOrAlternative(*setting, BeamWidth > 350 ? 0 : 1) : std::string();
        }
    return {};
}

bool TCaSteelCalcSettingParamList::GetConstructPillarHoopDense(std::string& First, std::string& Second) const
{
    // A plain value fills both texts alike; otherwise they get alternatives 0 and 1. Without the
    // row both keep what the caller put in, and the result is still True, so they must be
    // initialised beforehand.
    if (const TCaSteelCalcSettingParam* setting = FindByCode("构造柱箍筋加密长度")) {
        First = ValueOrAlternative(*setting, 0);
        Second = ValueOrAlternative(*setting, 1);
    }
    return true;
}

std::string TCaSteelCalcSettingParamList::GetDistributionBars(std::string_view SlabThickness) const
{
    const TCaSteelCalcSettingParam* setting = FindByCode("分布钢筋配置");
    // The default stands in only for a missing row; when the row exists, whatever it yields for
    // the thickness is returned as it is.
    return setting ? setting->GetValueForKey(SlabThickness) : std::string("A6@250");
}

// ---- the current and the program-wide list ---------------------------------------

TCaSteelCalcSettingParamList* GetCurSteelCalcSettingParamList()
{
    // Null when no project settings manager is current, so callers must check the result.
    TCaProjectSettingsMngrs* manager = kvld::CurProjectSettingsMngrs();
    return manager ? manager->GetSteelCalcSettingParamList() : nullptr;
}

// Separate from the current project's list; the project state keeps ownership, and the pointer is
// null while no list is set.
TCaSteelCalcSettingParamList* GlobalSteelCalcSettingParamList() { return kvld::ProjectState().FSteelCalcSettings.get(); }

// Replaces the list held so far, so pointers fetched earlier from GlobalSteelCalcSettingParamList
// must not be used afterwards.
void SetGlobalSteelCalcSettingParamList(std::unique_ptr<TCaSteelCalcSettingParamList> List) { kvld::ProjectState().FSteelCalcSettings = std::move(List); }

// ---- opening a project ------------------------------------------------------------

namespace kvld {

fs::path SteelSettingTemplateFolder() { return ProgramDataFolder() / "系统数据" / "钢筋数据"; }

int OpenSteelCalcSettingFile(TCaSteelCalcSettingParamList& List, const fs::path& ProjectFolder,
                             const fs::path& TemplateFolder, std::string_view FileVersion)
{
    const std::string name = List.GetFileName();
    const fs::path folder = PathWithSeparators(ProjectFolder) / "钢筋计算规则";
    // The copy has to come before loading because both use the same path in the project's rules
    // folder. If there is still no file there afterwards, LoadFromFile reports 1.
    if (SteelTemplateDue(folder / name, FileVersion))
        CopyTemplateFile(TemplateFolder, folder, name);
    return List.LoadFromFile(folder / name);
}

} // namespace kvld
