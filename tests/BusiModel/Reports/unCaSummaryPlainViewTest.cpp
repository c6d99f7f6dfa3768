/*
 * Tests the plain summary view, a flat list with a row for each condition of each component
 * summary. The tests set the list as owner, call DataBind and check its answer, then read the rows
 * as text. They also cover list elements that are no summaries and owners that are no list.
 */
#include "BusiModel/Reports/unCaSummaryPlainView.h"

#include "BusiModel/Statistics/unCaCompSumCond.h"

#include "ReportViewScene.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plainviewtest {

// A condition that has not been calculated.
class TUncalculatedCond : public TCaCompSumCond {
    KVLD_CLASS(TUncalculatedCond, TCaCompSumCond)

public:
    std::string GetCalResult() const override { return {}; }
};

} // namespace plainviewtest

KVLD_DEFINE_CLASS_INLINE(plainviewtest::TUncalculatedCond, TCaCompSumCond, nullptr, {})

namespace {

class SummaryPlainView : public kvld::test::TReportViewScene {
protected:
    // Reads the rows as they stand; the caller has to set the owner and bind first.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < View.GetRowCount(); ++i) {
            auto* row = dynamic_cast<TCaSummaryPlainViewItem*>(View.GetRowObject(i));
            rows.push_back(row->GetName() + "|" + row->GetTotalQty() + "|" + row->GetUnits() + "|" + row->GetCode());
        }
        return rows;
    }

    TCaSummaryPlainView View;
};

TEST_F(SummaryPlainView, EverySummaryConditionIsARowUnderItsSummarysName)
{
    // Starts without conditions, so the ones added below are the complete and ordered set.
    TCaCompSummary& beams = Summary("KL1", {});
    beams.AddSumCond("清单实体", "m3");
    beams.AddSumCond("定额模板", "m2");
    beams.AddSumCond("定额实体", "m3");
    auto* uncalculated = kvld::NewObject<plainviewtest::TUncalculatedCond>();
    uncalculated->SetName("超高模板");
    uncalculated->SetOwner(&beams.GetCompSumCondList());
    beams.GetCompSumCondList().Add(uncalculated);
    Summary("空", {});
    View.SetOwnerObject(FProject->GetCompSummaryList());
    EXPECT_EQ(View.DataBind(), 0);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 4u) << "a summary without conditions gives no row";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The expected text is built from the condition itself, so the check covers order and
        // layout and does not depend on a particular result. The code is empty in these rows.
        const TCaCompSumCond& cond = *beams.GetCompSumCondList().GetCond(static_cast<int>(i));
        EXPECT_EQ(rows[i], "KL1|" + cond.GetName() + ":" + cond.GetCalResult() + "|" + cond.GetUnits() + "|");
    }
    EXPECT_EQ(rows[3], "KL1|超高模板:||") << "an empty result reads the name and \":\"";
}

TEST_F(SummaryPlainView, ElementsThatAreNoSummaryGiveNoRowAndAnOwnerWithoutListAnswersMinusOne)
{
    kvld::test::TPlainList list;
    // Neither a null element nor an item of another class stops the bind: both are passed over and
    // the answer is still 0.
    list.Add(nullptr);
    auto* other = kvld::NewObject<TCaBaseItem>();
    list.Add(other);
    View.SetOwnerObject(&list);
    EXPECT_EQ(View.DataBind(), 0);
    EXPECT_EQ(View.GetRowCount(), 0);

    // Without a usable list DataBind answers -1, which sets this case apart from a list that
    // merely yields no rows.
    View.SetOwnerObject(nullptr);
    EXPECT_EQ(View.DataBind(), -1);
    View.SetOwnerObject(FProject.get());
    EXPECT_EQ(View.DataBind(), -1) << "a project is no list";
    EXPECT_EQ(View.GetRowCount(), 0);
}

} // namespace
