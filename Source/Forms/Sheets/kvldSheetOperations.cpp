/*
 * Carries out the sheet panel's commands: adding, copying, deleting, renaming and reordering
 * sheets, and removing one component category's shapes from a sheet. A command takes its subject
 * from the panel's selected row or the list's current sheet, changes the project, and then brings
 * the panel and its observers up to date. Dialogs come in as callbacks, and without one its
 * command changes nothing. Renaming and the removal of shapes run as transaction steps, while
 * adding and deleting a sheet open a non-undoable scope when the panel is of kind Pages.
 */
#include "Forms/Sheets/kvldSheetOperations.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldSheetFloors.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Sheets/kvldSheetPanel.h"
#include "Forms/Sheets/kvldSheetPanelHost.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <exception>
#include <optional>
#include <vector>

namespace kvld {

namespace {

bool Confirm(const std::string& Text) { return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "提示"); }

// An empty filter and the two collective texts do not name one floor.
bool IsSingleFloor(const std::string& Filter)
{
    return !Filter.empty() && Filter != kAllFloorsText && Filter != kOtherFloorsText;
}

} // namespace

// An exception and a false return end alike: the progress window goes, the error is told and the
// result is false. The commands below go on either way.
bool SaveProjectWithProgress(TCaProject& Project)
{
    Progress().ShowMessageText("正在保存工程，请稍候....", -1, true);
    bool saved = false;
    try {
        saved = Project.SaveDocument();
    } catch (const std::exception&) {
        saved = false;
    }
    Progress().HideProgressMessage(true);
    if (!saved)
        ShowInformation("保存出错！");
    return saved;
}

TCaBluePrint* TSheetOperations::SelectedSheet() const
{
    // Null also when the selected row is of another kind, such as a component category's row.
    auto* row = dynamic_cast<TCaBluePrintPageViewItem*>(FPanel.GetSelectedItem());
    return row ? row->GetBluePrint() : nullptr;
}

void TSheetOperations::Finish()
{
    // The add and delete flags are reset before the panel is rebuilt and observers are told, so
    // that they meet a list without pending marks.
    if (TCaProject* project = TSheetPanel::Project())
        project->GetBluePrintList()->ClearAddDeleteFlags();
    FPanel.RefreshView();
    FPanel.NotifyObservers();
}

void TSheetOperations::AddPages(const TAddPagesDialog& Dialog)
{
    TCaProject* project = TSheetPanel::Project();
    if (!project) {
        ShowInformation("不能添加图纸，请新建工程或打开已存在的工程！");
        return;
    }
    ISheetPanelHost* host = FPanel.GetHost();
    const bool undoable = FPanel.GetKind() == TSheetPanel::TKind::Pages;
    if (host)
        host->EnableForms(false);
    // The optional opens the scope for kind Pages only, yet lets it last to the end of the
    // function, past the call of end.
    std::optional<TCaNonUndoableScope> scope;
    if (undoable)
        scope.emplace();
    // Runs on the normal way out and before a rethrow, so the forms never stay disabled.
    const auto end = [&] {
        project->GetBluePrintList()->ClearAddDeleteFlags();
        FPanel.NotifyObservers();
        if (host)
            host->EnableForms(true);
    };
    try {
        TCaBluePrintList& sheets = *project->GetBluePrintList();
        // Taken before the dialog runs, because new sheets are looked for behind the old ones.
        // With 3 sheets before and 5 after, EntryAt(3) is the first new one. If the count has not
        // grown, no sheet is made current.
        const int oldCount = sheets.GetCount();
        const TAddResult result = Dialog ? Dialog(FPanel.GetFilterText()) : TAddResult{};
        if (result.Added && sheets.GetCount() > 0) {
            // A list narrowed to one floor might not show the new sheet, so the filter is changed
            // before the last row is selected.
            if (IsSingleFloor(FPanel.GetFilterText())) {
                FPanel.ApplyFloorFilter(0);
                FPanel.SetSelectedRow(FPanel.GetRowCount() - 1);
            }
            sheets.UnselectAll();
            if (TCaBluePrint* added = oldCount < sheets.GetCount() ? sheets.EntryAt(oldCount) : nullptr) {
                sheets.SetCurrentBluePrintID(added->GetID());
                added->SetSelected(true);
                if (FPanel.ShowBluePrint(added))
                    FPanel.RebuildList(true);
            }
            SaveProjectWithProgress(*project);
        }
        // A replaced drawing leaves the sheet list as it was, so the selected sheet is shown again
        // to bring up the new file.
        if (result.ReplacedFile)
            if (TCaBluePrint* selected = SelectedSheet())
                FPanel.ShowBluePrint(selected);
    } catch (...) {
        end();
        throw;
    }
    end();
}

