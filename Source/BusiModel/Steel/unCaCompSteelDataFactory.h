#pragma once
// Component word to steel data class, filled by registration at start-up: the
// steel container makes the data of its component's sub-class, else category,
// else the plain base data.
#include "BusiModel/Rules/kvldCalcClassTable.h"

#include <initializer_list>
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

// The data class under each word, unless it is there already; and back, only
// where the word still names that class.
void RegisterCompSteelDataClass(const kvld::TClassInfo& DataClass, std::initializer_list<std::string_view> Words);
void UnregisterCompSteelDataClass(const kvld::TClassInfo& DataClass, std::initializer_list<std::string_view> Words);
