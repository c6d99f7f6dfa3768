// The rule dialogs of a component without widgets: the rows a wall, a slab
// and a pillar see under the shipped rules, the editing of a leaf, and the
// apply and restore steps of both twins.
#include "Forms/Properties/kvldCompRule.h"

#include "PropEditorScene.h"

#include "BusiModel/Components/unCaResvRuleRoot.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Library/DataView/unCompDataView.h"
#include "Platform/Core/kvldVariant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A wall that keeps the kinds of the change messages it hears.
class TListeningComponent : public TCaComponent {
public:
    // Points at the fixture's vector, which Wall() hands over. While it is null, messages are
    // handled but not recorded.
    std::vector<int>* FKinds = nullptr;

protected:
    void HandleChangeNotify(TMessage& Message) override
    {
        // The mask keeps the low byte of WParam as the kind, so a WParam of 0x10C is recorded as
        // 12, the same as a plain 0x0C.
        if (FKinds)
            FKinds->push_back(static_cast<int>(Message.WParam & 0xFF));
        // The base handler still runs after the recording, so the listening wall reacts to a
        // message as a plain component does.
        TCaComponent::HandleChangeNotify(Message);
    }
};

// The tests read the rule files under this folder, so the row names, choices and default values
// they expect must change together with those files.
const std::filesystem::path kRules = std::filesystem::path(KVLD_RESOURCES) / "系统数据";

struct CompRuleDialog : kvld::test::TPropEditorScene {
    std::vector<int> FKinds;

    // The flag picks the project's list: false for the 清单 rules, true for the 定额 rules. Both are
    // filled before a dialog exists, because LoadRules copies from them into a component whose own
    // list is empty.
    CompRuleDialog()
    {
        FProject.GetCalcRuleList(false)->LoadFromFile(kRules / "清单规则" / "13清单" / "清单规则.rul");
        FProject.GetCalcRuleList(true)->LoadFromFile(kRules / "定额规则" / "默认计算规则.rul");
    }
    // Each call adds another wall named "Q1" that reports into the same FKinds. The pointer to the
    // vector is set before the name and category, so notices raised by those setters would be
    // recorded too.
    TCaComponent* Wall()
    {
        kvld::TUndoSuspendScope suspended;
        auto* wall = kvld::NewObject<TListeningComponent>();
        wall->FKinds = &FKinds;
        wall->SetName("Q1");
        wall->SetCompCategory("墙");
        wall->SetCompSubClass("砖墙");
        wall->SetOwner(FProject.GetComponentList());
        FProject.GetComponentList()->Add(wall);
        return wall;
    }
    // The cast to a reference throws std::bad_cast if a row object is not a rule node, so a
    // foreign row fails the test instead of being skipped.
    static std::vector<std::string> Rows(const kvld::TCompRuleDialog& Dialog)
    {
        std::vector<std::string> rows;
        for (int r = 0; r < Dialog.View().GetRowCount(); ++r)
            rows.push_back(dynamic_cast<TCaResvRuleNode&>(*Dialog.View().GetRowObject(r)).GetDispName());
        return rows;
    }
    // The first row of that name below a rule (a leaf), else the rule row.
    static TCaResvRuleNode* Row(const kvld::TCompRuleDialog& Dialog, std::string_view Name, bool Leaf = true)
    {
        for (int r = 0; r < Dialog.View().GetRowCount(); ++r) {
            auto* node = dynamic_cast<TCaResvRuleNode*>(Dialog.View().GetRowObject(r));
            // The same text can stand on a rule row and on a leaf below it. "墙厚规则" does, so
            // Leaf=true returns the row without children and Leaf=false the one with them.
            if (node->GetDispName() == Name && (node->GetCount() == 0) == Leaf)
                return node;
        }
        // Null means that no row of the asked sort has the name; a row of the other sort with that
        // name does not count. Tests use it to show that a row is absent.
        return nullptr;
    }
};

