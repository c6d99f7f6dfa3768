#pragma once
// The orthogonal net (正交轴网) and the oblique net (斜交轴网): straight axes on
// four sides, the down and up ones turned by AxisRotateAngle from the base
// direction of the left and right ones.
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/Foundation/kvldViewMark.h"

class TCaBeeLineAxis;

class TCaOrthoAxisNet : public TCaBaseAxisNet, public ICaOrthoAxisNetIntf {
    KVLD_CLASS(TCaOrthoAxisNet, TCaBaseAxisNet)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaOrthoAxisNet() = default;

    double GetAxisRotateAngle() const { return FAxisRotateAngle; }

    // <AxisNet ClassName ID Name RotateAngle AxisRotateAngle DX DY ShowNoSet
    // Visible GUID> with the lists that hold axes.
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // "AxisNet" ends the net, which is then laid out.
    int EndElement(std::string_view Name, int& Action) override;

    void BuildIntersections() override;
    void Draw(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View, bool DrawEmpty) override;
    void GetAngles(double& RotateAngle, double& AxisAngle) override;
    bool HasAxes() override;
    void LayoutAxes() override;
    void GetOutline(TCaAxisNetRect& Rect) override;
    int MatchesAxisAngle(double Angle) override;
    double GetNearestAxisDistance(std::uint8_t Kind, double X1, double Y1, double X2, double Y2,
                                  double Threshold) override;

    // The spacing rectangle without rotation; GetExtent puts 100000 for a
    // maximum that is 0.
    void GetSpacingExtent(TCaAxisNetRect& Rect);
    void GetExtent(TCaAxisNetRect& Rect) override;
    void GetLayoutLengths(double& LengthUpDown, double& LengthLeftRight);
    // Kind 2: left and right axes, 1: down and up axes.
    double FindNearestAxisToPoint(const GPointF& P, int Kind);
    TCaBeeLineAxis* GetLastNearestAxis() const { return FLastNearestAxis.Get(); }
    TObject* GetLastNearestStraightAxis() override;
    static double RoundAngle(double Angle);

protected:
    void IntersectAxes(TCaBaseAxis& A, TCaBaseAxis& B, TCaInterSectAxisPointList::TBatch& Points);
    // The straight axes of the lists, in order.
    static std::vector<TCaBeeLineAxis*> StraightAxes(std::initializer_list<TCaAxisList*> Lists);

    // The answer of the last nearest-axis query, asked while a selection is
    // only read (the eccentricity panels): view state outside the undo pages.
    kvld::TViewPointer<TCaBeeLineAxis> FLastNearestAxis;
    double FAxisRotateAngle = 90;
};

class TCaHeteroAxisNet : public TCaOrthoAxisNet {
    KVLD_CLASS(TCaHeteroAxisNet, TCaOrthoAxisNet)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaHeteroAxisNet() { FAxisRotateAngle = 45; }

    // Then AxisRotateAngle from another oblique net.
    void Assign(TObject* Source) override;
    // A changed angle tells the list and sends change kind 3.
    void SetAxisAngle(double Angle);
};
