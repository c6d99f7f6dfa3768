#pragma once
// The bend-hook settings of a project (file "弯钩设置.xml" in the folder
// "钢筋计算规则"): the length of a hook per hook code, for seismic and
// non-seismic components, in bar diameters.
#include "BusiModel/Foundation/kvldSettingsDocumentList.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaBendHookSettingParam : public TCaBaseItem {
    KVLD_CLASS(TCaBendHookSettingParam, TCaBaseItem)

public:
    TCaBendHookSettingParam() = default;

    // The hook code is a field of the row, apart from the base item's Code.
    std::string GetHookCode() const { return FHookCode.str(); }
    void SetHookCode(std::string_view Value) { FHookCode = Value; }
    std::string GetNonAnti() const { return FNonAnti.str(); }
    void SetNonAnti(std::string_view Value);
    std::string GetAnti() const { return FAnti.str(); }
    void SetAnti(std::string_view Value);

private:
    kvld::PageString FHookCode;
    kvld::PageString FNonAnti;
    kvld::PageString FAnti;
};

class TCaBendHookSettingList : public kvld::TSettingsDocumentList<TCaBendHookSettingParam> {
    KVLD_CLASS(TCaBendHookSettingList, TCaDefaultBaseItemList)

public:
    TCaBendHookSettingList() = default;

    // A row with these texts, appended and then owned by the list.
    TCaBendHookSettingParam* AddRow(std::string_view Code, std::string_view NonAnti, std::string_view Anti);

    // Nothing when the file does not exist (the rows stay; answers -1);
    // otherwise clears the list and reads the rows.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // Root "BendHookSettingList", one "BendHookSetting" (Code, NonAnti, Anti) per row.
    int SaveToFile(const std::filesystem::path& FileName) override;

    // The hook of the last row whose code contains Prefix + Angle (the angle cut
    // before its "°"): its seismic or non-seismic value followed by "*[gd]" (times
    // the bar diameter); empty when no row matches.
    std::string GetHookLength(std::string_view Angle, bool Seismic, std::string_view Prefix) const;
    // The same without "*[gd]".
    std::string GetHookValue(std::string_view Angle, bool Seismic, std::string_view Prefix) const;

private:
    // The last row whose code contains the key; nullptr when none.
    const TCaBendHookSettingParam* FindHook(std::string_view Angle, std::string_view Prefix) const;
};

// The bend hook settings of the current document's project; nullptr when none is open.
TCaBendHookSettingList* GetCurBendHookSettingList();
