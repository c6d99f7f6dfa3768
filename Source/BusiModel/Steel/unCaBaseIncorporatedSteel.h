#pragma once
// The merged rows of a component's bars in the steel reports: bars of the same
// code, figure number, diameter and formula make one row whose count is the sum;
// rows of different bars that share a code are numbered 1, 2, 3 ... Rebuilt by
// the report views, never saved.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Steel/unCaBaseSteel.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaBaseSingleSteelList;

class TCaBaseIncorporatedSteel : public TCaBaseItem {
    KVLD_CLASS(TCaBaseIncorporatedSteel, TCaBaseItem)

public:
    TCaBaseIncorporatedSteel() = default;

    // The row of one bar (nothing for an object that is no bar); a count that
    // is no integer counts as one bar.
    void FromCompSteel(TObject* Steel);
    // Code followed by SteelIndex.
    std::string GetDispCode() const override { return GetCode() + std::to_string(FSteelIndex); }

    std::string FSteelPicNum;
    std::string FSteelBelong;
    std::string FSteelDiameter;
    std::int32_t FSteelIndex = 0;
    double FSteelWeight = 0;
    std::string FSteelMaterialType;
    std::string FSteelJoinType;
    double FSteelLength = 0;
    std::string FSteelLevel;
    std::int32_t FSteelRadical = 0;
    std::string FSteelMathFormula;
    std::string FSteelJoin;
    std::string FSteelWaste;
    TSteelOwner FSteelOwner = soSystem;
};

class TCaBaseIncorporatedSteelList : public TCaBaseItem, public kvld::TEntryList<TCaBaseIncorporatedSteel> {
    KVLD_CLASS(TCaBaseIncorporatedSteelList, TCaBaseItem)

public:
    TCaBaseIncorporatedSteelList() = default;
    ~TCaBaseIncorporatedSteelList() override { ClearEntries(); }

    TCaBaseIncorporatedSteel* Rows(int Index) const { return EntryAt(Index); }
    // A new row of the bar numbered Index; nothing for no bar.
    void AddFromSteel(TObject* Steel, std::int32_t Index);
    // The last calculated row of the bar's code (any case) with its figure,
    // diameter and formula; Highest gets the largest number of that code.
    virtual TCaBaseIncorporatedSteel* FindSame(TObject* Steel, std::int32_t& Highest) const;
    // Adds the bar's count when it is an integer.
    static void AddCount(TCaBaseIncorporatedSteel& Row, TObject* Steel);
    // The rows of a component's bars; empty after any failure.
    void Build(TCaBaseSingleSteelList* Steels);
};
