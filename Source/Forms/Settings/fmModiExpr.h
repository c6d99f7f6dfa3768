#pragma once
// The expression editor "编辑表达式": the expression of one component
// parameter, typed or built from the reference lists (the component's own
// parameters, the system parameters, the host's and the parameter sketch's),
// the operator buttons, a parameter of another component ("引用") and the
// formula library ("常用公式"); its readable form below it.
#include "Forms/Settings/kvldFormulaLibrary.h"
#include "Forms/Settings/kvldModiExpr.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TCaBaseComponent;
class TCaCompParamListView;

class TfrmModiExpr : public QDialog {
    Q_OBJECT

public:
    // Reads the system parameters and opens the formula library of the
    // program's "系统数据".
    explicit TfrmModiExpr(QWidget* Parent = nullptr);
    // The same from the files given (tests).
    TfrmModiExpr(QWidget* Parent, const std::filesystem::path& SysData, const std::filesystem::path& FormulaFile);
    ~TfrmModiExpr() override;

    // False without a component. Opens on Expr when Shown is "[自定义公式]",
    // else on Shown.
    bool Setup(TCaBaseComponent* Component, std::string_view Shown, std::string_view Expr, bool StoreMode);
    // The trimmed text after "确定"; the text opened on otherwise.
    const std::string& Expression() const { return FExpression; }

    kvld::TModiExprLogic& Logic() { return FLogic; }
    const kvld::TFormulaLibrary& Library() const { return FLibrary; }
    QLineEdit& memExpr() const { return *FExpr; }
    QLineEdit& memExprCh() const { return *FExprCh; }
    QTabWidget& pgcExpr() const { return *FPages; }
    QTableWidget& thgParamExpr() const { return *FParamGrid; }
    QTableWidget& thgSysParam() const { return *FSysGrid; }
    QTableWidget& thgHostParamExpr() const { return *FHostGrid; }
    QTableWidget& thgParamShape() const { return *FSketchGrid; }
    QTableWidget& dbgrdFormula() const { return *FFormulaGrid; }
    QLineEdit& edtSearchCol() const { return *FSearch; }
    QPushButton& btnOtherPart() const { return *FOtherPart; }
    QPushButton& btnUseCurFormula() const { return *FUseFormula; }

    // Text at the caret, a selection kept, the caret behind it.
    void InsertText(std::string_view Text);
    // The search text trimmed into its box, the formulas filtered by it.
    void SetFilter();
    void CancelFilter();
    // The formula input dialog for the current formula row; on OK its
    // expression goes to the end of the text.
    void UseCurrentFormula();
    void OtherPart();

    // The dialogs opened from here; replaced by tests.
    std::function<bool(QDialog& Dialog)> OnExecDialog;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Build(const std::filesystem::path& SysData, const std::filesystem::path& FormulaFile);
    void ShowParams(QTableWidget& Grid, TCaCompParamListView& View, TObject* List);
    void ShowSketchParams(TObject* List);
    void ShowFormulas();
    void ShowReadable();
    int CurrentFormulaRow() const;
    bool Exec(QDialog& Dialog);

    kvld::TModiExprLogic FLogic;
    kvld::TFormulaLibrary FLibrary;
    std::vector<int> FShownFormulas;
    std::unique_ptr<TCaCompParamListView> FParamView;
    std::unique_ptr<TCaCompParamListView> FHostView;
    std::vector<std::string> FSketchCodes;
    std::string FExpression;
    QLineEdit* FExpr = nullptr;
    QLineEdit* FExprCh = nullptr;
    QTabWidget* FPages = nullptr;
    QTableWidget* FParamGrid = nullptr;
    QTableWidget* FSysGrid = nullptr;
    QTableWidget* FHostGrid = nullptr;
    QTableWidget* FSketchGrid = nullptr;
    QTableWidget* FFormulaGrid = nullptr;
    QLineEdit* FSearch = nullptr;
    QPushButton* FOtherPart = nullptr;
    QPushButton* FUseFormula = nullptr;
};

namespace kvld {

// The program's "系统数据\SysData.stb" and "系统数据\Formula.FDB": the library
// root's when it has them, else the program data folder's.
std::filesystem::path SystemDataFile(std::string_view Name);

// "编辑表达式" run modally in Parent on Component, opened as Setup opens it;
// true on OK, Result then holding its text.
bool RunModiExpr(QWidget* Parent, TCaBaseComponent& Component, std::string_view Shown, std::string_view Expr,
                 bool StoreMode, std::string& Result);

} // namespace kvld
