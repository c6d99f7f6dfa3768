#pragma once
// The registry of steel summary condition classes, by class name, so that a
// summary read from a file makes the condition class it was saved with. The
// default condition class is registered from the start.
#include "BusiModel/Foundation/kvldSortedClassList.h"
#include "Platform/Core/kvldClassInfo.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseSteelSumCond;

class TCaCompSteelSummaryCondFactory {
public:
    TCaCompSteelSummaryCondFactory();

    static std::string NormalizeName(std::string_view Name);
    int GetCount() const { return FClasses.GetCount(); }
    // nullptr outside the range.
    const kvld::TClassInfo* GetClass(int Index) const { return FClasses.GetClass(Index); }
    // By halving search over the upper-cased names; -1 when absent.
    int IndexOf(std::string_view ClassName) const { return FClasses.IndexOf(ClassName); }
    // The index where it went; -1 when a class of that name is registered.
    int Register(const kvld::TClassInfo& Class) { return FClasses.Insert(Class); }
    void Unregister(const kvld::TClassInfo& Class) { FClasses.Remove(Class.FName); }
    const kvld::TClassInfo* FindClass(std::string_view ClassName) const { return FClasses.Find(ClassName); }
    // A new condition of the class; nullptr for a name not registered.
    TCaBaseSteelSumCond* CreateByName(std::string_view ClassName) const;

private:
    kvld::TSortedClassList FClasses{kvld::TSortedClassList::TNameOrder::UpperCased};
};

TCaCompSteelSummaryCondFactory& GetCompSteelSummaryCondFactory();
