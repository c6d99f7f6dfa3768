#pragma once
// The hoop settings of a project (file "箍筋设置.xml" in the folder
// "钢筋计算规则"): the hoop layouts by number of limbs for each hoop type.
#include "BusiModel/Foundation/kvldSettingsDocumentList.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaHoopSettingParam : public TCaBaseItem {
    KVLD_CLASS(TCaHoopSettingParam, TCaBaseItem)

public:
    TCaHoopSettingParam() = default;

    // From another hoop row: the three texts, then one report of kind 4.
    void Assign(TObject* Source) override;
    // Only records the owner (an owner loop is refused).
    void SetOwner(TObject* Owner) override { RecordOwner(Owner); }

    std::string GetLimb() const { return FLimb.str(); }
    void SetLimb(std::string_view Value);
    std::string GetDefValue() const { return FDefValue.str(); }
    void SetDefValue(std::string_view Value) { FDefValue = Value; }
    std::string GetHoopType() const { return FHoopType.str(); }
    void SetHoopType(std::string_view Value);

private:
    kvld::PageString FLimb;
    kvld::PageString FDefValue;
    kvld::PageString FHoopType;
};

class TCaHoopSettingList : public kvld::TSettingsDocumentList<TCaHoopSettingParam> {
    KVLD_CLASS(TCaHoopSettingList, TCaDefaultBaseItemList)

public:
    TCaHoopSettingList() = default;

    // A row with these texts (set before it has an owner, so nothing is
    // reported), appended and then owned by the list.
    TCaHoopSettingParam* AddRow(std::string_view Limbs, std::string_view HoopType, std::string_view DefValue);

    // Clears the list and reads the rows; the list stays empty when the file does
    // not exist (answers -1). A missing DefValue takes the Limbs read.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // Root "HoopSteelSettingList", one "HoopSteelSetting" (Limbs, DefValue, Type)
    // per row.
    int SaveToFile(const std::filesystem::path& FileName) override;
};

// The hoop settings of the current document's project; nullptr when none is open.
TCaHoopSettingList* GetCurHoopSettingList();
