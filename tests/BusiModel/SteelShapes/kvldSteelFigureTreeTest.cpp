/*
 * Checks how a store of steel figures becomes a tree of bend cases, hook cases and figures, how a
 * search narrows that tree, and which nodes may be deleted. The fixture files four figures and
 * renders the tree as one line of text, so a whole result is compared at once. Deletion goes
 * through the store and asks or informs the user through the notifier, which is replaced by a
 * recording one with a settable answer. Nodes are picked by position, and positions depend on the
 * last search, so each test builds the tree it needs before it picks.
 */
#include "BusiModel/SteelShapes/kvldSteelFigureTree.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/SteelShapes/unCaSysSteelBusiType.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The store: 两端弯折 / {无弯钩: A1, A2; 有弯钩: B1}, 单端弯折 / {无弯钩: C1}.
class SteelFigureTree : public ::testing::Test {
protected:
    SteelFigureTree()
    {
        kvld::RegisterSteelFigureClasses();
        // The notifier is global, so the previous one is kept and put back by the destructor;
        // otherwise the global would point at FNotifier after the fixture is gone.
        FPrevious = kvld::SetNotifier(&FNotifier);
        Figure("A1", "两端弯折", "无弯钩");
        Figure("A2", "两端弯折", "无弯钩");
        Figure("B1", "两端弯折", "有弯钩");
        Figure("C1", "单端弯折", "无弯钩");
    }
    ~SteelFigureTree() override
    {
        kvld::SetNotifier(FPrevious);
        kvld::UnregisterSteelFigureClasses();
    }

    // The bend and hook are set before the figure is filed. Nothing here adds the cases to the
    // type list separately, yet the tree shows them.
    void Figure(const char* Name, const char* Bended, const char* Kink)
    {
        auto figure = kvld::MakeObject<TCaSysStoreSteel>();
        figure->SetCode(Name);
        figure->SetName(Name);
        figure->SetBended(Bended);
        figure->SetKink(Kink);
        FStore.Add(figure.release());
    }
    // The tree as "bend(kink:figure,figure;kink:...)" per bend case.
    static std::string Shape(const fmSelSteelView::TTreeViewItem& Node)
    {
        // The separator follows the parent's kind and the brackets follow the child's. Under the
        // root, bend cases are joined by commas and wrap their content in brackets; under a bend
        // case, hook cases are joined by semicolons and put a colon before their figures. A case
        // without children prints its bare name.
        std::string text;
        for (int i = 0; i < Node.GetCount(); ++i) {
            const fmSelSteelView::TTreeViewItem& child = Node.Child(i);
            if (i > 0)
                text += Node.Kind == fmSelSteelView::TTreeViewItem::tkBended ? ";" : ",";
            text += child.Name;
            if (child.GetCount() > 0)
                text += (child.Kind == fmSelSteelView::TTreeViewItem::tkBended ? "(" : ":") + Shape(child) +
                        (child.Kind == fmSelSteelView::TTreeViewItem::tkBended ? ")" : "");
        }
        return text;
    }
    // Each call builds into the same FRoot, so a build has to replace what the previous search
    // left there.
    std::string Tree(std::string_view Search)
    {
        kvld::BuildSteelFigureTree(FStore, Search, FRoot);
        return Shape(FRoot);
    }

    std::unique_ptr<TCaSteelStore> FOwned = kvld::MakeObject<TCaSteelStore>();
    // Bound to the object FOwned holds, so it must stay declared after FOwned.
    TCaSteelStore& FStore = *FOwned;
    fmSelSteelView::TTreeViewItem FRoot;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
};

