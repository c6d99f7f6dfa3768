/*
 * Keeps the bookmark pane's state, a copy of the names and the selected index, and carries out its
 * commands on the project's bookmark list without touching widgets. The pane is reached through
 * callbacks: BoardView and OpenView exchange views with the board, SaveSnapshot writes the picture
 * and OnLinesChanged asks for a redraw. Commands change the list first and then call Refresh,
 * which copies the names again and corrects the selection. Snapshot files are located through the
 * bookmark's GUID inside the project's folder.
 */
#include "Forms/Bookmarks/kvldBookmarkPane.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaBookmark.h"
#include "BusiModel/Project/kvldBookmarkFiles.h"
#include "BusiModel/Project/unCaBookmarkList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldGuid.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(kvld::TBookmarkPane, TObject, nullptr, {})

namespace kvld {

namespace {

// Sheets carry their ID as text and bookmarks as a number, so the number is written out and
// compared as text: 7 finds "7" but not "07". A null list or an unknown ID gives null.
TCaBluePrint* SheetOfID(TCaProject& Project, std::int32_t ID)
{
    TCaBluePrintList* sheets = Project.GetBluePrintList();
    const std::string id = std::to_string(ID);
    for (int i = 0; sheets && i < sheets->GetCount(); ++i)
        if (auto* sheet = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i)); sheet && sheet->GetID() == id)
            return sheet;
    return nullptr;
}

// The whole text must be a number: "12" gives 12, while "12a", an empty text or a value beyond 32
// bits gives 0.
std::int32_t IDNumber(const std::string& ID)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(ID.data(), ID.data() + ID.size(), value);
    return error == std::errc() && end == ID.data() + ID.size() ? value : 0;
}

// The error is dropped on purpose of the signature: a missing or locked file neither throws nor
// stops the deletion of the bookmark.
void RemoveIfThere(const fs::path& File)
{
    std::error_code error;
    if (!File.empty())
        fs::remove(File, error);
}

} // namespace

void TBookmarkPane::SetProject(TCaProject* Project)
{
    FProject = Project;
    Refresh();
}

TCaBookmarkList* TBookmarkPane::GetList() const { return FProject ? FProject->GetBookmarkList() : nullptr; }

void TBookmarkPane::Changed()
{
    if (OnLinesChanged)
        OnLinesChanged();
}

// FLines is a copy, so it has to be refilled after each change of the list. The selection survives
// if its index still exists and otherwise moves to the last line: index 4 with 3 lines left
// becomes 2, and an empty list gives -1.
bool TBookmarkPane::Refresh()
{
    const int selected = FSelected;
    FLines.clear();
    if (TCaBookmarkList* list = GetList())
        for (int i = 0; i < list->GetCount(); ++i)
            FLines.push_back(list->GetBookmark(i)->GetName());
    FSelected = selected < static_cast<int>(FLines.size()) ? selected : static_cast<int>(FLines.size()) - 1;
    Changed();
    return true;
}

void TBookmarkPane::Clear()
{
    FProject = nullptr;
    FLines.clear();
    FSelected = -1;
    Changed();
}

void TBookmarkPane::SetSelected(int Index)
{
    FSelected = Index >= 0 && Index < static_cast<int>(FLines.size()) ? Index : -1;
}

// The index is passed on as it is, even -1 when nothing is selected; callers test the result for
// null.
TCaBookmark* TBookmarkPane::Bookmark(int Index) const
{
    TCaBookmarkList* list = GetList();
    return list ? list->GetBookmark(Index) : nullptr;
}

bool TBookmarkPane::CanEdit() const { return FProject && FSelected >= 0 && FSelected < static_cast<int>(FLines.size()); }

// Tests only the current sheet and shows no message, as it is polled to enable the command;
// CanStartAdding makes the fuller test when the command runs.
bool TBookmarkPane::CanAdd() const
{
    return FProject && FProject->GetBluePrintList() && FProject->GetBluePrintList()->GetCurrentBluePrint();
}

// An empty result means the name may be used. The name is trimmed before both tests, so " A " is
// refused when a line "A" exists, and blanks alone count as empty.
std::string TBookmarkPane::CheckNewName(const std::vector<std::string>& Lines, std::string_view Text)
{
    const std::string_view name = TrimText(Text);
    if (std::any_of(Lines.begin(), Lines.end(), [name](const std::string& Line) { return SameText(Line, name); }))
        return "相同名称的书签已存在！";
    if (name.empty())
        return "书签名称不能为空！";
    return {};
}

// Only the hidden board pane is explained to the user; a missing project or view answers false
// silently. An unset IsBoardPaneVisible counts as visible.
bool TBookmarkPane::CanStartAdding() const
{
    if (IsBoardPaneVisible && !IsBoardPaneVisible()) {
        ShowInformation("请切换到图板窗体再创建书签！");
        return false;
    }
    return FProject && BoardView && BoardView().has_value();
}

