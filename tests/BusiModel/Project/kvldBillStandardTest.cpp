#include "BusiModel/Foundation/kvldBillStandard.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

TEST(BillStandard, TheOpenProjectsSurveyYearElse2008)
{
    EXPECT_EQ(kvld::GetBillStandardVersion(), "2008");
    kvld::test::TFreshAppContext context;
    EXPECT_EQ(kvld::GetBillStandardVersion(), "2008");
    TCaPrjSurvey& survey = *context.NewDocument().GetProject()->GetPrjSurvey();
    const std::pair<const char*, const char*> cases[] = {
        {"2013", "2013"}, {"", "2008"}, {"2008", "2008"}, {"2010", "2010"}};
    for (const auto& [year, expected] : cases) {
        survey.SetQDYear(year);
        EXPECT_EQ(kvld::GetBillStandardVersion(), expected) << year;
    }
    survey.SetQDYear("2013");
    context.CloseDocument();
    EXPECT_EQ(kvld::GetBillStandardVersion(), "2008");
}
