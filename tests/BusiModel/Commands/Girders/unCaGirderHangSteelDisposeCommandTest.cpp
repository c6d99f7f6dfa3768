// The automatic placement of hanging bars and additional hoops: at each
// crossing of a secondary beam with a main beam the span label takes one entry
// of each kind and the secondary beam's width, and the sheet the symbols.
#include "BusiModel/Commands/Girders/unCaGirderHangSteelDisposeCommand.h"

#include "BusiModel/Commands/Girders/unCaHangSteelDialogsIntf.h"
#include "BusiModel/SteelCalc/unCaHangingSteelShape.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "HangSteelScene.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HangSteelPlacement : public kvld::test::HangSteelScene {
protected:
    // The command run on the scene's sheet as the start would after the dialog.
    bool Place()
    {
        TCaGirderHangSteelDisposeCommand command;
        command.SetProject(&FProject());
        command.GetSheets() = {&Sheet()};
        command.Execute();
        EXPECT_EQ(command.GetState(), 3);
        return command.GetGenerated();
    }
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& message : FMessages.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
};

TEST_F(HangSteelPlacement, EachCrossingWritesItsEntriesAndDrawsItsSymbols)
{
    AddSecondary(3000);
    AddSecondary(6000);
    Sheet().ShowHangSteel = false;

    ASSERT_TRUE(Place());
    TCaGirderLable& span = Span("4");
    EXPECT_EQ(span.GetHangingSteel(), "1C16/1C16");
    EXPECT_EQ(span.GetAdditionalHoopSteel(), "6/6");
    EXPECT_EQ(span.GetBeamWidth(), "300/300");
    EXPECT_TRUE(Span("3").GetHangingSteel().empty());
    EXPECT_TRUE(Sheet().ShowHangSteel);
    EXPECT_EQ(Messages(), std::vector<std::string>{"自动生成吊筋（附加箍筋）成功！"});

    ASSERT_EQ(Kinds(), (std::vector<std::string>{"吊筋", "附加箍筋", "吊筋", "附加箍筋"}));
    const std::vector<TCaSteelDigitizerShape*> symbols = Symbols();
    EXPECT_EQ(span.GetHangingSteelShapePaths(),
              (std::vector<std::string>{symbols[0]->GetIDPath(), symbols[2]->GetIDPath()}));
    EXPECT_EQ(span.GetAdditionalSteelShapePaths(),
              (std::vector<std::string>{symbols[1]->GetIDPath(), symbols[3]->GetIDPath()}));
    const std::string beamPath = dynamic_cast<TCaBaseItem&>(*FMain->GetPrjComponent()).GetIDPath();
    for (TCaSteelDigitizerShape* symbol : symbols) {
        EXPECT_EQ(symbol->GetBPCompIDPath(), beamPath);
        EXPECT_EQ(dynamic_cast<TCaSteelDigitShapeGraphic&>(*symbol->GetGraphic()).GetSpanText(), "4");
    }
    // The bent bar laid around the crossing of the level 300 beam on a sheet
    // of scale 1 (the later secondary beam first): m 5, h 147, so it starts
    // at (X0 - 157, -147) and ends at (X0 + 157, -147); six hoops beside it.
    TCaPointList& bar = *symbols[0]->GetPointList();
    ASSERT_EQ(bar.GetCount(), 6);
    EXPECT_DOUBLE_EQ(bar.GetPoint(0)->GetX(), 6000 - 157);
    EXPECT_DOUBLE_EQ(symbols[2]->GetPointList()->GetPoint(0)->GetX(), 3000 - 157);
    EXPECT_DOUBLE_EQ(bar.GetPoint(0)->GetY(), -147);
    EXPECT_DOUBLE_EQ(bar.GetPoint(2)->GetY(), 147);
    EXPECT_DOUBLE_EQ(bar.GetPoint(5)->GetX(), 6000 + 157);
    EXPECT_EQ(symbols[1]->GetPointList()->GetCount(), 12);
}

TEST_F(HangSteelPlacement, PlacingAgainGivesTheSameTexts)
{
    AddSecondary(3000);
    ASSERT_TRUE(Place());
    ASSERT_TRUE(Place());
    EXPECT_EQ(Span("4").GetHangingSteel(), "1C16");
    EXPECT_EQ(Span("4").GetAdditionalHoopSteel(), "6");
    EXPECT_EQ(Span("4").GetBeamWidth(), "300");
    EXPECT_EQ(Symbols().size(), 2U) << "the first run's symbols went with the cleared labels";
}

