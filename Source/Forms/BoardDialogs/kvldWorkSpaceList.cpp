/*
 * Checks and edits the workspaces of the bound command on behalf of a grid. ValidateName and
 * ValidateFloor return a verdict and a message without showing anything; BeforeSetText, PickedName
 * and CheckSelected call them and decide whether to show it. A failure with an empty message means
 * there is no project. Typing a name is lenient, while CheckSelected later applies the checks to
 * the ticked workspaces. The list is fetched from the command on each call, so while none is bound
 * the selection and move methods do nothing.
 */
#include "Forms/BoardDialogs/kvldWorkSpaceList.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaWorkspaceObject.h"
#include "BusiModel/Commands/CadRecognition/unCaWorkspaceDistinguishCommand.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/BoardDialogs/kvldWorkspaceParam.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <cstdint>

namespace kvld {

namespace {

bool Fail(std::string& Message, std::string Text)
{
    Message = std::move(Text);
    return false;
}

} // namespace

TCaWorkspceObjectList* TWorkSpaceList::Workspaces() const { return FCommand ? FCommand->GetWorkspaces() : nullptr; }

// The command's own project wins; the current project serves when no command is bound or the
// command has none.
TCaProject* TWorkSpaceList::Project() const
{
    TCaProject* project = FCommand ? FCommand->GetProject() : nullptr;
    return project ? project : TCaDistinguishBaseCommand::GetCurrentProject();
}

// Name stays trimmed even when a later check fails, and BeforeSetText relies on that when it
// stores a name that did not pass.
bool TWorkSpaceList::ValidateName(std::string& Name, std::string& Message, bool CheckList) const
{
    Message.clear();
    Name = std::string(TrimText(Name));
    if (Name.empty())
        return Fail(Message, "名称不能为空！");
    if (!IsValidFileName(Name))
        return Fail(Message, "名称中含有非法字符！");
    TCaProject* project = Project();
    if (!project)
        return false;
    const TCaBluePrintList& sheets = *project->GetBluePrintList();
    for (int i = 0; i < sheets.GetCount(); ++i)
        if (const TCaBluePrint* sheet = sheets.EntryAt(i); sheet && SameText(sheet->GetName(), Name))
            return Fail(Message, "名称与现有图纸名称重复！");
    if (const TCaWorkspceObjectList* list = Workspaces(); CheckList && list && list->FindByName(Name))
        return Fail(Message, "当前工作区域列表已包含“" + Name + "”的区域！");
    return true;
}

// Floor is written only on success, so a refused range keeps its typed form. Syntax comes first,
// then order, the highest storey and the basement lookup, and the first failure decides the
// message.
bool TWorkSpaceList::ValidateFloor(std::string& Floor, std::string& Message) const
{
    Message.clear();
    TCaProject* project = Project();
    if (!project)
        return false;
    if (Floor != "0" && !IsFloorRangeSyntax(Floor))
        return Fail(Message, "楼层不合法");
    const std::string text = UpperCaseBasementLetter(TrimFloorRangeZeros(Floor));
    if (!text.empty() && !IsValidFloorRangeText(text))
        return Fail(Message, "楼层顺序不合法");
    const TCaBuildingFloorList* storeys = project->GetBuildingFloorList();
    std::int32_t highest = 0;
    if (!storeys || !LastStoreyNumber(*storeys, highest))
        return Fail(Message, "工程未设置楼层");
    if (GetLastFloorNumber(text) > highest)
        return Fail(Message, text + " 超出了当前工程的最高楼层");
    // Only text with a B has its storeys looked up; other ranges are just held against the highest
    // number. "B2-3" is split at the dash, and both "B2" and "3" must exist, while "B1" is looked
    // up whole.
    if (text.find('B') != std::string::npos) {
        std::size_t split = text.find('-');
        if (split == std::string::npos)
            split = text.find(',');
        const auto missing = [&](std::string_view Part) { return !storeys->FindByFloorNumber(Part); };
        if (split == std::string::npos ? missing(text)
                                       : missing(std::string_view(text).substr(0, split)) ||
                                             missing(std::string_view(text).substr(split + 1)))
            return Fail(Message, text + " 当前工程楼层中不存在");
    }
    Floor = TrimFloorRangeZeros(text);
    return true;
}

bool TWorkSpaceList::BeforeSetText(const TWorkspaceObject* Current, std::string_view Field, std::string& Value) const
{
    std::string message;
    if (Field == "Name") {
        // Validation trims its argument, so it gets a copy and Value changes only when the edit is
        // accepted.
        std::string name = Value;
        if (ValidateName(name, message, true)) {
            Value = name;
            return true;
        }
        const TCaWorkspceObjectList* list = Workspaces();
        // Only a hit from FindSelectedNamesake refuses the name. Any other failure drops its
        // message and falls through to be stored.
        if (list && list->FindSelectedNamesake(name, Current)) {
            if (!message.empty())
                ShowInformation(message);
            return false;
        }
        // Kept as typed: the confirmation refuses it later.
        Value = name;
        return true;
    }
    if (Field == "RelationFloor") {
        if (ValidateFloor(Value, message))
            return true;
        if (!message.empty())
            ShowInformation(message);
        return false;
    }
    return true;
}

void TWorkSpaceList::PickedName(TWorkspaceObject* Current, const std::string& Text) const
{
    const TCaWorkspceObjectList* list = Workspaces();
    if (Text.empty() || !Current || !list)
        return;
    // Tested before validation, so a clash inside the list gets its own message and leaves Current
    // unchanged.
    if (list->FindSelectedNamesake(Text, Current)) {
        ShowInformation(kDuplicateNames);
        return;
    }
    std::string name = Text;
    std::string message;
    if (ValidateName(name, message, false))
        Current->SetName(name);
    else if (!message.empty())
        ShowInformation(message);
}

// For each ticked workspace, duplicates are tested first, then the name, then the floor. A bad
// floor on the third workspace gives {2, 3}. An unbound command returns the same Index -1 as a
// full pass.
TWorkSpaceList::TStop TWorkSpaceList::CheckSelected() const
{
    const TCaWorkspceObjectList* list = Workspaces();
    if (!list)
        return {};
    for (int i = 0; i < list->GetCount(); ++i) {
        const TWorkspaceObject* workspace = list->GetWorkspace(i);
        if (!workspace || !workspace->GetSelected())
            continue;
        std::string message;
        if (list->FindDuplicateOf(workspace)) {
            ShowInformation(kDuplicateNames);
            return {i, kNameColumn};
        }
        // Name and floor are checked on copies, so the trimmed or normalised forms are not written
        // back to the workspace.
        std::string name = workspace->GetName();
        // The workspace is itself in the list under this name, so with CheckList set it would
        // clash with itself.
        if (!ValidateName(name, message, false)) {
            if (!message.empty())
                ShowInformation(message);
            return {i, kNameColumn};
        }
        std::string floor = workspace->GetRelationFloor();
        if (!ValidateFloor(floor, message)) {
            if (!message.empty())
                ShowInformation(message);
            return {i, kFloorColumn};
        }
    }
    return {};
}

void TWorkSpaceList::SelectAll(bool Selected) const
{
    if (const TCaWorkspceObjectList* list = Workspaces())
        for (int i = 0; i < list->GetCount(); ++i)
            list->GetWorkspace(i)->SetSelected(Selected);
}

void TWorkSpaceList::InvertSelection() const
{
    if (const TCaWorkspceObjectList* list = Workspaces())
        for (int i = 0; i < list->GetCount(); ++i)
            list->GetWorkspace(i)->SetSelected(!list->GetWorkspace(i)->GetSelected());
}

bool TWorkSpaceList::CanMoveUp(const TWorkspaceObject* Current) const
{
    TCaWorkspceObjectList* list = Workspaces();
    // Requiring more than 0 rules out the first entry and a negative index alike.
    return list && Current && list->IndexOf(const_cast<TWorkspaceObject*>(Current)) > 0;
}

bool TWorkSpaceList::CanMoveDown(const TWorkspaceObject* Current) const
{
    TCaWorkspceObjectList* list = Workspaces();
    if (!list || !Current)
        return false;
    const int index = list->IndexOf(const_cast<TWorkspaceObject*>(Current));
    // With three entries, indexes 0 and 1 can move down, 2 cannot.
    return index >= 0 && index <= list->GetCount() - 2;
}

void TWorkSpaceList::Move(const TWorkspaceObject* Current, int Step) const
{
    TCaWorkspceObjectList* list = Workspaces();
    // The checks leave room for one place only, so Step must be -1 or 1; a larger step could pass
    // them and still leave the list's range.
    if (!list || (Step < 0 ? !CanMoveUp(Current) : !CanMoveDown(Current)))
        return;
    const int index = list->IndexOf(const_cast<TWorkspaceObject*>(Current));
    list->Move(index, index + Step);
}

} // namespace kvld
