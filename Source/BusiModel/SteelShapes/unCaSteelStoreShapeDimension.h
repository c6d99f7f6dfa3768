#pragma once
// The dimension element of a bar figure: the distance between two picked
// points with ticks at both ends, the measured length written along the line,
// or a dimension text ("标注内容") shown by a note the element places at the
// middle of the line in the figure's note list.
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphic.h"
#include "Platform/Core/kvldPageMemory.h"

#include <array>
#include <memory>
#include <string>

class TCaSteelStoreShapeNote;

class TCaSteelStoreShapeDimension : public TCaSteelStoreShapeGraphic {
    KVLD_CLASS(TCaSteelStoreShapeDimension, TCaSteelStoreShapeGraphic)

public:
    TCaSteelStoreShapeDimension();
    ~TCaSteelStoreShapeDimension() override;

    int GetTextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    std::string GetFontName() const { return FFontName.str(); }
    void SetFontName(std::string_view Value) { FFontName = Value; }
    kvld::TColor32 GetDimensionColor() const;
    std::string GetDimensionContent() const;
    // The note of the dimension text; nullptr once the note list that took it
    // no longer holds it.
    TCaSteelStoreShapeNote* GetContentNote() const;
    // The measured length and the segment it is written along (from the point
    // with the smaller X); false unless the element has two points and no
    // dimension text.
    bool GetLengthText(std::string& Text, kvld::TGPointF& From, kvld::TGPointF& To) const;

    void SetNoteList(TCaSteelStoreShapeNoteList* List) override { FNoteList = List; }
    // The note takes the "文本" group when the list has a dimension text; the
    // element takes "尺寸标注".
    void SetSteelPropertyParamList(TCaSteelPropertyParamList* List) override;
    // Two points at most; the second places the content note. A complete
    // dimension leaves the drawing state and answers -1.
    int AddPoint(const kvld::TClassInfo* Class, double X, double Y) override;
    TCaPointHitState HitTest(double X, double Y, double Scale) override;
    void Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View) override;
    void SetFrameRect(const TCaSteelBounds&) override {}
    int AddGuidePoint(double, double) override { return -1; }
    void ClearGuidePoints() override {}

private:
    TCaSteelStoreShapeNoteList* FNoteList = nullptr;
    // Owned until the note list takes it.
    std::unique_ptr<TCaSteelStoreShapeNote> FOwnedNote;
    TCaSteelStoreShapeNote* FContentNote = nullptr;
    kvld::PageString FFontName{"宋体"};
    int FTextHeight = 12;
};

namespace kvld {

struct TDimensionStroke {
    TGPointF A, B;
};
// The strokes at end S of a dimension line from O, in bitmap pixels: the
// 40-pixel tick across the line, then the 20-pixel slash at 45 degrees, each
// centred on S.
std::array<TDimensionStroke, 2> DimensionEndStrokes(TGPointF S, TGPointF O);

} // namespace kvld
