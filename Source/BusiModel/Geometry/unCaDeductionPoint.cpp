/*
 * Stores marks on a line, orders them by their own coordinates and looks up the enclosing stretch
 * by their projected ones. The direction code of the list drives both steps, so it belongs in
 * place and the marks sorted before a search, because the search stops at the first mark beyond
 * the point.
 */
#include "BusiModel/Geometry/unCaDeductionPoint.h"

#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "Platform/Core/kvldQuickSort.h"

#include <cmath>
#include <span>

KVLD_DEFINE_CLASS(TCaDeductionPoint, TCaMultiPolygonPoint, kvld::NewModelObject<TCaDeductionPoint>, {})
KVLD_DEFINE_CLASS(TCaDeductionPointMemenTo, TCaMultiPolygonPointMemenTo,
                  kvld::NewOnHeap<TCaDeductionPointMemenTo>, {})
KVLD_DEFINE_CLASS(TCaDeductionPointList, TCaPointList, kvld::NewModelObject<TCaDeductionPointList>, {})

bool TCaDeductionPoint::IsAt(double X, double Y) const
{
    return std::fabs(X - GetX()) <= 0.1 && std::fabs(Y - GetY()) <= 0.1;
}

void TCaDeductionPoint::SetAll(TObject* ARef, std::uint8_t ASide, double X, double Y, double AProjX, double AProjY,
                               std::uint8_t AKind, std::uint8_t AIsEnd)
{
    Ref = ARef;
    Side = ASide;
    SetX(X);
    SetY(Y);
    ProjX = AProjX;
    ProjY = AProjY;
    Kind = AKind;
    IsEnd = AIsEnd;
}

std::uint8_t GetDeductionPointDirection(const TCaPoint& Point)
{
    const auto* list = dynamic_cast<const TCaDeductionPointList*>(Point.GetOwner());
    return list ? list->GetDirection() : 0;
}

TCaDeductionPointList* TCaDeductionPointList::SetDirection(std::uint8_t Code)
{
    FDirection = Code;
    return this;
}

void TCaDeductionPointList::SortAlongDirection()
{
    kvld::QuickSort(std::span<TCaPoint*>(FPoints), [](const TCaPoint* A, const TCaPoint* B) {
        // The direction comes from the list that owns A; a mark outside such a list is compared
        // with code 0.
        return CompareAlongDirection(GetDeductionPointDirection(*A), A->GetX(), A->GetY(), B->GetX(), B->GetY(),
                                     1e-6);
    });
}

TObject* TCaDeductionPointList::FindEnclosingRef(const GPointF& Point) const
{
    // With marks that open R at 2 and close it at 8 along the direction, a point at 5 finds R
    // twice and returns it. A point at 2 only ties with the opening mark, which sets nothing, so
    // the result is nullptr.
    TObject* opened = nullptr;
    TObject* closed = nullptr;
    for (const TCaPoint* point : FPoints) {
        const auto* mark = dynamic_cast<const TCaDeductionPoint*>(point);
        if (!mark)
            continue;
        const int c = CompareAlongDirection(FDirection, mark->ProjX, mark->ProjY, Point.X, Point.Y, 0.1);
        if (c < 0 && mark->IsEnd == 0) {
            opened = mark->Ref;
        } else if (c > 0 || (c == 0 && mark->IsEnd == 1)) {
            // An opening mark beyond the point ends the search too; if it belongs to another
            // component, the point lies in a gap.
            closed = mark->Ref;
            break;
        }
    }
    return opened && opened == closed ? opened : nullptr;
}
