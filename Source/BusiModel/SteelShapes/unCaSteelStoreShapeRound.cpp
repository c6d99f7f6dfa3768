/*
 * Supplies the circle's own property names, preview and marks on top of the line element, which
 * keeps the outline points. While drawing, guide points collect in a separate list and are painted
 * as a thin preview; EndDrawing drops them, so they never mix with the outline. Marks and
 * selection frames both take their positions from QuarterIndices.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeRound.h"

#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeEndpoint.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapePoint.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaSteelStoreShapeRound, TCaSteelStoreShapeLine, kvld::NewModelObject<TCaSteelStoreShapeRound>, {})

TCaSteelStoreShapeRound::TCaSteelStoreShapeRound() : FGuidePoints(kvld::MakeObject<TCaSteelStoreDigitPointList>())
{
    FGuidePoints->SetOwner(this);
}

TCaSteelStoreShapeRound::~TCaSteelStoreShapeRound() = default;

// The scale is ignored, so the width is the same number at every zoom.
int TCaSteelStoreShapeRound::GetLineWidth(double) const
{
    return kvld::IntProperty(*GetSteelPropertyParamList(), "圆线宽度");
}

kvld::TColor32 TCaSteelStoreShapeRound::GetLineColor() const
{
    return kvld::ColorProperty(*GetSteelPropertyParamList(), "圆颜色");
}

std::vector<int> TCaSteelStoreShapeRound::QuarterIndices(int Count)
{
    if (Count <= 0)
        return {};
    // Nine points give 0, 2, 4 and 6; the last index, 8, is left out because on a closed outline
    // it meets the first. The divisions round down, so short lists repeat indices: three points
    // give 0, 0, 1, 1. No index ever reaches Count, so callers need no range check.
    return {0, (Count - 1) / 4, (Count - 1) / 2, (3 * Count - 3) / 4};
}

void TCaSteelStoreShapeRound::SetSteelPropertyParamList(TCaSteelPropertyParamList* List)
{
    TakePropertyGroup(List, "圆");
}

int TCaSteelStoreShapeRound::AddGuidePoint(double X, double Y)
{
    return FGuidePoints->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), X, Y);
}

void TCaSteelStoreShapeRound::ClearGuidePoints() { FGuidePoints->Clear(); }

void TCaSteelStoreShapeRound::EndDrawing()
{
    // The base class finishes the outline before the preview points go.
    TCaSteelStoreShapeLine::EndDrawing();
    ClearGuidePoints();
}

TCaSteelBounds TCaSteelStoreShapeRound::GetBounds()
{
    TCaSteelBounds bounds = TCaSteelStoreShapeLine::GetBounds();
    // The mouse point is read without a check, so it must exist whenever the state is csDrawing.
    // Including it makes the bounds cover the circle's preview as far as the cursor.
    if (GetSteelShapeState() == csDrawing) {
        const auto x = static_cast<float>(GetMousePoint()->GetX());
        const auto y = static_cast<float>(GetMousePoint()->GetY());
        bounds.Left = std::min(bounds.Left, x);
        bounds.Right = std::max(bounds.Right, x);
        bounds.Top = std::min(bounds.Top, y);
        bounds.Bottom = std::max(bounds.Bottom, y);
    }
    return bounds;
}

void TCaSteelStoreShapeRound::Draw(kvld::TBitmap32& Bitmap, bool, const kvld::TViewTransform& View)
{
    const kvld::TColor32 color = GetLineColor();
    // Preview and outline are independent: either may be empty, and both are painted when both
    // hold points. The preview is passed width 0 instead of the property's width.
    if (GetSteelShapeState() == csDrawing && FGuidePoints->GetCount() > 0) {
        std::vector<kvld::TGPointF> preview;
        for (int i = 0; i < FGuidePoints->GetCount(); ++i)
            preview.push_back({FGuidePoints->Points(i)->GetX(), FGuidePoints->Points(i)->GetY()});
        kvld::DrawFigureSegments(Bitmap, preview, 0, color, 255, View);
    }
    const TCaSteelStorePointList& points = *GetPointList();
    if (points.GetCount() > 0)
        kvld::DrawFigureSegments(Bitmap, GetOutlinePoints(), GetLineWidth(View.Scale), color, 255, View);
    if (!GetSelected())
        return;
    // Marks go down before the frames, and both use the same quarter points, so a circle of many
    // points shows four handles at most.
    DrawPointMarks(Bitmap, View);
    for (int index : QuarterIndices(points.GetCount()))
        kvld::DrawPointSelectionFrame(Bitmap, kvld::WorldToScreenX(points.Points(index)->GetX(), View),
                                      kvld::WorldToScreenY(points.Points(index)->GetY(), View));
}

void TCaSteelStoreShapeRound::DrawPointMarks(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    const TCaSteelStorePointList& points = *GetPointList();
    // The pointers are borrowed from the point list and are used only within this call.
    std::vector<const TCaSteelStorePoint*> quarters;
    for (int index : QuarterIndices(points.GetCount()))
        quarters.push_back(points.Points(index));
    kvld::DrawSteelPointMarks(Bitmap, quarters, View);
}
