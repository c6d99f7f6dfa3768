#pragma once
// What the element property panel "图元属性" decides without widgets: its rows
// (a row per group met, in the fixed group order, followed by that group's
// parameters), the checks of an edited value, and how end types, colours and
// fonts are shown and picked.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaSteelPropertyParam;
class TCaSteelPropertyParamList;

// What the panel and the drawing board tell each other after a change.
class ICaFrmObserver {
public:
    virtual ~ICaFrmObserver() = default;
    virtual void UpdateView() = 0;
    virtual bool CanUpdate() { return true; }
};

namespace kvld {

// The end types by their stored index.
inline constexpr std::array<std::string_view, 6> kSteelEndTypeNames = {"无",       "正向弯折", "反向弯折",
                                                                      "正向弯钩", "反向弯钩", "箭头"};
// The groups in the order the panel shows them.
inline constexpr std::array<std::string_view, 5> kSteelParamGroups = {"点", "线、弧", "圆", "文本", "尺寸标注"};

bool IsSteelColourParam(std::string_view Code);
bool IsSteelEndTypeParam(std::string_view Code);
// 0 none, 3 an ellipsis button (colours), 4 a pick list (end types, font).
int SteelParamButtonStyle(std::string_view Code);
// The text shown for a value: an end type by its name.
std::string SteelParamShownText(std::string_view Code, std::string_view Value);
// The value stored for a typed or picked text: an end type name as its index.
std::string SteelParamStoredText(std::string_view Code, std::string_view Text);
// The check before an edited value is taken: empty when taken (Value then
// holds the form stored), else the message that refuses it.
std::string CheckSteelParamValue(std::string_view Code, std::string& Value);
// The screen fonts offered: none of the vertical ones ("@").
std::vector<std::string> SteelParamFonts(const std::vector<std::string>& ScreenFonts);

} // namespace kvld

// The panel's rows over the shown list, filtered by group.
class TCaSteelPropertyParamView {
public:
    struct TRow {
        // A group row when Param is nullptr.
        std::string Group;
        TCaSteelPropertyParam* Param = nullptr;
    };
    using TFilter = std::function<bool(const TCaSteelPropertyParam&)>;

    void SetList(TCaSteelPropertyParamList* List) { FList = List; }
    TCaSteelPropertyParamList* GetList() const { return FList; }
    void SetFilter(TFilter Filter) { FFilter = std::move(Filter); }
    // -1 without a list; else 0 and the rows rebuilt.
    int DataBind();
    const std::vector<TRow>& Rows() const { return FRows; }
    std::string GetViewName() const { return "TCaSteelPropertyParamView"; }
    std::string GetViewText() const { return {}; }
    int GetViewState() const { return 0; }

private:
    TCaSteelPropertyParamList* FList = nullptr;
    TFilter FFilter;
    std::vector<TRow> FRows;
};
