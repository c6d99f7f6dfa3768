/*
 * Runs the input dialog for one workspace region at a time: with two points set, a name and a
 * floor range complete the current region of the bound command. The buttons validate, then commit
 * or discard that region, and OK goes on to execute the command. Regions live in the command; the
 * typed texts, selection and enabled flags are kept here. Methods that change fields, focus or
 * visibility end in Changed, so a listener reads the new state.
 */
#include "Forms/BoardDialogs/kvldWorkspaceParam.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

namespace kvld {

namespace {

bool Ask(std::string_view Text) { return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "提示"); }

} // namespace

bool LastStoreyNumber(const TCaBuildingFloorList& Storeys, std::int32_t& Number)
{
    // Storey "0" gets the smallest possible key, so a storey with any higher key is preferred to
    // it.
    const auto sortKey = [](const TCaBaseFloor& Storey) {
        return Storey.GetFloorNo() == "0" ? std::numeric_limits<std::int32_t>::min()
                                          : GetFirstFloorNumber(Storey.GetFloorNo());
    };
    const TCaBaseFloor* last = nullptr;
    // On equal keys the later entry wins.
    for (const TCaBaseFloor* storey : Storeys.Floors())
        if (storey && (!last || sortKey(*storey) >= sortKey(*last)))
            last = storey;
    if (!last)
        return false;
    // The storey was chosen by GetFirstFloorNumber, but the result comes from GetLastFloorNumber.
    // Number stays untouched when there is no storey.
    Number = GetLastFloorNumber(last->GetFloorNo());
    return true;
}

void TWorkspaceParam::Changed()
{
    if (OnChanged)
        OnChanged();
}

void TWorkspaceParam::ShowDialog()
{
    FShowing = true;
    Changed();
}

void TWorkspaceParam::Hide()
{
    FShowing = false;
    Changed();
}

void TWorkspaceParam::Focus(std::string_view Field)
{
    FFocused = Field;
    Changed();
}

// FSelStart counts characters from 0, while Utf8Copy counts from 1.
std::string TWorkspaceParam::GetNameSelText() const { return std::string(Utf8Copy(FName, FSelStart + 1, FSelLength)); }

void TWorkspaceParam::SetNameText(std::string_view Text)
{
    FName = Text;
    // The old offsets may not fit the new text, so the selection is dropped.
    FSelStart = FSelLength = 0;
    Changed();
}

void TWorkspaceParam::SelectName(int Start, int Length)
{
    const int length = static_cast<int>(Utf8Length(FName));
    FSelStart = std::clamp(Start, 0, length);
    // The start is clamped first because the room left depends on it: in a name of 5 characters,
    // start 3 and length 10 select 2.
    FSelLength = std::clamp(Length, 0, length - FSelStart);
    Changed();
}

void TWorkspaceParam::SetFieldsEnabled(bool Enabled)
{
    FNameEnabled = FFloorEnabled = FPickEnabled = Enabled;
    Changed();
}

void TWorkspaceParam::ClearFields()
{
    FName.clear();
    FFloor.clear();
    FSelStart = FSelLength = 0;
    // The pick flag is left as it is; SetFieldsEnabled is what switches all three together.
    FNameEnabled = FFloorEnabled = false;
    Changed();
}

bool TWorkspaceParam::IsNameUnique(std::string_view Name) const
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    // Without a project there is nothing to compare with, and the name counts as taken.
    if (!project)
        return false;
    const TCaBluePrintList& sheets = *project->GetBluePrintList();
    for (int i = 0; i < sheets.GetCount(); ++i)
        if (const TCaBluePrint* sheet = sheets.EntryAt(i); sheet && SameText(sheet->GetName(), Name))
            return false;
    // Regions already held by the command count as taken too, in any letter case, so two regions
    // of one run cannot share a name.
    if (FCommand)
        for (const auto& region : FCommand->GetRegions())
            if (SameText(region->Name, Name))
                return false;
    return true;
}

