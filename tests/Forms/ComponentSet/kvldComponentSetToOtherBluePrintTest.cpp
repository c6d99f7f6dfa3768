#include "Forms/ComponentSet/kvldComponentSetToOtherBluePrint.h"

#include "ComponentSetScene.h"

#include "Forms/ComponentSet/unCaCompSetPageView.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <utility>

namespace {

using TCopy = kvld::TComponentSetToOtherBluePrint;

class ComponentSetToOtherBluePrint : public kvld::test::ComponentSetScene {
protected:
    ComponentSetToOtherBluePrint()
    {
        FPrevious = kvld::SetNotifier(&FNotifier);
        FSecond->SetName("二层");
        FDialog.AskDuplicate = [this](const std::string& Sheet, const std::string& Set, TCopy::TChoice,
                                      bool Remember) -> std::optional<TCopy::TAnswer> {
            FAsked.push_back(Sheet + "/" + Set + (Remember ? "+" : "-"));
            return FAnswer;
        };
    }
    ~ComponentSetToOtherBluePrint() override { kvld::SetNotifier(FPrevious); }

    // Every definition and the sheet of floor 2 ticked.
    void TickAllForSecondFloor()
    {
        TCopy::SetChecked(FDialog.Definitions(), true);
        for (TCopy::TNode& group : FDialog.BluePrints().Children)
            for (TCopy::TNode& sheet : group.Children)
                sheet.Checked = sheet.Object == FSecond;
    }
    std::vector<std::string> NamesOn(TCaBluePrint* Sheet) const
    {
        std::vector<std::string> names;
        TCaComponentSetList& sets = *FProject.GetComponentSetList();
        for (int i = 0; i < sets.GetCount(); ++i)
            if (sets.GetComponentSet(i)->GetFloorIDPath() == FloorPath(Sheet))
                names.push_back(sets.GetComponentSet(i)->GetName());
        return names;
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
    TCopy FDialog;
    std::vector<std::string> FAsked;
    std::optional<TCopy::TAnswer> FAnswer = TCopy::TAnswer{TCopy::TChoice::CopyRenamed, true};
};

TEST_F(ComponentSetToOtherBluePrint, TheTreesListTheFloorsDefinitionsAndTheOtherSheets)
{
    TCaComponentSet* beam = OnFloor(FSheet, "KL1", "梁", "框架梁");
    OnFloor(FSheet, "KL2", "梁", "框架梁");
    OnFloor(FSecond, "KL9", "梁", "框架梁");
    FDialog.Setup(&FProject, nullptr);
    const TCopy::TNode& root = FDialog.Definitions();
    EXPECT_EQ(root.Text, "所有构件类");
    ASSERT_EQ(root.Children.size(), 1u);
    const TCopy::TNode& subClass = root.Children[0].Children[0].Children[0];
    EXPECT_EQ(subClass.Text, "框架梁");
    EXPECT_EQ(subClass.Object, beam) << "a grouping node holds the first definition";
    ASSERT_EQ(subClass.Children.size(), 2u);
    EXPECT_EQ(FDialog.BluePrints().Text, "所有图纸");
    ASSERT_EQ(FDialog.BluePrints().Children.size(), 1u);
    EXPECT_EQ(FDialog.BluePrints().Children[0].Text, "其他图纸");
    ASSERT_EQ(FDialog.BluePrints().Children[0].Children.size(), 1u) << "the current sheet is not offered";
    EXPECT_EQ(FDialog.BluePrints().Children[0].Children[0].Text, "二层 (2层)");
    EXPECT_TRUE(FDialog.CanConfirm());

    EXPECT_FALSE(FDialog.Execute());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择要复制的构件类!");
    TCopy::SetChecked(FDialog.Definitions(), true);
    EXPECT_FALSE(FDialog.Execute());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择要复制的目标图纸！");
}

TEST_F(ComponentSetToOtherBluePrint, ARememberedRenameCopiesEveryLaterConflictWithoutAsking)
{
    OnFloor(FSheet, "KL1", "梁", "框架梁");
    OnFloor(FSheet, "KZ1", "柱", "矩形柱");
    OnFloor(FSheet, "KZ3", "柱", "矩形柱");
    OnFloor(FSecond, "KL1", "梁", "框架梁");
    OnFloor(FSecond, "kz1", "柱", "矩形柱");
    TCaComponentSet* window = OnFloor(FSheet, "C1", "门窗洞口", "窗");
    window->SetFloorIDPath("");
    window->AddFloorIDPath(FloorPath(FSheet));
    const int count = FProject.GetComponentSetList()->GetCount();
    FDialog.Setup(&FProject, nullptr);
    TickAllForSecondFloor();
    EXPECT_TRUE(FDialog.Execute());
    EXPECT_EQ(FAsked, std::vector<std::string>{"二层/KL1+"}) << "asked once";
    std::vector<std::string> names = NamesOn(FSecond);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"KL1", "KL2", "KZ2", "KZ3", "kz1"}))
        << "a name of another case conflicts too";
    EXPECT_EQ(FProject.GetComponentSetList()->GetCount(), count + 3) << "the window is shared, not copied";
    ASSERT_EQ(window->GetFloorIDPathCount(), 2);
    EXPECT_EQ(window->GetFloorIDPathAt(1), FloorPath(FSecond));
    EXPECT_EQ(FNotifier.FMessages.back().FText, "选定的构件类已成功复制到所选定的图纸！");
}

