#pragma once
// "展示列设置" of the quantity calculation sheet: each result name offered
// alone and with "表达式", as the civil subtotal window's dialog does.
#include "Forms/Summaries/fmListPick.h"

class TfrmCalcExprSmartLayoutSet : public TfrmSmartLayoutSet {
    Q_OBJECT

public:
    explicit TfrmCalcExprSmartLayoutSet(QWidget* Parent = nullptr) : TfrmSmartLayoutSet(Parent)
    {
        setObjectName("frmCalcExprSmartLayoutSet");
    }
    // The chosen list starts from a copy of Chosen.
    void Fill(const std::vector<std::string>& ResultNames, const std::vector<std::string>& Chosen)
    {
        SetChoices(ResultNames, Chosen);
    }
};
