#pragma once
// The building classes of the IFC import, sorted by class name (ordinal), and
// the list of one building per class that serves an import's products. The
// maker owns both for the one import it runs.
#include <memory>
#include <string_view>
#include <vector>

class TCaBaseBuilding;
namespace kvld {
struct TClassInfo;
}

class TCaIFCBuildingFactory {
public:
    TCaIFCBuildingFactory() = default;
    virtual ~TCaIFCBuildingFactory() = default;

    // -1 when absent.
    virtual int IndexOf(std::string_view ClassName) const;
    // Inserts at the sorted place; -1 (nothing added) for a name already there
    // or a class without a factory.
    virtual int RegisterClass(const kvld::TClassInfo& Info);
    virtual void UnregisterClass(const kvld::TClassInfo& Info);
    // nullptr when absent (out of range).
    virtual const kvld::TClassInfo* FindClass(std::string_view ClassName) const;
    virtual const kvld::TClassInfo* GetClass(int Index) const;
    int Count() const { return static_cast<int>(FClasses.size()); }

private:
    std::vector<const kvld::TClassInfo*> FClasses;
};

// The building classes this workbench has, registered into Factory.
void RegisterIFCBuildings(TCaIFCBuildingFactory& Factory);
void UnregisterIFCBuildings(TCaIFCBuildingFactory& Factory);

class TCaIfcBuildingList {
public:
    TCaIfcBuildingList();
    ~TCaIfcBuildingList();

    // One new building per registered class, in registry order, each given
    // the grid origin; what the list held before goes.
    void FillFromRegistry(const TCaIFCBuildingFactory& Factory, double OriginX, double OriginY);
    // The first building whose IFC classes hold the name (any case), else the
    // manual-input building; nullptr when the list has neither.
    TCaBaseBuilding* FindByIfcClass(std::string_view IfcClass) const;
    // By class name, any case.
    TCaBaseBuilding* FindByClassName(std::string_view ClassName) const;
    int Count() const { return static_cast<int>(FBuildings.size()); }
    TCaBaseBuilding* At(int Index) const;

private:
    std::vector<std::unique_ptr<TCaBaseBuilding>> FBuildings;
};