TEST_F(SteelFigureTree, ASearchKeepsWholeBendCasesOrTheMatchingHookCasesAndFigures)
{
    // Matching is by part of a name, and the level of the hit decides what stays. A hit on a bend
    // case keeps everything below it, a hit on a hook case keeps all its figures, and a hit on a
    // figure keeps just that figure and its parents. So 有弯 drops the 无弯钩 branch, while 弯钩 occurs
    // in every hook name and gives the full tree.
    struct TCase {
        const char* Search;
        const char* Tree;
    } const cases[] = {
        {"", "两端弯折(无弯钩:A1,A2;有弯钩:B1),单端弯折(无弯钩:C1)"},
        {"两端", "两端弯折(无弯钩:A1,A2;有弯钩:B1)"},
        // A figure name: that figure under its cases only.
        {"B1", "两端弯折(有弯钩:B1)"},
        // Two hook cases of each bend case, each with its own figures.
        {"弯钩", "两端弯折(无弯钩:A1,A2;有弯钩:B1),单端弯折(无弯钩:C1)"},
        {"有弯", "两端弯折(有弯钩:B1)"},
        // Case-sensitive.
        {"b1", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Tree(c.Search), c.Tree) << c.Search;

    // This search leaves one node per level, so three times Child(0) leads from the root to the
    // figure.
    kvld::BuildSteelFigureTree(FStore, "B1", FRoot);
    const fmSelSteelView::TTreeViewItem& figure = FRoot.Child(0).Child(0).Child(0);
    EXPECT_EQ(figure.Kind, fmSelSteelView::TTreeViewItem::tkFigure);
    // A pointer comparison: the node refers to the store's own figure, not to a copy.
    EXPECT_EQ(figure.Data, FStore.FindByCode("B1"));
    EXPECT_EQ(figure.BendCode, "两端弯折");
    EXPECT_EQ(figure.KinkCode, "有弯钩");
    EXPECT_EQ(FRoot.Child(0).Child(0).Kind, fmSelSteelView::TTreeViewItem::tkKink);
}

TEST_F(SteelFigureTree, FiguresWhoseCasesTheTypeListLacksAreNotShown)
{
    // Takes the hook case out of the type list while C1 stays in the store. The bend case is still
    // listed but has no children, and even a search for C1 by name finds nothing.
    FStore.GetBendedList()->RemoveKink("单端弯折", "无弯钩");
    EXPECT_EQ(Tree(""), "两端弯折(无弯钩:A1,A2;有弯钩:B1),单端弯折");
    EXPECT_EQ(Tree("C1"), "");
}

TEST_F(SteelFigureTree, ACaseFilingFiguresIsNotDeletedEvenWhenASearchHidesThem)
{
    // The bend case shown by a search for its hook case hides nothing here.
    kvld::BuildSteelFigureTree(FStore, "", FRoot);
    // Child(0) is 两端弯折 and its Child(1) is 有弯钩, which holds B1. Both are refused with a notice and
    // no question, hence exactly two messages.
    EXPECT_FALSE(kvld::DeleteSteelFigureNode(FStore, FRoot.Child(0)));
    EXPECT_FALSE(kvld::DeleteSteelFigureNode(FStore, FRoot.Child(0).Child(1)));
    ASSERT_EQ(FNotifier.FMessages.size(), 2u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "该弯折情况下包含钢筋图，不可删除！");
    EXPECT_EQ(FNotifier.FMessages[1].FText, "该弯钩情况下包含钢筋图，不可删除！");

    // A search for the figure name shows 两端弯折 with B1 only: A1 and A2 are
    // hidden under 无弯钩, which a search for "无" shows without them.
    FStore.GetTypeList()->AddKink("两端弯折", "无弯钩的");
    kvld::BuildSteelFigureTree(FStore, "的", FRoot);
    ASSERT_EQ(Shape(FRoot), "两端弯折(无弯钩的)");
    FNotifier.FMessages.clear();
    EXPECT_FALSE(kvld::DeleteSteelFigureNode(FStore, FRoot.Child(0)));
    EXPECT_EQ(FNotifier.FMessages.at(0).FText, "该弯折情况下包含钢筋图，不可删除！");
    EXPECT_EQ(FStore.GetBendedList()->IndexOfCode("两端弯折"), 0);

    // The empty hook case goes after its question.
    FNotifier.FMessages.clear();
    // No answer has been set, so the recording notifier says yes by default. Only the added hook
    // case goes, and the full tree is back to its initial state.
    EXPECT_TRUE(kvld::DeleteSteelFigureNode(FStore, FRoot.Child(0).Child(0)));
    EXPECT_EQ(FNotifier.FMessages.at(0).FText, "确定删除当前选中的弯钩情况?");
    EXPECT_EQ(Tree(""), "两端弯折(无弯钩:A1,A2;有弯钩:B1),单端弯折(无弯钩:C1)");
}

TEST_F(SteelFigureTree, AnEmptyBendCaseGoesWithItsHookCasesAndAFigureOnYesOnly)
{
    // A bend case counts as empty when no figure is filed under it; having a hook case does not
    // protect it.
    FStore.GetTypeList()->AddKink("空弯折", "无弯钩");
    kvld::BuildSteelFigureTree(FStore, "空", FRoot);
    EXPECT_TRUE(kvld::DeleteSteelFigureNode(FStore, FRoot.Child(0)));
    EXPECT_EQ(FNotifier.FMessages.at(0).FText, "确定删除当前选中的弯折情况?");
    EXPECT_EQ(FStore.GetBendedList()->IndexOfCode("空弯折"), -1);

    kvld::BuildSteelFigureTree(FStore, "C1", FRoot);
    // A no must leave all four figures in place. The same node is then used again with a yes, so a
    // declined deletion must not disturb the tree.
    FNotifier.FAnswer = false;
    EXPECT_FALSE(kvld::DeleteSteelFigureNode(FStore, FRoot.Child(0).Child(0).Child(0)));
    EXPECT_EQ(FStore.GetCount(), 4);
    FNotifier.FAnswer = true;
    EXPECT_TRUE(kvld::DeleteSteelFigureNode(FStore, FRoot.Child(0).Child(0).Child(0)));
    EXPECT_EQ(FStore.FindByCode("C1"), nullptr);
    // The messages were not cleared in this test, so the latest question is read from the end.
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确定删除当前选中的钢筋图?");
}

} // namespace
