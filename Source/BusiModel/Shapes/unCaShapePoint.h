#pragma once
// The graphic of plan shapes placed at single points (pillars, doors, windows
// and every other point component). A door or window set into a wall is drawn
// and hit as the rectangle of its opening across the wall; any other point as
// a small octagon. Labels are drawn beside each point.
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"

#include <array>

class TCaShapePoint : public TCaDigitizerShapeGraphic {
    KVLD_CLASS(TCaShapePoint, TCaDigitizerShapeGraphic)

public:
    explicit TCaShapePoint(TCaShapeData* Data) : TCaDigitizerShapeGraphic(Data) {}

    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TCaShapePoint>(); }

    void RebuildMidPoints() override {}
    bool DeletedAfterEndDraw() override { return GetPointCount() == 0; }
    double GetPerimeter() override { return 0; }
    double GetLength() override { return 0; }
    double GetDigitizerValue() override { return GetPointCount(); }
    int HitTest(double X, double Y, double Scale) override;
    bool HitTestBody(double X, double Y, double Scale) override { return IsOnPoint(X, Y, Scale); }
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override;
    std::uint8_t HitTestEdge(double, double, double) override { return 0; }
    std::uint8_t HitTestPoint(double, double, double) override { return 0; }
    // The region position of the first vertex; "其它位置" without one.
    std::string GetPositionText() override;
    void GetImageBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) override;
    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override
    {
        DrawOnBitmap(Bitmap, Plain, View);
    }
    void DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;
    void DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool Plain,
                     const kvld::TViewTransform& View) override;
    void DrawLabels(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);

    // Category "门窗洞口" with sub-class "门", "窗" or "连窗门".
    bool IsDoorWindow();
    // The rectangle of length A along the first vertex's direction and width W
    // across it, centred on (X, Y).
    void GetDoorWindowRect(std::array<GPointF, 4>& Corners, double A, double W, double X, double Y);
    bool GetDoorWindowAxis(GLineSeg& Segment);
    double GetDoorWindowWidth();
    double GetDoorWindowLength();
    // One vertex of a door or window with A and W: its four corners appended.
    bool GetDoorWindowOutline(TArrayGPointF& Points);
    bool IsOnPoint(double X, double Y, double Scale);
    static void GetOctagon(std::array<GPointF, 8>& Points, bool Small, double X, double Y);
    static double GetIconZoom(double ViewScale);

private:
    double Direction();
    bool DrawDoorWindows(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);
    // The component's picture at every vertex, zoomed by GetIconZoom and
    // turned by the vertex's angle; false when plain or without a picture.
    bool DrawPictures(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);
    // The door or window rectangles through the sheet's conversion: red while
    // selected, else grey; false when the shape draws no rectangle.
    bool DrawDoorWindowsOnSheet(ICaBluePrint& Sheet, kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View);
};
