#pragma once
// The table-driven unit exchanger: units of one kind (weights, lengths, counts)
// convert by their factors to the kind's standard unit. It is filled from the
// unit-conversion table of the system's settings-table file and serves the steel
// summaries and reports.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaStbFile;
class TCaStbRecord;

// One unit; its name is the item's Name.
class TCaUnitItem : public TCaBaseItem {
    KVLD_CLASS(TCaUnitItem, TCaBaseItem)

public:
    // How many standard units one of this unit is.
    double GetFactor() const { return FFactor; }
    void SetFactor(double Value) { FFactor = Value; }
    std::string GetSymbol() const { return FSymbol.str(); }
    void SetSymbol(std::string_view Value) { FSymbol = Value; }
    // The standard unit of its kind: units are of one kind when their standard
    // units are equal ignoring case.
    std::string GetStandardUnit() const { return FStandardUnit.str(); }
    void SetStandardUnit(std::string_view Value) { FStandardUnit = Value; }

private:
    double FFactor = 0;
    kvld::PageString FSymbol;
    kvld::PageString FStandardUnit;
};

class TCaUnitExchanger : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaUnitExchanger, TCaDefaultBaseItemList)

public:
    // Adds one unit per record of the set captioned "单位转化", in order; nothing
    // without a file or such a set.
    void LoadFromStbFile(TCaStbFile* File);
    // A unit from the fields "单位", "符号", "国际单位" and "换算系数"; a factor
    // that is no number raises EConvertError and adds nothing.
    TCaUnitItem* AddFromRecord(TCaStbRecord* Record);

    // nullptr outside 0..Count-1.
    TCaUnitItem* GetUnit(int Index) const;
    // The first unit whose Name equals Name ignoring case.
    TCaUnitItem* FindUnit(std::string_view Name) const;
    // Both present and of one kind.
    static bool SameKind(const TCaUnitItem* A, const TCaUnitItem* B);
    // The text behind its longest leading integer ("100m3" gives "m3", "12" the
    // empty text); a text holding "根" is returned unchanged.
    static std::string StripLeadingCount(std::string_view Text);
    // Factor(From) / Factor(To) of the units named after their counts, when both
    // exist, are of one kind and have factors above 0; otherwise 1.
    double GetConversionFactor(std::string_view From, std::string_view To) const;
};
