#pragma once
// "展示列设置" of the quantity calculation sheet: each result name offered
// alone and with "表达式", as the civil subtotal window's dialog does; its
// label "保存该展示方式名为：" and edit DisplayName are hidden and take no part.
#include "Forms/Summaries/fmListPick.h"

#include <QLabel>
#include <QLineEdit>

class TfrmCalcExprSmartLayoutSet : public TfrmSmartLayoutSet {
    Q_OBJECT

public:
    explicit TfrmCalcExprSmartLayoutSet(QWidget* Parent = nullptr) : TfrmSmartLayoutSet(Parent)
    {
        setObjectName("frmCalcExprSmartLayoutSet");
        if (auto* name = findChild<QLineEdit*>("edtLayoutName")) {
            name->setObjectName("DisplayName");
            name->hide();
        }
        for (QLabel* label : findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8("保存该展示方式名为："))
                label->hide();
    }
    // The chosen list starts from a copy of Chosen.
    void Fill(const std::vector<std::string>& ResultNames, const std::vector<std::string>& Chosen)
    {
        SetChoices(ResultNames, Chosen);
    }
};
