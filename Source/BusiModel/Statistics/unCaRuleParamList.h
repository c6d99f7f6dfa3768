#pragma once
// The parameter items of one entry of the secondary summaries' parameter file
// (element "ParamList", one "Param" child per item). The list owns its items.
#include "BusiModel/Foundation/unCaBaseItemList.h"

class TCaFartherSummaryParamItem;

class TCaRuleParamList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaRuleParamList, TCaDefaultBaseItemList)

public:
    TCaRuleParamList() = default;

    // nullptr out of range.
    TCaFartherSummaryParamItem* GetParamItem(int Index) const;
    // A new item, owner the list, appended.
    TCaFartherSummaryParamItem* AddParamItem();

    std::string GetElementName() override { return "ParamList"; }
    // "<ParamList>", each item, "</ParamList>".
    int SaveToStream(kvld::TStream* Stream) override;
    // Each "Param" element becomes a new item that reads it.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
};
