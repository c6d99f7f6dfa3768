// The main bars of a slab laid again on the slabs of the same name: at the
// same relative place measured from the target's lower or left edge, moved up
// by a third of the rest for each bar already there; bars over several slabs
// stay where they are.
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySameNameBoardCommand.h"

#include "BusiModel/Foundation/unCaNotification.h"
#include "SlabSteelScene.h"

#include <gtest/gtest.h>

#include <utility>

namespace kvld::test {
namespace {

// Copies bars from one slab to its namesakes and checks where they land, which slabs are left out
// and what the user is told. The fixture draws source and target from one component set, which
// gives them the same name. A test lays bars with the single-slab command, then starts the copying
// command, where a left click takes the source and a right click applies. Drawing and both
// commands work from the current component set, so the helpers switch it first, and the project is
// recalculated after bars are placed so that the next run counts them.
class SameNameSteel : public SlabSteelScene {
protected:
    SameNameSteel()
    {
        FSource = SlabAt(0, 0, 4000, 4000);
        // Must be read right after the source is drawn, because BarDefinition below makes another
        // set current.
        FSlabSet = FProject->GetComponentSetList()->GetCurrentComponentSet();
        FTarget = SlabOfTheSameName(6000, 0, 10000, 4000);
        FDefinition = BarDefinition();
    }
    TCaDigitizerShape* SlabOfTheSameName(double X0, double Y0, double X1, double Y1)
    {
        FProject->GetComponentSetList()->SetCurrentComponentSet(FSlabSet);
        EXPECT_TRUE(FMediator.StartDrawComponent());
        auto* shape = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
        for (const GPointF& corner : std::vector<GPointF>{{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}})
            shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), corner.X, corner.Y);
        FMediator.EndDrawMode(false);
        shape->RebuildPolygons();
        return shape;
    }
    // A horizontal bar over the slab through the point, by "单板布置".
    void HorizontalBar(double X, double Y)
    {
        FProject->GetComponentSetList()->SetCurrentComponentSet(FDefinition);
        // Direction 0 is horizontal; only Y then decides where the bar lies, and X merely has to
        // fall inside the slab.
        FSteelView->Chosen = 0;
        auto& single = Run<TCaDisposeSupportSteelBySingleBoardCommand>();
        Click(single, X, Y);
        single.Finish();
        FProject->Calculate();
    }
    TCaDisposeSupportSteelBySameNameBoardCommand& Start()
    {
        FProject->GetComponentSetList()->SetCurrentComponentSet(FDefinition);
        return Run<TCaDisposeSupportSteelBySameNameBoardCommand>();
    }
    // Expects no source to be picked yet, since a left click on the picked source would drop it. A
    // failed ASSERT leaves only this helper, not the calling test.
    void Apply(TCaDisposeSupportSteelBySameNameBoardCommand& Command)
    {
        Click(Command, 2000, 2000);
        ASSERT_EQ(Command.GetSource(), FSource);
        Click(Command, 2000, 2000, TCaMouseButton::Right);
        FProject->Calculate();
    }
    // The Y of the horizontal bars lying in the target, sorted.
    std::vector<double> TargetBarHeights()
    {
        std::vector<double> heights;
        for (TCaDigitizerShape* bar : Bars())
            if (const std::vector<GPointF> range = RangeOf(*bar); range.size() == 2 && range[0].X >= 5999)
                heights.push_back(range[0].Y);
        std::sort(heights.begin(), heights.end());
        return heights;
    }

    // A bar laid over the source and copied: the target alone gets it.
    void CopyOneBarToTheTargetOnly()
    {
        HorizontalBar(1000, 3000);
        auto& command = Start();
        Click(command, 2000, 2000);
        // The source itself is not among the slabs found, so its bars are never copied onto it.
        EXPECT_EQ(command.CollectSameNameSlabs(), std::vector<TCaDigitizerShape*>{FTarget});
        Click(command, 2000, 2000, TCaMouseButton::Right);
        FProject->Calculate();
        EXPECT_TRUE(Told("当前有1块板受力筋应用成功"));
        EXPECT_EQ(TargetBarHeights(), std::vector<double>{1000});
    }

    TCaDigitizerShape* FSource = nullptr;
    TCaDigitizerShape* FTarget = nullptr;
    TCaComponentSet* FSlabSet = nullptr;
    TCaComponentSet* FDefinition = nullptr;
};