// Three dialogs of the same twin load the same project rules, so the differences between their
// rows come from the component alone.
TEST_F(CompRuleDialog, AWallSeesTheWallThicknessChoiceASlabDoesNotAndAPillarOnlyItsFormwork)
{
    kvld::TCompRuleDialog wall(kvld::kCompQDRuleTwin);
    wall.SetComponent(Wall());
    wall.LoadRules();
    TCaResvRuleNode* thickness = Row(wall, "墙厚规则");
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(wall.ButtonStyle(thickness), tgbsDropDown);
    EXPECT_EQ(kvld::TCompRuleDialog::Choices(thickness), (std::vector<std::string>{"墙厚", "折算厚度"}));
    EXPECT_TRUE(wall.CanEdit(thickness));
    EXPECT_EQ(Row(wall, "构造柱截面高规则"), nullptr) << "only for construct pillars";
    // Rule rows and rows with children carry no box and are not edited.
    for (TCaResvRuleNode* inner : {Row(wall, "清单实体", false), Row(wall, "墙", false), Row(wall, "墙厚规则", false)}) {
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(wall.ButtonStyle(inner), tgbsNone) << inner->GetDispName();
        EXPECT_FALSE(wall.CanEdit(inner)) << inner->GetDispName();
    }
    TCaResvRuleNode* door = Row(wall, "单孔面积大于0.3m2");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(wall.ButtonStyle(door), tgbsCheckBox);
    // Only rows with children are searched here, so this proves that there is no "板" branch. A
    // leaf with that name would not be noticed.
    EXPECT_EQ(Row(wall, "板", false), nullptr) << "the entity rules keep the wall's branch only";

    kvld::TCompRuleDialog slab(kvld::kCompQDRuleTwin);
    slab.SetComponent(AddComponent("B1", "板", "现浇板"));
    slab.LoadRules();
    // Without this check the next one would also pass on a dialog that loaded no rows.
    EXPECT_FALSE(Rows(slab).empty());
    EXPECT_EQ(Row(slab, "墙厚规则"), nullptr);

    kvld::TCompRuleDialog pillar(kvld::kCompQDRuleTwin);
    pillar.SetComponent(AddComponent("KZ1", "柱", "砼柱"));
    pillar.LoadRules();
    // Only the formwork rule names pillars: what meets one comes off its formwork.
    EXPECT_NE(Row(pillar, "清单模板", false), nullptr);
    EXPECT_EQ(Row(pillar, "清单实体", false), nullptr);
    TCaResvRuleNode* beam = Row(pillar, "框架梁");
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(pillar.ButtonStyle(beam), tgbsCheckBox);
    EXPECT_EQ(Row(pillar, "墙", false), nullptr) << "the formwork rule keeps the pillar's branch only";
}

TEST_F(CompRuleDialog, AnEmptyListTakesTheProjectsRulesAndApplyRightAfterDoesNothing)
{
    TCaComponent* wall = Wall();
    // LoadRules takes over the project's rules only for an empty list, so the rest of the test
    // depends on this count being 0.
    ASSERT_EQ(wall->GetCaCompQDRule()->Count(), 0);
    kvld::TCompRuleDialog dialog(kvld::kCompQDRuleTwin);
    dialog.SetComponent(wall);
    dialog.LoadRules();
    EXPECT_EQ(wall->GetCaCompQDRule()->Count(), FProject.GetCalcRuleList(false)->Count());
    EXPECT_TRUE(dialog.Default());
    // Loading filled the component's list, yet that does not count as an edit: Apply shows no
    // message and Changed stays false.
    dialog.Apply();
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(dialog.Changed());

    // A list of its own stays as it is.
    wall->GetCaCompQDRule()->DeleteRule(0);
    kvld::TCompRuleDialog again(kvld::kCompQDRuleTwin);
    again.SetComponent(wall);
    again.LoadRules();
    EXPECT_FALSE(again.Default());
    // The count being one less also shows that the component has rules of its own: in a shared
    // list the deletion would have lowered both counts together.
    EXPECT_EQ(wall->GetCaCompQDRule()->Count(), FProject.GetCalcRuleList(false)->Count() - 1);
}

// One pass of the test for one twin: the leaf to switch, the notice kind that must be among those
// the wall heard, and the one message Apply must show.
struct TTwinCase {
    const kvld::TCompRuleTwin* Twin;
    bool Quota;
    const char* Leaf;
    int Kind;
    const char* Saved;
};

