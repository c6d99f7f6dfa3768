/*
 * Drives the eccentricity panel over rectangle definitions and checks its distances, angle and
 * buttons against the section's own geometry. A test builds a definition, hands it to
 * EditDefinition, types through EditChanged or AngleChanged, and then reads back both the panel's
 * texts and the insert point computed from the section's outline. EditDefinition has to come
 * first, because without a definition an edit does nothing. Messages land in a recording notifier
 * that the fixture installs for the length of each test, so refusals can be checked by their text.
 */
#include "Forms/DrawingBoard/kvldAreaComSetPXInput.h"

#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/RectangleDefinition.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TPanel = kvld::TAreaComSetPXInput;

class AreaComSetPXInput : public testing::Test {
protected:
    void SetUp() override
    {
        // The notifier is shared by the whole program and this one is a member of the fixture.
        // TearDown must put the former one back, or a pointer to a destroyed object would stay
        // installed.
        FOld = kvld::SetNotifier(&FNotifier);
        FPanel.SetProject(FProject.get());
    }
    void TearDown() override { kvld::SetNotifier(FOld); }

    TCaComponentSet& Definition(const char* Category, const char* SubClass, bool WithSection = true)
    {
        // FSets owns the definitions. Growing the vector moves the pointers and not the objects,
        // so references returned earlier stay valid for the whole test.
        FSets.push_back(kvld::test::NewRectangleDefinition(Category, SubClass, WithSection));
        return *FSets.back();
    }
    static TCaListParameterizeShape& Section(TCaComponentSet& Set)
    {
        // The result is dereferenced unchecked, so call this only for a definition built with a
        // section.
        return *dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
    }
    // Where the section sits inside its outline.
    static void InsertPoint(TCaComponentSet& Set, double& X, double& Y)
    {
        TCaListParameterizeShape& section = Section(Set);
        // Calculate comes first so that the outline and the base point are read after the latest
        // edit.
        section.Calculate();
        TCaShapeBounds bounds;
        section.GetOutlineBounds(bounds);
        // Distances are measured from the outline's minimum corner, so a centred 400 wide section
        // gives 200 whatever its position in its own coordinates.
        X = section.GetBasePointX() - bounds.MinX;
        Y = section.GetBasePointY() - bounds.MinY;
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld = nullptr;
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    std::vector<std::unique_ptr<TCaComponentSet>> FSets;
    // Declared last and so destroyed first, while the project and the definitions it was given
    // still exist.
    TPanel FPanel;
};

TEST_F(AreaComSetPXInput, ShowsTheInsertPointsDistancesToTheSectionsEdges)
{
    TCaComponentSet& pillar = Definition("柱", "框架柱");
    ASSERT_TRUE(FPanel.EditDefinition(&pillar));
    EXPECT_EQ(FPanel.GetCaption(), "设置 KZ1 偏心距");
    EXPECT_EQ(FPanel.GetAngleText(), "0");
    // The library's 400 x 400 rectangle is placed at its centre.
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdLeft), "200");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdRight), "200");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdUp), "200");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdDown), "200");
    EXPECT_TRUE(FPanel.IsEditsEnabled());
    EXPECT_TRUE(FPanel.IsApplicable());
}

