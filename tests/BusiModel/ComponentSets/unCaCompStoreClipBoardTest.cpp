// The component store's clipboard: pasted objects carry the values of the
// moment of copying, parameters take free codes, cut removes the sources at
// once, several objects keep their order, and failures leave the target alone.
#include "BusiModel/ComponentSets/unCaCompStoreClipBoard.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "ComponentSetsTestSupport.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

namespace {

// Returns a bare pointer that the tests put into a store. The sets differ in name only, so the
// name is enough to tell them apart.
TCaSysComponentSet* NewSet(std::string_view Name)
{
    auto* set = kvld::NewObject<TCaSysComponentSet>();
    set->SetName(Name);
    set->SetCompSpec("建筑工程");
    set->SetCompCategory("墙");
    set->SetCompSubClass("砌体墙");
    return set;
}

// Names come in store order, so one comparison checks both the content and the sequence.
std::vector<std::string> SetNames(TCaComponentStore& Store)
{
    std::vector<std::string> names;
    for (int i = 0; i < Store.GetCount(); ++i)
        names.push_back(Store.GetSet(i)->GetName());
    return names;
}

// The clipboard is declared last and therefore destroyed first, while both stores still exist.
struct TClipBoardTest : ::testing::Test {
    std::unique_ptr<TCaComponentStore> FSource = kvld::MakeObject<TCaComponentStore>();
    std::unique_ptr<TCaComponentStore> FTarget = kvld::MakeObject<TCaComponentStore>();
    TCaCompStoreClipBoard FClip;
};

TEST_F(TClipBoardTest, APasteGivesTheValuesOfTheCopyInBufferOrderBeforeTheReference)
{
    TCaSysComponentSet* wall = NewSet("墙");
    TCaSysComponentSet* pillar = NewSet("柱");
    FSource->Add(wall);
    FSource->Add(pillar);
    FTarget->Add(NewSet("梁"));
    FTarget->Add(NewSet("板"));
    int copied = 0;
    FClip.OnAfterCopyItemAssign = [&](TObject*, TObject*, TObject*) { ++copied; };
    ASSERT_EQ(FClip.Copy({wall, pillar}), 0);
    EXPECT_EQ(FClip.GetClipClassName(), "TCaSysComponentSet");
    EXPECT_EQ(FClip.GetClipOwnerClassName(), "TCaComponentStore");
    EXPECT_EQ(copied, 2);
    // Renamed after the copy: the paste below must still give 墙, because the buffer holds copies
    // and not references to the sources.
    wall->SetName("外墙");

    int assigned = 0;
    int done = 0;
    // Called once for each pasted object with the receiving store as owner, whereas OnAfterPaste
    // runs once for the whole paste.
    FClip.OnAfterPasteItemAssign = [&](TObject*, TObject*, TObject* Owner, TObject*) {
        EXPECT_EQ(Owner, FTarget.get());
        ++assigned;
    };
    FClip.OnAfterPaste = [&](TObject*) { ++done; };
    // The reference is the second set, 板, so both copies go in front of it in the order they were
    // copied: 梁, 墙, 柱, 板.
    ASSERT_EQ(FClip.Paste(FTarget.get(), false, FTarget->GetSet(1)), 0);
    EXPECT_EQ(SetNames(*FTarget), (std::vector<std::string>{"梁", "墙", "柱", "板"}));
    EXPECT_EQ(FClip.GetPastedItems().size(), 2u);
    EXPECT_EQ(assigned, 2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(FClip.GetSelectionPaste());
    // A reference outside the target appends; the buffer pastes again.
    ASSERT_EQ(FClip.Paste(FTarget.get(), true, wall), 0);
    // Four sets plus two from the same buffer make six: pasting does not use the buffer up.
    EXPECT_EQ(FTarget->GetCount(), 6);
    EXPECT_EQ(FClip.GetPasteIndex(), -1);
}

TEST_F(TClipBoardTest, PastedParametersTakeTheNextFreeCode)
{
    TCaTemplateComponent* source = kvld::test::NewTemplate("源");
    // Owns the template for the whole test; the list and the parameter pointers taken below belong
    // to it.
    std::unique_ptr<TCaTemplateComponent> owned(source);
    TCaCompParamList& list = *source->GetParamList();
    // AddParam gives an index, which Items turns into the parameter itself.
    TCaCompParam* h1 = list.Items(list.AddParam("H1", "H1", etEditBox, pitInput, ptText, "描述", false, "100"));
    TCaCompParam* b = list.Items(list.AddParam("B", "B", etEditBox, pitInput, ptText, "描述", false, "200"));
    ASSERT_EQ(FClip.Copy({h1, b}), 0);
    h1->SetParamExpr("999");
    // Counted before pasting and compared by difference, so parameters the template may already
    // have do not matter.
    const int count = list.Count();
    ASSERT_EQ(FClip.Paste(&list, true, nullptr), 0);
    ASSERT_EQ(list.Count(), count + 2);
    // The source and target are the same list, so both codes are taken. A code ending in a number
    // counts on, H1 to H2, and one without gets a suffix, B to B_1.
    TCaCompParam* h2 = list.FindParamByCodeExact("H2");
    ASSERT_NE(h2, nullptr);
    EXPECT_EQ(h2->GetName(), "H2");
    EXPECT_EQ(h2->GetParamExpr(), "100") << "the value of the moment of copying";
    ASSERT_NE(list.FindParamByCodeExact("B_1"), nullptr);
    EXPECT_EQ(FClip.GetPastedItems().size(), 2u);
}

TEST_F(TClipBoardTest, CutRemovesTheSourcesAtOnceAndAPasteRecreatesThem)
{
    FSource->Add(NewSet("墙"));
    FSource->Add(NewSet("柱"));
    // The second argument makes this a cut. The store is already empty before any paste, so from
    // here on only the buffer holds the two sets.
    ASSERT_EQ(FClip.CopyItems({FSource->GetSet(0), FSource->GetSet(1)}, true), 0);
    EXPECT_TRUE(FClip.GetIsCutItem());
    EXPECT_EQ(FSource->GetCount(), 0);
    // Pasting back into the emptied store works because the new sets are made from the buffer and
    // not from the removed sources.
    ASSERT_EQ(FClip.Paste(FSource.get(), true, nullptr), 0);
    EXPECT_EQ(SetNames(*FSource), (std::vector<std::string>{"墙", "柱"}));
}

TEST_F(TClipBoardTest, FailuresAnswerMinusOneOrRaiseForMixedClasses)
{
    TCaSysComponentSet* wall = NewSet("墙");
    FSource->Add(wall);
    EXPECT_EQ(FClip.Copy({}), -1);
    EXPECT_EQ(FClip.Paste(FTarget.get(), true, nullptr), -1) << "nothing copied";
    std::unique_ptr<TCaTemplateComponent> other(kvld::test::NewTemplate("其它"));
    // Caught by hand instead of with a throw macro, so that the message shown to the user can be
    // compared too.
    try {
        FClip.Copy({wall, other.get()});
        ADD_FAILURE() << "mixed classes copied";
    } catch (const kvld::Exception& error) {
        EXPECT_STREQ(error.what(), "不能复制多个不同类别的对象。");
    }
    // Objects are copied one after another: the wall is in the buffer when the template of another
    // class stops the copy, and it is not rolled back.
    EXPECT_EQ(FClip.GetCount(), 1) << "the copies made before stay";
    TObject plain;
    // The buffer holds one set at this point, so the -1 comes from a target that cannot take it
    // and not from an empty clipboard.
    EXPECT_EQ(FClip.Paste(&plain, true, nullptr), -1);
    EXPECT_EQ(FClip.GetPasteDestRoot(), nullptr);
    EXPECT_EQ(TCaCompStoreClipBoard::CreateByClassName("TNoSuchClass"), nullptr);
    FClip.Clear();
    EXPECT_EQ(FClip.GetCount(), 0);
    EXPECT_TRUE(FClip.GetClipClassName().empty());
}

} // namespace
