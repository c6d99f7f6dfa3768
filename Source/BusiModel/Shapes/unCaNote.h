#pragma once
// Free text boxes on a drawing sheet (notes), and the base of the labels of
// plan shapes. A note is a box in model coordinates with a text, font, fill and
// frame colour, transparency and alignment; it moves, is resized by eight
// handles, turns and mirrors with the selection as an axis-parallel box, and is
// stored as a "Note" element.
#include "BusiModel/Geometry/unCaBaseShape.h"
#include "Platform/Core/kvldPageMemory.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Graphics/kvldRect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
class IShapeCanvas;
struct TNoteDefaults;
struct TTextExtent;
struct TTextFont;
struct TViewTransform;

// A box in model coordinates (left, top, right, bottom).
struct TNoteBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};
} // namespace kvld

class TCaNote : public TCaBaseShape {
    KVLD_CLASS(TCaNote, TCaBaseShape)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaNote();
    ~TCaNote() override;

    // Only from another note: every stored field, the selection included.
    void Assign(TObject* Source) override;
    // The stored fields but the box.
    bool Equals(TObject* Other) override;

    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { FAutoSize = Value; }
    bool GetAutoCenter() const { return FAutoCenter; }
    void SetAutoCenter(bool Value) { FAutoCenter = Value; }
    kvld::TColor32 GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(kvld::TColor32 Value) { FBorderColor = Value; }
    kvld::TColor32 GetColor() const { return FColor; }
    void SetColor(kvld::TColor32 Value) { FColor = Value; }
    kvld::TColor GetFontColor() const { return FFontColor; }
    void SetFontColor(kvld::TColor Value) { FFontColor = Value; }
    std::string GetFontName() const { return FFontName.str(); }
    void SetFontName(std::string_view Value);
    std::int32_t GetFontSize() const { return FFontSize; }
    void SetFontSize(std::int32_t Value) { FFontSize = Value; }
    std::uint8_t GetTransparency() const { return FTransparency; }
    void SetTransparency(std::uint8_t Value) { FTransparency = Value; }
    std::uint8_t GetAlignment() const { return FAlignment; }
    void SetAlignment(std::uint8_t Value) { FAlignment = Value; }
    std::string GetTT() const { return FTT.str(); }
    void SetTT(std::string_view Value);
    std::int32_t GetSO() const { return FSO; }
    void SetSO(std::int32_t Value) { FSO = Value; }
    // The text template (labels) or the last display text (notes).
    std::string GetTextField() const { return FText.str(); }
    void SetText(std::string_view Value);
    std::string GetCommaText() const { return FCommaText.str(); }
    // Stores the note text and empties the template.
    void SetCommaText(std::string_view Value);

    // Where the note is laid out: its stored box, or the box a drawing
    // between the undo steps laid it out in and could not store (a label
    // centred on its moved shape), until a step stores one.
    kvld::TNoteBox GetRect() const;
    void SetRect(const kvld::TNoteBox& Box);
    void SetRectFromCorners(double X1, double Y1, double X2, double Y2);
    std::uint8_t GetSelectedHandles() const { return FSelectedHandles; }
    int GetSelectedHandleCount() const;
    void RebuildHandles();
    // False for a number above 7.
    static bool GetHandlePosition(const kvld::TNoteBox& Box, int Number, double& X, double& Y);
    static kvld::TRect GetHandleRect(double X, double Y);
    bool IsHandleHit(double PX, double PY, double X, double Y, double Scale);
    void DrawHandle(kvld::IShapeCanvas& Canvas, double X, double Y, kvld::TColor32 Color);
    // Lines, widest line and height of the text.
    static kvld::TTextExtent MeasureText(kvld::IShapeCanvas& Canvas, std::string_view Text,
                                         const kvld::TTextFont& Font, int& Lines);
    // Lowers Font.Size until every line fits MaxWidth x MaxHeight (not below 1).
    // The box at zoom 1 in image pixels, stored in model units when it moved.
    kvld::TNoteBox PlaceBox(kvld::IShapeCanvas& Canvas, std::string_view Text, const kvld::TTextFont& Font, int& Lines,
                            kvld::TTextExtent& Extent, double& W, double& H);
    static void FitFontToBox(kvld::IShapeCanvas& Canvas, std::string_view Text, kvld::TTextFont& Font, int MaxWidth,
                             int MaxHeight);
    // The comma text's lines, each followed by a line break; kept in Text.
    std::string BuildDisplayText();
    bool IsInsideRect(const kvld::TNoteBox& Rect) const;

