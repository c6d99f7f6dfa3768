#pragma once
// A bookmark remembers a view of a drawing sheet: the sheet, where the view was
// scrolled to, how far it was zoomed and the rectangle of the view, under a name
// the user gives, optionally with a picture file of the view. Each bookmark is
// kept in a file of its own named by its GUID.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/kvldGuidFileStorage.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The rectangle of a bookmarked view with a visibility flag.
class TCaSnapshot : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSnapshot, TCaPersistentBaseItem)

public:
    std::string GetElementName() override { return "Snapshot"; }
    // <Snapshot Visible=.. Top=.. Bottom=.. Left=.. Right=..></Snapshot>
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element: Visible, Top, Bottom, Left and Right, all required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    bool Visible = false;
    std::int32_t Top = 0;
    std::int32_t Bottom = 0;
    std::int32_t Left = 0;
    std::int32_t Right = 0;
};

class TCaBookmark : public TCaPersistentBaseItem, public kvld::TGuidFileStorage {
    KVLD_CLASS(TCaBookmark, TCaPersistentBaseItem)

public:
    // Everything 0, False or empty; a new GUID; the snapshot belongs to it.
    TCaBookmark();

    std::string GetElementName() override { return "Bookmark"; }
    // <Bookmark ID NM Visible Color Title SortOrder ImageFile BluePrintID Tag
    // PageNumber PosX PosY OffsetHorz OffsetVert Zoom HasSnap><SData/><Snapshot/></Bookmark>
    int SaveToStream(kvld::TStream* Stream) override;
    // "Bookmark" reads every attribute but Title and Tag, all required; "SData"
    // and "Snapshot" hand over to the storage data and the snapshot.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    TCaSnapshot& GetSnapshot() { return FSnapshot; }

    // A bookmark whose file was missing when its list was read keeps the
    // reference's GUID and nothing else; it writes no file of its own, so that
    // the reference outlives the save unchanged and the file, once back in its
    // folder, is read again.
    bool GetFileMissing() const { return FFileMissing; }
    void SetFileMissing(bool Value) { FFileMissing = Value; }
    // Skips writing while the file is missing (answers 0).
    int SaveToFolder(const std::filesystem::path& Folder) override;

    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    std::int32_t GetColor() const { return FColor; }
    void SetColor(std::int32_t Value) { FColor = Value; }
    std::string GetTitle() const { return FTitle.str(); }
    void SetTitle(std::string_view Value) { FTitle = Value; }
    std::int32_t GetSortOrder() const { return FSortOrder; }
    void SetSortOrder(std::int32_t Value) { FSortOrder = Value; }
    // The full path of the picture file (".jpg") of the view, when there is one.
    std::string GetImageFile() const { return FImageFile.str(); }
    void SetImageFile(std::string_view Value) { FImageFile = Value; }
    std::int32_t GetBluePrintID() const { return FBluePrintID; }
    void SetBluePrintID(std::int32_t Value) { FBluePrintID = Value; }
    std::string GetTagText() const { return FTagText.str(); }
    void SetTagText(std::string_view Value) { FTagText = Value; }
    std::int32_t GetPageNumber() const { return FPageNumber; }
    void SetPageNumber(std::int32_t Value) { FPageNumber = Value; }
    double GetPosX() const { return FPosX; }
    void SetPosX(double Value) { FPosX = Value; }
    double GetPosY() const { return FPosY; }
    void SetPosY(double Value) { FPosY = Value; }
    double GetOffsetHorz() const { return FOffsetHorz; }
    void SetOffsetHorz(double Value) { FOffsetHorz = Value; }
    double GetOffsetVert() const { return FOffsetVert; }
    void SetOffsetVert(double Value) { FOffsetVert = Value; }
    double GetZoom() const { return FZoom; }
    void SetZoom(double Value) { FZoom = Value; }
    bool GetHasSnap() const { return FHasSnap; }
    void SetHasSnap(bool Value) { FHasSnap = Value; }

private:
    void ReadBookmarkAttributes(const TCaSAXAttributes& Attributes);

    bool FVisible = false;
    std::int32_t FColor = 0;
    kvld::PageString FTitle;
    std::int32_t FSortOrder = 0;
    kvld::PageString FImageFile;
    std::int32_t FBluePrintID = 0;
    kvld::PageString FTagText;
    std::int32_t FPageNumber = 0;
    double FPosX = 0;
    double FPosY = 0;
    double FOffsetHorz = 0;
    double FOffsetVert = 0;
    double FZoom = 0;
    TCaSnapshot FSnapshot;
    bool FHasSnap = false;
    bool FFileMissing = false;
};
