#include "Forms/Merge/fmMergePrjSelCompSets.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TfrmMergePrjSelCompSets::TGroups Groups(std::vector<std::pair<const char*, bool>> Items)
{
    TfrmMergePrjSelCompSets::TGroups groups;
    for (const auto& [subClass, chosen] : Items) {
        auto group = kvld::MakeObject<TCaCompSetViewItem>();
        group->SubClass = subClass;
        group->Chosen = chosen;
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<bool> Chosen(const TfrmMergePrjSelCompSets::TGroups& Groups)
{
    std::vector<bool> chosen;
    for (const auto& group : Groups)
        chosen.push_back(group->Chosen);
    return chosen;
}

void Tick(TfrmMergePrjSelCompSets& Form, int Row, bool On)
{
    Form.rzchcktrCompSets->topLevelItem(Row)->setCheckState(0, On ? Qt::Checked : Qt::Unchecked);
}

} // namespace

TEST(MergePrjSelCompSets, OkWritesTheTicksIntoTheGroups)
{
    TfrmMergePrjSelCompSets::TGroups groups = Groups({{"框架梁", true}, {"墙", false}, {"板", true}});
    TfrmMergePrjSelCompSets form;
    EXPECT_EQ(form.windowTitle().toStdString(), "要合并的构件类");
    form.SetGroups(groups);
    ASSERT_EQ(form.rzchcktrCompSets->topLevelItemCount(), 3);
    EXPECT_EQ(form.rzchcktrCompSets->topLevelItem(1)->text(0).toStdString(), "墙");
    EXPECT_EQ(form.rzchcktrCompSets->topLevelItem(1)->checkState(0), Qt::Unchecked);

    form.btnOther->click();
    EXPECT_EQ(Chosen(groups), (std::vector<bool>{true, false, true})) << "only 确定 writes";
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Chosen(groups), (std::vector<bool>{false, true, false}));
}

TEST(MergePrjSelCompSets, CancelKeepsTheGroupsAndTheMarkButtonsSetEveryNode)
{
    TfrmMergePrjSelCompSets::TGroups groups = Groups({{"框架梁", true}, {"墙", false}});
    TfrmMergePrjSelCompSets form;
    form.SetGroups(groups);
    form.btnAll->click();
    EXPECT_EQ(form.rzchcktrCompSets->topLevelItem(1)->checkState(0), Qt::Checked);
    form.btnAllNot->click();
    EXPECT_EQ(form.rzchcktrCompSets->topLevelItem(0)->checkState(0), Qt::Unchecked);
    Tick(form, 1, true);
    form.btnCancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(Chosen(groups), (std::vector<bool>{true, false}));
}
