#pragma once
// The graphic of plan shapes drawn as an open polyline (walls, beams and other
// linear components): it measures the polyline edge by edge, hit-tests and
// snaps to it, and draws it with its selection, highlight, rubber band, grips,
// segment lengths and dimension lines. The line-area and steel-line graphics
// derive from it.
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"

class TCaShapeLine : public TCaDigitizerShapeGraphic {
    KVLD_CLASS(TCaShapeLine, TCaDigitizerShapeGraphic)

public:
    explicit TCaShapeLine(TCaShapeData* Data) : TCaDigitizerShapeGraphic(Data) {}

    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TCaShapeLine>(); }

    // At least two vertices and the polyline within 16 / Scale.
    virtual bool IsOnLine(double X, double Y, double Scale);

    void RebuildMidPoints() override;
    bool DeletedAfterEndDraw() override;
    int GetSegmentCount() override;
    double GetPerimeter() override;
    double GetLength() override;
    double GetDigitizerValue() override { return GetLength(); }
    std::string GetDigitizerValueText() override { return GetLengthUnitCaption(); }
    double GetRubberLength() override;
    int FindInsertIndex(double X, double Y, double Scale) override;
    int HitTest(double X, double Y, double Scale) override;
    std::uint8_t HitTestPoint(double X, double Y, double Scale) override { return static_cast<std::uint8_t>(HitTest(X, Y, Scale)); }
    bool HitTestBody(double X, double Y, double Scale) override { return HitTest(X, Y, Scale) != 0; }
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override;
    std::uint8_t HitTestEdge(double X, double Y, double Scale) override;
    int GetSegmentIndexAt(GPointF& Point, double Scale) override;
    bool SnapToEdge(double& Tolerance, double& OutX, double& OutY, const GPointF* Reference, std::string& Kind,
                    double X, double Y) override;
    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override
    {
        DrawOnBitmap(Bitmap, Plain, View);
    }
    void DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;
    void DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool Plain,
                     const kvld::TViewTransform& View) override;
    void DrawAnnotations(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;
    // "其它位置" when both ends lie outside every region; first "至" last when
    // the ends' texts differ; else the first.
    std::string GetPositionText() override;

    // The band corners of an edge of two image points, Width across.
    void GetBandCorners(double Width, const GPointF& A, const GPointF& B, GPointF (&Corners)[4]);
    void DrawDimensionLines(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);
    std::uint8_t GetLineAlpha() const;
    double GetLineWidth(double Scale) const;
};