TEST_F(AreaComSetPXInput, OnlyEccentricKindsWithAnOutlinedSectionAreEdited)
{
    struct TCase {
        const char* Category;
        const char* SubClass;
        bool Applicable;
    };
    // The subclass decides as well as the category: within one category some kinds are accepted
    // and others are not. Each row gets a definition of its own.
    for (const TCase& c : {TCase{"柱", "框架柱", true}, TCase{"柱", "构造柱", false},
                           TCase{"基础工程", "独立基础", true}, TCase{"基础工程", "桩承台", true},
                           TCase{"基础工程", "条形基础", false}, TCase{"墙", "暗柱", true},
                           TCase{"墙", "砖墙", false}, TCase{"零星构件", "雨篷", true}, TCase{"梁", "框架梁", false}})
        EXPECT_EQ(FPanel.EditDefinition(&Definition(c.Category, c.SubClass)), c.Applicable)
            << c.Category << c.SubClass;
    // An accepted kind without a section is still refused. A null definition is allowed, returns
    // false and leaves the panel not applicable.
    EXPECT_FALSE(FPanel.EditDefinition(&Definition("柱", "框架柱", false)));
    EXPECT_FALSE(FPanel.EditDefinition(nullptr));
    EXPECT_FALSE(FPanel.IsApplicable());
    // Without a definition an edit does nothing.
    FPanel.EditChanged(TPanel::sdLeft, "100");
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(AreaComSetPXInput, AnEditGivesTheOppositeTheRestAndMovesTheInsertPoint)
{
    TCaComponentSet& pillar = Definition("柱", "框架柱");
    ASSERT_TRUE(FPanel.EditDefinition(&pillar));
    double x0 = 0;
    double y0 = 0;
    InsertPoint(pillar, x0, y0);
    // The two distances add up to the section's width, so 100 on the left leaves 400 - 100 = 300
    // on the right. The insert point moves from 200 to 100, and y must not change.
    FPanel.EditChanged(TPanel::sdLeft, "100");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdRight), "300");
    double x = 0;
    double y = 0;
    InsertPoint(pillar, x, y);
    EXPECT_DOUBLE_EQ(x0, 200);
    EXPECT_DOUBLE_EQ(x, 100);
    EXPECT_DOUBLE_EQ(y, y0);
    // Loading again shows the moved point.
    ASSERT_TRUE(FPanel.EditDefinition(&pillar));
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdLeft), "100");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdRight), "300");

    // 400 - 150.456 is 249.544, shown with two decimals as 249.54.
    FPanel.EditChanged(TPanel::sdDown, "150.456");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdUp), "249.54");
    // A lone minus: the opposite shows the whole extent, nothing moves.
    InsertPoint(pillar, x0, y0);
    // A minus may be the start of a negative number, so the text is left as typed while the
    // section keeps its point.
    FPanel.EditChanged(TPanel::sdLeft, "-");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdLeft), "-");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdRight), "400");
    InsertPoint(pillar, x, y);
    EXPECT_DOUBLE_EQ(x, x0);
    // Not a number: 0, applied.
    FPanel.EditChanged(TPanel::sdLeft, "abc");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdLeft), "0");
    // Loading again fills the boxes from the section, which proves that the 0 was stored and not
    // only displayed.
    ASSERT_TRUE(FPanel.EditDefinition(&pillar));
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdLeft), "0");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdRight), "400");
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(AreaComSetPXInput, ValuesBeyondTheLimitAreRefusedWithTheSidesMessage)
{
    TCaComponentSet& pillar = Definition("柱", "框架柱");
    ASSERT_TRUE(FPanel.EditDefinition(&pillar));
    const std::string left = FPanel.GetEditText(TPanel::sdLeft);
    const std::string right = FPanel.GetEditText(TPanel::sdRight);
    struct TCase {
        TPanel::TSide Side;
        const char* Text;
        const char* Message;
    };
    // Every value is one step past the accepted limit of 88888888, on the positive or the negative
    // side. Each side has its own wording, so the texts are compared in full.
    for (const TCase& c : {TCase{TPanel::sdLeft, "88888889", "左偏心应该改不能大于8888888mm，请重新输入。"},
                           TCase{TPanel::sdRight, "-88888889", "右偏心应该改不能小于-8888888mm，请重新输入。"},
                           TCase{TPanel::sdUp, "88888889", "上偏心不能大于88888888mm,请重新输入"},
                           TCase{TPanel::sdDown, "-88888889", "下偏心不能小于-88888888mm,请重新输入"}}) {
        // Emptied for each row, so that a size of 1 counts this refusal alone.
        FNotifier.FMessages.clear();
        double x0 = 0;
        double y0 = 0;
        InsertPoint(pillar, x0, y0);
        FPanel.EditChanged(c.Side, c.Text);
        ASSERT_EQ(FNotifier.FMessages.size(), 1u) << c.Text;
        EXPECT_EQ(FNotifier.FMessages[0].FText, c.Message);
        EXPECT_EQ(FNotifier.FMessages[0].FCaption, "提示");
        double x = 0;
        double y = 0;
        InsertPoint(pillar, x, y);
        EXPECT_DOUBLE_EQ(x, x0);
        EXPECT_DOUBLE_EQ(y, y0);
    }
    // After the refusals the boxes show their earlier texts again, not the rejected input.
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdLeft), left);
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdRight), right);
    // The limit itself is accepted.
    FNotifier.FMessages.clear();
    // The limit may exceed the section by far. The opposite side then turns negative: 400 -
    // 88888888 = -88888488.
    FPanel.EditChanged(TPanel::sdLeft, "88888888");
    EXPECT_TRUE(FNotifier.FMessages.empty());
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdRight), "-88888488");
}

