#pragma once
// The tie bar of a concrete pillar placed on a sheet: drawn as the filled
// octagon of a bar seen in section, of the size and colour of its "点"
// drawing properties. Registered under the sub-class "砼柱" and the steel
// type "拉筋".
#include "BusiModel/SteelShapes/unCaSteelDigitShapeGraphic.h"

class TCaSteelPropertyParamList;

class TCaSteelShapePoint : public TCaSteelDigitShapeGraphic {
    KVLD_CLASS(TCaSteelShapePoint, TCaSteelDigitShapeGraphic)
    KVLD_NEED_UNDO_REDO(true)

public:
    // The default "点" properties: the drawing settings' point size, black.
    explicit TCaSteelShapePoint(TCaShapeData* Data);
    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaSteelShapePoint>();
    }

    int GetPointSize() const { return FPointSize; }
    kvld::TColor32 GetPointColor() const { return FPointColor; }
    // Takes "点尺寸" and "点颜色" of the group "点"; a value that is no
    // integer raises the conversion error.
    void SetSteelPropertyParamList(TCaSteelPropertyParamList* List);

    // 1 on a point of a selected tie, 3 when a point lies within the dot size
    // over Scale on both axes, else 0.
    int HitTest(double X, double Y, double Scale) override;
    // The octagon at the first point; a selected tie adds the red frames of
    // its points.
    void DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;
    TSegments GetSegments() override { return {}; }

private:
    // Plain values, so that the graphic restores whole from its undo pages.
    int FPointSize;
    kvld::TColor32 FPointColor = 0xFF000000;
};

// The sheet steel graphics this layer registers.
void RegisterSheetSteelGraphicClasses();
void UnregisterSheetSteelGraphicClasses();
