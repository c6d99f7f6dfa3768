#pragma once
// The graphic of shapes that are one straight piece between two points: it
// takes at most two vertices and ends its drawing by itself after the second,
// measures in sheet-scaled coordinates and draws like the line graphic, without
// dimension lines of its own.
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"

class TCaShapeSegment : public TCaDigitizerShapeGraphic {
    KVLD_CLASS(TCaShapeSegment, TCaDigitizerShapeGraphic)

public:
    explicit TCaShapeSegment(TCaShapeData* Data) : TCaDigitizerShapeGraphic(Data) {}

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaShapeSegment>();
    }

    // -1, nothing added, with two vertices already.
    int AddPoint(const kvld::TClassInfo* PointClass, double X, double Y) override;
    bool DeletedAfterEndDraw() override { return GetPointCount() < 2; }
    double GetPerimeter() override;
    double GetLength() override;
    double GetDigitizerValue() override { return GetLength(); }
    std::string GetDigitizerValueText() override { return GetLengthUnitCaption(); }
    double GetRubberLength() override;
    int FindInsertIndex(double X, double Y, double Scale) override;
    bool IsOnSegment(double X, double Y, double Scale);
    int HitTest(double X, double Y, double Scale) override;
    bool HitTestBody(double X, double Y, double Scale) override { return HitTest(X, Y, Scale) != 0; }
    // Toggles the selection of the vertex it finds.
    std::uint8_t HitTestPoint(double X, double Y, double Scale) override;
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override;
    // A segment is hit through HitTest and HitTestVertex; its edge test hits nothing.
    std::uint8_t HitTestEdge(double, double, double) override { return 0; }
    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override
    {
        DrawOnBitmap(Bitmap, Plain, View);
    }
    void DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;
    // The same drawing, converted through Sheet.
    void DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool Plain,
                     const kvld::TViewTransform& View) override;
    // Segment lengths, also while the graphic is hidden.
    void DrawAnnotations(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;
};
