#pragma once
// The graphic of an orthogonal axis grid while the user places it on a sheet:
// one click sets the origin, and the point list is filled with the grid's
// crossings from the column and row spacings, each drawn as a small plus sign.
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaShapeOrthogonalAxis : public TCaShapeGraphic {
    KVLD_CLASS(TCaShapeOrthogonalAxis, TCaShapeGraphic)
    KVLD_NEED_UNDO_REDO(true)

public:
    explicit TCaShapeOrthogonalAxis(TCaShapeData* Data);

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaShapeOrthogonalAxis>();
    }
    std::string GetPromptText() override { return "单击画轴网的起始原点"; }
    std::string GetDigitizerName() override { return {}; }
    bool GetVisible() override { return FVisible; }
    void SetVisible(bool Value) override { FVisible = Value; }

    kvld::TColor32 GetPointColor() const { return FCCo; }
    void SetPointColor(kvld::TColor32 Value) { FCCo = Value; }
    kvld::TColor32 GetLineColor() const { return FLCo; }
    void SetLineColor(kvld::TColor32 Value) { FLCo = Value; }
    double GetGridOriginX() const { return FGridOriginX; }
    double GetGridOriginY() const { return FGridOriginY; }
    // Spacings in model units between neighbouring columns (X) and rows (Y).
    kvld::PageVector<kvld::PageString>& GetXSpacings() { return FXSpacings; }
    kvld::PageVector<kvld::PageString>& GetYSpacings() { return FYSpacings; }

    // The grid is complete after one click: -1 when the list holds points;
    // else the grid is built with its origin at (X, Y).
    int AddPoint(const kvld::TClassInfo* PointClass, double X, double Y) override;
    void BuildGrid(double X, double Y);
    // 2 when a grid point lies within 12 pixels at Scale on both axes, else 0;
    // the point probed and the kind are kept.
    std::uint8_t GetHitKind(double Scale, double X, double Y);
    using TCaShapeGraphic::GetHitKind;
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override { return GetHitKind(Scale, X, Y); }
    std::uint8_t HitTestEdge(double, double, double) override { return 0; }
    double GetProbeX() const { return FProbeX; }
    double GetProbeY() const { return FProbeY; }

    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override;

    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A PointList child empties the point list and is read into it.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    kvld::TColor32 FCCo = 0xFFFF0000;
    kvld::TColor32 FLCo = 0xFF007F00;
    double FGridOriginX = 0;
    double FGridOriginY = 0;
    kvld::PageVector<kvld::PageString> FXSpacings;
    kvld::PageVector<kvld::PageString> FYSpacings;
    bool FVisible = true;
    double FProbeX = 0;
    double FProbeY = 0;
};

namespace kvld {
// Registers the grid graphic with the shape-graphic factory, and takes it out.
void RegisterAxisNetGraphicClasses();
void UnregisterAxisNetGraphicClasses();
} // namespace kvld
