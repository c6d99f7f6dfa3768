// The board's small dialogs: the rotate angle, the pipe to keep of a merge,
// the region's properties put back on Cancel, and the component tree of
// continue-drawing with its OK button.
#include "Forms/BoardDialogs/kvldContinueWith.h"
#include "Forms/Merge/kvldMergePipe.h"
#include "Forms/BoardDialogs/kvldRegionShapeProperty.h"
#include "Forms/BoardDialogs/kvldRotateByPoint.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/LineArea/unCaShapeDefineRegion.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "Forms/ProjectComponents.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace {

// Swaps in a notifier that records messages for the length of each test, so that a dialog's
// message can be read back as text. The earlier notifier is put back in the destructor body, which
// runs before FNotifier is destroyed, so the global pointer is not left on a dead object.
class SmallDialogs : public kvld::test::PlanMediatorScene {
protected:
    // FNotifier is declared before FOld and is therefore already built when its address is
    // installed here. Swapping the two members would hand over an object not yet constructed.
    SmallDialogs() : FOld(kvld::SetNotifier(&FNotifier)) {}
    ~SmallDialogs() override { kvld::SetNotifier(FOld); }
    // Gives an empty string while nothing has been reported, since back() on an empty vector is
    // undefined.
    std::string Last() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
};

TEST(RotateByPoint, DegreesBecomeRadiansAndNoNumberIsNoTurn)
{
    // Spaces around the number are ignored: " -45 " gives -pi/4. Text that is no number, empty
    // text included, gives an angle of 0.
    const struct {
        const char* Text;
        double Radians;
    } cases[] = {{"90", std::numbers::pi / 2}, {" -45 ", -std::numbers::pi / 4}, {"abc", 0}, {"", 0}};
    for (const auto& c : cases) {
        kvld::TRotateByPoint dialog;
        dialog.SetAngleText(c.Text);
        // 13 is the key code of Enter. It confirms the dialog even for "abc", so bad text ends in
        // Ok with no turn and not in a refusal.
        dialog.edtVerifyAngleKeyDown(13);
        EXPECT_EQ(dialog.GetResult(), kvld::TRotateByPoint::TResult::Ok) << c.Text;
        EXPECT_DOUBLE_EQ(dialog.GetAngleRadians(), c.Radians) << c.Text;
    }
}

TEST_F(SmallDialogs, MergeOffersExactlyTwoPipesAndWantsOneChosen)
{
    TCaComponentSet* pipe = AddDefinition("GD-1", "管线", "管道", "线");
    TCaDigitizerShape* first = AddLine(pipe, 0, 0, 100, 0);
    TCaDigitizerShape* second = AddLine(pipe, 100, 0, 100, 300);
    kvld::TMergePipe dialog;
    // Each side must bring exactly one pipe: an empty side and a side of two are both refused.
    EXPECT_FALSE(dialog.Setup({first}, {}));
    EXPECT_FALSE(dialog.Setup({first, second}, {second}));
    // An ASSERT, because the checks below index the items this call fills.
    ASSERT_TRUE(dialog.Setup({first}, {second}));
    ASSERT_EQ(dialog.GetItems().size(), 2u);
    // Items follow the order of the arguments, so index 1 is the pipe of the second list.
    EXPECT_EQ(dialog.GetItems()[1].DigitizerName, second->GetDigitizerName());
    EXPECT_DOUBLE_EQ(dialog.GetItems()[1].DigitizerValue, second->GetDigitizerValue());
    // Indexes count from 0, the text shown for them from 1.
    EXPECT_EQ(kvld::TMergePipe::IndexText(0), "1");

    // Nothing is selected yet. OK reports that and leaves the result at None, so the same dialog
    // can still be confirmed after a choice.
    dialog.btnOKClick();
    EXPECT_EQ(Last(), "请选择要保留的构件");
    EXPECT_EQ(dialog.GetResult(), kvld::TMergePipe::TResult::None);
    dialog.SetSelectedIndex(1);
    dialog.btnOKClick();
    EXPECT_EQ(dialog.GetResult(), kvld::TMergePipe::TResult::Ok);
    EXPECT_EQ(dialog.GetSelectedIndex(), 1);
}

