/*
 * Checks the factory that holds one data adapter for each registered adapter class and remembers
 * which one is current. Registering creates the adapter and answers its index, selecting by
 * caption or data set sets or clears the current one, and unregistering frees the adapter. The
 * first two tests use the adapter registered by the scene; the last registers TViewlessAdapter,
 * which has to stay usable although it has no view.
 */
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"

#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"
#include "BusiModel/Reports/unCaSteelAnchorReportView.h"

#include "AnchorReportScene.h"

#include <gtest/gtest.h>

#include <string>

namespace reportfactorytest {

// An adapter of a kind that forgets to make its view.
class TViewlessAdapter : public TCaBaseReportDataAdapter {
    KVLD_CLASS(TViewlessAdapter, TCaBaseReportDataAdapter)

public:
    std::string GetCaption() const override { return "无视图"; }

protected:
    // Sets nothing up, which leaves the adapter without a view.
    void Prepare() override {}
    std::string GetDataSetName() const override { return "dstNone"; }
};

} // namespace reportfactorytest

// Stands outside the namespace, so the class is written with its full name.
KVLD_DEFINE_CLASS_INLINE(reportfactorytest::TViewlessAdapter, TCaBaseReportDataAdapter,
                         kvld::NewOnHeap<reportfactorytest::TViewlessAdapter>, {})

namespace {

using kvld::test::TAnchorReportScene;
using reportfactorytest::TViewlessAdapter;

using ReportDataAdapterFactory = TAnchorReportScene;

TEST_F(ReportDataAdapterFactory, RegistersEachClassOnceWithOneAdapter)
{
    TCaReportDataAdapterFactory& factory = GetReportDataAdapterFactory();
    const int count = factory.Count();
    const kvld::TClassInfo& anchor = TCaSteelAnchorDataAdapter::StaticClassInfo();
    // Registering again answers the index already held; count - 1 holds only while this class is
    // the last one registered.
    EXPECT_EQ(factory.RegisterClass(anchor), count - 1) << "registered by the set-up: its index";
    EXPECT_EQ(factory.Count(), count);
    EXPECT_EQ(factory.FindAdapter(anchor), FAdapter) << "no second adapter";
    EXPECT_EQ(factory.RegisterClass(TCaSteelAnchorReportView::StaticClassInfo()), -1) << "no adapter class";

    // This frees the adapter, so FAdapter must not be followed below; the checks ask the factory
    // alone.
    UnregisterSteelAnchorReportClasses();
    EXPECT_EQ(factory.Count(), count - 1);
    EXPECT_EQ(factory.FindAdapter(anchor), nullptr);
    factory.UnregisterClass(anchor); // not held: nothing
    EXPECT_EQ(factory.Count(), count - 1);
}

TEST_F(ReportDataAdapterFactory, SelectsByCaptionAndByDataSet)
{
    TCaReportDataAdapterFactory& factory = GetReportDataAdapterFactory();
    EXPECT_EQ(factory.SelectByCaption("机械锚固汇总表"), FAdapter);
    EXPECT_EQ(factory.GetCurrent(), FAdapter);
    // A caption that no adapter has also clears the current one instead of leaving the last choice
    // in place.
    EXPECT_EQ(factory.SelectByCaption("钢筋接头汇总表"), nullptr);
    EXPECT_EQ(factory.GetCurrent(), nullptr);
    EXPECT_EQ(factory.SelectByDataSet(&FAdapter->GetDataSet()), FAdapter);
    kvld::TReportUserDataSet other;
    EXPECT_EQ(factory.SelectByDataSet(&other), nullptr);

    // Makes the adapter current again, so that the null found after unregistering shows a real
    // change.
    factory.SelectByCaption("机械锚固汇总表");
    UnregisterSteelAnchorReportClasses();
    EXPECT_EQ(factory.GetCurrent(), nullptr) << "a freed adapter is no longer current";
}

TEST_F(ReportDataAdapterFactory, AKindWithoutItsViewIsReported)
{
    TCaReportDataAdapterFactory& factory = GetReportDataAdapterFactory();
    const kvld::TClassInfo& viewless = TViewlessAdapter::StaticClassInfo();
    // Registering is what creates the adapter, so the message about the missing view is already
    // recorded when the lookup follows.
    ASSERT_GE(factory.RegisterClass(viewless), 0);
    TCaBaseReportDataAdapter* adapter = factory.FindAdapter(viewless);
    ASSERT_NE(adapter, nullptr);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "CreateView无返回，FViewIntf = nil！");
    EXPECT_EQ(adapter->GetDataSet().GetName(), "dstNone");
    EXPECT_TRUE(adapter->GetDataSet().Eof());
    // Starts out filled, so the empty result shows that the adapter cleared it.
    kvld::TVariant value = 1;
    adapter->GetFieldValue("Name", value);
    EXPECT_TRUE(value.IsEmpty());
    // Taken out again because the other tests reach the factory through the same function and rely
    // on its count and indexes.
    factory.UnregisterClass(viewless);
}

} // namespace
