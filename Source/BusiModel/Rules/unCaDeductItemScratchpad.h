#pragma once
// What the deduction calculators leave on a component for the rule result pass:
// one record per deduction they applied to one of its quantity parameters.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaDeductItemScratchpadItem : public TCaBaseItem {
    KVLD_CLASS(TCaDeductItemScratchpadItem, TCaBaseItem)

public:
    TCaDeductItemScratchpadItem() = default;

    // The ID path of the object that caused the deduction.
    std::string GetNeighbourIDPath() const { return FNeighbourIDPath.str(); }
    void SetNeighbourIDPath(std::string_view Value) { FNeighbourIDPath = Value; }
    // The two values the calculator gives; -1 where it gives none.
    double GetValue1() const { return FValue1; }
    void SetValue1(double Value) { FValue1 = Value; }
    double GetValue2() const { return FValue2; }
    void SetValue2(double Value) { FValue2 = Value; }
    // 0 or 1, as the calculator sets it.
    std::uint8_t GetSign() const { return FSign; }
    void SetSign(std::uint8_t Value) { FSign = Value; }
    // The quantity parameter the deduction applies to, and its group.
    std::string GetParamName() const { return FParamName.str(); }
    void SetParamName(std::string_view Value) { FParamName = Value; }
    std::string GetParamGroup() const { return FParamGroup.str(); }
    void SetParamGroup(std::string_view Value) { FParamGroup = Value; }

private:
    kvld::PageString FNeighbourIDPath;
    double FValue1 = 0;
    double FValue2 = 0;
    std::uint8_t FSign = 0;
    kvld::PageString FParamName;
    kvld::PageString FParamGroup;
};

// A component's records, owned.
class TCaDeductItemScratchpad : public TCaBaseItem, public kvld::TEntryList<TCaDeductItemScratchpadItem> {
    KVLD_CLASS(TCaDeductItemScratchpad, TCaBaseItem)

public:
    TCaDeductItemScratchpad() = default;
    ~TCaDeductItemScratchpad() override { ClearEntries(); }

    // Takes the record over and appends it; nil and other objects are ignored.
    void AddItem(TCaDeductItemScratchpadItem* Item);
};

// The same as the scratchpad's AddItem: a nil item or one of another class is
// ignored, otherwise it gets the scratchpad as owner and is appended.
void AddScratchpadItem(TCaDeductItemScratchpad& Scratchpad, TObject* Item);
