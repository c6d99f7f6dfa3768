/*
 * Edits the floor text of one sheet and brings the project's components and results in line with
 * it. The sheet is kept by ID and looked up again for each refresh and each OK, so no pointer to
 * it outlives a call. OK finds the sheet, has ValidateFloorText check the text and passes on to
 * Apply, which writes it, redistributes the components and recalculates.
 */
#include "Forms/Sheets/kvldModPageFloor.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaBusiMediator.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Sheets/kvldSheetPanel.h"
#include "Forms/Sheets/kvldSheetPanelHost.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <string>

namespace kvld {

KVLD_DEFINE_CLASS(TModPageFloor, TObject, nullptr, {})

void TModPageFloor::SetSheet(TCaBluePrint* Sheet)
{
    if (!Sheet) {
        Clear();
        return;
    }
    FSheetID = Sheet->GetID();
    FPageName = Sheet->GetName();
    FFloorText = Sheet->GetFloorName();
}

void TModPageFloor::Clear()
{
    FSheetID.clear();
    FPageName = "图纸名称";
    FFloorText.clear();
}

TCaBluePrint* TModPageFloor::FindSheet(TCaProject& Project) const
{
    // An empty ID matches nothing, so the state after Clear finds no sheet.
    const TCaBluePrintList& sheets = *Project.GetBluePrintList();
    for (int i = 0; !FSheetID.empty() && i < sheets.GetCount(); ++i)
        if (TCaBluePrint* sheet = sheets.EntryAt(i); sheet && sheet->GetID() == FSheetID)
            return sheet;
    return nullptr;
}

void TModPageFloor::RefreshView()
{
    TCaProject* project = TSheetPanel::Project();
    TCaBluePrint* sheet = project ? FindSheet(*project) : nullptr;
    // SetSheet(nullptr) wipes the ID. It is put back so that a sheet returning under the same ID
    // is found at the next refresh.
    const std::string id = FSheetID;
    SetSheet(sheet);
    if (!sheet)
        FSheetID = id;
}

bool TModPageFloor::ValidateFloorText(TCaProject* Project, std::string_view Text)
{
    // The checks use a copy with the basement letter in upper case; the caller's text is not
    // changed.
    const std::string floor = UpperCaseBasementLetter(Text);
    const auto refuse = [](const std::string& Message) {
        ShowInformation(Message);
        return false;
    };
    // "0" is exempt from the syntax check. Blank text is exempt only from the order check after
    // it.
    if (floor != "0" && !IsFloorRangeSyntax(floor))
        return refuse("楼层名不合法！");
    if (!TrimText(floor).empty() && !IsValidFloorRangeText(floor))
        return refuse("楼层名顺序不合法！");
    if (!Project)
        return true;
    const TCaBuildingFloor* last = Project->GetBuildingFloorList()->GetLastFloor();
    if (!last)
        return refuse("无法获取楼层信息！");
    const std::int32_t highest = GetLastFloorNumber(last->GetFloorNo());
    // Compares the last floors: with a project top of 6, a text ending at 8 is refused and one
    // ending at 6 passes.
    if (highest < GetLastFloorNumber(floor))
        return refuse(std::to_string(highest) + " 层超出了当前工程的最高楼层！");
    std::string missing;
    auto* interFloors = dynamic_cast<TCaInterFloorList*>(Project->GetInterFloorList());
    if (interFloors && !interFloors->CheckFloorRangeCovered(floor, missing))
        return refuse("当前工程楼层中不存在" + missing + "层！");
    return true;
}

void TModPageFloor::Apply(TCaProject& Project, TCaBluePrint& Sheet)
{
    // Lives until Apply returns, so calculation and closing message fall under it too.
    TCaNonUndoableScope scope;
    Sheet.SetFloorName(FFloorText);
    if (FHost)
        FHost->EnableForms(false);
    // However the change ends, the dialog tells it and the forms take input.
    const auto finish = [this] {
        Progress().HideProgressMessage(true);
        ShowInformation("图纸楼层已修改！");
        if (FHost)
            FHost->EnableForms(true);
    };
    // Components are moved to the new floors before Calculate counts them, and observers hear of
    // it last. FModalResult becomes 1 only when all of it went through.
    try {
        Progress().ShowProgressMessage("正在设置楼层，请稍候....", 0, 5);
        TCaBusiMediator::ResyncBluePrintComponentFloors(&Project);
        Progress().StepProgress(1);
        if (FHost)
            FHost->FillFloorBox();
        Progress().ShowProgressMessage("正在计算工程，请稍候....", 1, 5);
        Progress().StepProgress(1);
        if (OnFloorChanged)
            OnFloorChanged();
        Project.Calculate();
        Project.NotifyObservers(nullptr);
        FModalResult = 1;
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

// True closes the window and does not mean success: a missing project or sheet closes it too.
bool TModPageFloor::OK()
{
    FFocusFloorEdit = false;
    TCaProject* project = TSheetPanel::Project();
    if (!project) {
        ShowInformation("未打开工程，无法修改图纸楼层！");
        return true;
    }
    TCaBluePrint* sheet = FindSheet(*project);
    if (!sheet) {
        ShowInformation("图纸不存在，无法修改图纸楼层！");
        return true;
    }
    if (!ValidateFloorText(project, FFloorText)) {
        FFocusFloorEdit = true;
        return false;
    }
    Apply(*project, *sheet);
    return true;
}

} // namespace kvld
