#pragma once
// What the bookmark pane "书签" decides without its widgets: the lines of the
// open project's bookmarks, the enabling of its commands, the name check of
// "新建书签", creating a bookmark of the board's view (with its snapshot
// "书签\" + GUID + ".jpg"), deleting one with its files, renaming, moving,
// finding by name and going back to a bookmark's view.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCaBookmark;
class TCaBookmarkList;
class TCaProject;

namespace kvld {

// The board's view as a bookmark keeps it.
struct TBookmarkView {
    std::string SheetID;
    double OffsetHorz = 0;
    double OffsetVert = 0;
    double Zoom = 1;
};

class TBookmarkPane : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TBookmarkPane, TObject)

public:
    // The pane shows (with its docking pane and site); without the hook it does.
    std::function<bool()> IsShowing;
    // The board's docking pane "图板" is visible.
    std::function<bool()> IsBoardPaneVisible;
    // The board's view; none when it shows no drawing.
    std::function<std::optional<TBookmarkView>()> BoardView;
    // Draws the board's view into a JPEG file; false when it could not be written.
    std::function<bool(const std::filesystem::path&)> SaveSnapshot;
    // The board opens the bookmark's sheet at its view.
    std::function<void(const TBookmarkView&)> OpenView;
    // The lines were refilled or the selection moved.
    std::function<void()> OnLinesChanged;

    void SetProject(TCaProject* Project);
    TCaProject* GetProject() const { return FProject; }
    // The open project's bookmarks; nullptr without a project.
    TCaBookmarkList* GetList() const;
    // Refills the lines from the project's bookmarks; answers true.
    bool Refresh();
    // Empties the lines (the project closed).
    void Clear();

    const std::vector<std::string>& Lines() const { return FLines; }
    int GetSelected() const { return FSelected; }
    void SetSelected(int Index);
    // nullptr outside the list.
    TCaBookmark* Bookmark(int Index) const;

    // "属性", "快照", "删除" and "查找": a line is selected in an open project.
    bool CanEdit() const;
    bool CanMoveUp() const { return CanEdit() && FSelected > 0; }
    bool CanMoveDown() const { return CanEdit() && FSelected + 1 < static_cast<int>(FLines.size()); }
    // "增加": the project has a current drawing.
    bool CanAdd() const;

    // The check of "新建书签": empty when the trimmed text may name a new
    // bookmark beside Lines, else the message that refuses it.
    static std::string CheckNewName(const std::vector<std::string>& Lines, std::string_view Text);
    // "增加" before its dialog: false, with the message, while the board's
    // pane is hidden, and false when the board shows no drawing.
    bool CanStartAdding() const;
    // A new bookmark of the board's view named Name (trimmed), with its
    // snapshot when asked; false when the snapshot could not be saved, and
    // then no bookmark is made.
    bool AddBookmark(std::string_view Name, bool Snapshot);
    // "删除" of the bookmark at Index, after the question; true when deleted.
    bool DeleteBookmark(int Index);
    // "属性": the trimmed name, without further check.
    void RenameBookmark(int Index, std::string_view Name);
    // "上移" (Delta -1) and "下移" (+1) of the selected bookmark.
    void MoveSelected(int Delta);
    // Indexes of the bookmarks whose name holds the trimmed text (case
    // counts); all for an empty text.
    std::vector<int> Find(std::string_view Text) const;
    // Back to the bookmark's view; a bookmark whose drawing is gone is
    // offered for deletion when OfferDelete. False when the drawing is gone.
    bool GoTo(int Index, bool OfferDelete);
    // The bookmark's file of that extension in "书签\" of the project
    // folder; empty when its GUID is not in its exact form.
    std::filesystem::path BookmarkFile(const TCaBookmark& Bookmark, std::string_view Extension) const;
    // The bookmark's snapshot picture, when it has one and the file exists.
    std::filesystem::path ExistingSnapshot(int Index) const;

    void ProjectChanged(TCaProject*) override;
    // The pane owes nothing: it refills whenever it is told while showing.
    bool IsStale() const override { return false; }

private:
    void Changed();

    TCaProject* FProject = nullptr;
    std::vector<std::string> FLines;
    int FSelected = -1;
};

} // namespace kvld
