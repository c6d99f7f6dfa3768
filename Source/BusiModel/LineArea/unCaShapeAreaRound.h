#pragma once
// An area shape that stands for a circle (round slabs, round openings): the
// placement command gives it 145 vertices round the circle and the radius and
// centre in its extend data; its length and area come from the circle itself.
#include "BusiModel/LineArea/unCaShapeArea.h"

class TCaShapeAreaRound : public TCaShapeArea {
    KVLD_CLASS(TCaShapeAreaRound, TCaShapeArea)

public:
    // Installs a TCaAreaRoundData in shape data that holds another kind.
    explicit TCaShapeAreaRound(TCaShapeData* Data);

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaShapeAreaRound>();
    }

    // RD of the round area data; 0 for another kind.
    double GetRadius();

    // Only the centre of the vertices' bounds, within Tolerance unscaled.
    bool SnapToVertex(double& Tolerance, double& OutX, double& OutY, std::string& Kind, double X, double Y) override;
    int GetPointCount() override { return 0; }
    int GetSegmentCount() override { return 0; }
    // 2 pi R, unrounded.
    double GetLength() override;
    // pi R R until the shape holds floor items; then as an area.
    double GetArea() override;
    double GetDrawingArea() override;
    // No grips.
    void RebuildMidPoints() override;
    std::unique_ptr<TCaExtendShapeData> CreateExtendData() override;
    // 0 below two points, the rounded distance of two, else 2 pi R.
    double GetPolygonPerimeter(const TArrayGPointF& Points, int High, int Digits) override;
};
