#pragma once
// The grid of the section rebar editor: centred on the section's centre, its
// lines counted from the centre line and every fifth one labelled with its
// distance from the centre; the displayed coordinates have Y pointing up.
#include "BusiModel/ParamShapes/unCaCustomShapeCoordinate.h"

namespace kvld {

// A grid line's position counted from the centre line (negative on one
// side, 0 for the centre line); every fifth line is labelled.
class TSectionAxisIndex {
public:
    void SetIndex(int Index) { FIndex = Index; }
    int GetIndex() const { return FIndex; }
    bool IsLabelled() const { return FIndex % 5 == 0; }

private:
    int FIndex = 0;
};

} // namespace kvld

// The line in the grid colour; on every fifth line its label right-aligned at
// the line's midpoint.
class TCaSectionSteelHorzAxis : public TCaHorzAxis, public kvld::TSectionAxisIndex {
    KVLD_CLASS(TCaSectionSteelHorzAxis, TCaHorzAxis)

public:
    void DrawOn(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View, int ClipBottom) const override;
};

// As the horizontal line, the label centred and kept 13 pixels above
// ClipBottom.
class TCaSectionSteelVertAxis : public TCaVertAxis, public kvld::TSectionAxisIndex {
    KVLD_CLASS(TCaSectionSteelVertAxis, TCaVertAxis)

public:
    void DrawOn(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View, int ClipBottom) const override;
};

class TCaSectionSteelCoordinate : public TCaCustomShapeCoordinate {
    KVLD_CLASS(TCaSectionSteelCoordinate, TCaCustomShapeCoordinate)

public:
    // Lines at whole multiples of the spacing from -half to +half of the
    // size that the spacing divides into (a 1050 grid of spacing 100 runs
    // from -500 to 500), and the grid points column by column.
    void Rebuild() override;
    // Model coordinates keep Y pointing down, like the view.
    GPointF ModelToView(double X, double Y, double ScaleX, double ScaleY) const override;
    // The section coordinates shown in the status bar: Y pointing up.
    GPointF ImageToDisplay(double ScaleY, double ScaleX, double ImageY, double ImageX) const;
};

// The grid's line colour.
inline constexpr std::uint32_t kSectionGridColor = 0xFF7F7F7Fu;
