#pragma once
// The indicator formula editor "编辑工程量指标": the project's indicators and
// the economic figures to pick from, the operator buttons, the formula and
// its readable form below it.
#include "Forms/Summaries/kvldModiIndicator.h"

#include <QDialog>

#include <string>
#include <string_view>

class QPlainTextEdit;
class QTableWidget;
class QTabWidget;
class TCaIndicatorList;

class TfrmModiIndicator : public QDialog {
    Q_OBJECT

public:
    // Loads the economic figures of the program's "系统数据\SysData.stb".
    explicit TfrmModiIndicator(QWidget* Parent = nullptr);

    kvld::TModiIndicatorLogic& Logic() { return FLogic; }
    bool Prepare(TCaIndicatorList* List, std::string_view CellText, std::string_view Expr);
    // The trimmed formula once "确定" closed the editor.
    const std::string& Result() const { return FResult; }
    QPlainTextEdit& memExpr() const { return *FExpr; }
    QPlainTextEdit& memExprCh() const { return *FExprCh; }
    QTableWidget& thgProjectParam() const { return *FIndicators; }
    QTableWidget& thgEconomicalParam() const { return *FFigures; }
    // Puts Text at the caret and the caret behind it.
    void InsertText(const QString& Text);

private:
    void ShowFigures();
    void ShowIndicators();

    kvld::TModiIndicatorLogic FLogic;
    std::string FResult;
    QTabWidget* FPages;
    QTableWidget* FIndicators;
    QTableWidget* FFigures;
    QPlainTextEdit* FExpr;
    QPlainTextEdit* FExprCh;
};
