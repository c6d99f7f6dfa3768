/*
 * Measures lengths along a row of crossing points by comparing the keys of neighbours. A change of
 * key over a nonzero rounded distance marks a free stretch, while equal non-empty keys mark the
 * inside of one crossing shape.
 */
#include "BusiModel/Geometry/unCaIntersectPointInfo.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaIntersectPointInfo, TCaDigitizerPoint, kvld::NewModelObject<TCaIntersectPointInfo>, {})
KVLD_DEFINE_CLASS(TCaIntersectPointInfoList, TCaDigitizerPointList, kvld::NewModelObject<TCaIntersectPointInfoList>,
                  {})

namespace {

// Lengths count in whole units; two points closer than half a unit coincide.
double WholeDistance(const TCaPoint& A, const TCaPoint& B)
{
    return RoundToDigit(GetPointDistance(A.GetGPointF(), B.GetGPointF()), 0);
}

} // namespace

std::string TCaIntersectPointInfoList::KeyAt(int Index) const
{
    const auto* info = dynamic_cast<const TCaIntersectPointInfo*>(GetPoint(Index));
    // A point of another type reads as keyless, just like an end of the shape itself.
    return info ? info->GetKey() : std::string();
}

double TCaIntersectPointInfoList::GetNetLength() const
{
    const int count = GetCount();
    if (count < 2)
        return 0;
    // Handled apart because the boundary test needs differing keys and would find nothing between
    // two keyless ends.
    if (count == 2 && KeyAt(0).empty() && KeyAt(1).empty())
        return WholeDistance(*GetPoint(0), *GetPoint(1));
    const auto boundary = [this](int I, int J) {
        return KeyAt(I) != KeyAt(J) && WholeDistance(*GetPoint(I), *GetPoint(J)) != 0;
    };
    // Searches inwards from both ends. Keys "", A, A, B, B, "" at 0, 0, 300, 5000, 5300, 5300 give
    // start 2 and end 3, so 4700.
    int start = -1;
    for (int i = 0; i + 1 < count && start < 0; ++i)
        if (boundary(i, i + 1))
            start = i;
    int end = -1;
    for (int n = count - 1; n >= 1 && end < 0; --n)
        if (boundary(n, n - 1))
            end = n;
    if (start < 0 || end < 0)
        return 0;
    const std::string startKey = KeyAt(start);
    if (startKey == KeyAt(end) && !startKey.empty())
        return 0;
    return WholeDistance(*GetPoint(start), *GetPoint(end));
}

void TCaIntersectPointInfoList::ListSegmentLengths(TStrings* Strings) const
{
    if (!Strings)
        return;
    Strings->Clear();
    for (int i = 0; i + 1 < GetCount(); ++i) {
        const std::string a = KeyAt(i);
        const std::string b = KeyAt(i + 1);
        // Two empty keys are equal but name no shape, so the piece between them still counts.
        if (a != b || (a.empty() && b.empty())) {
            const double d = WholeDistance(*GetPoint(i), *GetPoint(i + 1));
            if (d > 0)
                Strings->Add(kvld::FloatToStr(d));
        }
    }
}
