#pragma once
// The arc net: concentric arc axes (its left list) crossed by radial axes from
// the centre (its down list); the centre is the insertion point.
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"

class TCaRadialLineAxis;

// An arc of the net; its radius is its position in the arc list.
class TCaArcLineAxis : public TCaBaseAxis {
    KVLD_CLASS(TCaArcLineAxis, TCaBaseAxis)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaArcLineAxis() = default;

    // Only from another arc axis.
    void Assign(TObject* Source) override;
    // From the rotation angle over the net's total angle, with the number
    // beyond the arc's start.
    void LayoutAt(TCaAxisPoint& InsertPoint, const TCaAxisNetRect& Extent, double AxisAngle, double RotateAngle,
                  double LengthUpDown, double LengthLeftRight) override;
    // <Axis ClassName ID AxisNo AxisInterVal AxisInterExpr IsShowAxisNo/>.
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    double GetRadius() const { return GetPosition(); }
    // Within 12 pixels of the circle and inside the sweep; never for a
    // degenerate arc.
    bool HitTest(double X, double Y, double Zoom) override;
    // The arc through whole degrees; three arcs, the middle one white, when
    // the net is selected.
    void DrawLine(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View) override;
    void DrawLeader(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View) override;
    void DrawNumber(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View, double RotateAngle,
                    double AxisAngle) override;
    void DrawNumberMarks(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View) override;
};

class TCaArcAxisNet : public TCaBaseAxisNet, public ICaArcAxisNetIntf {
    KVLD_CLASS(TCaArcAxisNet, TCaBaseAxisNet)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaArcAxisNet() = default;

    void SetOwner(TObject* Owner) override;
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

    void BuildIntersections() override;
    void Draw(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View, bool DrawEmpty) override;
    bool HasAxes() override;
    void LayoutAxes() override;
    void GetOutline(TCaAxisNetRect& Rect) override;
    int MatchesAxisAngle(double Angle) override;
    double GetNearestAxisDistance(std::uint8_t Kind, double X1, double Y1, double X2, double Y2,
                                  double Threshold) override;

    double GetTotalAngle() override { return FDownAxisList.GetTotalLength(); }
    double GetTotalRadius() override { return FLeftAxisList.GetTotalLength(); }
    void AddRadialAxis() override;
    void AddArcAxis() override;
    int GetRadialAxisCount() override { return FDownAxisList.GetCount(); }
    int GetArcAxisCount() override { return FLeftAxisList.GetCount(); }
    TCaBaseAxis* GetMatchedRadialAxis() const { return FMatchedRadialAxis; }

private:
    TCaBaseAxis* FMatchedRadialAxis = nullptr;
};
