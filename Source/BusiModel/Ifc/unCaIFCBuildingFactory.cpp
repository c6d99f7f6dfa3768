/*
 * Keeps a name-sorted vector of class records and turns it into the live buildings that products
 * are dispatched to. Registration, removal and lookup share one binary search, so the vector must
 * stay in ordinal order. FillFromRegistry runs the factories in that order and FindByIfcClass asks
 * the buildings in the same order, so the class names decide which building wins when two accept
 * one IFC class. The registry holds plain pointers to the records, while the list owns its
 * buildings.
 */
#include "BusiModel/Ifc/unCaIFCBuildingFactory.h"

#include "BusiModel/Ifc/unCaBaseBuilding.h"
#include "BusiModel/Ifc/unCaBeamBuilding.h"
#include "BusiModel/Ifc/unCaFootingBuilding.h"
#include "BusiModel/Ifc/unCaManualInput.h"
#include "BusiModel/Ifc/unCaOpeningBuilding.h"
#include "BusiModel/Ifc/unCaPillarBuilding.h"
#include "BusiModel/Ifc/unCaSlabBuilding.h"
#include "BusiModel/Ifc/unCaWallBuilding.h"
#include "BusiModel/Ifc/unCaWinDoorBuilding.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace {

// The first class whose name is not ordinally before Name.
auto LowerBound(const std::vector<const kvld::TClassInfo*>& Classes, std::string_view Name)
{
    return std::lower_bound(Classes.begin(), Classes.end(), Name,
                            [](const kvld::TClassInfo* Info, std::string_view Key) { return Info->FName < Key; });
}

} // namespace

int TCaIFCBuildingFactory::IndexOf(std::string_view ClassName) const
{
    const auto found = LowerBound(FClasses, ClassName);
    // The search gives only an insertion place, so the name is compared again: with "B" and "D"
    // held, "C" lands on "D" and must answer -1.
    return found != FClasses.end() && (*found)->FName == ClassName ? static_cast<int>(found - FClasses.begin()) : -1;
}

int TCaIFCBuildingFactory::RegisterClass(const kvld::TClassInfo& Info)
{
    // FillFromRegistry calls FFactory without testing it, so a class without one must not get in.
    if (!Info.FFactory || IndexOf(Info.FName) >= 0)
        return -1;
    // The address of Info is stored, so the record must live as long as it stays registered.
    const auto place = FClasses.insert(LowerBound(FClasses, Info.FName), &Info);
    return static_cast<int>(place - FClasses.begin());
}

void TCaIFCBuildingFactory::UnregisterClass(const kvld::TClassInfo& Info)
{
    const int index = IndexOf(Info.FName);
    if (index >= 0)
        FClasses.erase(FClasses.begin() + index);
}

const kvld::TClassInfo* TCaIFCBuildingFactory::FindClass(std::string_view ClassName) const
{
    // A -1 from IndexOf is out of range for GetClass, which turns it into nullptr.
    return GetClass(IndexOf(ClassName));
}

const kvld::TClassInfo* TCaIFCBuildingFactory::GetClass(int Index) const
{
    return Index >= 0 && Index < Count() ? FClasses[static_cast<std::size_t>(Index)] : nullptr;
}

void RegisterIFCBuildings(TCaIFCBuildingFactory& Factory)
{
    // The order of these calls has no effect, since each class is inserted at its sorted place.
    Factory.RegisterClass(TCaPillarBuilding::StaticClassInfo());
    Factory.RegisterClass(TCaBeamBuilding::StaticClassInfo());
    Factory.RegisterClass(TCaFootingBuilding::StaticClassInfo());
    Factory.RegisterClass(TCaManualInput::StaticClassInfo());
    Factory.RegisterClass(TCaWallBuilding::StaticClassInfo());
    Factory.RegisterClass(TCaSlabBuilding::StaticClassInfo());
    Factory.RegisterClass(TCaWinDoorBuilding::StaticClassInfo());
    Factory.RegisterClass(TCaOpeningBuilding::StaticClassInfo());
}

void UnregisterIFCBuildings(TCaIFCBuildingFactory& Factory)
{
    Factory.UnregisterClass(TCaPillarBuilding::StaticClassInfo());
    Factory.UnregisterClass(TCaBeamBuilding::StaticClassInfo());
    Factory.UnregisterClass(TCaFootingBuilding::StaticClassInfo());
    Factory.UnregisterClass(TCaManualInput::StaticClassInfo());
    Factory.UnregisterClass(TCaWallBuilding::StaticClassInfo());
    Factory.UnregisterClass(TCaSlabBuilding::StaticClassInfo());
    Factory.UnregisterClass(TCaWinDoorBuilding::StaticClassInfo());
    Factory.UnregisterClass(TCaOpeningBuilding::StaticClassInfo());
}

TCaIfcBuildingList::TCaIfcBuildingList() = default;
TCaIfcBuildingList::~TCaIfcBuildingList() = default;

void TCaIfcBuildingList::FillFromRegistry(const TCaIFCBuildingFactory& Factory, double OriginX, double OriginY)
{
    // This destroys the earlier buildings, so pointers got from At or the Find methods end here,
    // and the new ones need their mediator and tally set again.
    FBuildings.clear();
    for (int i = 0; i < Factory.Count(); ++i) {
        // Held as a TObject until the cast succeeds, so an object that is no building is destroyed
        // here and leaves no entry.
        std::unique_ptr<TObject> made(Factory.GetClass(i)->FFactory());
        auto* building = dynamic_cast<TCaBaseBuilding*>(made.get());
        if (!building)
            continue;
        made.release();
        building->SetGridOrigin(OriginX, OriginY);
        FBuildings.emplace_back(building);
    }
}

TCaBaseBuilding* TCaIfcBuildingList::FindByIfcClass(std::string_view IfcClass) const
{
    for (const auto& building : FBuildings)
        if (building->HandlesIfcClass(IfcClass))
            return building.get();
    return FindByClassName(TCaManualInput::StaticClassInfo().FName);
}

TCaBaseBuilding* TCaIfcBuildingList::FindByClassName(std::string_view ClassName) const
{
    // The list is in case-sensitive order, so a search that ignores case goes through it one by
    // one.
    for (const auto& building : FBuildings)
        if (kvld::SameText(building->ClassName(), ClassName))
            return building.get();
    return nullptr;
}

TCaBaseBuilding* TCaIfcBuildingList::At(int Index) const
{
    return Index >= 0 && Index < Count() ? FBuildings[static_cast<std::size_t>(Index)].get() : nullptr;
}
