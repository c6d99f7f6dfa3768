#pragma once
// What other windows ask of the secondary summary list window: to show one
// component summary in its lists.
class TCaCompSummary;

class ICompSumListForm {
public:
    virtual ~ICompSumListForm() = default;
    virtual void LocateSummary(TCaCompSummary* Summary) = 0;
};
