#pragma once
// What the dialog "分布钢筋配置" decides, without its widgets: one common
// distribution bar notation for every slab (the setting's first conditional
// row, kind "All"), or one notation per slab thickness or thickness range in
// the table below it, with the thickness and notation checks, adding and
// deleting rows, and the copy taken when the table is bound that Cancel
// brings back.
#include "Forms/Settings/kvldCalExprListPage.h"

#include <string>
#include <string_view>

class TCaEditCalExprList;
class TCaEditCalExprParam;
class TCaSteelCalcSettingParam;

namespace kvld {

// The thickness table ("板厚(mm)", "分布钢筋配置").
class TDisSteelConfFrame : public TCalExprListPage {
public:
    TDisSteelConfFrame();

    // Keeps List; an empty list is neither shown nor copied.
    void BindList(TCaEditCalExprList* List);
    void RestoreList() { Restore(); }

    // "添加": an empty row at the end.
    void AddRow();
    // The grid asks about a row without a row object (the empty line of an
    // empty table): an empty row is made for it.
    void EnsureRow(int Row);
    // "删除": asked; the row removed (and freed).
    bool DeleteRow(int Row);

    // An integer 1..5000; else the message box.
    static bool CheckThicknessValue(std::string_view Text);
    // No thickness row other than the one edited shares a thickness with Text.
    bool CheckThicknessOverlap(std::string_view Text) const;
    // Both parts of a range, or the one thickness, then the overlap.
    bool CheckThickness(std::string_view Text) const;
    bool IsModified() const { return FModified; }

private:
    int FEditedRow = -1;
    bool FModified = false;
};

class TDistributeSteelConfig {
public:
    // The common row taken (or made as "A6@250"), the notation shown, the
    // choice set, the table bound.
    void Configure(TCaSteelCalcSettingParam* Setting, std::string_view Value);
    // OK with the notation typed: false (dialog stays) when it is refused;
    // otherwise the common row takes it and empty rows are dropped.
    bool Accept(std::string_view Notation);
    // Cancel: the table as it was when bound.
    void Cancel() { FFrame.RestoreList(); }
    bool IsModified() const { return FFrame.IsModified(); }
    TDisSteelConfFrame& Frame() { return FFrame; }

    std::string FNotation = "A6@250";
    // "同一板厚的分布筋相同" was chosen.
    bool FSameByThickness = false;

private:
    TDisSteelConfFrame FFrame;
    TCaEditCalExprParam* FCommon = nullptr;
};

} // namespace kvld