TEST_F(AreaComSetPXInput, TheAngleArrangesTheSlotsAndTheButtonsWorkOnThem)
{
    TCaComponentSet& pillar = Definition("柱", "框架柱");
    ASSERT_TRUE(FPanel.EditDefinition(&pillar));
    FPanel.EditChanged(TPanel::sdLeft, "100");
    FPanel.EditChanged(TPanel::sdUp, "50");
    // Sides belong to the section and slots to positions in the panel, so turning the section
    // changes which side a slot shows. At 135 degrees the right side is in the upper slot and the
    // upper side in the left one.
    FPanel.AngleChanged("135");
    EXPECT_DOUBLE_EQ(Section(pillar).GetAngle(), 135);
    EXPECT_EQ(FPanel.SlotSide(TPanel::slUpper), TPanel::sdRight);
    EXPECT_EQ(FPanel.SlotSide(TPanel::slLower), TPanel::sdLeft);
    EXPECT_EQ(FPanel.SlotSide(TPanel::slLeft), TPanel::sdUp);
    EXPECT_EQ(FPanel.SlotSide(TPanel::slRight), TPanel::sdDown);
    // "上下对分" halves between the right and left distances.
    FPanel.SplitUpDown();
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdRight), "200");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdLeft), "200");
    // The swap copies the lower slot (left) into the upper slot (right).
    FPanel.EditChanged(TPanel::sdLeft, "120");
    FPanel.SwapUpDown();
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdRight), "120");
    EXPECT_EQ(FPanel.GetEditText(TPanel::sdLeft), "280");

    // A refused angle changes neither the section nor the box, which goes back to 135.
    FPanel.AngleChanged("361");
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "偏转角度不能小于0或大于360度,请重新输入");
    EXPECT_EQ(FPanel.GetAngleText(), "135");
    EXPECT_DOUBLE_EQ(Section(pillar).GetAngle(), 135);
    // Text that is no number counts as 0, as it does in the distance boxes.
    FPanel.AngleChanged("x");
    EXPECT_EQ(FPanel.GetAngleText(), "0");
    // 360 is still within the range and arranges the slots as an unturned section does.
    FPanel.AngleChanged("360");
    EXPECT_EQ(FPanel.SlotSide(TPanel::slUpper), TPanel::sdUp);
    FPanel.ResetAndHide();
    EXPECT_EQ(FPanel.GetDefinition(), nullptr);
    EXPECT_EQ(FPanel.SlotSide(TPanel::slLeft), TPanel::sdLeft);
}

TEST_F(AreaComSetPXInput, AConstructPillarTakesTheWallThicknessBoxIntoItsSection)
{
    TCaComponentSet& pillar = Definition("柱", "构造柱");
    EXPECT_TRUE(FPanel.IsWithWallWidth());
    // False here does not mean that nothing happened: the wall thickness flag has been written
    // into the section all the same.
    EXPECT_FALSE(FPanel.EditDefinition(&pillar));
    EXPECT_TRUE(Section(pillar).GetIWWW());
    // Following the wall, the point sits in the middle and nothing is editable.
    EXPECT_FALSE(FPanel.IsEditsEnabled());
    FPanel.SetWithWallWidth(false);
    // The definition is handed over again after the box changes, and the section then carries the
    // new value. Editing is now enabled although EditDefinition still returns false, so the two
    // answers must not be taken for one another.
    EXPECT_FALSE(FPanel.EditDefinition(&pillar));
    EXPECT_FALSE(Section(pillar).GetIWWW());
    EXPECT_TRUE(FPanel.IsEditsEnabled());
}

TEST_F(AreaComSetPXInput, OkAppliesTheTypedPointAndRefusesANonNumber)
{
    TCaComponentSet& pillar = Definition("柱", "框架柱");
    ASSERT_TRUE(FPanel.EditDefinition(&pillar));
    // Typing the minus alone moves nothing; the complaint comes only when OK is pressed.
    FPanel.EditChanged(TPanel::sdLeft, "-");
    double x0 = 0;
    double y0 = 0;
    InsertPoint(pillar, x0, y0);
    FPanel.btnOKClick();
    ASSERT_FALSE(FNotifier.FMessages.empty());
    // The last message is the one checked, so the test does not depend on how many were shown.
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请输入数字。") << "asked in Chinese, nothing applied";
    double x = 0;
    double y = 0;
    InsertPoint(pillar, x, y);
    EXPECT_DOUBLE_EQ(x, x0);
    // Reset replaces the unfinished text, and the next OK then has to go through without an
    // exception.
    FPanel.btnResetClick();
    EXPECT_NE(FPanel.GetEditText(TPanel::sdLeft), "-");
    EXPECT_NO_THROW(FPanel.btnOKClick());
}

} // namespace
