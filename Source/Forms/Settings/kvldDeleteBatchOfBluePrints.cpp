/*
 * Groups a project's drawings by kind and deletes the ticked ones in one pass that ends with a
 * single recalculation and save. LoadProject has to run first, since Delete works on the project
 * stored there. One TDrawingRemoval spans the whole pass and collects the drawing files nobody
 * needs any more; it is told to delete them only when the save reports success.
 */
#include "Forms/Settings/kvldDeleteBatchOfBluePrints.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Settings/kvldDrawingRemoval.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <algorithm>
#include <exception>

namespace kvld {

bool TDeleteBatchOfBluePrints::LoadProject(TCaProject* Project)
{
    FProject = Project;
    FKinds.clear();
    FRedisplayCurrent = false;
    if (!Project)
        return false;
    const TCaBluePrintList& drawings = *Project->GetBluePrintList();
    for (int i = 0; i < drawings.GetCount(); ++i) {
        TCaBluePrint* drawing = drawings.EntryAt(i);
        // A drawing without a kind shares the node of drawings whose kind is literally "其它图纸".
        const std::string kind = drawing->GetBluePrintType().empty() ? "其它图纸" : drawing->GetBluePrintType();
        auto node = std::find_if(FKinds.begin(), FKinds.end(), [&](const TKindNode& Node) { return Node.FText == kind; });
        if (node == FKinds.end())
            node = FKinds.insert(FKinds.end(), {kind, {}});
        // insert returned the position of the new node, so node is valid here even if the vector
        // had to reallocate.
        node->FDrawings.push_back(drawing);
    }
    return !FKinds.empty();
}

bool TDeleteBatchOfBluePrints::Delete(const std::vector<TCaBluePrint*>& Ticked)
{
    if (Ticked.empty()) {
        ShowInformation("请选择需要删除的图纸！");
        return false;
    }
    // Declining the question and having no project both return true, so the dialog closes with
    // nothing deleted.
    if (!Notifier().ShowMessage(TMessageKind::Confirmation,
                                "确定要删除选定图纸？\r\n图纸下所有图形元件都将被删除且不可恢复！", "提示") ||
        !FProject)
        return true;
    int count = 0;
    bool saved = false;
    {
        const TCaNonUndoableScope unrecorded;
        TCaBluePrintList& drawings = *FProject->GetBluePrintList();
        TDrawingRemoval removal(*FProject);
        TCaBluePrint* current = drawings.GetCurrentBluePrint();
        for (TCaBluePrint* drawing : Ticked) {
            // Remove frees its drawing, so a pointer ticked twice is skipped here before anything
            // reads through it.
            if (drawings.IndexOf(drawing) < 0)
                continue;
            if (OnForgetDrawing)
                OnForgetDrawing(drawing);
            if (drawing != current && current && SameText(drawing->GetFileIDPath(), current->GetFileIDPath()))
                FRedisplayCurrent = true;
            // Noted before the removal, because afterwards current would point to a freed drawing
            // and has to be fetched again from the list.
            const bool wasCurrent = drawing == current;
            removal.Remove(drawing);
            if (wasCurrent)
                current = drawings.GetCurrentBluePrint();
            ++count;
        }
        drawings.UnselectAll();
        FProject->RecalculateAll();
        FProject->NotifyObservers(nullptr);
        Progress().ShowMessageText("正在保存工程，请稍候....", -1, false);
        try {
            saved = FProject->SaveDocument();
        } catch (const std::exception&) {
            // An exception counts as a failed save, so the progress message is still hidden and
            // the drawing files stay on disk.
            saved = false;
        }
        Progress().HideProgressMessage(true);
        if (saved)
            removal.ProjectSaved();
        else
            ShowInformation("保存出错！");
    }
    // Reached when none of the ticked drawings was in the project's list any more; false keeps the
    // dialog open.
    if (count == 0) {
        Notifier().ShowMessage(TMessageKind::Warning, "删除图纸失败，请重试！", "提示");
        return false;
    }
    // After "保存出错！" the drawings are gone from the open project only: no
    // success is told that the project on disk does not show.
    if (saved)
        ShowInformation("已成功删除 " + std::to_string(count) + " 张图纸！");
    return true;
}

} // namespace kvld
