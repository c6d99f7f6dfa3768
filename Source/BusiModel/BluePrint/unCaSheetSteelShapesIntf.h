#pragma once
// What a drawing sheet asks of the list of steel drawn on it (the hanging bars
// and additional hoops of girders), whose classes lie above the sheets.
class TObject;

namespace kvld {
class TBitmap32;
struct TViewTransform;
} // namespace kvld

class ICaSheetSteelShapes {
public:
    // Every shape moves by (DX, DY), as the sheet's shapes do when it moves.
    virtual void MoveAllBy(double DX, double DY) = 0;
    // The position of Shape in the list; -1 when the list does not hold it.
    virtual int QueryShape(TObject* Shape) = 0;
    // Draws the selected shapes (Selected) or the others, in list order.
    virtual void DrawShapes(kvld::TBitmap32&, bool /*Selected*/, bool /*Plain*/, const kvld::TViewTransform&) {}

protected:
    ~ICaSheetSteelShapes() = default;
};
