#pragma once
// Where a point of the plan stands among the axes: the axis net it lies in,
// the nearest axis of each of the net's four lists with the signed offset from
// it, and the position text made from that ("A轴+250/3轴").
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <array>
#include <string>
#include <string_view>

class TCaBaseAxis;
class TCaBaseAxisNet;
class TCaArcAxisNet;
class TCaAxisList;
class TCaAxisNetList;
class TCaAxisNetListLink;
class TCaShapeGraphic;

struct TCaAxisOffset {
    TCaBaseAxis* Axis = nullptr;
    // Model units from the axis; 0 on it.
    double Offset = 0;
};

// Left, right, up and down lists, in that order.
using TCaAxisPositionRec = std::array<TCaAxisOffset, 4>;

class TCaBasePosition {
public:
    virtual ~TCaBasePosition() = default;

    // Also hands the sheet owning the link to the axis-net list as its view
    // sheet, so that the scales used here are that sheet's.
    void SetAxisNetListLink(TCaAxisNetListLink* Link);
    std::string GetNetName() const { return FNetName; }

    // The position of a point inside a straight-axis net (the chosen net once
    // a point of the shape found one); False when no net holds it.
    bool GetPositionInNets(TCaAxisPositionRec& Pos, double Scale, double X, double Y);
    // Against the chosen net, or the nearest one, for a point outside every
    // net; in the assistant net "辅轴" by its two nearest axes.
    bool GetPositionNearNet(TCaAxisPositionRec& Pos, double Scale, double X, double Y);
    // In an arc net: the nearest arc axis (entry 0) by radius and the nearest
    // radial axis (entry 3) with signed offsets; unless SkipInsideTest, false
    // for a point beyond the net's radius or outside its sweep.
    virtual bool GetArcPosition(TCaAxisPositionRec& Pos, TCaBaseAxisNet& Net, bool SkipInsideTest, double Scale,
                                double X, double Y);
    // "A轴/3轴+1500": the left/right pair, then the up/down pair.
    virtual std::string FormatPosition(const TCaAxisPositionRec& Pos) const;
    // The position text of the graphic's shape.
    virtual std::string GetAxisText() { return {}; }
    // The first net whose name equals Name without regard to case.
    TCaBaseAxisNet* FindNetByName(std::string_view Name) const;
    static void ClearPosition(TCaAxisPositionRec& Pos) { Pos = {}; }

    // What the position classes of plan shapes use: the shape's graphic, the
    // component's kind, and the axis crossings among its bounds.
    void SetGraphic(TCaShapeGraphic* Graphic) { FGraphic = Graphic; }
    TCaShapeGraphic* GetGraphic() const { return FGraphic; }
    void SetNetName(std::string_view Name) { FNetName = Name; }
    const std::string& GetCategory() const { return FCategory; }
    void SetCategory(std::string_view Value) { FCategory = Value; }
    const std::string& GetSubClass() const { return FSubClass; }
    void SetSubClass(std::string_view Value) { FSubClass = Value; }
    // The graphic's model bounds (its unique region) and their centre.
    void GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) const;
    void GetBoundsCenter(double& X, double& Y) const;
    // The first crossing of two axes strictly inside the rectangle, nets in
    // list order; X and Y are replaced only when one is found.
    bool FindIntersectionInRect(double MinX, double MinY, double MaxX, double MaxY, double& X, double& Y) const;

private:
    TCaAxisNetList* NetList() const;
    void ComputeSpans(TCaBaseAxisNet& Net);
    void FindNearestAxisInList(TCaAxisPositionRec& Pos, TCaBaseAxisNet& Net, int List, double Scale,
                               const GPointF& P) const;
    TCaBaseAxisNet* FindNearestNet(const GPointF& P) const;
    static void FindTwoNearestAxes(TCaAxisPositionRec& Pos, TCaAxisList& List, const GPointF& P);
    static bool IsInsideNet(TCaBaseAxisNet& Net, const GPointF& P);
    static bool IsInArcSweep(TCaArcAxisNet& Net, const GPointF& Centre, const GPointF& P);

    TCaAxisNetListLink* FSheetLink = nullptr;
    TCaShapeGraphic* FGraphic = nullptr;
    std::string FNetName;
    std::string FCategory;
    std::string FSubClass;
    bool FIsArcNet = false;
    double FLeftRightSpan = 0;
    double FUpDownSpan = 0;
};
