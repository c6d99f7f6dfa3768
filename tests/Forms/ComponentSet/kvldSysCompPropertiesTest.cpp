// The library component dialog without widgets: the earthwork combinations
// OK refuses, empty class boxes written as "其它", the parasitic rule, the
// shape-bound parameters of "图形信息", paste codes, and a locked library
// that is only looked at.
#include "Forms/ComponentSet/kvldSysCompProperties.h"

#include "StoreSets.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCombinParamCollectItem.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

struct TSysCompPropertiesTest : ::testing::Test {
    TCaNonUndoableScope FEditing;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    std::unique_ptr<TCaComponentStore> FStore = kvld::MakeObject<TCaComponentStore>();
    kvld::TSysCompProperties FDialog;

    TSysCompPropertiesTest()
    {
        // Sends the dialog's questions to the recorder, so FAnswer decides them and their texts
        // appear in Messages().
        FDialog.OnConfirm = [this](const std::string& Text) { return FNotifier.ShowMessage({}, Text, "确认"); };
    }
    ~TSysCompPropertiesTest() override { kvld::SetNotifier(FPrevious); }
    TCaSysComponent& Component(std::string_view Name, TDigitizerType Type = DtLines)
    {
        TCaSysComponentSet* set = kvld::test::AddStoreSet(*FStore, Name, "建筑工程", "土方", "挖土");
        TCaSysComponent& component = *set->GetFirstComponent();
        component.SetDigitizerType(Type);
        // Building the set may have marked it as modified. Cleared last, so that a later true
        // value is the dialog's doing.
        set->SetModified(false);
        return component;
    }
    void Load(TCaSysComponent& Component, bool Locked = false)
    {
        // A failed load ends only this helper, not the test that called it.
        ASSERT_TRUE(FDialog.LoadComponent(&Component,
                                          dynamic_cast<const TCaSimpleCompBusiType*>(FStore->GetKindTree()), Locked));
    }
    static void Earthwork(TCaSysComponent& Component, const char* S, const char* M, const char* B)
    {
        for (const auto& [code, value] : {std::pair{"是否放坡", S}, std::pair{"放坡方式", M}, std::pair{"支设挡土板", B}})
            kvld::test::AddParam(Component, code, value);
        // Calculated before the dialog loads the component, so the results of the added
        // expressions are up to date when OK checks them.
        Component.Calculate();
    }
    Texts Messages() const
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
};

TEST_F(TSysCompPropertiesTest, OkRefusesEarthworkCombinationsThatDoNotGoTogether)
{
    // The rule depends on the kind of earthwork in the name: "不放坡" with a slope method and "单面" is
    // refused for the trench but accepted for "挖基础土方(长方形台体)". A trench may combine one-sided
    // sloping with one-sided shoring, while "大开挖土方(长方形台体)" takes its slope only with "不支设".
    struct {
        const char* Name;
        const char* S;
        const char* M;
        const char* B;
        bool Valid;
    } const cases[] = {{"挖沟槽土方", "不放坡", "由垫层上表面放坡", "单面", false},
                       {"挖沟槽土方", "放坡", "由垫层下表面单面放坡", "单面", true},
                       {"挖沟槽土方", "不放坡", "", "双面", true},
                       {"挖基础土方(长方形台体)", "不放坡", "由垫层上表面放坡", "单面", true},
                       {"大开挖土方(长方形台体)", "放坡", "由垫层下表面放坡", "单面", false},
                       {"大开挖土方(长方形台体)", "放坡", "由垫层下表面放坡", "不支设", true}};
    for (const auto& c : cases) {
        // Messages pile up over the loop; without clearing, an accepted case would still see the
        // refusal of an earlier one.
        FNotifier.FMessages.clear();
        TCaSysComponent& component = Component(c.Name);
        Earthwork(component, c.S, c.M, c.B);
        Load(component);
        EXPECT_EQ(FDialog.Ok(), c.Valid) << c.Name << " " << c.M << " " << c.B;
        EXPECT_EQ(Messages(), c.Valid ? Texts{} : Texts{"[是否放坡]与[支设挡土板]或[放坡方式]与[支设挡土板]组合不正确！"});
    }
}

