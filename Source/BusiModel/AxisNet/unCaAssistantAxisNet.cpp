#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"

#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaAssistantAxisNet, TCaOrthoAxisNet, kvld::NewModelObject<TCaAssistantAxisNet>, {})

namespace {

constexpr double kNoDistance = 1.7e308;

double OrFrame(double Length) { return Length == 0 ? 100000 : Length; }

} // namespace

void TCaAssistantAxisNet::Assign(TObject* Source) { TCaBaseAxisNet::Assign(Source); }

int TCaAssistantAxisNet::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    return TCaOrthoAxisNet::StartElement(Name, Attributes, Child);
}

void TCaAssistantAxisNet::Span(TCaAxisNetRect& Rect, bool WithDefault)
{
    const TCaAxisPoint& p = GetInsertPointObject();
    double width = std::max(FUpAxisList.GetTotalLength(), FDownAxisList.GetTotalLength());
    double height = std::max(FLeftAxisList.GetTotalLength(), FRightAxisList.GetTotalLength());
    if (WithDefault) {
        width = OrFrame(width);
        height = OrFrame(height);
    }
    Rect.Left = static_cast<float>(p.GetX());
    Rect.Right = static_cast<float>(p.GetX() + width);
    Rect.Bottom = static_cast<float>(p.GetY());
    Rect.Top = static_cast<float>(p.GetY() - height);
}

void TCaAssistantAxisNet::GetSpan(TCaAxisNetRect& Rect) { Span(Rect, false); }

void TCaAssistantAxisNet::GetFrame(TCaAxisNetRect& Rect) { Span(Rect, true); }

void TCaAssistantAxisNet::GetFrameLengths(double& Width, double& Height)
{
    Width = OrFrame(std::max(FUpAxisList.GetTotalLength(), FDownAxisList.GetTotalLength()));
    Height = OrFrame(std::max(FLeftAxisList.GetTotalLength(), FRightAxisList.GetTotalLength()));
}

void TCaAssistantAxisNet::LayoutAxes()
{
    TCaAxisNetRect frame;
    GetFrame(frame);
    double width = 0;
    double height = 0;
    GetFrameLengths(width, height);
    TCaAxisPoint& p = GetInsertPointObject();
    for (TCaAxisList* list : {&FLeftAxisList, &FRightAxisList, &FUpAxisList, &FDownAxisList})
        list->LayoutAxes(p, frame, FAxisRotateAngle, FRotateAngle, width, height);
}

void TCaAssistantAxisNet::MoveBy(double OX, double OY)
{
    MoveAxesBy(OX, OY);
    Changed();
}

void TCaAssistantAxisNet::BuildIntersections()
{
    FIntersections.Clear();
    if (!HasAxes()) {
        const TCaAxisPoint& p = GetInsertPointObject();
        FIntersections.AddPoint(0, 0, p.GetX(), p.GetY());
    }
    std::vector<TCaBaseAxisNet*> nets;
    if (ICaAxisNetListIntf* list = GetAxisNetListIntf())
        nets = list->GetAxisNets();
    for (int i = 0; i < FUpAxisList.GetCount(); ++i) {
        TCaBaseAxis* a = FUpAxisList.AxisAt(i);
        if (!a)
            continue;
        const double angle = a->GetAxisAngle() - 90;
        FIntersections.AddPoint(2, angle, a->GetBeginPoint()->GetX(), a->GetBeginPoint()->GetY(), {a});
        FIntersections.AddPoint(2, angle, a->GetEndPoint()->GetX(), a->GetEndPoint()->GetY(), {a});
        GPointF crossing;
        for (int k = i + 1; k < FUpAxisList.GetCount(); ++k)
            if (TCaBaseAxis* b = FUpAxisList.AxisAt(k);
                b && GetAxisCrossPoint(*a->GetBeginPoint(), *a->GetEndPoint(), *b->GetBeginPoint(), *b->GetEndPoint(),
                                       crossing))
                FIntersections.AddPoint(1, b->GetAxisAngle() - 90, crossing.X, crossing.Y, {b, a});
        for (TCaBaseAxisNet* net : nets) {
            if (net == this || !net || &net->ClassInfo() != &TCaOrthoAxisNet::StaticClassInfo())
                continue;
            for (TCaAxisList* list : {&net->GetUpAxisList(), &net->GetDownAxisList(), &net->GetLeftAxisList(),
                                      &net->GetRightAxisList()})
                for (int k = 0; k < list->GetCount(); ++k)
                    if (TCaBaseAxis* n = list->AxisAt(k);
                        n && GetAxisCrossPoint(*n->GetBeginPoint(), *n->GetEndPoint(), *a->GetBeginPoint(),
                                               *a->GetEndPoint(), crossing))
                        FIntersections.AddPoint(1, n->GetAxisAngle() - 90, crossing.X, crossing.Y, {n, a});
        }
    }
}

int TCaAssistantAxisNet::MatchesAxisAngle(double Angle)
{
    for (int i = 0; i < FUpAxisList.GetCount(); ++i) {
        TCaBaseAxis* axis = FUpAxisList.AxisAt(i);
        if (!axis)
            continue;
        const double b = std::fabs(axis->GetAxisAngle() - 90 - Angle);
        if (b < 1e-4 || std::fabs(b - 180) < 1e-4 || std::fabs(b - 360) < 1e-4)
            return 2;
    }
    return 0;
}

double TCaAssistantAxisNet::GetNearestAxisDistance(std::uint8_t, double X1, double Y1, double X2, double Y2,
                                                   double Threshold)
{
    FMatchedAxis = nullptr;
    const double wanted = GetLineAngle({{X1, Y1}, {X2, Y2}}) + 90;
    const GPointF middle{(X1 + X2) / 2, (Y1 + Y2) / 2};
    double best = kNoDistance;
    for (TCaBeeLineAxis* axis : StraightAxes({&FUpAxisList}))
        if (axis->GetAxisAngle() == wanted) {
            const double d = GetPointLineDistance(
                middle, {axis->GetBeginPoint()->GetGPointF(), axis->GetEndPoint()->GetGPointF()}, 1e-6);
            if (d < best) {
                best = d;
                FMatchedAxis = axis;
            }
        }
    if (!FMatchedAxis)
        return kNoDistance;
    const GLineSeg line{FMatchedAxis->GetBeginPoint()->GetGPointF(), FMatchedAxis->GetEndPoint()->GetGPointF()};
    const double d1 = GetPointLineDistance({X1, Y1}, line, 1e-6);
    const double d2 = GetPointLineDistance({X2, Y2}, line, 1e-6);
    return SignedAxisDistance(d1, d2, Threshold);
}

void TCaAssistantAxisNet::GetOutline(TCaAxisNetRect& Rect)
{
    TCaAxisNetRect span;
    GetSpan(span);
    RotatedSpanBounds(span.Right - span.Left, span.Bottom - span.Top, Rect);
}
