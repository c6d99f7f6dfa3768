/*
 * Draws a text across the top of a box given by two points and answers whether a probe lies within
 * the bounds of its points. Both work on the base class's point list as stored, without the view.
 * The note adds no fields, so its memento only has to say which class to make.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingNote.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaParamDrawingNote, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingNote>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingNoteMemenTo, TCaBaseParamDrawingMemenTo, kvld::NewOnHeap<TCaParamDrawingNoteMemenTo>,
                  {})

bool TCaParamDrawingNote::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform&)
{
    if (FPointList->GetCount() != 2)
        return true;
    const TCaPoint* a = FPointList->GetPoint(0);
    const TCaPoint* b = FPointList->GetPoint(1);
    const kvld::TTextFont font{std::string(kvld::kSketchFontName), kvld::kCustomGridFontSize, 0};
    // Centred across, at the top of the box: the text's own height from the top.
    const int top = static_cast<int>(kvld::Round(a->GetY()));
    // The first point gives left and top, the second only the right edge. Points (10, 20) and
    // (110, 60) with a text 14 high give the box 10, 20, 110, 34, while the hit area reaches down
    // to y 59.
    const kvld::TRect box{static_cast<int>(kvld::Round(a->GetX())), top, static_cast<int>(kvld::Round(b->GetX())),
                          top + kvld::MeasureTextLines(GetText(), font).Height};
    kvld::DrawTextInRect(Bitmap, box, GetText(), font);
    return true;
}

bool TCaParamDrawingNote::HitTestAt(int, int, int ProbeX, int ProbeY)
{
    const int count = FPointList->GetCount();
    if (count == 0)
        return false;
    // Taking minimum and maximum makes the order of the points irrelevant here.
    double minX = FPointList->GetPoint(0)->GetX();
    double maxX = minX;
    double minY = FPointList->GetPoint(0)->GetY();
    double maxY = minY;
    for (int i = 1; i < count; ++i) {
        const TCaPoint* p = FPointList->GetPoint(i);
        minX = std::min(minX, p->GetX());
        maxX = std::max(maxX, p->GetX());
        minY = std::min(minY, p->GetY());
        maxY = std::max(maxY, p->GetY());
    }
    // The upper bounds are exclusive, so a single point, or points in one row or column, can never
    // be hit.
    return minX <= ProbeX && ProbeX < maxX && minY <= ProbeY && ProbeY < maxY;
}

std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingNote::CreateMemento() const
{
    return std::make_unique<TCaParamDrawingNoteMemenTo>();
}

std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingNoteMemenTo::NewDrawing() const
{
    return kvld::MakeObject<TCaParamDrawingNote>();
}
