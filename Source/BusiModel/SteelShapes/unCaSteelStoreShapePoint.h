#pragma once
// The point element of a bar figure: a bar seen in section, drawn as a filled
// octagon of the size and colour of its point properties.
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphic.h"

class TCaSteelStoreShapePoint : public TCaSteelStoreDigitShapeGraphic {
    KVLD_CLASS(TCaSteelStoreShapePoint, TCaSteelStoreDigitShapeGraphic)

public:
    TCaSteelStoreShapePoint() = default;

    // Takes the group "点".
    void SetSteelPropertyParamList(TCaSteelPropertyParamList* List) override;
    // A selected element first toggles a point under the position (phPoint);
    // else phShape near its outline; the state is kept.
    TCaPointHitState HitTest(double X, double Y, double Scale) override;
    TCaPointHitState GetHitStateAt(double X, double Y, double Scale) override;
    // An outline point within the dot size over Scale on both axes.
    bool IsHitAt(double X, double Y, double Scale) override;
    bool HitTestAux(double, double, double) override { return false; }
    // Flag draws the dot at half size.
    void Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View) override;
};

namespace kvld {

// The red frame around a selected point at its bitmap position (truncated),
// half-size the drawing settings' point size.
void DrawPointSelectionFrame(TBitmap32& Bitmap, double X, double Y);
// An integer drawing property; any other text gives the code's default
// (0 for a code without one) and is logged once.
int IntProperty(const TCaSteelPropertyParamList& List, std::string_view Code);
// A colour property (a Windows colour number) as a 32-bit colour.
TColor32 ColorProperty(const TCaSteelPropertyParamList& List, std::string_view Code);

} // namespace kvld
