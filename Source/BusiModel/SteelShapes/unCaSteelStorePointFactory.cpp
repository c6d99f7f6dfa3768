#include "BusiModel/SteelShapes/unCaSteelStorePointFactory.h"

#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"

std::unique_ptr<TCaSteelStorePoint> TCaSteelStorePointFactory::CreateByName(std::string_view Name) const
{
    TObject* made = CreateObject(Name);
    auto* point = dynamic_cast<TCaSteelStorePoint*>(made);
    if (!point)
        delete made;
    return std::unique_ptr<TCaSteelStorePoint>(point);
}

TCaSteelStorePointFactory& GetSteelStorePointFactory()
{
    static TCaSteelStorePointFactory factory;
    return factory;
}
