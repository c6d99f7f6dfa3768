#pragma once
// The project survey page "工程概况": the survey of the open project and its two
// steel settings in two grids, and the time worked on the project. The project
// navigator embeds it, fills it when a project opens and clears it when it closes.
#include "Forms/Project/kvldPrjSurvey.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TfrmPrjSurvey : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPrjSurvey(QWidget* Parent = nullptr);

    kvld::TPrjSurveyPage& Logic() { return FLogic; }
    // Rebuilds both grids for the current document's project (or Project when given).
    void Fill(TCaProject* Project = nullptr);
    void Clear();

    QTabWidget* pgcSurvey;
    QTableWidget* grdSurvey;
    QTableWidget* grdSteel;
    QLabel* CostTime;
    QPushButton* btnExit;

private:
    void FillGrid(QTableWidget* Grid, const std::vector<kvld::TPrjSurveyPage::TRow>& Rows);
    void ValueEdited(QTableWidget* Grid, const std::vector<kvld::TPrjSurveyPage::TRow>& Rows, int Row,
                     const QString& Text);

    kvld::TPrjSurveyPage FLogic;
    bool FFilling = false;
};
