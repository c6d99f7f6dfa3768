#include "BusiModel/SteelCalcKinds/kvldPillarBarPlaces.h"

#include "BusiModel/Steel/unCaPillarCompLongSteel.h"

#include <algorithm>
#include <cmath>

namespace kvld {

void SetPillarBarPosition(TCaPillarCompLongSteel& Bar, double X, double Y)
{
    Bar.GetSteelPosition().SetDX(X);
    Bar.GetSteelPosition().SetDY(Y);
}

void SetCornerPosition(TCaPillarCompLongSteel& Bar, const TPillarFrame& Frame, int Index, double D)
{
    if (Index < 0 || Index > 3)
        return;
    const double dx = Frame.B / 2 - D / 2;
    const double dy = Frame.H / 2 - D / 2;
    SetPillarBarPosition(Bar, Frame.X0 + (Index < 2 ? -dx : dx), Frame.Y0 + (Index == 0 || Index == 3 ? -dy : dy));
}

void SetSidePosition(TCaPillarCompLongSteel& Bar, const TPillarFrame& Frame, bool BSide, int PerSide, int Index,
                     double D)
{
    const double along = BSide ? Frame.B : Frame.H;
    const double s = (along - (PerSide + 2) * D) / (PerSide + 1);
    const double xs = Frame.X0 - (Frame.B / 2 - D / 2);
    const double ys = Frame.Y0 - (Frame.H / 2 - D / 2);
    const int q = Index + 1;
    const bool far = q > PerSide;
    const double step = (far ? q - PerSide : q) * s;
    if (BSide) {
        SetPillarBarPosition(Bar, step + xs, far ? ys + Frame.H - D : ys);
        Bar.SetSteelSidePositon(far ? "下B边" : "上B边");
    } else {
        SetPillarBarPosition(Bar, far ? xs + Frame.B - D : xs, step + ys);
        Bar.SetSteelSidePositon(far ? "右H边" : "左H边");
    }
}

bool ShareSideBars(const TArrayGPointF& Outline, int Count, TSideShare& Share)
{
    const auto distance = [](const GPointF& A, const GPointF& B) { return std::hypot(B.X - A.X, B.Y - A.Y); };
    const bool closed = Outline.size() >= 4;
    const double b = closed ? distance(Outline[0], Outline[3]) : 0;
    const double h = closed ? distance(Outline[0], Outline[1]) : 0;
    const int s = Count > 0 ? static_cast<int>(std::floor(2 * (b + h) / Count)) : 0;
    if (s == 0)
        return false;
    int l = static_cast<int>(std::floor(b / s));
    int m = static_cast<int>(std::floor(h / s));
    Share.BFirst = b >= h;
    if (l == 0 && m == 0)
        (Share.BFirst ? l : m) = 1;
    Share.First = std::min(Count, 2 * (Share.BFirst ? l : m));
    return true;
}

} // namespace kvld
