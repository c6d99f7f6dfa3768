/*
 * Checks the free unit functions, which need no table: conversion factors between length, area and
 * volume units, values scaled by them, and the symbols for Chinese unit names.
 */
#include "BusiModel/Foundation/unCaUnits.h"

#include <gtest/gtest.h>

TEST(Units, ConversionFactors)
{
    // An empty unit gives 1, and so does kg to t, where the exchanger gives 0.001. Units of
    // different dimensions are not refused: mm to m3 gives 0.001, the same as mm to m.
    const struct {
        const char* FFrom;
        const char* FTo;
        double FFactor;
    } cases[] = {
        {"m", "mm", 1000},     {"mm", "m", 0.001},         {"cm", "mm", 10},      {"M", "MM", 1000},
        {"m2", "cm2", 1e4},    {"m2", "mm2", 1e6},         {"平方米", "cm2", 1e4}, {"平方毫米", "m2", 1e-6},
        {"m3", "mm3", 1e9},    {"立方米", "m3", 1},         {"立方厘米", "m3", 1e-6}, {"米", "毫米", 1000},
        {"kg", "t", 1},        {"", "mm", 1},              {"m", "", 1},          {"m", "m", 1},
        {"m2", "m", 1},        {"m", "m2", 1000 / 1000.0}, {"mm", "m3", 0.001},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(UnitConversionFactor(c.FFrom, c.FTo), c.FFactor) << c.FFrom << " -> " << c.FTo;
    EXPECT_DOUBLE_EQ(ConvertUnitValue("m", "mm", 2.5), 2500);
    EXPECT_DOUBLE_EQ(ConvertUnitValue("", "mm", 2.5), 2.5);
    EXPECT_EQ(AreaUnitName("m"), "m2");
}

TEST(Units, ChineseNamesToSymbols)
{
    EXPECT_EQ(ChineseUnitToSymbol("平方豪米"), "mm2") << "the spelling stored data carries";
    EXPECT_EQ(ChineseUnitToSymbol("平方毫米"), "mm2");
    EXPECT_EQ(ChineseUnitToSymbol("立方豪米"), "mm3");
    EXPECT_EQ(ChineseUnitToSymbol("立方毫米"), "mm3");
    EXPECT_EQ(ChineseUnitToSymbol("立方米"), "m3");
    EXPECT_EQ(ChineseUnitToSymbol("厘米"), "cm");
    // A name outside lengths, areas and volumes comes back unchanged.
    EXPECT_EQ(ChineseUnitToSymbol("吨"), "吨");
}
