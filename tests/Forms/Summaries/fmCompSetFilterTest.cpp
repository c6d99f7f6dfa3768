/*
 * Builds component sets by hand and checks the tree of the set filter in both directions: ticked
 * nodes become a filter condition, and a stored condition ticks nodes. Sets without a placed
 * instance must not appear, and a hook can keep out further ones.
 */
#include "Forms/Summaries/fmCompSetFilter.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class CompSetFilter : public testing::Test {
protected:
    TCaComponentSet& AddSet(const char* Spec, const char* Category, const char* SubClass, const char* Name,
                            bool Placed = true)
    {
        auto set = kvld::MakeObject<TCaComponentSet>();
        set->SetOwner(FSets.get());
        set->SetCompSpec(Spec);
        set->SetCompCategory(Category);
        set->SetCompSubClass(SubClass);
        set->SetName(Name);
        // An unplaced set gets no instance, which is how the filter tells it apart.
        if (Placed) {
            FInstances.push_back(kvld::MakeObject<TCaBluePrintComponent>());
            set->AddInstance(FInstances.back().get());
        }
        FSets->Add(set.get());
        // Ownership passes to FSets, so the reference is good while that list lives.
        return *set.release();
    }
    // Detaches the instances while sets and instances both still exist. FInstances owns them; the
    // sets are only linked to them.
    void TearDown() override
    {
        for (int i = 0; i < FSets->GetCount(); ++i)
            static_cast<TCaComponentSet*>(FSets->GetItem(i))->ClearInstances();
    }

    std::vector<std::unique_ptr<TCaBluePrintComponent>> FInstances;
    std::unique_ptr<TCaDefaultBaseItemList> FSets = kvld::MakeObject<TCaDefaultBaseItemList>();
    std::unique_ptr<TCaDefaultBaseItemList> FOther = kvld::MakeObject<TCaDefaultBaseItemList>();
};

TEST_F(CompSetFilter, PlacedSetsFormFourLevelsAndAStoredSetTicksItsNamesakes)
{
    // Named like its own sub-class, so that restoring by name further down meets two nodes.
    TCaComponentSet& beam = AddSet("土建", "梁", "框架梁", "框架梁");
    AddSet("土建", "梁", "框架梁", "KL2");
    AddSet("土建", "柱", "框架柱", "KZ1");
    AddSet("土建", "柱", "框架柱", "未布置", false);

    TfrmCompSetFilter frame;
    // Without a list of sets Init reports false.
    EXPECT_FALSE(frame.Init(nullptr, FOther.get(), nullptr));
    ASSERT_TRUE(frame.Init(FSets.get(), FOther.get(), nullptr));
    ASSERT_EQ(frame.CTV1->topLevelItemCount(), 1);
    QTreeWidgetItem* spec = frame.CTV1->topLevelItem(0);
    ASSERT_EQ(spec->childCount(), 2);
    // The path runs from specialty to category to sub-class, whose children are the sets.
    QTreeWidgetItem* beams = spec->child(0)->child(0);
    EXPECT_EQ(beams->text(0).toStdString(), "框架梁");
    ASSERT_EQ(beams->childCount(), 2);
    EXPECT_EQ(spec->child(1)->child(0)->childCount(), 1); // the unplaced set is left out

    // Ticking the set node gives a condition with it and the selected set.
    beams->child(0)->setCheckState(0, Qt::Checked);
    spec->setCheckState(0, Qt::Checked); // only set nodes enter the condition
    TFilterCond& cond = frame.FilterCond();
    EXPECT_EQ(cond.GetCondType(), ctCompSet);
    // The specialty node is ticked as well, yet the count stays at one.
    ASSERT_EQ(cond.GetCount(), 1);
    EXPECT_EQ(frame.SelectedCompSetList(), std::vector<TCaComponentSet*>{&beam});

    // Restored from a stored entry, the set ticks the sub-class node of its name too.
    auto stored = kvld::MakeObject<TFilterCond>();
    auto entry = kvld::MakeObject<TTreeViewItem>();
    entry->SetOwner(stored.get());
    entry->SetLevel(4);
    entry->SetName("框架梁");
    stored->Add(entry.release());
    TfrmCompSetFilter restored;
    restored.Init(FSets.get(), FOther.get(), stored.get());
    QTreeWidgetItem* again = restored.CTV1->topLevelItem(0)->child(0)->child(0);
    EXPECT_EQ(again->checkState(0), Qt::Checked);
    EXPECT_EQ(again->child(0)->checkState(0), Qt::Checked);
    // KL2 stays unticked under its ticked sub-class: restoring a tick does not spread to the
    // children.
    EXPECT_EQ(again->child(1)->checkState(0), Qt::Unchecked);

    // A set filter keeps sets out.
    frame.Logic().OnSetFilter = [](TCaComponentSet* Set, bool& Accept) { Accept = Set->GetCompCategory() != "梁"; };
    // Init rebuilds the tree, and with the beams refused only the pillar category is left.
    frame.Init(FSets.get(), FOther.get(), nullptr);
    EXPECT_EQ(frame.CTV1->topLevelItem(0)->childCount(), 1);
}

} // namespace
