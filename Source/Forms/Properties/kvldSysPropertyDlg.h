#pragma once
// What the library's property dialog "编辑属性" decides: the whole definition
// of one parameter (name and code, data, group, input, edit, belonging and
// synchronisation types, unit, drop-down list, summary information, flags and
// display priority), the checks of OK and what OK writes. In batch mode the
// dialog only collects the values; its caller applies them to every library
// component. The widget (TfrmSysPropertyDlg) shows it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaCompParam;

namespace kvld {

class TSysPropertyDlg {
public:
    enum TFocus { fcNone, fcName, fcGroup };
    // "设置选项".
    enum TBatchChoice { bcAdd, bcModify, bcDelete };
    // The two-way radio groups, in the order of their rows.
    enum TFlag { fSumCharacter, fTransitValue, fReceiveType, fAddUpItem, fDispExpr, fSimpleItem, fDisplay,
                 fCombinParam, fFlagCount };
    // A radio group's choice: its first item ("是", "人工"), its second, or none.
    static constexpr int kNoChoice = -1;

    // Mode 0 adds, 1 edits (a batch caller may set 2, delete); answers true.
    bool Setup(TCaCompParam& Param, int Mode);
    // The controls take the parameter's values (all but the name).
    void ShowParam(TCaCompParam& Param);
    // The parameter takes the controls' values, as "确定" writes them.
    void ApplyTo(TCaCompParam& Param);
    static bool IsValidName(std::string_view Text);
    // The checks of OK in their order; a failure shows its message, says
    // where the focus goes and may empty the name.
    bool Validate();
    // "确定": Validate; outside batch mode the parameter then takes the values.
    bool Ok();
    // Every list and radio group but "设置选项" loses its choice.
    void ClearSelections();
    // The name box changed.
    void NameChanged();
    // "设置选项" moves to Choice (batch mode only).
    void SetBatchChoice(TBatchChoice Choice);

    // The items of the lists.
    static std::vector<std::string> TypeNames();
    static const std::vector<std::string>& Groups();
    static std::vector<std::string> InputTypeNames();
    static std::vector<std::string> BelongNames();
    static std::vector<std::string> EditTypeNames();
    static const std::vector<std::string>& SynTypeNames();
    static const std::vector<std::string>& PriNames();
    // The names of the program's option lists, in their order.
    static std::vector<std::string> DropDownNames();

    // Set by the caller before showing.
    bool BatchMode = false;
    std::function<void()> OnNameChange;

    // The controls' state; an empty text or kNoChoice is no selection.
    std::string Caption;
    std::string Name;
    std::string TypeName;
    std::string Group;
    std::string InputType;
    std::string Units;
    std::string Belong;
    std::string EditType;
    int SynType = kNoChoice;
    std::string PRI;
    std::string DropDownItem;
    std::string CollectInfo;
    std::vector<std::string> CollectInfoItems;
    int Flags[fFlagCount] = {kNoChoice, kNoChoice, kNoChoice, kNoChoice,
                             kNoChoice, kNoChoice, kNoChoice, kNoChoice};
    TBatchChoice BatchChoice = bcAdd;
    bool StarsVisible = true;
    bool NameEnabled = true;
    bool TypeEnabled = true;
    bool UnitsEnabled = true;
    // False while "批量删除" is chosen: only the name and "设置选项" stay.
    bool ControlsEnabled = true;
    TFocus Focus = fcNone;

private:
    bool IsYes(TFlag Flag) const { return Flags[Flag] == 0; }

    TCaCompParam* FParam = nullptr;
    int FMode = 0;
};

} // namespace kvld
