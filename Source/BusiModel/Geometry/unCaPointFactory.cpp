#include "BusiModel/Geometry/unCaPointFactory.h"

#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TPointClassHash, kvld::TNameHashBase<TPointClassPair>, nullptr, {})

void TCaPointFactory::RegisterPointClass(const kvld::TClassInfo& PointClass, const kvld::TClassInfo* MementoClass)
{
    kvld::Assert(PointClass.InheritsFrom(TCaPoint::StaticClassInfo()), "点工厂只登记点类");
    kvld::Assert(!MementoClass || MementoClass->InheritsFrom(TCaMemenTo::StaticClassInfo()), "点工厂只登记备忘录类");
    FClasses.Add(PointClass.Name, {&PointClass, MementoClass});
}

void TCaPointFactory::UnregisterPointClass(const kvld::TClassInfo& PointClass) { FClasses.Remove(PointClass.Name); }

const kvld::TClassInfo* TCaPointFactory::FindPointClass(std::string_view Name)
{
    return FClasses.ValueOf(Name).PointClass;
}

const kvld::TClassInfo* TCaPointFactory::FindMementoClass(std::string_view Name)
{
    return FClasses.ValueOf(Name).MementoClass;
}

TCaPoint* TCaPointFactory::CreatePoint(std::string_view Name)
{
    const kvld::TClassInfo* info = FindPointClass(Name);
    // Registration admits point classes only, so the casts hold.
    return info && info->Factory ? static_cast<TCaPoint*>(info->Factory()) : nullptr;
}

TCaMemenTo* TCaPointFactory::CreateMemento(std::string_view Name)
{
    const kvld::TClassInfo* info = FindMementoClass(Name);
    return info && info->Factory ? static_cast<TCaMemenTo*>(info->Factory()) : nullptr;
}

TCaPointFactory& GetPointFactory()
{
    static TCaPointFactory factory;
    return factory;
}
