#pragma once
// The assistant net (辅轴): auxiliary straight axes in its up list, crossed
// with each other and with the axes of the project's orthogonal nets.
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"

class TCaAssistantAxisNet : public TCaOrthoAxisNet {
    KVLD_CLASS(TCaAssistantAxisNet, TCaOrthoAxisNet)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAssistantAxisNet() = default;

    // The base net's assignment only.
    void Assign(TObject* Source) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    void BuildIntersections() override;
    void Draw(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View, bool DrawEmpty) override;
    void MoveBy(double OX, double OY) override;
    void LayoutAxes() override;
    void GetOutline(TCaAxisNetRect& Rect) override;
    int MatchesAxisAngle(double Angle) override;
    double GetNearestAxisDistance(std::uint8_t Kind, double X1, double Y1, double X2, double Y2,
                                  double Threshold) override;
    bool ContainsPolygon(const TArrayGPointF&) override { return false; }
    void GetExtent(TCaAxisNetRect& Rect) override { GetFrame(Rect); }

    void GetSpan(TCaAxisNetRect& Rect);
    // The span with 100000 for a direction without spacings.
    void GetFrame(TCaAxisNetRect& Rect);
    void GetFrameLengths(double& Width, double& Height);
    bool HasAnyAxis() { return HasAxes(); }
    TCaBeeLineAxis* GetMatchedAxis() const { return FMatchedAxis; }

private:
    void Span(TCaAxisNetRect& Rect, bool WithDefault);

    TCaBeeLineAxis* FMatchedAxis = nullptr;
};
