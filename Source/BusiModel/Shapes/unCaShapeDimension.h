#pragma once
// The graphic of a measuring line between two points: the ruler ("标尺") shows
// the distance of its points; the scale line ("比例尺"), whose true length is
// known, sets the sheet's scale (or every empty sheet's) from its length on the
// picture when its second point is placed. It belongs to an assistant shape.
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Core/kvldPageMemory.h"

class TCaShapeDimension : public TCaShapeGraphic {
    KVLD_CLASS(TCaShapeDimension, TCaShapeGraphic)

public:
    explicit TCaShapeDimension(TCaShapeData* Data);

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaShapeDimension>();
    }
    std::string GetDigitizerName() override { return {}; }

    // Published measures of the first two vertices; 0 ("无穷大" for Pitch) with fewer.
    double GetDiagonal() { return GetPerimeter(); }
    double GetHorizontal() { return ScaledSpan(false); }
    double GetVertical() { return ScaledSpan(true); }
    double GetAngle();
    std::string GetPitch();

    std::string GetFontName() override { return std::string(FFontName.view()); }
    void SetFontName(std::string_view Value) { FFontName = Value; }
    std::int32_t GetTextHeight() const { return FTextHeight; }
    void SetTextHeight(std::int32_t Value) { FTextHeight = Value; }
    kvld::TColor GetFontColor() override { return FFontColor; }
    void SetFontColor(kvld::TColor Value) { FFontColor = Value; }
    int GetFontSize() override { return FTextHeight; }
    void SetDimensionColor(kvld::TColor32 Value) { SetColor(Value); }
    double GetQuotaLength() const { return FQuotaLength; }
    std::string GetScaleUnits() const { return std::string(FScaleUnits.view()); }
    bool GetApplyAllPages() const { return FApplyAllPages; }
    double GetNewHorzScale() const { return FNewHorzScale; }
    double GetNewVertScale() const { return FNewVertScale; }
    // The scale dialog's values for a scale line.
    void SetScaleParams(std::string_view Units, bool AutoDelete, bool ApplyAll, double QuotaLength);

    std::string GetPromptText() override;
    // The rubber length as "#,##0.00" and the unit caption; empty when it is 0.
    std::string GetHintText() override;
    bool GetVisible() override { return FVisible; }
    void SetVisible(bool Value) override { FVisible = Value; }
    // -1 without a sheet, for a second point on the first, or a third point.
    int AddPoint(const kvld::TClassInfo* PointClass, double X, double Y) override;
    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override
    {
        DrawOnBitmap(Bitmap, Plain, View);
    }
    void DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override;
    std::uint8_t HitTestEdge(double X, double Y, double Scale) override;
    double GetPerimeter() override;
    // While placing the second point of a ruler: the unscaled distance to the record point.
    double GetRubberLength() override;
    bool DeletedAfterEndDraw() override { return GetPointCount() < 2; }

    // Sets the scale from a finished scale line.
    void ApplyScale();
    double GetImageDistance();
    bool IsNearLine(double X, double Y, double Scale);
    static bool IsSheetWithoutShapes(ICaBluePrint* Sheet);
    void DrawDistanceText(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View);

    // <ShapeGraphic GraphicType DGC FN TH FC></ShapeGraphic>, without children.
    int SaveToStream(kvld::TStream* Stream) override;
    // Each attribute on its own; DGC 0xFF000000, FN "宋体", TH 12 and FC 255 when missing.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view, const TCaSAXAttributes&, int&, TObject*&) override {}

private:
    // The rounded distance of the first two vertices' scaled X (or Y).
    double ScaledSpan(bool Vertical);

    kvld::PageString FFontName{"宋体"};
    std::int32_t FTextHeight = 12;
    kvld::TColor FFontColor = 255;
    double FQuotaLength = 0;
    kvld::PageString FScaleUnits;
    double FNewHorzScale = 1.0;
    double FNewVertScale = 1.0;
    bool FApplyAllPages = false;
    bool FVisible = true;
};
