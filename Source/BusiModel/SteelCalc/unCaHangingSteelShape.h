#pragma once
// The symbols of hanging bars and additional hoops placed where a secondary
// beam rests on a frame beam: the hanging-bar symbol is a bent bar drawn as one
// polyline across the main beam, the additional-hoop symbol short strokes
// across the main beam (points 0-1, 2-3, ...) on both sides of the secondary
// beam. Both are drawn in opaque red.
#include "BusiModel/SteelShapes/unCaSteelDigitShapeGraphic.h"

class TCaHangingSteelShape : public TCaSteelDigitShapeGraphic {
    KVLD_CLASS(TCaHangingSteelShape, TCaSteelDigitShapeGraphic)
    KVLD_NEED_UNDO_REDO(true)

public:
    // Installs the hanging bar's own extended data in digitizer shape data
    // that holds another kind.
    explicit TCaHangingSteelShape(TCaShapeData* Data);

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaHangingSteelShape>();
    }
    // The symbol's points and the points of its extended data.
    bool MoveBy(double DX, double DY) override;
    // A new additional steel data.
    std::unique_ptr<TCaExtendShapeData> CreateExtendData() override;
    TSegments GetSegments() override;
};

class TCaAdditionalSteelShape : public TCaSteelDigitShapeGraphic {
    KVLD_CLASS(TCaAdditionalSteelShape, TCaSteelDigitShapeGraphic)
    KVLD_NEED_UNDO_REDO(true)

public:
    explicit TCaAdditionalSteelShape(TCaShapeData* Data);

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaAdditionalSteelShape>();
    }
    TSegments GetSegments() override;
};

// Enters both symbols in the steel symbol graphic factory under ("梁", "吊筋",
// "框架梁") and ("梁", "附加箍筋", "框架梁") and the additional steel data in
// the extended-data registry. Repeated calls change nothing.
void RegisterHangSteelShapeClasses();
void UnregisterHangSteelShapeClasses();