TEST_F(ComponentSetToOtherBluePrint, AnUntickedBoxAsksAtEveryConflictAndCancelSkipsOnlyThatOne)
{
    OnFloor(FSheet, "KL1", "梁", "框架梁");
    OnFloor(FSheet, "KZ1", "柱", "矩形柱");
    OnFloor(FSecond, "KL1", "梁", "框架梁");
    OnFloor(FSecond, "KZ1", "柱", "矩形柱");
    FAnswer = TCopy::TAnswer{TCopy::TChoice::CopyRenamed, false};
    FDialog.Setup(&FProject, nullptr);
    TickAllForSecondFloor();
    FDialog.AskDuplicate = [this, first = true](const std::string& Sheet, const std::string& Set, TCopy::TChoice,
                                               bool Remember) mutable -> std::optional<TCopy::TAnswer> {
        FAsked.push_back(Sheet + "/" + Set + (Remember ? "+" : "-"));
        if (std::exchange(first, false))
            return std::nullopt;
        return FAnswer;
    };
    EXPECT_TRUE(FDialog.Execute());
    EXPECT_EQ(FAsked, (std::vector<std::string>{"二层/KL1+", "二层/KZ1+"})) << "a cancel keeps the state";
    std::vector<std::string> names = NamesOn(FSecond);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"KL1", "KZ1", "KZ2"}));
}

TEST_F(ComponentSetToOtherBluePrint, ADefinitionRowTicksOnlyItsDefinition)
{
    OnFloor(FSheet, "KL1", "梁", "框架梁");
    TCaComponentSet* second = OnFloor(FSheet, "KL2", "梁", "框架梁");
    unCaCompSetPageView::TCaComponentSetPageViewItem row;
    row.Level = 1;
    row.Name = "KL2";
    row.Spec = second->GetCompSpec();
    row.Category = "梁";
    row.SubClass = "框架梁";
    FDialog.Setup(&FProject, &row);
    const TCopy::TNode& subClass = FDialog.Definitions().Children[0].Children[0].Children[0];
    EXPECT_FALSE(subClass.Children[0].Checked);
    EXPECT_TRUE(subClass.Children[1].Checked);
    row.Level = 0;
    FDialog.Setup(&FProject, &row);
    EXPECT_TRUE(FDialog.Definitions().Children[0].Children[0].Children[0].Children[0].Checked);
}

} // namespace
