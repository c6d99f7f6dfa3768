#pragma once
// The steel calculation settings of a project, kept in the file "计算设置.xml"
// of the folder "钢筋计算规则": the options the steel calculation asks for by
// code (and calculation type and group), and the queries that pick one of an
// option's alternatives when its value says the number comes from them.
#include "BusiModel/Foundation/kvldSettingRows.h"
#include "BusiModel/Project/kvldSettingsStorage.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"

#include <memory>
#include <filesystem>
#include <string>
#include <string_view>

class TCaSteelCalcSettingParamList : public kvld::TSettingRowList<TCaSteelCalcSettingParam, "SteelCalSetting">,
                                     public kvld::TSettingsStorage {
    KVLD_CLASS(TCaSteelCalcSettingParamList, TCaDefaultBaseItemList)

public:
    TCaSteelCalcSettingParamList();

    // From another list: clears and appends copies of its entries.
    void Assign(TObject* Source) override { AssignRows<TCaSteelCalcSettingParamList>(Source); }
    // Out of range appends; the entry is not asked before or after.
    void Insert(int Index, TObject* Item) override;
    // Frees the entry; answers the number of entries left.
    int Remove(TObject* Item) override;

    // <SteelCalSettingList>, one "SteelCalSetting" per entry, </SteelCalSettingList>
    std::string GetElementName() override { return ElementNameOr("SteelCalSettingList"); }
    // A missing file answers 1 and leaves the list as it is; otherwise the list
    // is cleared and read, answering the storage operator's result.
    int LoadFromFile(const std::filesystem::path& FileName) override;

    // The first entry matching exactly (letter case and blanks count); nullptr
    // when none.
    TCaSteelCalcSettingParam* FindByCode(std::string_view Code) const;
    TCaSteelCalcSettingParam* FindByCodeAndCalcType(std::string_view Code, std::string_view CalcType) const;
    TCaSteelCalcSettingParam* FindByCodeTypeGroup(std::string_view Code, std::string_view CalcType,
                                                  std::string_view Group) const;
    // The Value of the same entries; empty when there is none.
    std::string GetValueByCode(std::string_view Code) const;
    std::string GetValueByCodeAndCalcType(std::string_view Code, std::string_view CalcType) const;
    std::string GetValueByCodeTypeGroup(std::string_view Code, std::string_view CalcType,
                                        std::string_view Group) const;

    // Queries of options whose value "按设定计算" or "按规范计算" hands the
    // choice to their alternatives.

    // Hanging-bar bend angle of a beam kind code ("KJL", "FKJL", "JCZL",
    // "JCCL"): the value as a number, or alternative 0 above a height of 800
    // and alternative 1 up to it; 0 without the option. A text that is no
    // number raises EConvertError.
    double GetHangingBarBendAngle(std::string_view BeamKindCode, double BeamHeight) const;
    // Cantilever bottom-bar anchorage: alternative 1 for grade "A", else 0,
    // whatever the value; empty without the option.
    std::string GetCantileverBottomAnchor(std::string_view CalcType, std::string_view GradeLetter) const;
    // Bottom-bar anchorage of straight non-framed beams: the value, or
    // alternative 0 for grade "A" and 1 otherwise; empty without the option.
    std::string GetNonFrameBeamBottomAnchor(std::string_view CalcType, std::string_view GradeLetter) const;
    // Hoop densification length of a beam kind code: the value, or alternative
    // 0 for "一级抗震" and 1 otherwise; empty for other codes or without the option.
    std::string GetHoopDenseLength(std::string_view BeamKindCode, std::string_view SeismicGrade) const;
    // Tie-bar setting of a beam kind name ("框架梁", "连梁", "圈梁" ...): the
    // value, or alternative 0 above a width of 350 and 1 up to it; empty for
    // other names or without the option.
    std::string GetTieBarSetting(std::string_view BeamKindName, double BeamWidth) const;
    // Construction-pillar hoop densification: both outputs the value, or
    // alternatives 0 and 1; both unchanged without the option. Answers true.
    bool GetConstructPillarHoopDense(std::string& First, std::string& Second) const;
    // Distribution bars for a slab thickness: the alternatives' value for it
    // (the first alternative is not consulted); "A6@250" when none gives one.
    std::string GetDistributionBars(std::string_view SlabThickness) const;
};

// The steel calculation settings of the current document's project; nullptr
// without a current document or project.
TCaSteelCalcSettingParamList* GetCurSteelCalcSettingParamList();

// The program-wide list, read from the program's template, for use while no
// project is open; nullptr while none is installed. Kept by the
// application context.
TCaSteelCalcSettingParamList* GlobalSteelCalcSettingParamList();
// Installs the table (nullptr frees it) and frees the one installed before.
void SetGlobalSteelCalcSettingParamList(std::unique_ptr<TCaSteelCalcSettingParamList> List);

namespace kvld {

// The program's steel templates: program data folder + "系统数据" + "钢筋数据".
std::filesystem::path SteelSettingTemplateFolder();

// An opened project's steel calculation settings: the template "计算设置.xml"
// is copied into the project folder's "钢筋计算规则" when the project lacks the
// file or was last saved by a file version before "1.00.0015" (a missing
// template copies nothing); then the list is read from there. Answers the
// list's LoadFromFile.
int OpenSteelCalcSettingFile(TCaSteelCalcSettingParamList& List, const std::filesystem::path& ProjectFolder,
                             const std::filesystem::path& TemplateFolder, std::string_view FileVersion);

} // namespace kvld
