#pragma once
// Enumerations that several model classes store by ordinal: where an item's data
// came from, where a component's definition comes from, and the kind of a quota
// adjustment.
#include <cstdint>

// Where a bill or quota item's data came from.
enum TObjDataSrc : std::uint8_t {
    dsNone = 0,
    dsSysDB = 1,
    dsPrj = 2,
    dsUserDB = 3,
};

// Where a component's definition comes from (attribute CSS).
enum TCompSetSoure : std::uint8_t {
    ctProject = 0,
    ctSysStore = 1,
    ctCustomStore = 2,
};

enum TQuotaAdjustType : std::uint8_t {
    qatStdAdj = 0,
    qatConcreteAdj = 1,
    qatAutoAdj = 2,
    qatComAdj = 3,
    qatNone = 4,
};