    // Overridable in slot order.
    virtual void ApplyNoteSetting();
    virtual bool IsDrawable() { return FVisible; }
    virtual void GetText(std::string& Text) { Text = BuildDisplayText(); }
    virtual void AutoPlace(kvld::TNoteBox&, double, double) {}
    virtual bool ScalesWithZoom() { return true; }

    TCaPointList* GetPointList() override { return FHandlePoints; }
    bool GetVisible() const override { return FVisible; }
    // Hiding also unselects.
    void SetVisible(bool Value) override;
    bool GetIsAdded() const override { return true; }
    void SetIsAdded(bool) override {}
    void UnselectAllPoints() override { FSelectedHandles = 0; }

    // The box stays parallel to the axes: its two corners are moved as points.
    void RotateAndOffset(double CX, double CY, double Angle, double DX, double DY);
    void MirrorAboutY(double V);
    void MirrorAboutX(double V);
    bool HitTestBody(double X, double Y, double Scale);
    // Picks a handle of a selected note.
    bool HitTestVertex(double X, double Y, double Scale);
    bool MoveBy(double DX, double DY);
    // Drags the one selected handle; the index is not used.
    bool MovePointBy(int Index, double DX, double DY);
    bool Offset(double DX, double DY) { return MoveBy(DX, DY); }
    int FindInsertIndex(double, double, double) { return -1; }
    kvld::TNoteBox GetRegion() const { return GetRect(); }
    // The box; a note has no other outline.
    kvld::TNoteBox GetUniqueRegion() const { return GetRect(); }
    bool SelectAt(unsigned Flags, const kvld::TNoteBox& Rect);
    void Draw(kvld::IShapeCanvas& Canvas, bool WithoutHandles, const kvld::TViewTransform& View);
    // Places the box as drawing on Canvas does (an auto-sized note's box
    // follows its text): an edit that changes the text lays the note out in
    // its own undo step, so that the next drawing finds nothing to write.
    void LayOut(kvld::IShapeCanvas& Canvas);

    TObject* GetNextRelative(TObject*) override { return nullptr; }
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;

    std::string GetElementName() override { return "Note"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    void ApplyDefaults(const kvld::TNoteDefaults& Settings);
    // Whether the handles are drawn for a selected note.
    virtual bool ShowsHandles() { return true; }
    template <class T> TObject* MakeCopyFor(TObject* TargetProject, TObject* Context);

private:
    bool FAutoSize = false;
    kvld::TColor32 FBorderColor = 0xFF000000;
    float FLeft = 0;
    float FTop = 0;
    float FRight = 0;
    float FBottom = 0;
    bool FAutoCenter = false;
    kvld::TColor32 FColor = 0xFFFFFFFF;
    kvld::PageString FTT;
    kvld::PageString FFontName{"tahoma"};
    bool FVisible = true;
    std::uint8_t FAlignment = 2;
    std::int32_t FFontSize = 12;
    kvld::PageString FText;
    kvld::TColor FFontColor = 0;
    std::int32_t FSO = 0;
    std::uint8_t FTransparency = 0;
    TCaPointList* FHandlePoints;
    std::uint8_t FSelectedHandles = 0;
    kvld::PageString FCommaText;
};
