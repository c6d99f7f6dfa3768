#pragma once
// The project's drawing sheets, kept in a file of its own in the sheets' folder.
// The list owns its sheets, remembers the current one by its ID and tells its
// listeners when that changes; a sheet that goes takes its name out of the
// other sheets' associations. The list's file names each sheet by its storage
// GUID; every sheet is a file of its own beside it.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrintList;
class TCaBaseShape;

// The list and its current sheet (nullptr for none), before that changes.
using TBeforeCurrentBluePrintChangeEvent = std::function<void(TCaBluePrintList*, TCaBluePrint*)>;
// The list and the sheet that was current before the change.
using TAfterCurrentBluePrintChangeEvent = std::function<void(TCaBluePrintList*, TCaBluePrint*)>;

// The sheet and the shape it is about to delete.
using TCurBluePrintShapeBeforeDeleEvent = std::function<void(TCaBluePrint*, TCaBaseShape*)>;

// Told by a sheet before it deletes one of its shapes.
class ICaShapeDeleteNotify {
public:
    virtual void NotifyShapeBeforeDelete(TObject* Sheet, TObject* Shape) = 0;

protected:
    ~ICaShapeDeleteNotify() = default;
};

class TCaBluePrintList : public kvld::TGuidFileList,
                         public kvld::TEntryList<TCaBluePrint>,
                         public ICaShapeDeleteNotify {
    KVLD_CLASS(TCaBluePrintList, kvld::TGuidFileList)

public:
    TCaBluePrintList() : kvld::TGuidFileList("BluePrintList", false) {}
    ~TCaBluePrintList() override { ClearEntries(); }

    // Sheets only; -1 for anything else. A sheet owned by another object raises
    // "该参数父项不是自身,链接有问题，无法新增!". The sheet hears BeforeInsert and
    // AfterInsert around its insertion.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    // The sheet's name leaves every sheet's associations, the sheet hears
    // BeforeRemove and is freed.
    void Delete(int Index) override;
    // Raises "TCaBluePrintList的子项必须是TCaBluePrint或其派生类!" for a non-sheet;
    // answers the former index, -1 when not held.
    int Remove(TObject* Item) override;
    // Raises "TCaBluePrintList的子项必须是TCaBaseItem或其派生类!" for a non-item;
    // the item hears BeforeRemove and leaves the list unfreed.
    TObject* Extract(TObject* Item) override;
    // Frees every sheet from the last to the first, each hearing BeforeRemove
    // when the list belongs to a project; associations stay as they are.
    void Clear() override;

    // The sheet with the stored current ID; nullptr when none has it.
    TCaBluePrint* GetCurrentBluePrint();
    // The sheet that was current before the last change.
    TCaBluePrint* GetPreviousBluePrint();
    // A sheet ID, empty for none. OnBeforeCurrentBluePrintChanged is told only
    // of a change of ID; OnAfterCurrentBluePrintChanged always.
    void SetCurrentBluePrintID(std::string_view ID);
    std::string GetCurrentBluePrintID() const { return FCurrentID.str(); }
    std::string GetPreviousBluePrintID() const { return FPreviousID.str(); }
    TBeforeCurrentBluePrintChangeEvent OnBeforeCurrentBluePrintChanged;
    TAfterCurrentBluePrintChangeEvent OnAfterCurrentBluePrintChanged;
    // Passes a shape the current sheet is about to delete on to
    // OnCurBluePrintShapeBeforeDele; shapes of other sheets are not told.
    void NotifyShapeBeforeDelete(TObject* Sheet, TObject* Shape) override;
    TCurBluePrintShapeBeforeDeleEvent OnCurBluePrintShapeBeforeDele;

    // Empties Names and adds the floor name of every sheet that has one, in
    // list order.
    void GetFloorNames(std::vector<std::string>& Names) const;
    // Every selected sheet becomes unselected.
    void UnselectAll();
    // Every sheet's NeedDelete and NeedAdd become false.
    void ClearAddDeleteFlags();

    // Only from another sheet list, with the undo store suspended meanwhile:
    // the sheets are replaced by temporary sheets that copy the source's sheets
    // in order, image kind first.
    void CopyFrom(TObject* Source);

    // Takes the name of Sheet out of the associations of every sheet, Sheet's own
    // included.
    void RemoveFromAssociations(TCaBluePrint* Sheet);
    // Takes Name out of the associations of every sheet not named so.
    void RemoveAssociatedName(std::string_view Name);

    // The first sheet of that exact name or ID path; nullptr when none.
    TCaBluePrint* FindByName(std::string_view Name) const;
    TCaBluePrint* FindSheetByIDPath(std::string_view IDPath) const;
    // Whether a sheet shows the drawing file of that entry ID path (any ASCII case).
    bool IsFileUsed(std::string_view FileIDPath) const;
    // "新图纸", followed by one more than the highest number of the sheets named
    // so (a sheet named "新图纸" alone counting as 0).
    std::string GetNewBluePrintName() const;
    // Name with "[1]" appended until no sheet bears it, compared in any ASCII
    // case or exactly.
    std::string MakeUniqueName(std::string_view Name) const;
    std::string MakeUniqueNameExact(std::string_view Name) const;

    // Whether some sheet has its horizontal or vertical scale set.
    bool IsBluePrintListScaleSetted() const;
    // False as soon as one sheet shows an axis net and holds a placed shape.
    bool IsDrawingEmpty() const;
    // Every sheet unselects its shapes and notes.
    void UnselectAllShapes();
    // Emptied, then every sheet holding a frame, roof frame or secondary beam
    // drawn as a line area; nothing when List is nullptr.
    void CollectSheetsWithBeams(std::vector<TCaBluePrint*>* List);
    // Every sheet shows (true) or hides its region shapes.
    void SetRegionShapesFlag(bool Flag);
    // The sheets fall into same-floor groups (each reached by repeated
    // same-floor steps from its first sheet in list order); each group renews
    // the intersections of its shapes once.
    void RecalcSameFloorIntersections();

    // The list's file in Folder, then each sheet's own file there; a sheet that
    // fails to save does not stop the others.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // The folder of File becomes the sheets' folder.
    int LoadFromFile(const std::filesystem::path& File) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    // "BluePrint" with the GUID of a sheet file in the folder: the sheet is
    // made, added and read from that file; a GUID that is not in its exact form
    // or names no file is skipped.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    const std::filesystem::path& GetFolder() const { return FFolder; }
    // The GUIDs of the sheet files that could not be read at the last load.
    // Their entries are written again and their files left as they are
    // (copied along when the list is saved into another folder), so that no
    // save drops a sheet the program could not open.
    std::vector<std::string> GetUnreadSheetGUIDs() const;

protected:
    void EntriesChanged() override { MarkModified(); }
    // <BluePrint GUID=".."/> per sheet, then every sheet's own file.
    void WriteEntries(kvld::TStream* Stream) override;

private:
    TCaBluePrint* SheetOf(TObject* Item, const char* Message) const;

    // The unread sheet files keep their place in the list's file.
    void KeepUnreadSheetFiles();

    kvld::PageString FCurrentID;
    kvld::PageString FPreviousID;
    std::filesystem::path FFolder;
    kvld::PageVector<kvld::PageString> FUnreadGUIDs;
    // The folder the unread files were found in.
    kvld::PageString FUnreadFolder;
};

namespace kvld {

// The number of sheets whose work area has two corners that differ by more than
// 0.01 both in X and in Y.
int CountSkewedWorkAreas(const TCaBluePrintList& List);

// Deletes the stored drawing file of that entry through the register, but only
// when no sheet of Sheets shows it any more, since sheets share one copy of the
// same drawing; answers whether it was deleted.
// Lets Change alter the stored drawing file of Sheet (turn, mirror, invert,
// calibrate) without touching the backdrop of other sheets: a file that another
// sheet also shows is first copied under a new name in the same folder, and the
// changed copy is registered by its new content and linked to Sheet. A file of
// Sheet alone is changed in place and its entry takes the new digest. False
// when Sheet has no stored drawing file.
bool ChangeDrawingFile(const TCaBluePrintList& Sheets, TcaBluePrintFileList& Files, TCaBluePrint& Sheet,
                       const std::function<void(const std::filesystem::path&)>& Change);

// What the user is told of a sheet file that could not be read.
std::string UnreadSheetFileText(const std::filesystem::path& File, std::string_view Reason);

bool ReleaseDrawingFile(const TCaBluePrintList& Sheets, TcaBluePrintFileList& Files, std::string_view FileIDPath);

} // namespace kvld
