#pragma once
// The graphic of a slab or raft bar drawn over its support: the vertices are
// the support line, the bar's two ends (left first) are the points of the
// steel line data. The bar's ends follow the label lengths "左标注" and
// "右标注" when the support is edited.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/LineArea/unCaSteelLineEndMarkIntf.h"
#include "BusiModel/LineArea/unCaSteelLineRange.h"
#include "BusiModel/Shapes/unCaShapeLine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaDigitizerPointList;
class TCaDigitizerShape;
class TCaExtendShapeData;
class TCaMultiPolygonList;

// The points of one end hook, in the order they are drawn; Tick marks the
// short stroke of a bottom bar.
struct TSteelEndHook {
    struct TMark {
        bool Tick = false;
        GPointF P;
    };
    std::vector<TMark> Marks;
    bool BDirect = false;
};

class TCaShapeSteelLine : public TCaShapeLine, public ICaSteelLineEndMarkOwner {
    KVLD_CLASS(TCaShapeSteelLine, TCaShapeLine)

public:
    // Installs a steel line data in digitizer shape data that holds another
    // kind, and makes the two end-hook figures (none while their class is not
    // registered).
    explicit TCaShapeSteelLine(TCaShapeData* Data);
    ~TCaShapeSteelLine() override;

    ICaSteelLineEndMark* GetStartEndpoint() const { return FStartMark; }
    ICaSteelLineEndMark* GetEndEndpoint() const { return FEndMark; }
    GPointF MarkPointToSheet(const GPointF& P) override;

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaShapeSteelLine>();
    }
    // Made by class name: the data lives in the steel folder.
    virtual std::unique_ptr<TCaExtendShapeData> CreateExtendData();

    // The bar's points; nullptr without the steel line data.
    TCaDigitizerPointList* GetBarPoints();
    TCaDigitizerShape* GetOwnerShape();
    std::string GetSubClass();
    std::string GetCategory();
    // The numeric steel parameter; 0 without one.
    double GetSteelParamNumber(std::string_view Name);
    std::string GetSteelParamText(std::string_view Name);
    // "左标注" and "右标注".
    void GetLabelLengths(double& Left, double& Right);

    bool GetSupportSegment(double& X1, double& Y1, double& X2, double& Y2);
    // Left = Centre - LeftLength n, Right = Centre + RightLength n, n the
    // support's direction turned a quarter counter-clockwise.
    bool GetSteelEnds(const GPointF& Centre, GPointF& Left, GPointF& Right, double RightLength, double LeftLength);
    virtual bool UpdateSteelPoints();
    // The range of a negative bar over its supports, or of a span bar over its
    // span's supports, in the shape's own floor polygons; the outline (false)
    // for other kinds.
    bool BuildOwnPolygons(TCaMultiPolygonList& Own) override;
    virtual bool BuildSteelRange(TCaMultiPolygonList& Own);
    void AdjustLabelLengths(double& Left, double& Right, double FirstSide, double SecondSide, double Width);
    // The support's ends swapped, then a "板负筋" bar rebuilt; the shape calls
    // it after its points and the bar were mirrored.
    void AfterMirror() override;

    bool MoveBy(double DX, double DY) override;
    bool MovePointBy(int Index, double DX, double DY) override;

    bool IsPointOnShape(double X, double Y, double Scale);
    int HitTest(double X, double Y, double Scale) override;
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override;
    // The bar wide and dashed in the component's colour, its end hooks, and
    // while selected the dashed support with a grey cross at each edge's
    // middle and the grips.
    void Draw(kvld::TBitmap32& Bitmap, bool NoSelection, const kvld::TViewTransform& View) override;
    // Steel lines show on their own sheet only.
    void DrawOnSheet(ICaBluePrint*, kvld::IShapeCanvas&, bool, const kvld::TViewTransform&) override {}
    // Fills both figures from the bar's ends and lets them draw.
    void DrawEndHooks(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);

    int GetBarLayerCode();
    double GetHookLength(std::string_view EndName);
    // The hook at the bar's first (Start) or last point.
    TSteelEndHook BuildEndHook(bool Start);

protected:
    // Replaces the bar's points by A then B.
    void SetBarEnds(const GPointF& A, const GPointF& B);
    // The supporting shapes of Support in the owner's intersect list, walked
    // from the last entry; entries whose shape is gone are dropped. With
    // FoundationSupports foundation beams and strip footings count as well.
    std::vector<TCaDigitizerShape*> CollectSupports(const GLineSeg& Support, bool FoundationSupports);
    // Support cut into pieces over the supports' polygons (of their first
    // floor item, or the floorless ones).
    std::vector<TCaSegmentWithPolygon> SplitOverSupports(const GLineSeg& Support,
                                                          const std::vector<TCaDigitizerShape*>& Supports,
                                                          bool FirstFloorItem);
    // The crossing of the support with the bar, or 0.7 F + 0.3 G without one.
    GPointF SupportCrossing(const GPointF& F, const GPointF& G);

private:
    // A model point on the screen: through the sheet, then the view.
    GPointF ToScreen(const GPointF& P, const kvld::TViewTransform& View);

    std::unique_ptr<TObject> FStartObject;
    std::unique_ptr<TObject> FEndObject;
    ICaSteelLineEndMark* FStartMark = nullptr;
    ICaSteelLineEndMark* FEndMark = nullptr;
};

class TCaShapeSpanSteelLine : public TCaShapeSteelLine {
    KVLD_CLASS(TCaShapeSpanSteelLine, TCaShapeSteelLine)

public:
    explicit TCaShapeSpanSteelLine(TCaShapeData* Data) : TCaShapeSteelLine(Data) {}

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaShapeSpanSteelLine>();
    }
    // The bar line's crossings with the span outline, sorted; the ends
    // lengthened by the label lengths. False with fewer than two crossings.
    bool ComputeSpanSteelEnds(const GLineEquation& BarLine, GPointF& Left, GPointF& Right, double RightLength,
                              double LeftLength);
    bool UpdateSteelPoints() override;
    bool BuildOwnPolygons(TCaMultiPolygonList& Own) override;
    bool BuildSteelRange(TCaMultiPolygonList& Own) override;

private:
    // Half the width of the support whose face the outline Edge lies on at
    // At; 0 when the edge lies on no support's face there.
    double FaceToCentre(const GLineSeg& Edge, const GPointF& At);
    bool MovePointBy(int Index, double DX, double DY) override;
};