TCaBluePrint* TSheetOperations::CopyPaste()
{
    TCaBluePrint* source = SelectedSheet();
    if (!source) {
        ShowInformation("请先选择要复制的图纸！");
        return nullptr;
    }
    TCaProject* project = TSheetPanel::Project();
    if (!project) {
        ShowInformation("不能复制图纸，请新建工程或打开已存在的工程！");
        return nullptr;
    }
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    // Being unique in the list, this name also serves to find the copy again below.
    const std::string name = sheets.MakeUniqueNameExact(source->GetName());
    auto* copy = kvld::NewObject<TCaBluePrint>();
    copy->SetOwner(&sheets);
    copy->AssignFull(*source);
    // Set after AssignFull, so that the unique name is the one that stays.
    copy->SetName(name);
    sheets.Add(copy);
    // The copy takes over the floor map first, so that its floors are in place when
    // AddFloorsInSheetRange runs.
    copy->AssignFloorMap(*source);
    AddFloorsInSheetRange(*project, *copy);
    copy->GetAssistantShapeList().Assign(&source->GetAssistantShapeList());
    if (auto* link = dynamic_cast<TCaBaseItem*>(copy->GetAxisNetListLink()))
        link->Assign(source->GetAxisNetListLink());
    if (sheets.GetCount() > 0) {
        sheets.UnselectAll();
        if (TCaBluePrint* found = sheets.FindByName(name)) {
            sheets.SetCurrentBluePrintID(found->GetID());
            found->SetSelected(true);
            // Only a copy that has an axis net gets its link locked.
            if (found->HasAxisNet())
                if (auto* link = dynamic_cast<TCaAxisNetListLink*>(found->GetAxisNetListLink()))
                    link->SetLocked(true);
            if (FPanel.ShowBluePrint(found))
                FPanel.RebuildList(true);
        }
    }
    Finish();
    return copy;
}

bool TSheetOperations::DeletePage()
{
    TCaBluePrint* sheet = SelectedSheet();
    TCaProject* project = TSheetPanel::Project();
    if (!sheet || !project)
        return false;
    if (!Confirm("是否确定删除当前图纸？\r\n" + sheet->GetName() + "\r\n" + "所有该图纸下面的图形元件都将一起被删除且不可恢复！"))
        return false;
    const bool undoable = FPanel.GetKind() == TSheetPanel::TKind::Pages;
    std::optional<TCaNonUndoableScope> scope;
    if (undoable)
        scope.emplace();
    if (ISheetPanelHost* host = FPanel.GetHost())
        host->ShowBackground(false);
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    TcaBluePrintFileList* files = project->GetBluePrintFileList();
    // Read while the sheet still exists; after Remove it must not be touched.
    const std::string fileIDPath = sheet->GetFileIDPath();
    try {
        if (files) {
            // The stored file is made writable before ReleaseDrawingFile gets to it. Without a
            // known folder or stored name there is no path to change.
            const std::filesystem::path folder = GetBluePrintFileFolder(*files);
            const std::string stored = files->GetFileNameByIDPath(fileIDPath);
            if (!folder.empty() && !stored.empty())
                MakeFileWritable(folder / stored);
        }
        // The axis net list and the host may still refer to the sheet. Both let go of it before it
        // is removed, or they would keep a pointer to a deleted object.
        if (TCaAxisNetList* nets = project->GetAxisNetList(); nets && nets->GetViewSheetObject() == sheet)
            nets->SetViewSheet(nullptr);
        if (ISheetPanelHost* host = FPanel.GetHost())
            host->ForgetBluePrint(sheet);
        sheets.Remove(sheet);
        // Called after Remove, so the list passed in holds just the sheets that remain when the
        // file's use is judged.
        if (files && !fileIDPath.empty())
            ReleaseDrawingFile(sheets, *files, fileIDPath);
        FPanel.RefreshView();
        project->DoCalculate();
        SaveProjectWithProgress(*project);
    } catch (const std::exception&) {
        // The project list passes over a failure of its own; the panel's
        // reaches the caller after the flags and views below.
        if (undoable) {
            sheets.ClearAddDeleteFlags();
            FPanel.NotifyObservers();
            FPanel.SetSelectedRow(-1);
            throw;
        }
    }
    sheets.ClearAddDeleteFlags();
    FPanel.NotifyObservers();
    FPanel.SetSelectedRow(-1);
    return true;
}

