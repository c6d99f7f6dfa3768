/*
 * Turns a point clicked on a line into two pairs of lengths, one for the clicked segment and one
 * for the whole line, and turns an edited pair back into a split point. Setup has to run first,
 * since it takes the measures that the other methods work from. BoxChanged edits only the texts;
 * Confirm reads them, lets Locate find the point and asks IsTaken whether it is free.
 */
#include "Forms/Properties/kvldLocateSubsection.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldTypedNumber.h"

#include <cstdio>

namespace kvld {

namespace {

std::string Fixed2(double Value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", Value);
    return text;
}

} // namespace

void TLocateSubsection::Setup(TCaMultiPolygonLine& Line, double X, double Y)
{
    FLine = &Line;
    FOwner = dynamic_cast<TCaDigitizerShape*>(Line.GetOwner());
    // The line's own measures, each to two decimals.
    FLineLength = Line.GetLength();
    // For segments of 3000 and 2000 clicked 500 into the second, the whole-line pair is 3500 and
    // 1500 and the segment pair 500 and 1500.
    FPointDistance = Line.GetLengthTo(X, Y);
    FSegmentLength = Line.GetHitSegmentLength(X, Y);
    FSegmentDistance = Line.GetOffsetInHitSegment(X, Y);
    FTexts[tbSingle][bxFirst] = Fixed2(FSegmentDistance);
    FTexts[tbSingle][bxSecond] = Fixed2(FSegmentLength - FSegmentDistance);
    FTexts[tbAll][bxFirst] = Fixed2(FPointDistance);
    FTexts[tbAll][bxSecond] = Fixed2(FLineLength - FPointDistance);
}

bool TLocateSubsection::HasAllTab() const { return FLine && FLine->GetPointCount() >= 3; }

std::string TLocateSubsection::LengthLabel(TTab Tab) const { return "长度：" + Fixed2(Total(Tab)) + "mm"; }

void TLocateSubsection::BoxChanged(TTab Tab, TBox Box, std::string_view Text)
{
    FTexts[Tab][Box] = std::string(Text);
    double value = 0;
    // Text that is not yet a number stays as typed and the partner keeps its last value.
    if (!TryStrToFloat(Text, value))
        return;
    const TBox partner = Box == bxFirst ? bxSecond : bxFirst;
    const char* which = Box == bxFirst ? "第一段" : "第二段";
    const double total = Total(Tab);
    // With a total of 2000, -1 becomes 0 and 2000, while 2500 becomes 2000 and 0. Both ends of the
    // range are accepted here; Confirm refuses a zero length.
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
    if (!ReadTypedNumber(FTexts[Tab][bxFirst], first) || !ReadTypedNumber(FTexts[Tab][bxSecond], second))
        return false;
    if (first == 0 || second == 0) {
        ShowError("长度不能为0，请重输!");
        return false;
    }
    // The difference is the length before the clicked segment: 3500 - 500 + 800 locates at 3800.
    // The second length is checked but does not enter the position.
    Locate(Tab == tbAll ? first : FPointDistance - FSegmentDistance + first);
    // FSplit is already overwritten at this point, so the getters hold an accepted point only
    // after a true result.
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
    if (FLine)
        FLine->LocateAtDistance(FSplit.X, FSplit.Y, Distance, FSplitRatio, FSplitIndex);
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
        // A component whose shape is hit at the point blocks it even when its own point lies
        // elsewhere; "圈梁" and "止水素砼带" block only at their own point.
        if (shape && subClass != "圈梁" && subClass != "止水素砼带" && shape->HitTest(Point.X, Point.Y, 1) != 0)
            return true;
    }
    return false;
}

} // namespace kvld
