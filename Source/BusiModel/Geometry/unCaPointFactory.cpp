#include "BusiModel/Geometry/unCaPointFactory.h"

#include "BusiModel/Geometry/kvldGeometryState.h"

#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Geometry/unCaDeductionPoint.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaHorzDeductionPoint.h"
#include "BusiModel/Geometry/unCaIntersectPointInfo.h"
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "Platform/Core/kvldErrors.h"

#include <span>

KVLD_DEFINE_CLASS(TPointClassHash, kvld::TNameHashBase<TPointClassPair>, nullptr, {})

void TCaPointFactory::RegisterPointClass(const kvld::TClassInfo& PointClass, const kvld::TClassInfo* MementoClass)
{
    kvld::Assert(PointClass.InheritsFrom(TCaPoint::StaticClassInfo()), "点工厂只登记点类");
    kvld::Assert(!MementoClass || MementoClass->InheritsFrom(TCaMemenTo::StaticClassInfo()), "点工厂只登记备忘录类");
    FClasses.Add(PointClass.FName, {&PointClass, MementoClass});
}

void TCaPointFactory::UnregisterPointClass(const kvld::TClassInfo& PointClass) { FClasses.Remove(PointClass.FName); }

const kvld::TClassInfo* TCaPointFactory::FindPointClass(std::string_view Name)
{
    return FClasses.ValueOf(Name).FPointClass;
}

const kvld::TClassInfo* TCaPointFactory::FindMementoClass(std::string_view Name)
{
    return FClasses.ValueOf(Name).FMementoClass;
}

TCaPoint* TCaPointFactory::CreatePoint(std::string_view Name)
{
    const kvld::TClassInfo* info = FindPointClass(Name);
    // Registration admits point classes only, so the casts hold.
    return info && info->FFactory ? static_cast<TCaPoint*>(info->FFactory()) : nullptr;
}

TCaMemenTo* TCaPointFactory::CreateMemento(std::string_view Name)
{
    const kvld::TClassInfo* info = FindMementoClass(Name);
    return info && info->FFactory ? static_cast<TCaMemenTo*>(info->FFactory()) : nullptr;
}

TCaPointFactory& GetPointFactory() { return *kvld::GeometryState().FPointFactory; }

namespace kvld {

namespace {

struct TRegisteredPair {
    const TClassInfo& FPoint;
    const TClassInfo& FMemento;
};

std::span<const TRegisteredPair> RegisteredPairs()
{
    static const TRegisteredPair kPairs[] = {
        {TCaPoint::StaticClassInfo(), TCaPointMemenTo::StaticClassInfo()},
        {TCaMultiPolygonPoint::StaticClassInfo(), TCaMultiPolygonPointMemenTo::StaticClassInfo()},
        {TCaDeductionPoint::StaticClassInfo(), TCaDeductionPointMemenTo::StaticClassInfo()},
        {TCaHorzDeductionPoint::StaticClassInfo(), TCaHorzDeductionPointMemenTo::StaticClassInfo()},
        {TCaIntersectPointInfo::StaticClassInfo(), TCaDigitizerPointMemenTo::StaticClassInfo()},
        {TCaFillUpPoint::StaticClassInfo(), TCaFillUpPointMemoTo::StaticClassInfo()},
    };
    return kPairs;
}

} // namespace

void RegisterPointClasses()
{
    for (const TRegisteredPair& pair : RegisteredPairs())
        GetPointFactory().RegisterPointClass(pair.FPoint, &pair.FMemento);
}

void UnregisterPointClasses()
{
    for (const TRegisteredPair& pair : RegisteredPairs())
        GetPointFactory().UnregisterPointClass(pair.FPoint);
}

} // namespace kvld