TEST_F(SmallDialogs, ARegionTakesTheControlsOnOKAndKeepsItsValuesOnCancel)
{
    auto data = kvld::MakeObject<TCaShapeData>();
    auto region = kvld::MakeObject<TCaShapeDefineRegion>(data.get());
    region->SetCaption("一区");
    region->SetColor(0x0000FF);
    region->SetFontSize(24);
    kvld::TRegionShapeProperty dialog;
    EXPECT_FALSE(dialog.Edit(nullptr));
    // A shape object that is not a region is refused just like null.
    EXPECT_FALSE(dialog.Edit(data.get()));
    ASSERT_TRUE(dialog.Edit(region.get()));
    EXPECT_EQ(dialog.Controls().Name, "一区");
    EXPECT_DOUBLE_EQ(dialog.Controls().FontSize, 24);

    // The values stand in the order name, colour, font name, font size, font colour. The spaces
    // around the name are there to be trimmed by OK.
    dialog.Controls() = {" 二区 ", 0x00FF00, "黑体", 11.5, 0x123456};
    dialog.btnCancelClick();
    EXPECT_EQ(region->GetCaption(), "一区");
    EXPECT_EQ(region->GetColor(), 0x0000FFu);
    // The test set no font name, so this is the one the region started with.
    EXPECT_EQ(region->GetFontName(), "宋体");
    EXPECT_EQ(region->GetFontSize(), 24);
    EXPECT_EQ(dialog.GetResult(), kvld::TRegionShapeProperty::TResult::Cancel);

    // Cancel has ended the first editing. The region is loaded again before the same values are
    // put into the controls.
    ASSERT_TRUE(dialog.Edit(region.get()));
    dialog.Controls() = {" 二区 ", 0x00FF00, "黑体", 11.5, 0x123456};
    // Cleared so that the Modified check at the end can be met by OK alone.
    FProject.SetDirty(false);
    dialog.btnOKClick(&FProject);
    EXPECT_EQ(region->GetCaption(), "二区");
    EXPECT_EQ(region->GetColor(), 0x00FF00u);
    EXPECT_EQ(region->GetFontName(), "黑体");
    // The control holds 11.5 and the region a whole number: the size is rounded to 12, where
    // cutting off the fraction would give 11.
    EXPECT_EQ(region->GetFontSize(), 12);
    EXPECT_EQ(region->GetFontColor(), 0x123456);
    EXPECT_TRUE(FProject.Modified());
}

TEST_F(SmallDialogs, ContinueDrawingOffersOnlyComponentsThatCanBeDrawn)
{
    kvld::TContinueWith dialog;
    EXPECT_FALSE(dialog.FillTree(nullptr));

    TCaComponent* drawn = kvld::test::AddProjectComponent(FProject, "KZ-1", "点");
    // This component, added with an empty last argument, is the one the dialog lists but refuses
    // further down.
    kvld::test::AddProjectComponent(FProject, "手工", "");

    ASSERT_TRUE(dialog.FillTree(&FProject));
    const auto& roots = dialog.GetRoots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0].Text, "已存在的图形元件");
    EXPECT_TRUE(roots[0].Expanded);
    ASSERT_EQ(roots[0].Children.size(), 1u);
    // Components hang two levels below the root: root, list, component.
    const auto& list = roots[0].Children[0];
    ASSERT_EQ(list.Children.size(), 2u);
    EXPECT_EQ(list.Children[0].Text, "KZ-1");

    // Roots and the list node stand for no component, so choosing one of them keeps OK disabled.
    for (const auto* node : {&roots[0], &roots[1], &list}) {
        dialog.TreeView1Change(node);
        EXPECT_FALSE(dialog.IsOKEnabled()) << node->Text;
    }
    // The click handler is called directly although the button is disabled. It checks the choice
    // itself and has one message for no component and another for a component that can't be
    // continued.
    dialog.TreeView1Change(nullptr);
    dialog.btnOKClick();
    EXPECT_EQ(Last(), "请先选择构件！");
    dialog.TreeView1Change(&list.Children[1]);
    EXPECT_FALSE(dialog.IsOKEnabled());
    dialog.btnOKClick();
    EXPECT_EQ(Last(), "该构件不能继续数字化！");
    EXPECT_EQ(dialog.GetResult(), kvld::TContinueWith::TResult::None);

    dialog.TreeView1Change(&list.Children[0]);
    EXPECT_TRUE(dialog.IsOKEnabled());
    dialog.btnOKClick();
    EXPECT_EQ(dialog.GetResult(), kvld::TContinueWith::TResult::Ok);
    // The dialog hands back the project's own component, the same pointer, and not a copy.
    EXPECT_EQ(dialog.GetComponent(), drawn);
}

} // namespace
