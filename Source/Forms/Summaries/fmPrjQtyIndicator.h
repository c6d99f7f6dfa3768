#pragma once
// The modal window "工程量指标": the project's quantity indicators with their
// values per building area, edited in place (formulas through the editor
// "编辑工程量指标"), restored to the defaults and exported. What it decides
// lives in kvld::TPrjQtyIndicatorLogic.
#include "Forms/Summaries/kvldPrjQtyIndicator.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QLineEdit;
class QPushButton;
class QToolBar;
class TCaProject;
class TThunderDataProvider;
class TThunderGrid;
class TfrmModiIndicator;

class TfrmPrjQtyIndicator : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPrjQtyIndicator(QWidget* Parent = nullptr);
    ~TfrmPrjQtyIndicator() override;

    kvld::TPrjQtyIndicatorLogic& Logic() { return FLogic; }
    // False without a project or its indicator list; else set up and true.
    bool ShowForProject(TCaProject* Project);
    TThunderGrid& thgIndicator() const { return *FGrid; }
    QLineEdit& edt1() const { return *FArea; }
    // "actExportExcel" or "actRestoreToDefault".
    QAction* Action(const std::string& Name) const;
    QPushButton& btnOk() const { return *FOk; }
    QPushButton& btnCancel() const { return *FCancel; }
    // The formula of a row's cell through the editor; on OK written back.
    void EditFormula(int Row, const std::string& CellText);
    // Runs the filled editor in place of its modal run (tests); answers the
    // dialog result.
    std::function<int(TfrmModiIndicator&)> RunEditor;

    void done(int Result) override;

private:
    // The area of edt1 stored, or refused with edt1 showing the stored area.
    bool ApplyArea();
    void RefreshGrid();

    kvld::TPrjQtyIndicatorLogic FLogic;
    QToolBar* FToolBar;
    QLineEdit* FArea;
    TThunderGrid* FGrid;
    std::unique_ptr<TThunderDataProvider> FProvider;
    QPushButton* FOk;
    QPushButton* FCancel;
    QAction* FExport = nullptr;
    QAction* FRestore = nullptr;
};
