#pragma once
// What the axis-net definition "轴网定义" decides without its widgets: the
// axis class, column caption, unit and common values of each side of a net,
// the list entry of a net, the spacing typed into the entry box, and the edits
// of a side's axes (add after the selected row, insert after its successor,
// delete) and of a net's name and rotation. Every rejection shows its message
// and leaves the model as it was; every edit is one undo step.
#include <string>
#include <string_view>
#include <vector>

class TCaAxisList;
class TCaBaseAxis;
class TCaAxisNetList;
class TCaBaseAxisNet;

namespace kvld {

class TCreateAxisNet {
public:
    // The look of a side's grid: the spacing column's caption, the unit
    // label, the common values, and whether the tabs "上开间" and "右进深"
    // are shown.
    struct TSideLook {
        std::string_view Caption = "轴距";
        std::string_view Unit = "(mm)";
        std::string_view CommonValues;
        bool UpperSidesShown = true;
    };
    static constexpr std::string_view kMillimetreValues =
        "600,900,1200,1500,1800,2100,2400,2700,3000,3300,3600,3900,4200,4500,4800,5100,5400,5700,6000";
    static constexpr std::string_view kDegreeValues = "10,15,20,25,30,35,40,45,60,90,120,150";

    // The class of a new axis on the side of the net.
    static std::string_view AxisClassFor(const TCaBaseAxisNet& Net, int Side);
    static TSideLook SideLook(const TCaBaseAxisNet* Net, int Side);
    // The net list's text of a net; false for nets it does not list
    // (assistant nets and any other class).
    static bool NetEntryText(const TCaBaseAxisNet& Net, std::string& Text);

    // The net list's entries in list order with the entry to select (-1 for
    // none): the one added last up to and including the list's current net.
    // HasAssistant tells that the list holds an assistant net (never listed).
    struct TNetEntry {
        std::string Text;
        TCaBaseAxisNet* Net = nullptr;
    };
    static std::vector<TNetEntry> NetEntries(const TCaAxisNetList& List, int& Selected, bool& HasAssistant);

    // The entry box's text as one spacing: false with the message when it
    // is no expression or not above 0; rounded to 5 decimals.
    static bool EvaluateEntry(std::string_view Text, double& Value, std::string& Message);
    // A character the entry box takes: no ASCII letter.
    static bool EntryKeyAllowed(char32_t Key);

    // The axis-net list the edits refuse to work without.
    void SetAxisNetList(TCaAxisNetList* List) { FList = List; }
    // A new axis of spacing Value directly after the axis of the selected
    // data row Row (0 the first); true when added.
    bool AddAxis(TCaBaseAxisNet* Net, int Side, int Row, double Value);
    // The same after the selected row's successor.
    bool InsertAxis(TCaBaseAxisNet* Net, int Side, int Row, double Value);
    // The row's axis goes; its successor keeps the distance from the axis
    // before.
    bool DeleteAxis(TCaBaseAxisNet* Net, int Side, int Row);
    // A cell of the side's grid typed: field "AxisNo" (the row's axis
    // number) or "AxisInterExpr" (the spacing after the row's axis, a plain
    // number). False with the message shown when refused. A spacing typed
    // into the last row appends an axis; into another row the side renumbers.
    // On an empty side a number makes the first axis and a spacing appends.
    bool EditCell(TCaBaseAxisNet* Net, int Side, int Row, std::string_view Field, std::string_view Text);
    // The net's name and rotation as typed; true when accepted (also when
    // nothing changed, which records no step).
    bool ModifyInfo(TCaBaseAxisNet* Net, std::string_view Name, std::string_view Rotation);

private:
    static bool CheckSpacing(TCaBaseAxisNet& Net, int Side, TCaBaseAxis* Next, std::string_view Text);
    static bool CheckAxisNo(TCaAxisList& Side, TCaBaseAxis* Axis, std::string_view Text);
    bool PutAxis(TCaBaseAxisNet* Net, int Side, int Row, double Value, bool AfterSuccessor);

    TCaAxisNetList* FList = nullptr;
};

} // namespace kvld
