#include "BusiModel/Geometry/unCa2DBoolOperManage.h"

#include "BusiModel/Geometry/kvldGeometryState.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCa2DBoolOperAdapter.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"


TCa2DBoolOperManage::TCa2DBoolOperManage()
    : FAdapter(std::make_unique<TCa2DBoolOperAdapter>()), FResult(std::make_unique<TCaMultiPolygonList>()),
      FInside(std::make_unique<TCaMultiPolygonList>()), FOutside(std::make_unique<TCaMultiPolygonList>())
{
}

TCa2DBoolOperManage::~TCa2DBoolOperManage() = default;

double TCa2DBoolOperManage::Execute(std::uint8_t Operation, TObject* A, TObject* B)
{
    const kvld::TUndoSuspendScope suspend;
    // Each operation of the adapter empties its lists first.
    double area = 0;
    switch (Operation) {
    case opUnion: area = FAdapter->Union(A, B); break;
    case opIntersection: area = FAdapter->Intersect(A, B); break;
    case opDifference: area = FAdapter->Difference(A, B); break;
    case opSplit: area = FAdapter->Split(A, B); break;
    default: Clear(); break;
    }
    CopyResultList(FAdapter->GetResultList(), *FResult);
    CopyResultList(FAdapter->GetInsideList(), *FInside);
    CopyResultList(FAdapter->GetOutsideList(), *FOutside);
    return area;
}

void TCa2DBoolOperManage::Clear()
{
    FAdapter->Clear();
}

void TCa2DBoolOperManage::CopyResultList(const unCa2DBoolData::TMultiPolygonList* Source, TCaMultiPolygonList& Target)
{
    if (Source)
        CopyToCaPolygon(*Source, Target);
    else
        Target.Clear();
}

// The target's polygons, loops and points from the previous result are refilled
// in place and only the surplus is freed: the result of a new polygon filled
// point by point, without a heap object per point on every call.
void TCa2DBoolOperManage::CopyToCaPolygon(const unCa2DBoolData::TMultiPolygonList& Source, TCaMultiPolygonList& Target)
{
    while (Target.GetCount() > Source.Count())
        Target.Delete(Target.GetCount() - 1);
    for (int i = 0; i < Source.Count(); ++i) {
        const unCa2DBoolData::TMultiPolygon& from = *Source.GetItem(i);
        TCaMultiPolygon& to = i < Target.GetCount() ? *Target.GetPolygon(i) : Target.AddNew();
        to.ResetToNew();
        to.SetOwnerList(&Target);
        to.GetOuterLoop().SetPoints(from.Outer().Points().data(), from.Outer().Count());
        to.SetInnerLoopCount(from.GetHoleCount());
        for (int h = 0; h < from.GetHoleCount(); ++h)
            to.GetInnerLoop(h)->SetPoints(from.Hole(h).Points().data(), from.Hole(h).Count());
    }
}

TCa2DBoolOperManage& Get2DBoolOperManage() { return *kvld::GeometryState().FBoolOperManage; }
