// Copings generated under openings: which openings get one by their sill,
// where a coping lies and what it is given, that a second run replaces the
// generated ones, and that brick foundations are no candidates.
#include "BusiModel/Commands/Generation/unCaCopingDispositionCommand.h"

#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldSectionShapeClasses.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "WallGenerationScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using TCopings = TCaCopingDispositionCommand;
using TSettings = kvld::TCopingDispositionSettings;

// Walls with openings on one sheet, and the scene's girder definition turned into the coping
// definition. The settings dialog hands over FSettings, so a test changes a field there and starts
// the command again.
class CopingDisposition : public kvld::test::WallGenerationScene {
protected:
    CopingDisposition()
    {
        // Opening creates its section by class name, which needs the registered classes; the
        // destructor takes the registration back.
        kvld::RegisterSectionShapeClasses();
        // With this sub-class and the sheet's own floor, the command takes this definition for its
        // copings. That is why the tests count copings with ShapesOf(FGirder).
        FGirder->SetCompSubClass("压顶");
        FGirder->SetFloorIDPath(FSheet->GetMapToFloor()->GetIDPath());
        {
            // Keeps the preparation off the undo stack, since a later test checks that a run which
            // changes nothing leaves no step there.
            kvld::TUndoSuspendScope suspended;
            FGirder->GetCurrentTemplate()->GetParamList()->AddParam("单边搁置长度", "单边搁置长度", etEditBox,
                                                                     pitInput, ptNumber, "", false, "0");
        }
        kvld::SetCopingSettingsDialog([this](TSettings& Settings) {
            Settings = FSettings;
            return true;
        });
        FSettings.CurrentSheet = true;
    }
    ~CopingDisposition() override
    {
        kvld::SetCopingSettingsDialog(nullptr);
        kvld::UnregisterSectionShapeClasses();
    }

    // An opening of the sub-class centred at (X, Y) on the wall, with
    // its sill at Sill above the floor and a rectangular section Width wide.
    TCaDigitizerShape* Opening(TCaDigitizerShape* Wall, std::string_view SubClass, double X, double Sill,
                               double Width = 1500, double Y = 0)
    {
        // The centre line reaches half the width to each side: X 2000 and Width 1500 give 1250 to
        // 2750.
        TCaDigitizerShape* opening = Beam({{X - Width / 2, Y}, {X + Width / 2, Y}}, SubClass, "门窗洞口");
        TCaBluePrintComponent* component = kvld::ComponentOf(opening);
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* floor = component->GetFloorComponent(0)->GetParamList();
        // The sill height is kept as a parameter of the storey instance, and the list is
        // calculated after it is added.
        floor->AddParam("离地高度", "离地高度", etEditBox, pitInput, ptNumber, "", false, kvld::FloatToStr(Sill));
        floor->CalculateParamList();
        std::unique_ptr<TCaBaseParameterizeShape> section =
            kvld::CreateParameterizeShape("TCaRectangleWindowParameterizeShape");
        if (auto* list = dynamic_cast<TCaListParameterizeShape*>(section.get())) {
            list->InitNewShape();
            list->GetShapeParamList()->SetParamExprByCode("b", kvld::FloatToStr(Width));
        }
        // The component takes over the section here, so its width has to be set beforehand.
        component->SetParameterizeShape(std::move(section));
        opening->AddPoint(&TCaLineAreaParasiticPoint::StaticClassInfo(), X, Y);
        // The hosting point was added last, hence GetLast. It gives the wall one point per opening
        // before a coping is generated, which the counts in the tests build on.
        Wall->AddParasiticPoint(dynamic_cast<TCaBaseParasiticPoint*>(opening->GetPointList()->GetLast()));
        return opening;
    }
    std::string ParamOf(TCaDigitizerShape* Shape, const char* Code)
    {
        return kvld::ComponentOf(Shape)->GetFloorComponent(0)->GetParamList()->GetParamExprByCode(Code);
    }

    TSettings FSettings;
};

TEST_F(CopingDisposition, AnOpeningGetsACopingWhenItsSillLessTheCopingExceedsTheLeastDistance)
{
    struct TCase {
        const char* SubClass;
        double Sill;
        const char* Least;
        bool Placed;
    };
    // The coping takes 200 off the sill: 900 - 200 = 700 passes a least distance of 50. A sill of
    // 250 leaves exactly 50, which is not above 50, so that window gets none.
    const TCase cases[] = {
        {"窗", 900, "50", true},       // 700 above 50
        {"窗", 900, "700", false},     // 700 is not above 700 by more than 0.01
        {"门", 900, "50", true},
        {"连窗门", 900, "50", true},
        {"洞", 900, "50", false},      // no opening of a door or window
        {"窗", 250, "50", false},
    };
    double y = 0;
    // Walls of earlier cases stay on the sheet and are run again with the new least distance, so
    // each case looks at its own wall only.
    for (const TCase& c : cases) {
        // Each case on a wall of its own; the coping's two ends join the
        // opening's point on the wall.
        y += 2000;
        TCaDigitizerShape* wall = Wall({{0, y}, {6000, y}}, 0, 3000, 6);
        Opening(wall, c.SubClass, 3000, c.Sill, 1500, y);
        FSettings.ValidDis = c.Least;
        TCopings& command = Started<TCopings>();
        EXPECT_EQ(command.GetState(), 3) << c.SubClass << c.Sill << c.Least;
        EXPECT_EQ(wall->GetParasiticPoints().size(), c.Placed ? 3u : 1u) << c.SubClass << c.Sill << c.Least;
    }
}

