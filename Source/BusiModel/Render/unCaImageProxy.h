#pragma once
// The image proxy of the plan view: it always works on the project's current
// sheet, shares loaded CAD drawings through the project's picture cache, and
// offers the operations of the drawing board on a sheet's backdrop: turning,
// mirroring, inverting and calibrating the picture, cutting parts of it into
// files, renaming or deleting the drawing file, storing the view, and saving or
// recalculating the project afterwards.
#include "BusiModel/Render/unCaGeneralImageProxy.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class TCaBluePrint;
class TCaNote;

class TCaImageProxy : public TCaGeneralImageProxy {
    KVLD_CLASS(TCaImageProxy, TCaGeneralImageProxy)

public:
    // Asked after a calibration turned the picture: true keeps it.
    using TConfirmSheetEvent = std::function<bool(TCaBluePrint&)>;
    // Asked before a part of a CAD drawing becomes a sheet: the name and the
    // output size may change; false stops.
    using TCropSheetEvent = std::function<bool(TCaBluePrint& Current, std::string& Name, int& Width, int& Height)>;

    // An image the picture cache holds is only forgotten (the proxy does not own
    // it), any other is freed. Exceptions pass, unlike the base's.
    void Close() override;
    // With the drawing settings' LoadBluePrint off, only the rectangle the image
    // would cover is filled with opaque white.
    void DrawImage(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) override;
    void DrawOverview(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) override;
    // CAD drawings come from the picture cache when it has them, and enter it.
    bool LoadFromFile(const std::filesystem::path& FileName) override;
    // The plan view always reads the drawing (or takes it from the cache).
    bool RestoreFromBuffer(TCaBluePrint*) override { return false; }
    bool OpenBluePrint(TCaBluePrint* Sheet) override;
    void ReloadImage(TCaBluePrint* Sheet) override;

    TCaBluePrint* GetCurrentSheet() const;
    // A sheet whose drawing file is gone is shown on a blank backdrop that
    // covers its shapes (kvld::TStandInImage), so that they can be seen and
    // edited. The sheet keeps its file name and stays flagged as not loaded:
    // the picture operations refuse, and nothing is written to its file.
    void ShowStandIn(TCaBluePrint& Sheet);
    bool ShowsStandIn() const;
    // The loaded CAD drawing of the sheet's file from the picture cache.
    bool TakeCachedPicture(TCaBluePrint* Sheet);
    // The folder of the current document followed by "图纸".
    std::filesystem::path GetDrawingFolder() const;

    // Turns and mirrors of the current sheet's picture, saved to its file.
    void RotateSheetCounterClockwise();
    void RotateSheetClockwise();
    void RotateSheet180();
    void MirrorSheetHorizontal();
    void MirrorSheetVertical();
    void InvertSheet();
    // Turns the picture so that the line (in image pixels) lies horizontal;
    // Confirm decides whether the turn is kept (saved) or discarded.
    void CalibrateSheet(double X1, double Y1, double X2, double Y2, const TConfirmSheetEvent& Confirm);
    // The rectangle (in image pixels) of the current sheet's backdrop becomes a
    // new sheet with its own picture ("<name>.jpg" in the drawing folder), its
    // scales divided by the crop factor; a raster cut is kept only when Review
    // agrees. Raises "截取的图纸文件太大，目前版本无法完成!" with the file name.
    void CropToNewSheet(double X1, double Y1, double X2, double Y2, const TCropSheetEvent& NameAndSize,
                        const TConfirmSheetEvent& Review);
    // A visible note over the rectangle on the current sheet, kept when Confirm
    // agrees (true) and taken away again otherwise (false).
    bool AddNoteRegion(double X1, double Y1, double X2, double Y2, const std::function<bool(TCaNote&)>& Confirm);
    // The rectangle into the temporary folder's "NewIcon.jpg" at 16 x 16 pixels;
    // empty when nothing was cut.
    std::string MakeIconImage(double X1, double Y1, double X2, double Y2);
    // The rectangle into the file at its own size; false when it is empty.
    bool CropToFile(const std::filesystem::path& FileName, double X1, double Y1, double X2, double Y2);
    // Moves the drawing file to the drawing folder under the new name (its
    // extension kept); false, nothing changed, when that fails.
    bool RenameSheetFile(TCaBluePrint* Sheet, const std::string& NewName);
    // Deletes the sheet and, when no other sheet shows it, its drawing file.
    bool DeleteSheetFile(TCaBluePrint* Sheet);
    void MakeCurrentSheet(TCaBluePrint* Sheet);
    void StoreViewState(TCaBluePrint* Sheet, double Zoom, double OffsetX, double OffsetY);
    // Opens the bookmarked sheet (by its ID) at the bookmarked view.
    bool GoToBookmark(std::string_view SheetID, double Zoom, double OffsetX, double OffsetY);
    // Mirrors the shapes across the line through (X1, Y1) and (X2, Y2),
    // stopping at the first entry that is no shape.
    static void MirrorShapesAboutLine(std::span<TObject* const> Shapes, double X1, double Y1, double X2, double Y2);
    // The CAD layers of a sheet: applied when the sheet remembers layers,
    // collected from the drawing otherwise.
    void SyncLayers(TCaBluePrint* Sheet);
    // The drawing's visible layers become the sheet's layer list.
    void CollectLayers(TCaBluePrint* Sheet);
    // Every remembered layer state goes to the drawing's layer of that name;
    // false when a layer no longer exists (the others are applied).
    bool ApplyLayers(TCaBluePrint* Sheet);
    // Raises "保存工程失败！" when saving raises.
    bool SaveProject();
    bool RecalculateProject();

private:
    // Raises "图纸文件已经不存在！" with the sheet's file name while a stand-in
    // is shown: there is no picture to change.
    void RefuseWithoutPicture(const TCaBluePrint& Sheet) const;
    // Invalidate the caches, change the sheet's drawing file with Change, then
    // reopen the sheet; a failure raises Message with the file's name.
    void ChangeSheetPicture(const std::function<void(TCaBaseImage&)>& Change, const char* Message, bool KeepView);
    // Normalised, clamped to the image and truncated; false when empty.
    bool ClampRect(double X1, double Y1, double X2, double Y2, kvld::TRect& Rect) const;
};
