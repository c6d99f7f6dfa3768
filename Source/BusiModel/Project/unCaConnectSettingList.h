#pragma once
// The lap and splice settings of a project (file "搭接设置.xml" in the folder
// "钢筋计算规则"): per steel grade group and diameter range, the connection kind
// of each component column and the stock lengths of bars, each beside the
// shipped value the settings dialog restores.
#include "BusiModel/Project/kvldSettingsDocumentList.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The texts of a connection row: the ten columns whose changes are reported,
// then the diameter range, the grade group and the shipped values.
enum class TConnectField : std::size_t {
    JC, KJL, FKJL, ZHU, BAN, QSPJ, QCZJ, QT, QZCZJDC, QYGJDC,
    Diameter, Group,
    DefJC, DefKJL, DefFKJL, DefZHU, DefBAN, DefQSPJ, DefQCZJ, DefQT, DefQZCZJDC, DefQYGJDC, DefDiameter,
    Count
};

class TCaConnectSettingParam : public kvld::TSettingTextsRow<TConnectField> {
    KVLD_CLASS(TCaConnectSettingParam, TCaBaseItem)

public:
    TCaConnectSettingParam() = default;

    int GetLevel() override { return 1; }

    // Stores the text; the ten columns and the diameter range report kind 5.
    void SetField(TConnectField Field, std::string_view Value);

    template <TConnectField F> std::string Get() const { return GetField(F); }
    template <TConnectField F> void Set(std::string_view Value) { SetField(F, Value); }
};

class TCaConnectSettingList : public kvld::TSettingsDocumentList<TCaConnectSettingParam> {
    KVLD_CLASS(TCaConnectSettingList, TCaDefaultBaseItemList)

public:
    using TTexts = std::array<std::string, static_cast<std::size_t>(TConnectField::Count)>;

    TCaConnectSettingList() = default;

    // A row with the texts (indexed by TConnectField) and its diameter range as
    // code, appended and then owned by the list.
    TCaConnectSettingParam* AddRow(const TTexts& Texts);

    // Nothing when the file does not exist (answers -1); otherwise clears the
    // list and reads one row per child of the root. A missing text is empty, a
    // missing shipped value takes its plain value.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // Root "ConnectSettingList", one "ConnectSetting" per row.
    int SaveToFile(const std::filesystem::path& FileName) override;
};