TEST_F(TSysCompPropertiesTest, EmptyClassBoxesAreWrittenAsOtherAndOnlyPointComponentsStayParasitic)
{
    TCaSysComponent& wall = Component("墙");
    // The component has the default type DtLines, so the flag does not fit it and loading takes it
    // away before OK is pressed.
    wall.SetIsParasitic(true);
    Load(wall);
    EXPECT_EQ(FDialog.Parasitic.Text, "否");
    EXPECT_FALSE(FDialog.Parasitic.Enabled);
    EXPECT_FALSE(FDialog.HostEnabled());
    EXPECT_FALSE(wall.GetIsParasitic()) << "cleared on load";
    // A blank and an empty text count as the same: both boxes end up as "其它".
    FDialog.Category.Text = " ";
    FDialog.SubClass.Text = "";
    ASSERT_TRUE(FDialog.Ok());
    EXPECT_EQ(wall.GetCompCategory(), "其它");
    EXPECT_EQ(wall.GetCompSubClass(), "其它");
    EXPECT_TRUE(wall.GetOwnerSet()->GetModified());

    // A point component keeps the flag, so the host boxes open and OK has something to ask about.
    TCaSysComponent& point = Component("洞口", DtPoint);
    point.SetIsParasitic(true);
    Load(point);
    EXPECT_EQ(FDialog.Parasitic.Text, "是");
    EXPECT_TRUE(FDialog.HostEnabled());
    // Yes means the user wants to change the component, so OK returns false and the dialog stays
    // open.
    FNotifier.FAnswer = true;
    EXPECT_FALSE(FDialog.Ok()) << "a parasitic component without hosts: the user goes to set them";
    EXPECT_EQ(Messages().back(), "寄生构件没有设置宿主构件小类不能画图，是否修改？");
}

TEST_F(TSysCompPropertiesTest, ALockedLibraryIsOnlyLookedAt)
{
    TCaSysComponent& wall = Component("墙");
    TCaCompParam* height = kvld::test::AddParam(wall, "高度", "3000");
    Load(wall, true);
    EXPECT_FALSE(FDialog.Category.Enabled);
    FDialog.SetCurrentRow(height);
    // Even with a current row the actions equal a default-made set, so the lock outweighs the
    // selection.
    EXPECT_EQ(FDialog.Actions(), kvld::TSysCompActions{});
    FDialog.Category.Text = "改";
    // OK succeeds but writes nothing: the typed "改" does not reach the component, and its set
    // stays unmodified.
    EXPECT_TRUE(FDialog.Ok());
    EXPECT_EQ(wall.GetCompCategory(), "土方");
    EXPECT_FALSE(wall.GetOwnerSet()->GetModified());
}

// A group chosen in the combination grid is shown through its component with
// the class boxes closed, and OK writes no class for it; the component chosen
// again is loaded as before.
TEST_F(TSysCompPropertiesTest, AChosenGroupClosesTheClassBoxesAndOkWritesNoClass)
{
    TCaSysComponent& wall = Component("墙");
    TCaCompParam* combined = kvld::test::AddParam(wall, "厚度", "240");
    combined->SetIsCombinParam(true);
    combined->SetCollectInfo("墙身");
    Load(wall);
    TCaCombinParamCollectItem group;
    group.SetComponent(&wall);
    group.Add(combined);
    FDialog.ChooseCombination(&group, false);
    EXPECT_EQ(FDialog.GetShown(), &group);
    EXPECT_EQ(FDialog.GetComponent(), &wall);
    EXPECT_FALSE(FDialog.Spec.Enabled || FDialog.Category.Enabled || FDialog.SubClass.Enabled);
    FDialog.SetCurrentRow(combined);
    EXPECT_EQ(FDialog.CurrentParam(), combined) << "the group's parameters are the component's";
    // Typed into a closed box, the text must be ignored by OK, although OK still marks the set as
    // modified.
    FDialog.Category.Text = "改";
    ASSERT_TRUE(FDialog.Ok());
    EXPECT_EQ(wall.GetCompCategory(), "土方");
    EXPECT_TRUE(wall.GetOwnerSet()->GetModified());
    // Choosing the component itself fills the boxes anew, so the leftover "改" gives way to the
    // stored "土方".
    FDialog.ChooseCombination(&wall, false);
    EXPECT_EQ(FDialog.GetShown(), &wall);
    EXPECT_TRUE(FDialog.Category.Enabled);
    EXPECT_EQ(FDialog.Category.Text, "土方");
    // Emptied before it goes out of scope, since the parameter in it belongs to the wall's list.
    group.Clear();
}

