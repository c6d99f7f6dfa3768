#include "BusiModel/Geometry/unCaPointFactory.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "Platform/Core/kvldErrors.h"

void TPointClassHash::Add(std::string_view Name, const TPointClassPair& Pair)
{
    auto it = FEntries.find(Name);
    if (it == FEntries.end())
        it = FEntries.emplace(std::string(Name), std::vector<TPointClassPair>()).first;
    it->second.push_back(Pair);
}

void TPointClassHash::Remove(std::string_view Name)
{
    const auto it = FEntries.find(Name);
    if (it == FEntries.end())
        return;
    it->second.pop_back();
    if (it->second.empty())
        FEntries.erase(it);
}

const TPointClassPair* TPointClassHash::ValueOf(std::string_view Name) const
{
    const auto it = FEntries.find(Name);
    return it == FEntries.end() ? nullptr : &it->second.back();
}

void TCaPointFactory::RegisterPointClass(const kvld::TClassInfo& PointClass, const kvld::TClassInfo* MementoClass)
{
    kvld::Assert(PointClass.InheritsFrom(TCaPoint::StaticClassInfo()), "点工厂只登记点类");
    FClasses.Add(PointClass.Name, {&PointClass, MementoClass});
}

void TCaPointFactory::UnregisterPointClass(const kvld::TClassInfo& PointClass) { FClasses.Remove(PointClass.Name); }

const kvld::TClassInfo* TCaPointFactory::FindPointClass(std::string_view Name) const
{
    const TPointClassPair* pair = FClasses.ValueOf(Name);
    return pair ? pair->PointClass : nullptr;
}

const kvld::TClassInfo* TCaPointFactory::FindMementoClass(std::string_view Name) const
{
    const TPointClassPair* pair = FClasses.ValueOf(Name);
    return pair ? pair->MementoClass : nullptr;
}

TCaPoint* TCaPointFactory::CreatePoint(std::string_view Name) const
{
    const kvld::TClassInfo* info = FindPointClass(Name);
    if (!info || !info->Factory)
        return nullptr;
    // Registration admits point classes only, so the cast holds.
    return static_cast<TCaPoint*>(info->Factory());
}

TObject* TCaPointFactory::CreateMemento(std::string_view Name) const
{
    const kvld::TClassInfo* info = FindMementoClass(Name);
    return info && info->Factory ? info->Factory() : nullptr;
}

TCaPointFactory& GetPointFactory()
{
    static TCaPointFactory factory;
    return factory;
}