// The bookmark joins the list only after its snapshot is written, so a failure leaves the list and
// the project's flag unchanged. Duplicate names aren't tested here; the caller runs CheckNewName
// first.
bool TBookmarkPane::AddBookmark(std::string_view Name, bool Snapshot)
{
    TCaBookmarkList* list = GetList();
    const std::optional<TBookmarkView> view = BoardView ? BoardView() : std::nullopt;
    if (!list || !view)
        return false;
    auto* bookmark = NewObject<TCaBookmark>();
    bookmark->SetOwner(list);
    bookmark->SetName(TrimText(Name));
    bookmark->SetOffsetHorz(view->OffsetHorz);
    bookmark->SetOffsetVert(view->OffsetVert);
    bookmark->SetZoom(view->Zoom);
    bookmark->SetBluePrintID(IDNumber(view->SheetID));
    if (Snapshot) {
        const fs::path file = BookmarkFile(*bookmark, ".jpg");
        std::error_code error;
        // The result is ignored here, because a folder that can't be made shows up as a failed
        // SaveSnapshot.
        if (!file.empty())
            fs::create_directories(file.parent_path(), error);
        if (file.empty() || !SaveSnapshot || !SaveSnapshot(file)) {
            ShowError("磁盘空间不足！保存失败！");
            // The list hasn't received the bookmark yet, so it is still this method's to free.
            delete bookmark;
            return false;
        }
        bookmark->SetImageFile(file.string());
    }
    bookmark->SetHasSnap(Snapshot);
    list->Add(bookmark);
    FProject->SetDirty(true);
    Refresh();
    return true;
}

bool TBookmarkPane::DeleteBookmark(int Index)
{
    TCaBookmark* bookmark = Bookmark(Index);
    if (!bookmark || !Notifier().ShowMessage(TMessageKind::Confirmation, "是否要删除选中的书签？删除后将不能恢复！", "提示"))
        return false;
    // Both paths are derived from the bookmark, so the files go before the list drops it.
    RemoveIfThere(BookmarkFile(*bookmark, ".xml"));
    RemoveIfThere(BookmarkFile(*bookmark, ".jpg"));
    GetList()->Delete(Index);
    FProject->SetDirty(true);
    Refresh();
    return true;
}

// An index without a bookmark does nothing and leaves the project unflagged.
void TBookmarkPane::RenameBookmark(int Index, std::string_view Name)
{
    if (TCaBookmark* bookmark = Bookmark(Index)) {
        bookmark->SetName(TrimText(Name));
        FProject->SetDirty(true);
        Refresh();
    }
}

void TBookmarkPane::MoveSelected(int Delta)
{
    if (!(Delta < 0 ? CanMoveUp() : CanMoveDown()))
        return;
    // Moving is no change of the project's data: the list's change notice
    // must not leave the project flagged.
    const bool modified = FProject->Modified();
    GetList()->Move(FSelected, FSelected + Delta);
    // A project that was already flagged keeps its flag, so earlier unsaved changes aren't lost
    // from sight.
    if (!modified)
        FProject->SetDirty(false);
    // The selection moves with the bookmark, from 2 to 1 for a Delta of -1, and before Refresh, so
    // that the redrawn list marks the moved line.
    FSelected += Delta;
    Refresh();
}

// The match is case-sensitive and may lie anywhere in the name. An empty text matches each line;
// the indices come in list order.
std::vector<int> TBookmarkPane::Find(std::string_view Text) const
{
    const std::string_view text = TrimText(Text);
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(FLines.size()); ++i)
        if (FLines[i].find(text) != std::string::npos)
            found.push_back(i);
    return found;
}

// True only when the sheet was found. With OfferDelete a missing sheet leads to DeleteBookmark,
// which asks for confirmation itself, and the answer is false even if the bookmark was deleted.
bool TBookmarkPane::GoTo(int Index, bool OfferDelete)
{
    TCaBookmark* bookmark = Bookmark(Index);
    if (!bookmark)
        return false;
    TCaBluePrint* sheet = SheetOfID(*FProject, bookmark->GetBluePrintID());
    if (!sheet) {
        if (OfferDelete) {
            ShowInformation("书签对应的图纸已被删除或不存在！！");
            DeleteBookmark(Index);
        }
        return false;
    }
    sheet->Expanded = true;
    if (OpenView)
        OpenView({sheet->GetID(), bookmark->GetOffsetHorz(), bookmark->GetOffsetVert(), bookmark->GetZoom()});
    return true;
}

fs::path TBookmarkPane::BookmarkFile(const TCaBookmark& Bookmark, std::string_view Extension) const
{
    // The GUID names a file that is deleted: only its exact form may.
    const std::string guid = Bookmark.GetGUID();
    if (!FProject || !IsGuidText(guid))
        return {};
    // For a GUID text G and the extension ".jpg" this is the file G.jpg in the project's bookmark
    // folder. The empty path returned above is what the callers treat as no file.
    return FProject->GetProjectDir() / kBookmarkFolder / (guid + std::string(Extension));
}

// The bookmark's flag alone isn't enough: the file must still be there as a regular file,
// otherwise the path is empty.
fs::path TBookmarkPane::ExistingSnapshot(int Index) const
{
    const TCaBookmark* bookmark = Bookmark(Index);
    if (!bookmark || !bookmark->GetHasSnap())
        return {};
    fs::path file = BookmarkFile(*bookmark, ".jpg");
    std::error_code error;
    return !file.empty() && fs::is_regular_file(file, error) ? file : fs::path();
}

// The argument isn't used, as Refresh reads FProject. A hidden pane skips the refresh; an unset
// IsShowing counts as showing.
void TBookmarkPane::ProjectChanged(TCaProject*)
{
    if (!IsShowing || IsShowing())
        Refresh();
}

} // namespace kvld
