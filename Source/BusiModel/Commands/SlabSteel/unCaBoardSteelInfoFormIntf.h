#pragma once
// The tool window "板筋信息设置" as the slab steel recognition commands see
// it: it shows and edits the rows its logic holds, stays beside the drawing
// while the command runs, and hands a value cell's pick on the drawing back
// to the command. The view hosting the command offers it through
// ICaBoardSteelDialogs; without a view the commands work on the rows alone.
#include <string>

class TCaBoardCompSteelBaseCommand;
class TCaBoardSteelInfoItem;

namespace kvld {
class TBoardSteelInfoRows;
}

class ICaBoardSteelInfoForm {
public:
    // The command's rows shown, its first row current; picks go to Command.
    virtual void Bind(kvld::TBoardSteelInfoRows& Rows, TCaBoardCompSteelBaseCommand* Command) = 0;
    // Forgets the rows and the command.
    virtual void Unbind() = 0;
    virtual void ShowForm() = 0;
    // Refused (false, the window stays) while a reserved row is empty, unless Force.
    virtual bool HideForm(bool Force) = 0;
    virtual void FocusForm() = 0;
    virtual bool IsFormVisible() const = 0;
    // Leaves the grid's edit mode and repaints it.
    virtual void RefreshGrid() = 0;

protected:
    ~ICaBoardSteelInfoForm() = default;
};