TEST_F(HangSteelPlacement, TheNotationsAndOptionsDecideWhatIsPlaced)
{
    AddSecondary(3000);
    // Without an additional-hoop notation the label takes "0" and no strokes are drawn.
    FProject().SetHangSteelInfo("2C18");
    FProject().SetAdditionalHoopSteelCount("");
    ASSERT_TRUE(Place());
    EXPECT_EQ(Span("4").GetHangingSteel(), "2C18");
    EXPECT_EQ(Span("4").GetAdditionalHoopSteel(), "0");
    EXPECT_EQ(Kinds(), std::vector<std::string>{"吊筋"});

    // "8A10(4)": the strokes count the leading digits.
    FProject().SetHangSteelInfo("");
    FProject().SetAdditionalHoopSteelCount("8A10(4)");
    ASSERT_TRUE(Place());
    EXPECT_EQ(Span("4").GetHangingSteel(), "0");
    EXPECT_EQ(Span("4").GetAdditionalHoopSteel(), "8A10(4)");
    ASSERT_EQ(Kinds(), std::vector<std::string>{"附加箍筋"});
    EXPECT_EQ(Symbols()[0]->GetPointList()->GetCount(), 16);

    // Off, nothing is placed and nothing is told; the labels stay.
    FMessages.FMessages.clear();
    FProject().SetGenFrameAndNotFrameHangSteel(false);
    FProject().SetGenNotFrameAndNotFrameHangSteel(true);
    EXPECT_FALSE(Place());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Span("4").GetAdditionalHoopSteel(), "8A10(4)");
}

TEST_F(HangSteelPlacement, OnlySecondaryBeamsThatRestOnTheBeamCount)
{
    AddSecondary(3000, "框架梁"); // not a secondary beam
    AddSecondary(9500);           // crosses past the beam's end
    EXPECT_FALSE(Place());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Symbols().empty());
    EXPECT_TRUE(Span("4").GetHangingSteel().empty());
}

TEST_F(HangSteelPlacement, ACrossingInsideAConcreteWallGetsNoEntry)
{
    AddSecondary(3000);
    FScene.DrawLines = false;
    FScene.Draw("墙", "砼墙", "1", 2800, -400, 3200, 400);
    FMain->AddIntersectShape(FScene.LastShape);
    EXPECT_FALSE(Place());
    EXPECT_TRUE(Span("4").GetHangingSteel().empty());
    EXPECT_TRUE(Symbols().empty());
}

// Dialogs that answer as the test says and record what they were asked.
class TFakeDialogs : public ICaHangSteelDialogs {
public:
    bool AskPlacement(TCaProject& Project, bool& AllSheets) override
    {
        Asked.push_back(&Project);
        AllSheets = FAllSheets;
        return FPlace;
    }
    bool ChooseSheets(TCaProject&, std::vector<TCaBluePrint*>& Sheets) override
    {
        ++Chosen;
        Sheets = FSheets;
        return FChoose;
    }
    std::vector<TCaProject*> Asked;
    int Chosen = 0;
    bool FPlace = true;
    bool FAllSheets = false;
    bool FChoose = true;
    std::vector<TCaBluePrint*> FSheets;
};

TEST(HangSteelPlacementStart, CancellingADialogFinishesWithoutChanges)
{
    kvld::test::TFreshAppContext context;
    TCaProject& project = *context.NewDocument().GetProject();
    TFakeDialogs dialogs;
    TCaGirderHangSteelDisposeCommand command;
    command.SetDialogs(&dialogs);

    dialogs.FPlace = false;
    EXPECT_TRUE(command.Start());
    EXPECT_EQ(dialogs.Asked, std::vector<TCaProject*>{&project}) << "the open document's project";
    EXPECT_EQ(command.GetState(), 3);

    dialogs.FPlace = true;
    dialogs.FAllSheets = true;
    dialogs.FChoose = false;
    command.Reset();
    command.Start();
    EXPECT_EQ(dialogs.Chosen, 1);
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_TRUE(command.GetSheets().empty());

    // Without a current sheet, and without dialogs, nothing is placed either.
    dialogs.FAllSheets = false;
    command.Reset();
    command.Start();
    EXPECT_TRUE(command.GetSheets().empty());
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_FALSE(command.GetGenerated());
    command.SetDialogs(nullptr);
    command.Reset();
    command.Start();
    EXPECT_EQ(command.GetState(), 3);
    command.Finish();
    EXPECT_EQ(command.GetProject(), nullptr);
}

} // namespace
