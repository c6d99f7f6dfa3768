#pragma once
// Component word to steel data class, filled by registration at start-up: the
// steel container makes the data of its component's sub-class, else category,
// else the plain base data.
#include "BusiModel/Rules/kvldCalcClassTable.h"

#include <memory>
#include <string_view>

class TCaBaseCompSteelData;

class TCaCompSteelDataFactory {
public:
    TCaCompSteelDataFactory();
    ~TCaCompSteelDataFactory();
    TCaCompSteelDataFactory(const TCaCompSteelDataFactory&) = delete;
    TCaCompSteelDataFactory& operator=(const TCaCompSteelDataFactory&) = delete;

    void RegisterClass(const kvld::TClassInfo& DataClass, std::string_view Word);
    void UnregisterClass(std::string_view Word);
    const kvld::TClassInfo* FindClass(std::string_view Word) const;
    // Always data: the registered class, else the base class. It is made
    // outside the undo pages.
    std::unique_ptr<TCaBaseCompSteelData> CreateData(std::string_view Category, std::string_view SubClass) const;

private:
    kvld::TCalcClassTable<TCaBaseCompSteelData> FClasses;
};

TCaCompSteelDataFactory& GetCompSteelDataFactory();
