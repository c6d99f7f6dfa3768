#pragma once
// The survey and steel-setting grids that the project wizards share: one row
// per survey property, pick lists as drop-down boxes, the date as a date
// editor with its calendar, and every edit written straight into the survey
// of the wizard's project.
#include "Forms/Project/kvldPrjSurvey.h"

#include <vector>

class QTableWidget;
class QWidget;

namespace kvld {

class TNewProjectWizard;

class TSurveyGrids {
public:
    using TRow = TPrjSurveyPage::TRow;

    TSurveyGrids(QWidget* Parent, TNewProjectWizard& Logic);

    // Columns "序号" (hidden in the survey grid), "名称" and "内容".
    QTableWidget* FSurvey;
    QTableWidget* FSteel;

    // The rows of both grids over the wizard's project.
    void Fill();

private:
    void FillGrid(QTableWidget* Grid, const std::vector<TRow>& Rows);
    void CellChanged(QTableWidget* Grid, const std::vector<TRow>& Rows, int Row);

    TNewProjectWizard& FLogic;
    TPrjSurveyPage FPage;
    bool FFilling = false;
};

} // namespace kvld
