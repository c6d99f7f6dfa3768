#pragma once
// What the project survey page ("工程概况") shows and stores without its
// widgets: one row per survey property on the tabs "工程概况" and "钢筋设置",
// the texts of their cells and pick lists, and the time worked on the project.
#include <string>
#include <string_view>
#include <vector>

class TCaPrjSurvey;
class TCaProject;

namespace kvld {

class TPrjSurveyPage {
public:
    enum class TCellKind { Text, DateTime, PickList, ReadOnly };
    struct TRow {
        const char* FPropName;
        const char* FCaption;
        TCellKind FKind;
        // The option list of a pick list; empty otherwise.
        const char* FOptionName;
        // Whether the text may be typed (a pick list may be choose-only).
        bool FEditable;
    };
    static const std::vector<TRow>& SurveyRows();
    static const std::vector<TRow>& SteelRows();

    // Binds the page to Project (nullptr: no rows) and computes the label
    // "工程耗时：" + hours rounded to 2 decimals + " 小时".
    void Fill(TCaProject* Project);
    // Unbinds the page (the project closes).
    void Clear() { Fill(nullptr); }
    bool IsBound() const { return FProject != nullptr; }
    const std::string& GetCostTimeText() const { return FCostTime; }

    // The value shown in the cell "内容" of the row.
    std::string GetValueText(const TRow& Row) const;
    // The captions of the row's option list; empty without one.
    std::vector<std::string> GetPickList(const TRow& Row) const;
    // Stores a typed or chosen text: trimmed; a date that cannot be read and a
    // read-only row are refused (false). A new seismic grade goes to the
    // program's seismic grade table and marks setting group 8 changed; every
    // stored value marks the project modified.
    bool SetValue(const TRow& Row, std::string_view Text);

private:
    TCaPrjSurvey* Survey() const;

    TCaProject* FProject = nullptr;
    std::string FCostTime;
};

} // namespace kvld