TEST_F(CopingDisposition, ACopingSpansTheOpeningWithItsTopAtTheSillAndIsHostedOnTheWall)
{
    TCaDigitizerShape* wall = Wall({{0, 0}, {6000, 0}}, 0, 3000, 6);
    Opening(wall, "窗", 2000, 900, 1500);
    // The bearing length goes into a parameter and not into the geometry: the ends below stay at
    // 1250 and 2750, the edges of the opening.
    FSettings.SideExtendedLen = "300";
    Started<TCopings>();
    const std::vector<TCaDigitizerShape*> copings = ShapesOf(FGirder);
    ASSERT_EQ(copings.size(), 1u);
    std::vector<GPointF> ends = Vertices(*copings[0]);
    ASSERT_EQ(ends.size(), 2u);
    // Sorted by X so that the test does not depend on the direction in which the coping is drawn.
    std::sort(ends.begin(), ends.end(), [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
    EXPECT_NEAR(ends[0].X, 1250, 1e-6);
    EXPECT_NEAR(ends[1].X, 2750, 1e-6);
    // The top is a formula on the floor's elevation plus the sill height of 900, not a fixed
    // number.
    EXPECT_EQ(ParamOf(copings[0], "顶标高"), "[构件!楼地面标高]+900");
    EXPECT_EQ(ParamOf(copings[0], "单边搁置长度"), "300");
    EXPECT_EQ(ParamOf(copings[0], "是否手动布置"), "否");
    // The opening's point and the coping's two ends.
    EXPECT_EQ(wall->GetParasiticPoints().size(), 3u);
}

TEST_F(CopingDisposition, ARerunWhereNoOpeningQualifiesRemovesTheGeneratedCopings)
{
    TCaDigitizerShape* wall = Wall({{0, 0}, {6000, 0}}, 0, 3000, 6);
    Opening(wall, "窗", 2000, 900);
    Started<TCopings>();
    ASSERT_EQ(ShapesOf(FGirder).size(), 1u);
    Started<TCopings>();
    EXPECT_EQ(ShapesOf(FGirder).size(), 1u) << "replaced, not doubled";

    // The sill less the coping is 700, now below the least distance, so the opening no longer
    // qualifies.
    FSettings.ValidDis = "800";
    TCopings& command = Started<TCopings>();
    EXPECT_TRUE(ShapesOf(FGirder).empty());
    // Removing the old copings counts as a change even though no new one is placed.
    EXPECT_TRUE(command.GetCopingChanged());
    // The ends of the removed coping are gone from the wall, and the opening's own point stays.
    EXPECT_EQ(wall->GetParasiticPoints().size(), 1u);
}

TEST_F(CopingDisposition, BrickFoundationsAreNoCandidatesAndUnreadableValuesChangeNothing)
{
    // The sill of 900 would qualify, so it is the wall's sub-class that rules this opening out.
    // The shared base command does accept brick foundations, so the coping command has to narrow
    // that list.
    TCaDigitizerShape* foundation = Beam({{0, 0}, {6000, 0}}, "砖墙基础", "墙");
    Opening(foundation, "窗", 2000, 900);
    TCopings& command = Started<TCopings>();
    EXPECT_TRUE(ShapesOf(FGirder).empty());
    EXPECT_FALSE(command.GetCopingChanged());

    TCaDigitizerShape* wall = Wall({{0, 3000}, {6000, 3000}}, 0, 3000, 6);
    Opening(wall, "窗", 2000, 900, 1500, 3000);
    // The height is not a number, so the run stops before it changes anything and leaves no undo
    // step, although the new wall and its opening would qualify.
    FSettings.CopingHeight = "高";
    Started<TCopings>();
    EXPECT_TRUE(ShapesOf(FGirder).empty());
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
}

TEST_F(CopingDisposition, WithoutARangePickedWallsGetCopingsEvenWhenHidden)
{
    TCaDigitizerShape* shown = Wall({{0, 0}, {6000, 0}}, 0, 3000, 6);
    Opening(shown, "窗", 2000, 900);
    TCaDigitizerShape* other = Wall({{0, 3000}, {6000, 3000}}, 0, 3000, 6);
    Opening(other, "窗", 2000, 900, 1500, 3000);
    FSettings.CurrentSheet = false;
    TCopings& command = Started<TCopings>();
    ASSERT_TRUE(command.GetWaitingForSelection());
    // The click at x 4000 hits the wall well clear of its opening, which ends at 2750.
    command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(4000, 0));
    command.MouseUp(TCaMouseButton::Left, 8, 0, 0, ImageOf(4000, 0));
    // Hidden after the pick but before the confirming right click: the run works on the stored
    // selection and does not ask again whether a wall is visible.
    shown->SetVisible(false);
    command.MouseDown(TCaMouseButton::Right, 16, 5, 5, {});
    command.MouseUp(TCaMouseButton::Right, 16, 5, 5, {});
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(shown->GetParasiticPoints().size(), 3u);
    // The wall that was not picked keeps just its opening's point, though its opening is the same.
    EXPECT_EQ(other->GetParasiticPoints().size(), 1u);
}

} // namespace
