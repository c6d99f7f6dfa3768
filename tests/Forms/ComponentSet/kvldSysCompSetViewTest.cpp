// The library set list frame: the kind boxes choose their first entry (the
// second after "其它"), empty kinds of a set count as "其它", the digitizer
// filter, and the kind remembered for the next wizard once a set is taken.
#include "Forms/ComponentSet/fmSysCompSetView.h"

#include "StoreSets.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;
using kvld::TSysCompSetView;

// Memory() is static and outlives the views, so the fixture clears it before and after every test.
// Otherwise a kind remembered by one test would decide which entry the boxes open on in the next.
struct TSysCompSetViewTest : ::testing::Test {
    TCaNonUndoableScope FEditing;
    std::unique_ptr<TCaComponentStore> FStore = kvld::MakeObject<TCaComponentStore>();

    TSysCompSetViewTest()
    {
        TSysCompSetView::Memory() = {};
        kvld::test::AddStoreSet(*FStore, "框架梁", "建筑工程", "梁", "框架梁");
        kvld::test::AddStoreSet(*FStore, "砖墙", "建筑工程", "墙", "砖墙");
        // Shares category and sub-class with "砖墙", so only the digitizer type of its first
        // component tells the two apart. The filter checks below rest on that.
        kvld::test::AddStoreSet(*FStore, "砖墙2", "建筑工程", "墙", "砖墙")->GetFirstComponent()->SetDigitizerType(DtLines);
        // Category and sub-class stay empty on purpose: this is the set that has to turn up under
        // "其它".
        kvld::test::AddStoreSet(*FStore, "杂项", "建筑工程", "", "");
    }
    ~TSysCompSetViewTest() override { TSysCompSetView::Memory() = {}; }
    static Texts Names(const TSysCompSetView& View)
    {
        Texts names;
        for (TCaSysComponentSet* set : View.Sets)
            names.push_back(set->GetName());
        return names;
    }
    static int IndexOf(const TSysCompSetView::TBox& Box, const std::string& Text)
    {
        // The position found is the index CategoryChanged takes; a text that is not among the
        // items gives -1.
        const auto found = std::find(Box.Items.begin(), Box.Items.end(), Text);
        return found == Box.Items.end() ? -1 : static_cast<int>(found - Box.Items.begin());
    }
};

TEST_F(TSysCompSetViewTest, TheBoxesNarrowTheSetsAndEmptyKindsCountAsOther)
{
    TSysCompSetView view;
    // DtLines is passed here too, but with the last argument false it filters nothing: both walls
    // are listed below. The second view passes true and keeps one.
    ASSERT_TRUE(view.Setup(nullptr, *FStore, DtLines, false));
    EXPECT_EQ(view.Spec.Text(), "建筑工程");
    view.CategoryChanged(IndexOf(view.Category, "墙"));
    EXPECT_EQ(view.SubClass.Text(), "砖墙");
    EXPECT_EQ(Names(view), (Texts{"砖墙", "砖墙2"}));
    const int other = IndexOf(view.Category, "其它");
    ASSERT_GE(other, 0) << "the set without a category made its kind";
    view.CategoryChanged(other);
    EXPECT_TRUE(view.SubClass.Items.empty()) << "the catalogue has no sub-class there";
    EXPECT_EQ(Names(view), (Texts{"杂项"}));

    TSysCompSetView lines;
    lines.Setup(nullptr, *FStore, DtLines, true);
    lines.CategoryChanged(IndexOf(lines.Category, "墙"));
    EXPECT_EQ(Names(lines), (Texts{"砖墙2"})) << "only sets with a line component";
}

TEST_F(TSysCompSetViewTest, ASecondFrameOpensOnTheKindOfTheSetTakenInTheFirst)
{
    TfrmSysCompSetView first;
    first.Setup(nullptr, DtNone, false, FStore.get());
    EXPECT_EQ(first.GetSelectedSet(), nullptr) << "no entry chosen: nothing remembered";
    EXPECT_TRUE(TSysCompSetView::Memory().Category.empty());
    first.cbbCategory->setCurrentText("墙");
    ASSERT_EQ(first.lbComponent->count(), 2);
    // Row 1 is the second wall, "砖墙2". Taking it through GetSelectedSet is what stores the kind;
    // choosing the category alone is not shown to do so.
    first.lbComponent->setCurrentRow(1);
    TCaSysComponentSet* taken = first.GetSelectedSet();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetName(), "砖墙2");

    // A new form with the same store and no choice made in it: the category, the sub-class and the
    // two walls can come only from the memory.
    TfrmSysCompSetView second;
    second.Setup(nullptr, DtNone, false, FStore.get());
    EXPECT_EQ(second.cbbCategory->currentText().toStdString(), "墙");
    EXPECT_EQ(second.cbbSubClass->currentText().toStdString(), "砖墙");
    EXPECT_EQ(second.lbComponent->count(), 2);
}

} // namespace