TEST_F(SameNameSteel, ABarLandsAtTheSamePlaceMeasuredFromTheTargetsLowerEdge)
{
    HorizontalBar(1000, 3000);
    ASSERT_EQ(Bars().size(), 1u);
    // The bar lies at Y = 3000 on a slab 4000 high, and (4000 - 3000) / 4000 = 0.25: the share is
    // taken from the source's upper edge. Applied from the target's lower edge it gives 0 + 0.25 *
    // 4000 = 1000, not 3000.
    EXPECT_DOUBLE_EQ(TCaDisposeSupportSteelBySameNameBoardCommand::GetRelativePosition(*Bars()[0]), 0.25);
    auto& command = Start();
    Click(command, 2000, 2000);
    EXPECT_EQ(command.CollectSameNameSlabs(), std::vector<TCaDigitizerShape*>{FTarget});
    Click(command, 2000, 2000);
    EXPECT_EQ(command.GetSource(), nullptr) << "a second click drops the source";
    Apply(command);
    EXPECT_EQ(TargetBarHeights(), std::vector<double>{1000});
    EXPECT_TRUE(Told("当前有1块板受力筋应用成功"));
    EXPECT_TRUE(FSteelView->ThreeWayAsked.empty()) << "the target had no bars";

    // Appended: one bar there moves the next up by a third of the rest.
    FSteelView->ThreeWayAnswer = ICaBoardSteelDialogs::mrNo;
    Apply(command);
    ASSERT_EQ(FSteelView->ThreeWayAsked.size(), 1u);
    // Above the first place at 1000 there remain 3000 up to the slab's edge; a third of that is
    // 1000, which puts the second bar at 2000.
    EXPECT_EQ(TargetBarHeights(), (std::vector<double>{1000, 2000}));

    // Overwritten: the target's bars of the kind go, the copy takes the first place.
    FSteelView->ThreeWayAnswer = ICaBoardSteelDialogs::mrYes;
    Apply(command);
    // The old bars no longer count when the place is worked out, otherwise the copy would be moved
    // up from 1000.
    EXPECT_EQ(TargetBarHeights(), std::vector<double>{1000});
    EXPECT_EQ(Bars().size(), 2u) << "the source keeps its bar";

    // Cancel changes nothing.
    FSteelView->ThreeWayAnswer = ICaBoardSteelDialogs::mrCancel;
    Apply(command);
    EXPECT_EQ(Bars().size(), 2u);
}

TEST_F(SameNameSteel, TheCopyIsAnnouncedAsAChangedOutline)
{
    HorizontalBar(1000, 3000);
    const std::vector<TCaDigitizerShape*> before = Bars();
    auto& command = Start();
    // Created only after the source's bar is laid, so that bar's own announcement is not recorded
    // and the last check can expect silence about it.
    const TShapeMessages messages;
    Click(command, 2000, 2000);
    Click(command, 2000, 2000, TCaMouseButton::Right);
    std::vector<TCaDigitizerShape*> copies;
    for (TCaDigitizerShape* bar : Bars())
        if (std::find(before.begin(), before.end(), bar) == before.end())
            copies.push_back(bar);
    ASSERT_EQ(copies.size(), 1u);
    // Its outline rebuilt from the source's section then tells its parts.
    const auto about = TShapeMessages::About(copies);
    ASSERT_FALSE(about.empty());
    EXPECT_EQ(about.front(), ChangedOutlineOf(copies[0]));
    // Being first is not enough: a second announcement of the same outline would also be an error.
    EXPECT_EQ(std::count(about.begin(), about.end(), ChangedOutlineOf(copies[0])), 1);
    EXPECT_TRUE(TShapeMessages::About(before).empty()) << "the source's bar is left as it is";
}