TEST_F(TSysCompPropertiesTest, AShapeParameterIsStoredOnceAsItsShapeBoundCopyAfterItsGroup)
{
    TCaSysComponent& wall = Component("墙");
    TCaCompParamList& list = *wall.GetParamList();
    TCaCompParam* first = kvld::test::AddParam(wall, "线宽甲", "1", ptText, "图形信息");
    kvld::test::AddParam(wall, "高度", "3000", ptText, "几何属性");
    Load(wall);
    // The current row lies in another group on purpose: the new parameter has to follow its own
    // group, not the selection.
    FDialog.SetCurrentRow(list.FindParamByCodeExact("高度"));
    const int count = list.Count();
    // Plays the user filling in the property dialog; returning true stands for OK.
    FDialog.OnPropertyDialog = [](TCaCompParam& Param, int) {
        Param.SetCode("线色");
        Param.SetName("线色");
        Param.SetGroup("图形信息");
        return true;
    };
    FDialog.NewParam(true);
    // The dialog works on a plain parameter, but the list must gain only the shape-bound one, not
    // both.
    ASSERT_EQ(list.Count(), count + 1) << "exactly one parameter";
    TCaCompParam* added = list.FindParamByCodeExact("线色");
    ASSERT_NE(added, nullptr);
    EXPECT_NE(dynamic_cast<TCaDigitizerParam*>(added), nullptr);
    EXPECT_EQ(list.IndexOf(added), list.IndexOf(first) + 1);
}

TEST_F(TSysCompPropertiesTest, RenamesRewriteReferencesAndPastesCountCodesUp)
{
    TCaSysComponent& wall = Component("墙");
    TCaCompParamList& list = *wall.GetParamList();
    TCaCompParam* a = kvld::test::AddParam(wall, "A", "1", ptText, "几何属性");
    // The reference is in lower case while the code is "A"; the rename must still find it and
    // rewrite "[a]+1" to "[B]+1".
    TCaCompParam* uses = kvld::test::AddParam(wall, "C", "[a]+1", ptText, "几何属性");
    TCaCompParam* l1 = kvld::test::AddParam(wall, "L1", "5", ptText, "几何属性");
    Load(wall);
    FDialog.SetCurrentRow(a);
    FDialog.OnPropertyDialog = [](TCaCompParam& Param, int) {
        Param.SetCode("B");
        Param.SetName("B");
        return true;
    };
    FDialog.EditParam();
    EXPECT_EQ(uses->GetParamExpr(), "[B]+1");

    auto buffer = kvld::MakeObject<TCaCompParam>();
    FDialog.SetCopyBuffer(buffer.get());
    FDialog.SetCurrentRow(l1);
    // Having a buffer is not enough: paste opens only after a parameter has been copied into it.
    EXPECT_FALSE(FDialog.Actions().Paste) << "an empty buffer";
    FDialog.CopyParam();
    ASSERT_TRUE(FDialog.Actions().Paste);
    // "L1" is taken, so the first paste becomes "L2" and the second "L3". Each goes in at the
    // index of L1, which stays current and moves down, giving the order L2, L3, L1.
    FDialog.PasteParam();
    FDialog.PasteParam();
    ASSERT_NE(list.FindParamByCodeExact("L2"), nullptr);
    ASSERT_NE(list.FindParamByCodeExact("L3"), nullptr);
    EXPECT_EQ(list.IndexOf(list.FindParamByCodeExact("L2")) + 1, list.IndexOf(list.FindParamByCodeExact("L3")));
    EXPECT_EQ(list.IndexOf(list.FindParamByCodeExact("L3")) + 1, list.IndexOf(l1))
        << "each inserted at the current parameter's index";
}

} // namespace
