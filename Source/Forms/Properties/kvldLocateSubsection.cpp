#include "Forms/Properties/kvldLocateSubsection.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <cstdio>

namespace kvld {

namespace {

double Distance(const GPointF& A, const GPointF& B) { return RoundToDigit(std::hypot(B.X - A.X, B.Y - A.Y), -2); }

std::string Fixed2(double Value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", Value);
    return text;
}

} // namespace

void TLocateSubsection::Setup(const std::vector<GPointF>& Line, double X, double Y, TCaDigitizerShape* Owner)
{
    FLine = Line;
    FOwner = Owner;
    FLineLength = FPointDistance = FSegmentLength = FSegmentDistance = 0;
    const GPointF clicked{X, Y};
    // The segment nearest to the clicked point holds it.
    std::size_t segment = 0;
    double nearest = 1.7e308;
    for (std::size_t i = 0; i + 1 < FLine.size(); ++i) {
        GPointF foot = clicked;
        const double d = GetPointSegmentDistance(clicked, {FLine[i], FLine[i + 1]}, foot);
        if (d < nearest) {
            nearest = d;
            segment = i;
        }
    }
    for (std::size_t i = 0; i + 1 < FLine.size(); ++i) {
        const double length = Distance(FLine[i], FLine[i + 1]);
        if (i < segment)
            FPointDistance += length;
        if (i == segment)
            FSegmentLength = length;
        FLineLength += length;
    }
    if (!FLine.empty())
        FSegmentDistance = Distance(FLine[segment], clicked);
    FPointDistance = RoundToDigit(FPointDistance + FSegmentDistance, -2);
    FLineLength = RoundToDigit(FLineLength, -2);
    FTexts[tbSingle][bxFirst] = Fixed2(FSegmentDistance);
    FTexts[tbSingle][bxSecond] = Fixed2(FSegmentLength - FSegmentDistance);
    FTexts[tbAll][bxFirst] = Fixed2(FPointDistance);
    FTexts[tbAll][bxSecond] = Fixed2(FLineLength - FPointDistance);
}

std::string TLocateSubsection::LengthLabel(TTab Tab) const { return "长度：" + Fixed2(Total(Tab)) + "mm"; }

void TLocateSubsection::BoxChanged(TTab Tab, TBox Box, std::string_view Text)
{
    FTexts[Tab][Box] = std::string(Text);
    double value = 0;
    if (!TryStrToFloat(Text, value))
        return;
    const TBox partner = Box == bxFirst ? bxSecond : bxFirst;
    const char* which = Box == bxFirst ? "第一段" : "第二段";
    const double total = Total(Tab);
    if (value < 0) {
        ShowError(std::string(which) + "的长度不可小于0，请重输!");
        FTexts[Tab][Box] = "0";
        FTexts[Tab][partner] = Fixed2(total);
    } else if (value > total) {
        ShowError(std::string(which) + "的长度已超过总长，请重输!");
        FTexts[Tab][Box] = Fixed2(total);
        FTexts[Tab][partner] = "0";
    } else {
        FTexts[Tab][partner] = Fixed2(total - value);
    }
}

bool TLocateSubsection::Confirm(TTab Tab)
{
    double first = 0;
    double second = 0;
    if (!TryStrToFloat(FTexts[Tab][bxFirst], first) || !TryStrToFloat(FTexts[Tab][bxSecond], second)) {
        const std::string& bad = TryStrToFloat(FTexts[Tab][bxFirst], first) ? FTexts[Tab][bxSecond] : FTexts[Tab][bxFirst];
        ShowError("'" + bad + "' is not a valid floating point value");
        return false;
    }
    if (first == 0 || second == 0) {
        ShowError("长度不能为0，请重输!");
        return false;
    }
    Locate(Tab == tbAll ? first : FPointDistance - FSegmentDistance + first);
    if (IsTaken(FSplit)) {
        ShowError("该位置存在其它构件布置点，请重输!");
        return false;
    }
    return true;
}

void TLocateSubsection::Locate(double Distance)
{
    FSplitIndex = -1;
    FSplitRatio = 0;
    for (std::size_t i = 0; i + 1 < FLine.size(); ++i) {
        const double length = std::hypot(FLine[i + 1].X - FLine[i].X, FLine[i + 1].Y - FLine[i].Y);
        if (length == 0)
            continue;
        if (Distance > length + 1e-9) {
            Distance -= length;
            continue;
        }
        if (std::abs(Distance - length) <= 1e-9) {
            FSplit = FLine[i + 1];
            FSplitIndex = static_cast<int>(i + 1);
            return;
        }
        FSplitIndex = static_cast<int>(i);
        FSplitRatio = Distance / length;
        FSplit = {FLine[i].X + (FLine[i + 1].X - FLine[i].X) * FSplitRatio,
                  FLine[i].Y + (FLine[i + 1].Y - FLine[i].Y) * FSplitRatio};
        return;
    }
}

bool TLocateSubsection::IsTaken(const GPointF& Point) const
{
    TCaParasiticPointList* hosted = FOwner ? FOwner->GetParasiticPointList() : nullptr;
    if (!hosted)
        return false;
    // Only the points that resolve count; the list itself is left as it is.
    const std::vector<TCaBaseParasiticPoint*> points = hosted->GetPoints();
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        if (IsSamePoint((*it)->GetGPointF(), Point, 1))
            return true;
        auto* shape = dynamic_cast<TCaDigitizerShape*>((*it)->GetShape());
        const std::string subClass = shape ? shape->GetCompSubClass() : std::string();
        if (shape && subClass != "圈梁" && subClass != "止水素砼带" && shape->HitTest(Point.X, Point.Y, 1) != 0)
            return true;
    }
    return false;
}

} // namespace kvld
