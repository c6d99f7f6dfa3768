#include "BusiModel/Geometry/unCaSnapPoint.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaSnapPoint, TObject, kvld::NewOnHeap<TCaSnapPoint>, {})
KVLD_DEFINE_CLASS(TCaSnapPointList, TObject, kvld::NewOnHeap<TCaSnapPointList>, {})

void TCaSnapPointList::AddSnapPoint(std::string_view Text, double X, double Y)
{
    FPoints.push_back(std::make_unique<TCaSnapPoint>(Text, X, Y));
}

TCaSnapPoint* TCaSnapPointList::GetPoint(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
    return FPoints[static_cast<std::size_t>(Index)].get();
}

void TCaSnapPointList::AddIntersections(const TCaSnapLinesList* Lines1, const TCaSnapLinesList* Lines2,
                                        std::string_view Text)
{
    if (!Lines1 || !Lines2)
        return;
    for (int i = 0; i < Lines1->Count(); ++i) {
        const TCaSnapLine* l1 = Lines1->GetLine(i);
        const GLineSeg s1{l1->P0, l1->P1};
        for (int j = 0; j < Lines2->Count(); ++j) {
            const TCaSnapLine* l2 = Lines2->GetLine(j);
            GPointF out;
            if (GetSegmentsCrossPoint(s1, {l2->P0, l2->P1}, out, 0, 0))
                AddSnapPoint(Text, out.X, out.Y);
        }
    }
}
