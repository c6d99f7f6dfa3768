#pragma once
// The formula input dialog "公式输入": the formula chosen in the expression
// editor's library, a value for each of its parameters (a duplicate formula
// takes more values for its first parameter in its last row), and the
// expression they make.
#include <QDialog>

#include <memory>
#include <string>

class QLineEdit;
class QTableWidget;
class TFormula;

namespace kvld {
struct TFormulaRow;
class TFormulaLibrary;
} // namespace kvld

class TfrmFormula : public QDialog {
    Q_OBJECT

public:
    explicit TfrmFormula(QWidget* Parent = nullptr);
    ~TfrmFormula() override;

    // The formula of Row with its parameters from Library (nothing for no
    // row); the formula shown before is freed.
    void SetFormulaRow(const kvld::TFormulaRow* Row, const kvld::TFormulaLibrary* Library);
    std::string GetExpression() const;
    TFormula* Formula() const { return FFormula.get(); }

    QLineEdit& tedCode() const { return *FCode; }
    QLineEdit& mmoExpr() const { return *FExpr; }
    QTableWidget& thgParam() const { return *FParams; }

private:
    void ShowFormula();
    void ValueEdited(int Row, int Column);

    std::unique_ptr<TFormula> FFormula;
    QLineEdit* FCode;
    QLineEdit* FName;
    QLineEdit* FFormulaStr;
    QLineEdit* FExpr;
    QTableWidget* FParams;
    bool FShowing = false;
};
