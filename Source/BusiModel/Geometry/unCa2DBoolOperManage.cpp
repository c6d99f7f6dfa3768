/*
 * Runs boolean operations on two operands through one adapter and keeps the results in three lists
 * that later calls refill. A result therefore lasts only until the next operation.
 */
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/kvldGeometryState.h"
#include "BusiModel/Geometry/unCa2DBoolOperAdapter.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

TCa2DBoolOperManage::TCa2DBoolOperManage()
    : FAdapter(std::make_unique<TCa2DBoolOperAdapter>()), FResult(std::make_unique<TCaMultiPolygonList>()),
      FInside(std::make_unique<TCaMultiPolygonList>()), FOutside(std::make_unique<TCaMultiPolygonList>())
{
}

// Defined where the adapter's type is complete, which unique_ptr needs to delete it.
TCa2DBoolOperManage::~TCa2DBoolOperManage() = default;

double TCa2DBoolOperManage::Execute(std::uint8_t Operation, TObject* A, TObject* B)
{
    // Stays in force until the return, so it also covers the clearing of lists below.
    const kvld::TUndoSuspendScope suspend;
    // The adapter writes the result straight into the lists it belongs in; the
    // lists the operation does not produce come out empty.
    double area = 0;
    switch (Operation) {
    case opUnion: area = FAdapter->RunInto(ClipperLib::ctUnion, A, B, *FResult); break;
    case opIntersection: area = FAdapter->RunInto(ClipperLib::ctIntersection, A, B, *FResult); break;
    case opDifference: area = FAdapter->RunInto(ClipperLib::ctDifference, A, B, *FResult); break;
    case opSplit: area = FAdapter->SplitInto(A, B, *FInside, *FOutside); break;
    // Empties only the adapter; an unknown operation has its three lists emptied below and answers
    // 0.
    default: Clear(); break;
    }
    // Otherwise a union after a split would leave the split's polygons in these lists.
    if (Operation != opSplit) {
        FInside->Clear();
        FOutside->Clear();
    }
    if (Operation != opUnion && Operation != opIntersection && Operation != opDifference)
        FResult->Clear();
    return area;
}

int TCa2DBoolOperManage::AppendDifference(TObject* A, TObject* B, TCaMultiPolygonList& Target, int Used)
{
    const kvld::TUndoSuspendScope suspend;
    // Emptied before the adapter reads anything, so neither operand may be one of these lists.
    FResult->Clear();
    FInside->Clear();
    FOutside->Clear();
    return FAdapter->AppendInto(ClipperLib::ctDifference, A, B, Target, Used);
}

void TCa2DBoolOperManage::Clear()
{
    FAdapter->Clear();
}

TCa2DBoolOperManage& Get2DBoolOperManage() { return *kvld::GeometryState().FBoolOperManage; }
