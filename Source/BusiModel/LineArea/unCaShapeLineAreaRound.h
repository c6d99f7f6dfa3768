#pragma once
// A line-area shape drawn along a circle (round walls and beams): the placement
// command gives it 145 vertices round the circle and the radius RD in its extend
// data; its length and area come from the circle itself.
#include "BusiModel/LineArea/unCaShapeLineArea.h"

class TCaShapeLineAreaRound : public TCaShapeLineArea {
    KVLD_CLASS(TCaShapeLineAreaRound, TCaShapeLineArea)

public:
    // Installs a TCaLineAreaRoundData in shape data that holds another kind.
    explicit TCaShapeLineAreaRound(TCaShapeData* Data);

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaShapeLineAreaRound>();
    }

    // RD of the round line-area data; 0 for another kind.
    double GetRadius();

    // <ShapeGraphic GraphicType DGC><FMPList/></ShapeGraphic>: no axis-offset
    // attributes, no grips.
    std::string GetXmlAttributes() override;
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // Only the floor polygon list is read.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    std::unique_ptr<TCaExtendShapeData> CreateExtendData() override;

    // The band outline, or the floor polygons' outer loops; then the drawn
    // vertices within 16.
    bool SnapToEdge(double& Tolerance, double& OutX, double& OutY, const GPointF* Reference, std::string& Kind,
                    double X, double Y) override;
    int GetPointCount() override { return 0; }
    int GetSegmentCount() override { return 0; }
    // 2 pi R, unrounded.
    double GetLength() override;
    // 2 pi R w; 0 without an outline.
    double GetArea() override;
    // The closed band along the expanded vertices.
    TArrayGPointF BuildOutlinePolygon() override;
};
