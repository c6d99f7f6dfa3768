#pragma once
// One bar figure: the sketch of a bar shape drawn in a box of Width x Height
// figure units, made of drawn elements (lines, arcs, circles, points), text
// notes and auxiliary elements (arrows). The figure editor works on it; reports
// and grids draw it fitted into a cell. Stored as "SteelCanvas".
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <memory>
#include <vector>

class TCaBaseSteelStoreShape;
class TCaSteelStoreAssistantShape;
class TCaSteelStoreAssistantShapeList;
class TCaSteelStoreDigitShapeList;
class TCaSteelStoreDigitizerShape;
class TCaSteelStoreShapeNote;
class TCaSteelStoreShapeNoteList;

namespace kvld {
class TBitmap32;
struct TRect;
struct TViewTransform;
} // namespace kvld

// The shift state of a click with Ctrl and the left button held: the
// selected vertices stay selected.
constexpr int kCtrlLeftShiftState = 12;

class TCaSteelCanvas : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSteelCanvas, TCaPersistentBaseItem)

public:
    TCaSteelCanvas();
    ~TCaSteelCanvas() override;

    int GetWidth() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }
    int GetHeight() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }
    TCaSteelStoreDigitShapeList* GetSteelDigitShapeList() const { return FDigitShapes.get(); }
    TCaSteelStoreShapeNoteList* GetSteelNoteShapeList() const { return FNotes.get(); }
    TCaSteelStoreAssistantShapeList* GetSteelAssistantShapeList() const { return FAssistantShapes.get(); }
    TCaBaseSteelStoreShape* GetCurrentShape() const { return FCurrentShape; }
    void SetCurrentShape(TCaBaseSteelStoreShape* Value) { FCurrentShape = Value; }
    TCaSteelStoreShapeNote* GetCurrentNote() const { return FCurrentNote; }

    // The canvas also owns its three lists.
    void SetOwner(TObject* Value) override;

    // ---- Selection: each answer is the canvas's own and lasts until the
    // same query runs again ----
    void ClearSelection();
    // The selected drawn elements last first, then the selected notes and the
    // selected auxiliary elements in list order.
    const std::vector<TCaBaseSteelStoreShape*>& GetSelectedShapes();
    const std::vector<TCaSteelStoreShapeNote*>& GetSelectedNotes();
    const std::vector<TCaSteelStoreDigitizerShape*>& GetSelectedDigitizerShapes();
    const std::vector<TCaSteelStoreAssistantShape*>& GetSelectedAssistantShapes();

    // ---- Picking (model units; Scale in pixels per unit) ----
    // Drawn elements, then auxiliary ones, then notes; changes nothing.
    TCaBaseSteelStoreShape* FindShapeAt(double X, double Y, double Scale);
    // A selected drawn element hit first (its vertices kept with Ctrl and the
    // left button, else cleared), then the auxiliary and drawn elements; the
    // answer becomes the current element.
    TCaBaseSteelStoreShape* SelectShapeAt(int ShiftState, double X, double Y, double Scale);
    // A selected note hit first, then the topmost note (which clears the
    // current element); the answer becomes the current note.
    TCaSteelStoreShapeNote* FindNoteAt(double X, double Y, double Scale);

    // ---- New elements for the drawing tools; each becomes current ----
    TCaSteelStoreDigitizerShape* AddDigitizerShape(const kvld::TClassInfo& GraphicClass);
    TCaSteelStoreAssistantShape* AddAssistantShape(const kvld::TClassInfo& GraphicClass);

    // Takes the element out of its list and frees it; the current element or
    // note is forgotten first when it is that one. False when no list holds it.
    bool RemoveElement(TCaBaseSteelStoreShape* Shape);

    // ---- Extent and drawing ----
    // False when no list has an element.
    bool GetExtent(double& MaxX, double& MinX, double& MinY, double& MaxY) const;
    // Unselected elements of the auxiliary, drawn and note lists, then the
    // selected ones on top, the selected notes last.
    void Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View);
    // The whole figure fitted into Rect of Target, one pixel inside it; its
    // white background is not painted.
    void DrawFitted(kvld::TBitmap32& Target, const kvld::TRect& Rect);
    // Bitmap sized to the inner rectangle, cleared white and the figure drawn
    // fitted with a tenth spare; false (cleared only) without elements.
    bool RenderFitted(kvld::TBitmap32& Bitmap, const kvld::TRect& Rect);
    // The view that fits the figure into an inner rectangle of W x H pixels;
    // Spare scales the fitted scale (0.9 leaves a margin). False when the
    // figure has no element.
    bool FitView(int W, int H, double Spare, kvld::TViewTransform& View) const;

    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "SteelCanvas"; }
    // <SteelCanvas ID NM Width Height> with the three lists.
    int SaveToStream(kvld::TStream* Stream) override;
    // Missing or malformed attributes read as 0 and empty.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    int FWidth = 3240;
    int FHeight = 2160;
    std::unique_ptr<TCaSteelStoreDigitShapeList> FDigitShapes;
    std::unique_ptr<TCaSteelStoreShapeNoteList> FNotes;
    std::unique_ptr<TCaSteelStoreAssistantShapeList> FAssistantShapes;
    TCaBaseSteelStoreShape* FCurrentShape = nullptr;
    TCaSteelStoreShapeNote* FCurrentNote = nullptr;
    std::vector<TCaBaseSteelStoreShape*> FSelectedShapes;
    std::vector<TCaSteelStoreShapeNote*> FSelectedNotes;
    std::vector<TCaSteelStoreDigitizerShape*> FSelectedDigitizerShapes;
    std::vector<TCaSteelStoreAssistantShape*> FSelectedAssistantShapes;
};
