#pragma once
// The registry of steel summary condition classes, by class name, so that a
// summary read from a file makes the condition class it was saved with. The
// default condition class is registered from the start.
#include "Platform/Core/kvldClassInfo.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseSteelSumCond;

class TCaCompSteelSummaryCondFactory {
public:
    TCaCompSteelSummaryCondFactory();

    static std::string NormalizeName(std::string_view Name);
    int GetCount() const { return static_cast<int>(FClasses.size()); }
    // nullptr outside the range.
    const kvld::TClassInfo* GetClass(int Index) const;
    // By halving search over the upper-cased names; -1 when absent.
    int IndexOf(std::string_view ClassName) const;
    // The index where it went; -1 when a class of that name is registered.
    int Register(const kvld::TClassInfo& Class);
    void Unregister(const kvld::TClassInfo& Class);
    const kvld::TClassInfo* FindClass(std::string_view ClassName) const;
    // A new condition of the class; nullptr for a name not registered.
    TCaBaseSteelSumCond* CreateByName(std::string_view ClassName) const;

private:
    std::vector<const kvld::TClassInfo*> FClasses; // sorted by upper-cased name
};

TCaCompSteelSummaryCondFactory& GetCompSteelSummaryCondFactory();