TEST_F(SameNameSteel, ABarOverSeveralSlabsIsNotCopiedAndSaysSoOnce)
{
    HorizontalBar(1000, 3000);
    // A bar over the source and beyond it.
    FProject->GetComponentSetList()->SetCurrentComponentSet(FDefinition);
    ASSERT_TRUE(FMediator.StartDrawComponent());
    auto* wide = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
    // The outline ends at X = 5000, beyond the source's edge at 4000 but short of the target at
    // 6000, so this bar never lies on the target itself.
    for (const GPointF& corner : std::vector<GPointF>{{0, 0}, {5000, 0}, {5000, 4000}, {0, 4000}})
        wide->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), corner.X, corner.Y);
    FMediator.EndDrawMode(false);
    wide->RebuildPolygons();
    SendManagerChangeNotify(wide, cdUpward, 6);
    FProject->Calculate();
    // Both bars must be known to lie on the source, or the copy would pass over the wide one
    // without any message.
    ASSERT_EQ(kvld::OverlappingSlabBars(*FSource).size(), 2u);
    EXPECT_TRUE(TCaDisposeSupportSteelBySameNameBoardCommand::IsMultiSlabBar(*wide, *FSource));
    EXPECT_FALSE(TCaDisposeSupportSteelBySameNameBoardCommand::IsMultiSlabBar(*Bars()[0], *FSource));
    auto& command = Start();
    Apply(command);
    const std::vector<std::string> texts = MessageTexts();
    // Counted rather than looked up with Told, which would not notice a repeated message.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "多板布置的受力筋不会复制到同名板上"), 1);
    // The wide bar does not stop the run: the ordinary bar beside it is still copied.
    EXPECT_EQ(TargetBarHeights(), std::vector<double>{1000});
}

TEST_F(SameNameSteel, ASlabNamedInAnotherLetterCaseGetsNoBars)
{
    // A copy of the slab definition named as the source's but in lower case.
    TCaComponentSetList* sets = FProject->GetComponentSetList();
    FSlabSet->SetName("B1");
    auto* lower = kvld::NewObject<TCaComponentSet>();
    lower->SetOwner(sets);
    lower->Assign(FSlabSet);
    lower->SetName("b1");
    sets->Add(lower);
    // SlabOfTheSameName draws from FSlabSet, so the member is swapped for one call and restored
    // before the shared helper runs.
    TCaComponentSet* kept = std::exchange(FSlabSet, lower);
    TCaDigitizerShape* other = SlabOfTheSameName(12000, 0, 16000, 4000);
    FSlabSet = kept;
    auto& placed = dynamic_cast<TCaBluePrintComponent&>(*other->GetPrjComponent());
    ASSERT_EQ(placed.GetName(), "b1");
    // The already drawn target follows the rename of its set, so the two names differ in letter
    // case alone.
    ASSERT_EQ(dynamic_cast<TCaBluePrintComponent&>(*FTarget->GetPrjComponent()).GetName(), "B1");

    CopyOneBarToTheTargetOnly();
    // The slab named "b1" got none.
    EXPECT_EQ(Bars().size(), 2u);
}

TEST_F(SameNameSteel, ASlabOfTheSameNameOnAnotherSheetGetsNoBars)
{
    TCaBluePrint* second = AddFloorSheet(*FProject, "1");
    second->GetMapToFloor()->AddFloor(*FProject->GetFloorList()->FloorAt(1));
    LinkToAnAxisNet(*FProject, *second);
    second->SetHorzScale(1.0);
    // The project's current sheet and the mediator's sheet are separate settings and are switched
    // together.
    const auto showSheet = [this](TCaBluePrint* Sheet) {
        FProject->GetBluePrintList()->SetCurrentBluePrintID(Sheet->GetID());
        FMediator.SetBluePrint(Sheet);
    };
    showSheet(second);
    // It has the very coordinates of the source, so only the sheet tells them apart.
    TCaDigitizerShape* elsewhere = SlabOfTheSameName(0, 0, 4000, 4000);
    showSheet(FSheet);
    ASSERT_EQ(elsewhere->GetBluePrint(), second);

    CopyOneBarToTheTargetOnly();
    const std::vector<TCaDigitizerShape*> there = kvld::PlacedShapesOf(*second);
    // The slab is on that sheet as well, so the shapes are filtered by kind instead of expecting
    // an empty sheet.
    EXPECT_EQ(std::count_if(there.begin(), there.end(),
                            [](TCaDigitizerShape* Shape) { return Shape->GetCompSubClass() == "板受力筋"; }),
              0);
}

TEST_F(SameNameSteel, ASlabWithoutBarsAppliesNothing)
{
    auto& command = Start();
    Apply(command);
    // Applying with nothing to copy still reports a result, with a count of 0.
    EXPECT_TRUE(Told("当前有0块板受力筋应用成功"));
    EXPECT_EQ(command.GetSource(), nullptr) << "reset for a new source";
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "按鼠标左键选择已经布置筋的板图元，按右键确定或ESC取消");
}

} // namespace
} // namespace kvld::test
