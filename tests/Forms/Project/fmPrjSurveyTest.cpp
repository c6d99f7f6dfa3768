// The survey page's grids: filled for the current project, emptied on Clear,
// and an edited cell shows what was stored.
#include "Forms/Project/fmPrjSurvey.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/SuiteContext.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The context is the first base and so is built before the test base, which gives the test an
// application context of its own.
struct PrjSurveyForm : kvld::test::TFreshAppContext, ::testing::Test {};

TEST_F(PrjSurveyForm, FillsTheCurrentProjectAndStoresEdits)
{
    TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
    // The cost time is in seconds and the label shows hours: 7200 / 3600 = 2.
    project.Options().CostTime = 7200;
    TfrmPrjSurvey form;
    EXPECT_EQ(form.windowTitle().toStdString(), "工程概况");
    EXPECT_EQ(form.pgcSurvey->tabText(1).toStdString(), "钢筋设置");
    // The grids stay empty until Fill is called; creating the form alone loads nothing.
    EXPECT_EQ(form.grdSurvey->rowCount(), 0);
    form.Fill();
    ASSERT_EQ(form.grdSurvey->rowCount(), 12);
    EXPECT_EQ(form.grdSteel->rowCount(), 2);
    EXPECT_EQ(form.grdSteel->item(1, 0)->text().toStdString(), "2");
    EXPECT_EQ(form.grdSurvey->item(1, 1)->text().toStdString(), "工程地点");
    EXPECT_EQ(form.CostTime->text().toStdString(), "工程耗时：2 小时");

    // Changing the cell's text triggers the store. The value is trimmed on the way, and the cell
    // is then rewritten, so both project and grid hold the address without spaces.
    form.grdSurvey->item(1, 2)->setText("  北京 ");
    EXPECT_EQ(project.GetPrjSurvey()->GetPrjAddress(), "北京");
    EXPECT_EQ(form.grdSurvey->item(1, 2)->text().toStdString(), "北京");
    // Row 8 does not take text that is no date, so the typed words must not remain in the cell.
    form.grdSurvey->item(8, 2)->setText("不是日期");
    EXPECT_NE(form.grdSurvey->item(8, 2)->text().toStdString(), "不是日期");

    form.Clear();
    EXPECT_EQ(form.grdSurvey->rowCount(), 0);
    EXPECT_TRUE(form.CostTime->text().isEmpty());
}

} // namespace