TEST_F(CompRuleDialog, AnEditedLeafGoesIntoTheComponentsListTellsItAndApplyConfirmsOnce)
{
    const TTwinCase cases[] = {
        {&kvld::kCompQDRuleTwin, false, "单孔面积大于0.3m2", 12, "当前构件清单计算规则保存成功！"},
        {&kvld::kCompDERuleTwin, true, "单孔面积大于1.0m2", 11, "当前构件定额计算规则保存成功！"},
    };
    for (const TTwinCase& c : cases) {
        SCOPED_TRACE(c.Twin->FCaption);
        // Both vectors live in the fixture and outlast a pass, so the second twin would otherwise
        // start with the kinds and messages of the first.
        FKinds.clear();
        FNotifier.FMessages.clear();
        TCaComponent* wall = Wall();
        kvld::TCompRuleDialog dialog(*c.Twin);
        dialog.SetComponent(wall);
        dialog.LoadRules();
        TCaResvRuleNode* leaf = Row(dialog, c.Leaf);
        ASSERT_NE(leaf, nullptr);
        // The branch is taken before the edit. Reading the new value through this pointer
        // afterwards shows that the edit reached the list's own object and not only the row.
        TCaResvLenRuleBranch* branch = leaf->GetBranch();
        ASSERT_EQ(leaf->SetProp("Value", kvld::TVariant("否")), 0);
        // The dialog learns of the edit through this call. It then reports Modified, while Changed
        // stays false until Apply has run.
        dialog.ValueStored();
        EXPECT_EQ(branch->GetValue(), "否") << "stored at once";
        EXPECT_NE(FKinds.end(), std::find(FKinds.begin(), FKinds.end(), c.Kind));
        EXPECT_TRUE(dialog.Modified());
        EXPECT_FALSE(dialog.Changed());

        dialog.Apply();
        EXPECT_EQ(Messages(), (std::vector<std::string>{c.Saved}));
        EXPECT_TRUE(dialog.Changed());
        dialog.Apply();
        // The messages were not cleared after the first Apply, so a size of 1 means that the
        // second one added nothing.
        EXPECT_EQ(Messages().size(), 1u) << "nothing new to apply";

        // A second wall starts with an empty list and therefore loads the project's rules. Had the
        // edit reached those, this leaf would read "否".
        kvld::TCompRuleDialog project(*c.Twin);
        project.SetComponent(AddComponent("Q2", "墙", "砖墙"));
        project.LoadRules();
        EXPECT_EQ(Row(project, c.Leaf)->GetValue(), "是") << "the project's rules are untouched";
    }
}

TEST_F(CompRuleDialog, RestoringPutsBackTheProjectsOptionsAndBuildsTheTreeAgain)
{
    TCaComponent* wall = Wall();
    kvld::TCompRuleDialog dialog(kvld::kCompQDRuleTwin);
    dialog.SetComponent(wall);
    dialog.LoadRules();
    // The option is moved away from "墙厚" first, so that both the declined and the accepted restore
    // have a visible result.
    Row(dialog, "墙厚规则")->SetValue("折算厚度");
    dialog.ValueStored();

    // FAnswer is the reply the scene's notifier gives to a question. Declining keeps the edited
    // option and leaves Changed false.
    FNotifier.FAnswer = false;
    dialog.RestoreDefault();
    EXPECT_EQ(Row(dialog, "墙厚规则")->GetValue(), "折算厚度") << "declined";
    EXPECT_FALSE(dialog.Changed());

    FNotifier.FAnswer = true;
    dialog.RestoreDefault();
    // The messages pile up over both calls: one question for the declined restore and one for the
    // accepted. The restore itself reports nothing further.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"是否恢复默认计算规则？", "是否恢复默认计算规则？"}));
    // The rows are new nodes over the list's new branches.
    TCaResvRuleNode* thickness = Row(dialog, "墙厚规则");
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->GetValue(), "墙厚");
    EXPECT_EQ(thickness->GetBranch(), wall->GetCaCompQDRule()->FindRule("墙厚规则")->GetBranch(0));
    EXPECT_EQ(wall->GetCaCompQDRule()->GetWallThickRule(), "墙厚");
    // An accepted restore counts as a change at once, without Apply, and the list equals the
    // project's again.
    EXPECT_TRUE(dialog.Changed());
    EXPECT_TRUE(dialog.Default());
    dialog.Apply();
    // The two messages are the earlier questions. The edit made before the restore is no longer
    // pending, so Apply has nothing to confirm.
    EXPECT_EQ(Messages().size(), 2u) << "apply waits for the next edit";
}

} // namespace
