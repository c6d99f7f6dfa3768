#pragma once
// What the page "箍筋公式" decides, without its widgets: the project's hoop
// length formulas of one limb combination at a time (shown, never typed), the
// hints of the columns, the check of the two adjustment lengths L, and the
// restore of the whole table from the shipped defaults.
#include "Forms/Settings/kvldSteelSettingPages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCaSteelHoopFormulaList;

namespace kvld {

class TSteelHoopFormulaPage : public TSteelSettingPage {
public:
    TSteelHoopFormulaPage();

    void BindList(TCaSteelHoopFormulaList* List);
    TCaSteelHoopFormulaList* List() const;

    // The values of the option "箍筋肢数列表"; none without the option.
    static std::vector<std::string> LimbOptions();
    // The limb combination shown; rows of other combinations are filtered out.
    const std::string& Limbs() const { return FLimbs; }
    void SetLimbs(std::string_view Limbs);

    static bool CanEdit(const TObject* Row, std::string_view Field);
    bool CanEdit(int Row, std::string_view Field) const { return CanEdit(RowObject(Row), Field); }
    // The value of Field differs from its default twin (shown blue).
    bool IsChanged(int Row, std::string_view Field) const;
    // The hint of a grid column; nothing for a column without one.
    static std::optional<std::string> ColumnHint(int Column);

    static bool CheckNumStr(std::string_view Text);
    static bool IsValidInput(std::string_view Text);
    // The check of a typed length with both fields' texts: each empty field is
    // reported, then Text is checked; the messages are shown.
    static bool CheckValid(std::string_view Text, std::string_view DoubleText, std::string_view SingleText);
    // Leaving a length field: its leading zeros removed (unless it is "0"),
    // then checked; false keeps the focus in the field.
    static bool LeaveLengthField(std::string& Text, std::string_view DoubleText, std::string_view SingleText);
    // A checked length kept in the bound table (double-limb or single-limb),
    // the change recorded when it differs.
    void StoreLength(bool DoubleLimb, std::string_view Text);

    // Asked; the table reloaded from the shipped file when it exists, the
    // change recorded.
    bool RestoreDefaults(const std::filesystem::path& DefaultFile);

private:
    std::string FLimbs;
};

} // namespace kvld