// Works on trimmed and normalised copies and leaves the typed texts alone. On failure Field is the
// key that the buttons pass to Focus; Message and Field both stay empty when there is no project.
bool TWorkspaceParam::ValidateInput(std::string& Message, std::string& Field) const
{
    Message.clear();
    Field.clear();
    TCaProject* project = TCaBaseImageMediator::GetProject();
    if (!project)
        return false;
    const auto fail = [&](std::string Text, const char* Key) {
        Message = std::move(Text);
        Field = Key;
        return false;
    };
    const std::string name(TrimText(FName));
    if (name.empty())
        return fail("名称不能为空", "name");
    if (!IsValidFileName(name))
        return fail("名称中含有非法字符", "name");
    if (!IsNameUnique(name))
        return fail("名称与现有图纸名称重复", "name");
    if (FFloor != "0" && !IsFloorRangeSyntax(FFloor))
        return fail("楼层不合法", "floor");
    const std::string floor = UpperCaseBasementLetter(TrimFloorRangeZeros(FFloor));
    if (!TrimText(floor).empty() && !IsValidFloorRangeText(floor))
        return fail("楼层顺序不合法", "floor");
    std::int32_t highest = 0;
    const TCaBuildingFloorList* storeys = project->GetBuildingFloorList();
    if (!storeys || !LastStoreyNumber(*storeys, highest))
        return fail("工程未设置楼层", "floor");
    if (highest < GetLastFloorNumber(floor))
        return fail(floor + " 超出了当前工程的最高楼层", "floor");
    std::string missing;
    // When the list is null or of another type the cast gives null, and the coverage check is
    // skipped.
    auto* floors = dynamic_cast<TCaInterFloorList*>(project->GetInterFloorList());
    if (floors && !floors->CheckFloorRangeCovered(floor, missing))
        return fail(missing + " 层当前工程楼层中不存在", "floor");
    return true;
}

bool TWorkspaceParam::HasTwoPoints() const { return FCommand && FCommand->GetPoints().GetCount() == 2; }

// FCommand must be bound; the callers make sure of it through HasTwoPoints. The texts have to
// reach the current region before CommitRegion is called.
void TWorkspaceParam::ConfirmRegion()
{
    if (TCaWorkspaceCommand::TWorkspaceObject* region = FCommand->GetCurrentRegion()) {
        region->Name = TrimText(FName);
        region->Floor = TrimFloorRangeZeros(TrimText(FFloor));
    }
    FCommand->CommitRegion();
}

void TWorkspaceParam::ExecuteCommand()
{
    // Listeners learn that the dialog is hidden, and ProcessMessage runs if set, before the
    // command starts.
    Hide();
    if (ProcessMessage)
        ProcessMessage();
    FCommand->Execute();
}

void TWorkspaceParam::btnPickWSNameClick()
{
    if (!HasTwoPoints())
        return;
    // The region stays uncommitted and the typed fields are kept while the dialog is hidden.
    FCommand->SetPickingRegion(false);
    Hide();
}

void TWorkspaceParam::btnContinueClick()
{
    if (!HasTwoPoints()) {
        Hide();
        return;
    }
    std::string message;
    std::string field;
    if (!ValidateInput(message, field)) {
        if (!message.empty())
            ShowInformation(message + "，请修改");
        // Any key other than "name", the empty one included, puts the focus on the floor edit.
        Focus(field == "name" ? "name" : "floor");
        return;
    }
    ConfirmRegion();
    ClearFields();
    FCommand->RepaintView();
    Hide();
}

void TWorkspaceParam::btnDelCurSelectClick()
{
    if (!FCommand)
        return;
    FCommand->DiscardRegion();
    ClearFields();
    FCommand->RepaintView();
    Hide();
}

void TWorkspaceParam::btnOKClick()
{
    if (!FCommand) {
        Hide();
        return;
    }
    if (!HasTwoPoints()) {
        // An incomplete region is dropped, yet the command is still executed below.
        FCommand->DiscardRegion();
    } else {
        std::string message;
        std::string field;
        if (ValidateInput(message, field)) {
            ConfirmRegion();
        } else if (Ask(message + "，是否放弃当前工作区域？")) {
            // Agreeing gives up the current region only and goes on to execute. Declining keeps
            // the dialog open on the faulty field, with nothing committed.
            FCommand->DiscardRegion();
        } else {
            Focus(field);
            return;
        }
    }
    ExecuteCommand();
}

void TWorkspaceParam::btnCancelClick()
{
    if (FCommand) {
        if (FCommand->GetRegions().empty()) {
            FCommand->Finish();
        } else if (Ask("当前存在工作区域未保存，是否保存？")) {
            // Saving executes the command without committing the region being typed. The other
            // branch clears the regions first, so that Finish finds none.
            ExecuteCommand();
        } else {
            FCommand->GetRegions().clear();
            FCommand->Finish();
        }
    }
    ClearFields();
    Hide();
}

void TWorkspaceParam::FormKeyPress(char32_t Key)
{
    if (Key == 13)
        btnOKClick();
}

char32_t TWorkspaceParam::edtRelationFloorKeyPress(char32_t Key)
{
    // Only a to z are raised, so a typed b arrives as B; digits, separators and control keys pass
    // unchanged.
    return Key >= U'a' && Key <= U'z' ? Key - U'a' + U'A' : Key;
}

} // namespace kvld
