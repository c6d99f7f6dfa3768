#pragma once
// The lap and splice settings of a project (file "搭接设置.xml" in the folder
// "钢筋计算规则"): per steel grade group and diameter range, the connection kind
// of each component column and the stock lengths of bars, each beside the
// shipped value the settings dialog restores.
#include "BusiModel/Foundation/kvldSettingsDocumentList.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TCaSteelProportionList;

// The texts of a connection row: the ten columns whose changes are reported,
// then the diameter range, the grade group and the shipped values.
enum class TConnectField : std::size_t {
    JC, KJL, FKJL, ZHU, BAN, QSPJ, QCZJ, QT, QZCZJDC, QYGJDC,
    Diameter, Group,
    DefJC, DefKJL, DefFKJL, DefZHU, DefBAN, DefQSPJ, DefQCZJ, DefQT, DefQZCZJDC, DefQYGJDC, DefDiameter,
    Count
};

class TCaConnectSettingList;

class TCaConnectSettingParam : public kvld::TSettingTextsRow<TConnectField> {
    KVLD_CLASS(TCaConnectSettingParam, TCaBaseItem)

public:
    TCaConnectSettingParam() = default;

    int GetLevel() override { return 1; }

    // Stores the text; the ten columns report kind 5, the diameter range goes
    // through SetDiameter.
    void SetField(TConnectField Field, std::string_view Value);

    template <TConnectField F> std::string Get() const { return GetField(F); }
    template <TConnectField F> void Set(std::string_view Value) { SetField(F, Value); }

    // A new diameter range. Inside a connection list the other rows of the
    // group make room: a row that started at the smallest diameter of its kind
    // and now starts later leaves a new front row for the diameters it gave up,
    // likewise a row that ended at the largest one (at 32 for "HPB235,HPB300")
    // and now ends earlier leaves a new last row; then AdjustRanges. Reports kind 5.
    void SetDiameter(std::string_view Range);

    // The column of a component column name ("构造柱" reads ZHU, "连梁" QSPJ ...);
    // any other name reads QT.
    std::string GetColumnValue(std::string_view Column) const;

    // "普通钢筋" for a group holding both "H" and "B", else the group itself.
    static std::string SteelKindOfGroup(std::string_view Group);
    // A text of exactly two parts separated by "~" (or blanks): true with both
    // numbers; a part that is no number raises EConvertError.
    static bool ParseRange(std::string_view Text, double& Min, double& Max);

    // The diameter of the row before or after the row of Kind and Diameter in
    // the project's unit-weight table when that neighbour is of the same kind,
    // else 0; a neighbour that is no number gives 12 (before) or 14 (after).
    double PrevDiameterOfKind(std::string_view Kind, double Diameter) const;
    double NextDiameterOfKind(std::string_view Kind, double Diameter) const;

private:
    friend class TCaConnectSettingList;

    TCaConnectSettingList* OwnerList() const;
    // A copy of the row, owned by List, with Range stored as it is.
    std::unique_ptr<TCaConnectSettingParam> CopyWithRange(TCaConnectSettingList& List, std::string_view Range);

    // Set while SetDiameter runs: the rows it re-arranges leave this row alone.
    bool FSettingDiameter = false;
};

class TCaConnectSettingList : public kvld::TSettingsDocumentList<TCaConnectSettingParam> {
    KVLD_CLASS(TCaConnectSettingList, TCaDefaultBaseItemList)

public:
    using TTexts = std::array<std::string, static_cast<std::size_t>(TConnectField::Count)>;

    TCaConnectSettingList() = default;

    // A row with the texts (indexed by TConnectField) and its diameter range as
    // code, appended and then owned by the list.
    TCaConnectSettingParam* AddRow(const TTexts& Texts);

    // Clears the list, then reads one row per child of the root; the list stays
    // empty when the file does not exist (answers -1). A missing text is empty,
    // a missing shipped value takes its plain value.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // Root "ConnectSettingList", one "ConnectSetting" per row.
    int SaveToFile(const std::filesystem::path& FileName) override;

    // The column value of the last row of the letter's grade group whose range
    // holds the diameter notation ("-" cuts off a prefix, "菱" is 12); Output is
    // left as it is when no row holds it. A notation that is no number raises
    // EConvertError; rows whose range is no pair of numbers are skipped.
    void GetConnectKind(std::string_view Letter, std::string_view Diameter, std::string_view Column,
                        std::string& Output) const;
    // The same; when that leaves Output empty, a diameter above every range of
    // the group takes the row with the largest upper end, one below every range
    // the row with the smallest lower end.
    void GetConnectKindClamped(std::string_view Letter, std::string_view Diameter, std::string_view Column,
                               std::string& Output) const;

    // "A" → "HPB235,HPB300"; "B", "BF" → "HRB335,HRBF335"; "C", "CF", "D", "E",
    // "EF" → "HRB400,HRBF400,RRB400,HRB500,HRBF500"; any other text unchanged.
    static std::string GradeGroupOfLetter(std::string_view Letter);
    static std::string SteelKindOfGroup(std::string_view Group) { return TCaConnectSettingParam::SteelKindOfGroup(Group); }
    static bool ParseRange(std::string_view Text, double& Min, double& Max)
    {
        return TCaConnectSettingParam::ParseRange(Text, Min, Max);
    }

    // The diameter of the row before or after the row of Kind and Diameter in
    // the project's unit-weight table, whatever its kind; 0 without such rows.
    // A next diameter that is no number gives 14; a previous one raises EConvertError.
    double PrevDiameter(std::string_view Kind, double Diameter) const;
    double NextDiameter(std::string_view Kind, double Diameter) const;

    // The rows of Group other than the one already holding Range make room for
    // it: a row it covers is removed, a row it overlaps at one end is shortened
    // to the diameters beyond Range.
    void AdjustRanges(std::string_view Group, std::string_view Range);

    // The unit-weight table of the owning settings manager, else of the current
    // project; nullptr without either.
    const TCaSteelProportionList* GetSteelProportionList() const;
};

// The connection settings of the current document's project; nullptr when none is open.
TCaConnectSettingList* GetCurConnectSettingList();
