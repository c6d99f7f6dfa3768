#pragma once
// The two dialogs of the automatic placement of hanging bars and additional
// hoops, as the placement command asks them; the forms layer above answers
// them and hands its answer to the command before it starts.
#include <vector>

class TCaBluePrint;
class TCaProject;

class ICaHangSteelDialogs {
public:
    // "自动布置吊筋" shown modally, loaded from the project, which takes the
    // notations and options on OK. True on OK; AllSheets tells whether
    // "所有图纸生成" was checked.
    virtual bool AskPlacement(TCaProject& Project, bool& AllSheets) = 0;
    // "图纸选择": the sheets of the project to place on, the current one
    // checked at first. True on OK, with Sheets holding the checked ones.
    virtual bool ChooseSheets(TCaProject& Project, std::vector<TCaBluePrint*>& Sheets) = 0;

protected:
    ~ICaHangSteelDialogs() = default;
};
