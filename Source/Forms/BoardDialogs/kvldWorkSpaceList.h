#pragma once
// What the workspace list form decides, without its widgets: the checks of a
// workspace's name and floor range, the values typed into the grid, the name
// picked on the drawing, the selection, order and moves of the workspaces,
// and the confirmation that makes the bound recognition command create the
// sheets of the ticked workspaces.
#include <string>
#include <string_view>

class TCaProject;
class TCaWorkspaceDistinguishCommand;
class TCaWorkspceObjectList;
class TWorkspaceObject;

namespace kvld {

class TWorkSpaceList {
public:
    // Grid columns of the name and the floor range.
    static constexpr int kNameColumn = 2;
    static constexpr int kFloorColumn = 3;
    static constexpr const char* kDuplicateNames = "当前工作区域列表有重名的区域，请重新命名！";

    // Where the confirmation stopped: the workspace's index and the grid column
    // to select; Index -1 when every ticked workspace passed.
    struct TStop {
        int Index = -1;
        int Column = 0;
    };

    void SetCommand(TCaWorkspaceDistinguishCommand* Command) { FCommand = Command; }
    TCaWorkspaceDistinguishCommand* GetCommand() const { return FCommand; }
    // The bound command's workspaces; nullptr while unbound.
    TCaWorkspceObjectList* Workspaces() const;

    // Name is trimmed in place. Empty, not a file name, a sheet's name in any
    // letter case, or (with CheckList) a workspace's exact name fail with
    // their message; without a project it fails silently.
    bool ValidateName(std::string& Name, std::string& Message, bool CheckList) const;
    // Floor is normalised in place (leading zeros stripped, b made B). Fails
    // with its message for a bad syntax, a bad order, a project without
    // storeys, a floor above the highest or a basement the project lacks.
    bool ValidateFloor(std::string& Floor, std::string& Message) const;

    // A value typed for Field ("Name" or "RelationFloor") of Current; false
    // refuses the edit (after its message), otherwise Value is what to store.
    bool BeforeSetText(const TWorkspaceObject* Current, std::string_view Field, std::string& Value) const;
    // The picked text renames Current when it passes; messages otherwise.
    void PickedName(TWorkspaceObject* Current, const std::string& Text) const;
    // Checks every ticked workspace; at the first failure its message is shown.
    TStop CheckSelected() const;

    void SelectAll(bool Selected) const;
    void InvertSelection() const;
    bool CanMoveUp(const TWorkspaceObject* Current) const;
    bool CanMoveDown(const TWorkspaceObject* Current) const;
    // One place up (Step -1) or down (Step 1) when it can move.
    void Move(const TWorkspaceObject* Current, int Step) const;

private:
    TCaProject* Project() const;

    TCaWorkspaceDistinguishCommand* FCommand = nullptr;
};

} // namespace kvld
