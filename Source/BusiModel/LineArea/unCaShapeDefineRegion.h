#pragma once
// The graphic of a user-defined region on a drawing sheet: a closed polygon
// filled with a translucent colour and labelled with its caption (the region's
// position name). No component stands behind it: it answers its area and
// perimeter and nothing else of the quantities.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>

class TCaShapeDefineRegion : public TCaShapeGraphic {
    KVLD_CLASS(TCaShapeDefineRegion, TCaShapeGraphic)

public:
    // The colour is drawn anew for every region.
    explicit TCaShapeDefineRegion(TCaShapeData* Data);

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaShapeDefineRegion>();
    }
    std::string GetDigitizerName() override { return GetCaption(); }

    std::string GetCaption() const { return FCaption.str(); }
    void SetCaption(std::string_view Value) { FCaption = Value; }
    std::string GetFontName() override { return FFontName.str(); }
    void SetFontName(std::string_view Value) { FFontName = Value; }
    kvld::TColor GetFontColor() override { return FFontColor; }
    void SetFontColor(kvld::TColor Value) { FFontColor = Value; }
    std::int32_t GetFontSize() override { return FFontSize; }
    void SetFontSize(std::int32_t Value) { FFontSize = Value; }
    bool GetVisible() override { return FVisible; }
    void SetVisible(bool Value) override { FVisible = Value; }

    // Only from another region: colour, then caption, font and visibility.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return ElementNameOr("ShapeGraphic"); }
    // One element without children: GraphicType, DGC, NM, FN, FS, FC, Visible.
    int SaveToStream(kvld::TStream* Stream) override;
    // DGC, NM, FN, FS and FC are required (the read fails without them);
    // Visible reads true when missing or unreadable.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view, const TCaSAXAttributes&, int&, TObject*&) override {}

    // Regions have no arcs.
    int GetExpandedPointCount() { return GetPointCount(); }
    // The vertex count: the closing edge counts.
    int GetSegmentCount() override { return GetPointCount(); }
    // Of the scaled vertices, every edge rounded to the sheet's digits.
    double GetLength() override;
    double GetPerimeter() override { return GetLength(); }
    double GetArea() override;
    // While drawing: of the vertices, or with the rubber-band point appended.
    double GetDrawingArea();
    double GetDigitizerValue() override { return GetDrawingArea(); }
    double GetRubberBandLength();
    bool DeletedAfterEndDraw() override { return GetPointCount() < 2; }
    // Of the vertices, widened by the rubber-band point while drawing; zero
    // without a vertex.
    void GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY);

    // -1 inside or on the outline, -2 outside.
    int LocatePoint(const GPointF& P);
    int FindInsertIndex(double X, double Y, double Scale) override;
    int HitTest(double X, double Y, double Scale) override;
    bool HitTestBody(double X, double Y, double Scale) override { return HitTest(X, Y, Scale) != 0; }
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override;
    // A region inserts no vertex by a click on an edge.
    std::uint8_t HitTestEdge(double, double, double) override { return 0; }
    // A vertex hit without the selection.
    int GetPickKind(double X, double Y, double Scale);
    int GetPointHitKind(double, double, double) { return 0; }

    void Draw(kvld::TBitmap32& Bitmap, bool NoSelection, const kvld::TViewTransform& View) override;

private:
    // 2 on the body (inside, or near a two-vertex segment), else 0.
    int BodyKind(double X, double Y, double Scale);
    TArrayGPointF ScaledVertices();
    int Digits();
    void DrawCaption(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);

    kvld::PageString FCaption;
    kvld::PageString FFontName{"宋体"};
    kvld::TColor FFontColor = 0;
    std::int32_t FFontSize = 24;
    bool FVisible = true;
};
