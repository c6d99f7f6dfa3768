#include "Forms/Summaries/fmFloorFilter.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <QSignalSpy>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TCaDefaultBaseItemList> Floors(std::initializer_list<const char*> Names)
{
    auto list = kvld::MakeObject<TCaDefaultBaseItemList>();
    for (const char* name : Names) {
        auto item = kvld::MakeObject<TCaBaseItem>();
        item->SetOwner(list.get());
        item->SetName(name);
        list->Add(item.release());
    }
    return list;
}

TEST(FloorFilter, TicksComeFromTheConditionAndTheRootNeverEntersIt)
{
    const auto floors = Floors({"首层", "第2层", "屋面层"});
    auto given = kvld::MakeObject<TFilterCond>();
    auto entry = kvld::MakeObject<TTreeViewItem>();
    entry->SetOwner(given.get());
    entry->SetName("第2层");
    given->Add(entry.release());

    TfrmFloorFilter frame;
    frame.Init(floors.get(), given.get());
    ASSERT_EQ(frame.CTVFloor->topLevelItemCount(), 1);
    QTreeWidgetItem* root = frame.CTVFloor->topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), "楼层");
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(root->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(root->isExpanded());

    QSignalSpy changes(&frame, &TfrmFloorFilter::StateChange);
    root->setCheckState(0, Qt::Checked);
    root->child(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(changes.count(), 2);
    TFilterCond& cond = frame.FilterCond();
    EXPECT_EQ(cond.GetCondType(), ctFloor);
    ASSERT_EQ(cond.GetCount(), 2);
    EXPECT_EQ(cond.GetEntry(0)->GetName(), "第2层");
    EXPECT_EQ(cond.GetEntry(1)->GetName(), "屋面层");

    // Names match whatever their case; no floor list leaves the frame as it was.
    frame.Init(nullptr, nullptr);
    EXPECT_EQ(frame.Logic().NodeCount(), 3);
    const auto latin = Floors({"B1", "F1"});
    auto lower = kvld::MakeObject<TFilterCond>();
    auto b1 = kvld::MakeObject<TTreeViewItem>();
    b1->SetOwner(lower.get());
    b1->SetName("b1");
    lower->Add(b1.release());
    frame.Init(latin.get(), lower.get());
    EXPECT_TRUE(frame.Logic().Node(0)->GetTicked());
    EXPECT_FALSE(frame.Logic().Node(1)->GetTicked());
}

} // namespace