// Removes no sheet by itself: once Dialog has returned true, it resets the flags, marks the
// project changed, and renews panel, results and observers.
void TSheetOperations::DeleteBatch(const TDeleteBatchDialog& Dialog)
{
    TCaProject* project = TSheetPanel::Project();
    bool showCurrent = false;
    // The order matters: the dialog opens only when there is a project. It sets showCurrent, which
    // stays false otherwise.
    if (!project || !Dialog || !Dialog(showCurrent))
        return;
    project->GetBluePrintList()->ClearAddDeleteFlags();
    FPanel.SetSelectedRow(-1);
    project->SetDirty(true);
    FPanel.RefreshView();
    project->DoCalculate();
    FPanel.NotifyObservers();
    if (showCurrent)
        if (TCaBluePrint* current = project->GetBluePrintList()->GetCurrentBluePrint())
            FPanel.ShowBluePrint(current);
}

bool TSheetOperations::DeleteSection()
{
    auto* row = dynamic_cast<TCaComponentSetPageViewItem*>(FPanel.GetSelectedItem());
    TCaProject* project = TSheetPanel::Project();
    if (!row || !project || !Confirm("是否确定删除当前图纸上该构件类别的所有图形？"))
        return false;
    // One step, the recalculation in it: undo gives back the shapes, their
    // components and what they counted.
    TTransactionScope step("删除图形");
    row->RemoveShapesFromBluePrint();
    project->SetDirty(true);
    FPanel.RefreshView();
    project->DoCalculate();
    FPanel.NotifyObservers();
    return true;
}

bool TSheetOperations::EditPageProperty(const TRenameDialog& Dialog)
{
    TCaBluePrint* sheet = SelectedSheet();
    TCaProject* project = TSheetPanel::Project();
    if (!sheet || !project || !Dialog)
        return false;
    const std::string oldName = sheet->GetName();
    std::string name = oldName;
    // An unchanged name counts like a cancelled dialog: no undo step and no save.
    if (!Dialog(*sheet, name) || name == oldName)
        return false;
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    {
        // One step: undo gives back the name here and in the associated
        // sheets' lists. The save stays outside it.
        const TTransactionScope step("图纸属性");
        sheet->SetName(name);
        // Associated sheets list this one by name, so each must swap the old name for the new. If
        // A, associated with B, is renamed C, B drops A and gains C. Names that match no sheet are
        // passed over.
        for (int i = 0; i < sheet->GetAssociatedNameCount(); ++i)
            if (TCaBluePrint* other = sheets.FindByName(sheet->GetAssociatedName(i))) {
                other->RemoveAssociatedName(oldName);
                other->AddAssociatedName(name);
            }
    }
    SaveProjectWithProgress(*project);
    sheets.ClearAddDeleteFlags();
    FPanel.NotifyObservers();
    FPanel.RebuildList(true);
    return true;
}

// The sheet moved is the current one, while the search for its neighbour starts at the selected
// row, so the two are expected to belong together.
bool TSheetOperations::Move(bool Down)
{
    TCaProject* project = TSheetPanel::Project();
    TCaBluePrint* current = project ? project->GetBluePrintList()->GetCurrentBluePrint() : nullptr;
    if (!current)
        return false;
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    try {
        const int index = sheets.IndexOf(current);
        int target = -1;
        // Measured on the whole sheet list, whatever the panel shows.
        const bool atEnd = Down ? index >= sheets.GetCount() - 1 : index <= 0;
        const int step = Down ? 1 : -1;
        // The neighbour is sought among the panel's rows, since these may leave sheets out or hold
        // rows of other kinds. With sheets A, B, C in the list and only A and C shown, moving A
        // down finds C at index 2 and calls Move(0, 2).
        for (int row = FPanel.GetSelectedRow() + step; !atEnd && row >= 0 && row < FPanel.GetRowCount(); row += step)
            if (auto* item = dynamic_cast<TCaBluePrintPageViewItem*>(FPanel.GetRow(row))) {
                target = sheets.IndexOf(item->GetBluePrint());
                break;
            }
        // Still -1 both at the end of the list and when no further sheet row is shown; either way
        // the user reads that it cannot move further.
        if (target < 0) {
            ShowInformation(Down ? "已经是最底层，无法再下移！" : "已经是最顶层，无法再上移！");
            return false;
        }
        sheets.Move(index, target);
    } catch (const std::exception&) {
        ShowInformation(Down ? "向下移动图纸失败！" : "向上移动图纸失败！");
        return false;
    }
    Finish();
    return true;
}

} // namespace kvld
