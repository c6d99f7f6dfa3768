/*
 * Draws single components beside a template, edits a parameter on some of them and checks the
 * text, font and flag that the label builders give back. Primary runs the first builder and packs
 * its answer and its out-values into one TLabel; the tests of the second builder and of a null
 * component call the class directly. The primary text starts from Q1, and an edited value or a
 * polygon count is appended to it.
 */
#include "BusiModel/ComponentSets/unCaBluePrintCompExtended.h"

#include "BluePrintComponentScene.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::TDrawn;

namespace {

struct TLabel {
    int FAnswer = 0;
    std::string FText;
    TCaLabelFont FFont;
    // Starts at -1, which no test expects back, so a 0 or 1 read afterwards was written by the
    // builder.
    int FFlag = -1;
};

TLabel Primary(TDrawn& Drawn)
{
    TLabel label;
    label.FAnswer = TCaBluePrintCompExtended::BuildPrimaryLabel(Drawn.FComponent.get(), label.FText, &label.FFont,
                                                                label.FFlag);
    return label;
}

} // namespace

TEST(BluePrintCompExtended, APillarGradeEqualToTheTemplatesApartFromCaseIsNotShown)
{
    TDrawn pillar("柱", "框架柱");
    // c30 on the template and C30 on the pillar differ in case alone, so the text stays Q1 and the
    // colour green although the parameter was added as a changed one.
    kvld::test::AddParam(*pillar.FTemplate, "砼强度等级", "c30");
    pillar.AddChangedParam("砼强度等级", "C30");
    const TLabel label = Primary(pillar);
    EXPECT_EQ(label.FAnswer, 1);
    EXPECT_EQ(label.FText, "Q1");
    EXPECT_EQ(label.FFlag, 1);
    EXPECT_EQ(label.FFont.FColor, TCaBluePrintCompExtended::kGreen);
    EXPECT_EQ(label.FFont.FName, "宋体");
    EXPECT_EQ(label.FFont.FSize, 12);
}

TEST(BluePrintCompExtended, ABrickPillarShowsItsEditedBrickGradeInRed)
{
    TDrawn pillar("柱", "砖柱");
    kvld::test::AddParam(*pillar.FTemplate, "砖强度等级", "MU10");
    pillar.AddChangedParam("砖强度等级", "MU15");
    const TLabel label = Primary(pillar);
    EXPECT_EQ(label.FText, "Q1 MU15");
    EXPECT_EQ(label.FFont.FColor, TCaBluePrintCompExtended::kRed);
}

TEST(BluePrintCompExtended, ABeamMasterCountsItsLabelledPolygons)
{
    TDrawn beam("梁", "框架梁");
    beam.FComponent->SetIsMultiPolygonMaster(true);
    for (bool flagged : {false, true, false}) {
        auto* sub = kvld::NewObject<TCaBluePrintComponent>();
        sub->SetIsMultiPolygonSub(true);
        // The marks false, true, false give a count of 2, so the marked polygon is left out.
        // Deleting child 0, an unmarked one, leaves a single polygon to count.
        sub->SetBBB(flagged);
        beam.FComponent->AddChild(sub);
    }
    EXPECT_EQ(TCaBluePrintCompExtended::CountLabelledPolygons(beam.FComponent.get()), 2);
    EXPECT_EQ(Primary(beam).FText, "Q1(2)");
    beam.FComponent->DeleteChild(0);
    EXPECT_EQ(Primary(beam).FText, "Q1") << "one labelled polygon shows no count";
}

TEST(BluePrintCompExtended, AnEditedBoardThicknessGoesOnASecondLine)
{
    TDrawn board("板", "现浇板");
    kvld::test::AddParam(*board.FTemplate, "板厚度", "100");
    board.AddChangedParam("板厚度", "120");
    const TLabel label = Primary(board);
    EXPECT_EQ(label.FText, "Q1\r\n(H = 120)");
    EXPECT_EQ(label.FFont.FColor, TCaBluePrintCompExtended::kRed);
}

TEST(BluePrintCompExtended, SecondaryLabelIsTheLengthWithItsUnits)
{
    TDrawn wall("墙", "砼墙");
    wall.AddOwnParam("墙净长", "5.4", "m");
    TLabel label;
    EXPECT_EQ(TCaBluePrintCompExtended::BuildSecondaryLabel(wall.FComponent.get(), label.FText, &label.FFont,
                                                            label.FFlag),
              1);
    EXPECT_EQ(label.FText, "5.4m");
    EXPECT_EQ(label.FFont.FName, "tohama");
    EXPECT_EQ(label.FFlag, 0);
}

TEST(BluePrintCompExtended, KindsWithoutLabelsAnswerZero)
{
    TDrawn stair("楼梯", "直形楼梯");
    TLabel label;
    EXPECT_EQ(Primary(stair).FAnswer, 0);
    // The font pointer is null here and in the next call; both must still answer 0.
    EXPECT_EQ(TCaBluePrintCompExtended::BuildSecondaryLabel(stair.FComponent.get(), label.FText, nullptr, label.FFlag),
              0);
    EXPECT_EQ(TCaBluePrintCompExtended::BuildPrimaryLabel(nullptr, label.FText, nullptr, label.FFlag), 0);
}
