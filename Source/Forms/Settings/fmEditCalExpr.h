#pragma once
// "编辑计算设置表达式": a setting's table of conditional values (a condition
// and its value per row) of the current table kind; values are typed and
// checked by the kind of table, OK keeps the edits, Cancel or closing the
// window brings every row back.
#include "Forms/Settings/fmSteelSettingFrame.h"
#include "Forms/Settings/kvldEditCalExpr.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TFrmEditCalExprFrame : private TSteelPageHolder<kvld::TEditCalExprPage>, public TSteelSettingFrame {
public:
    explicit TFrmEditCalExprFrame(QWidget* Parent);
    kvld::TEditCalExprPage& Logic() { return FLogic; }
    TCaEditCalExprParam* GetRowItem(int Row) const { return FLogic.GetRowItem(Row); }
    bool AnyModified() const { return FLogic.AnyModified(); }
};

class TFrmEditCalExpr : public QDialog {
public:
    explicit TFrmEditCalExpr(QWidget* Parent = nullptr);

    static void SelectExprType(std::string_view Kind) { kvld::TEditCalExprPage::SelectExprType(Kind); }
    void Configure(std::string_view ConditionTitle, std::string_view ValueTitle, TCaSteelCalcSettingParamList* Settings,
                   TCaEditCalExprList* List, std::string_view Hint);
    bool AnyModified() const { return FFrame->AnyModified(); }
    void RefreshGrid() { FFrame->Logic().RefreshGrid(); }
    TFrmEditCalExprFrame& frmEditCalExprFrame() const { return *FFrame; }

    // Cancel, Esc and the window's close button all end here: the rows come back.
    void reject() override;

    QLabel* Info;
    QPushButton* Ok;
    QPushButton* Cancel;

private:
    TFrmEditCalExprFrame* FFrame;
};
