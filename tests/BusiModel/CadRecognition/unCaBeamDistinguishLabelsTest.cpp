#include "BusiModel/Components/unCaGirderLable.h"

#include "BeamScene.h"

#include <algorithm>
#include <numbers>

using namespace kvld::girder;
using namespace kvld::girder::test;

namespace {

class BeamLabels : public BeamScene {
protected:
    // A beam along X from 0 to 6000 between Y 0 and 300, picked with its label texts.
    void RunWithBeam(TRecognitionDrawing& Drawing, double TextX, double TextY)
    {
        HorizontalBeam(Drawing, 0, 6000, 0, 300);
        Load(Drawing);
        Pick(3000, 0);
        Pick(TextX, TextY);
        FEngine.Recognize();
    }
};

TEST_F(BeamLabels, LabelTextsParseIntoNameSizeNotationAndBars)
{
    struct TCase {
        std::string_view Text;
        std::string_view Name;
        std::string_view Notation;
        int Width;
        int Height;
        bool HasSize;
    };
    const TCase cases[] = {
        {"KL1(3) 300x600", "KL1", "3", 300, 600, true},   {"KL2(2A) 300X700", "KL2", "2A", 300, 700, true},
        {"KL3 250x500", "KL3", "", 250, 500, true},       {"L2(1) 250x500/600", "L2", "1", 250, 400, true},
        {"KL4(2)", "KL4", "2", 0, 0, false},              {"WKL5 300xABC", "WKL5", "", 300, 0, true},
        {"300x650", "", "", 300, 650, true},
    };
    TRecognitionDrawing d;
    for (const TCase& c : cases)
        d.Text(kLabelLayer, 0, 0, c.Text);
    Load(d);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        TDirectLine leader(&FCommand);
        leader.LabelTexts = {Handle(i)};
        std::string name, notation;
        bool hasSize = false;
        int height = 0, width = 0;
        auto lable = kvld::MakeObject<TCaGirderLable>();
        List().ParseLeaderLabel(leader, name, hasSize, *lable, height, width, notation);
        EXPECT_EQ(name, cases[i].Name) << cases[i].Text;
        EXPECT_EQ(notation, cases[i].Notation) << cases[i].Text;
        EXPECT_EQ(width, cases[i].Width) << cases[i].Text;
        EXPECT_EQ(height, cases[i].Height) << cases[i].Text;
        EXPECT_EQ(hasSize, cases[i].HasSize) << cases[i].Text;
    }
}

TEST_F(BeamLabels, BarLinesFillTheGirderLabel)
{
    TRecognitionDrawing d;
    for (const std::string_view text : {"A8@100/200(2)", "2C25;4C25", "G4C12", "(2C12);4C20", "A10@100(4)"})
        d.Text(kLabelLayer, 0, 0, text);
    Load(d);
    TDirectLine leader(&FCommand);
    for (std::size_t i = 0; i < 4; ++i)
        leader.LabelTexts.push_back(Handle(i));
    std::string name, notation;
    bool hasSize = false;
    int height = 0, width = 0;
    auto lable = kvld::MakeObject<TCaGirderLable>();
    List().ParseLeaderLabel(leader, name, hasSize, *lable, height, width, notation);
    EXPECT_EQ(lable->GetHoopSteel(), "A8@100/200(2)");
    EXPECT_EQ(lable->GetSteelLimbs(), "2");
    EXPECT_EQ(lable->GetTopSteelStr(), "2C25");
    EXPECT_EQ(lable->GetErectionSteel(), "(2C12)");
    EXPECT_EQ(lable->GetDownSteel(), "4C20");
    EXPECT_EQ(lable->GetSideSteel(), "G4C12");
    EXPECT_FALSE(hasSize);
    leader.LabelTexts = {Handle(4)};
    List().ParseLeaderLabel(leader, name, hasSize, *lable, height, width, notation);
    EXPECT_EQ(lable->GetSteelLimbs(), "4");
}

TEST_F(BeamLabels, LimbsAreTheTextInTheFirstParentheses)
{
    EXPECT_EQ(TCaDistinguishList::ExtractLimbs("A8@100/200(2)"), "2");
    EXPECT_EQ(TCaDistinguishList::ExtractLimbs("A8@100(2)/200"), "2");
    EXPECT_EQ(TCaDistinguishList::ExtractLimbs("A8@100(4"), "4");
    EXPECT_EQ(TCaDistinguishList::ExtractLimbs("(2)A8@100"), "");
    EXPECT_EQ(TCaDistinguishList::ExtractLimbs("A8@100"), "");
}

TEST_F(BeamLabels, ANameLabelMatchesWithinHalfTheWidthLimitOfItsLeader)
{
    for (const double gap : {30.0, 260.0}) {
        TRecognitionDrawing d;
        UpLeader(d, 3000, 150, "KL1(3) 300x600", gap);
        d.Text(kLabelLayer, 3000 + gap, 900, "A8@100/200(2)");
        RunWithBeam(d, 3000 + gap + 10, 660);
        const bool near = gap < 100;
        ASSERT_EQ(FEngine.GetGirderSets().size(), near ? 1u : 0u) << gap;
        ASSERT_EQ(FEngine.GetGirderCount(), near ? 1 : 0) << gap;
        if (!near)
            continue;
        const TCaCADGirderSet& set = *FEngine.GetGirderSets()[0];
        EXPECT_EQ(set.Name, "KL1");
        EXPECT_EQ(set.SpanNotation, "3");
        EXPECT_EQ(set.Width, 300);
        EXPECT_EQ(set.Height, 600);
        EXPECT_EQ(set.Lable->GetHoopSteel(), "A8@100/200(2)");
        std::string name, notation;
        bool hasSize = false;
        int height = 0, width = 0;
        auto lable = kvld::MakeObject<TCaGirderLable>();
        FEngine.ParseGirderLabel(*FEngine.GetGirders()[0], name, hasSize, *lable, height, width, notation);
        EXPECT_EQ(name, "KL1");
        EXPECT_EQ(height, 600);
        EXPECT_TRUE(List().GetLeaderLines().empty());
    }
}

TEST_F(BeamLabels, ANameLabelMayCentreALittleBeyondTheEndOfItsLeader)
{
    struct TCase {
        double Beyond;
        std::size_t Sets;
    };
    for (const TCase c : {TCase{50, 1}, TCase{100, 0}}) {
        // A leader from X 1000 to 2000 at Y 1000; the text 550 wide, centred Beyond its end.
        TRecognitionDrawing d;
        d.Line(kLabelLayer, 1000, 1000, 2000, 1000).Text(kLabelLayer, 2000 + c.Beyond - 275, 1030, "KL1 300x600");
        RunWithBeam(d, 2000 + c.Beyond, 1060);
        EXPECT_EQ(FEngine.GetGirderSets().size(), c.Sets) << c.Beyond;
    }
}

TEST_F(BeamLabels, OnlyTheLinesOnTheNameSideJoinTheLabel)
{
    TRecognitionDrawing d;
    UpLeader(d, 3000, 150, "KL1(3) 300x600");
    d.Text(kLabelLayer, 3030, 800, "2C25;4C25").Text(kLabelLayer, 2700, 800, "G4C12");
    RunWithBeam(d, 3040, 660);
    ASSERT_EQ(FEngine.GetGirderSets().size(), 1u);
    const TCaGirderLable& lable = *FEngine.GetGirderSets()[0]->Lable;
    EXPECT_EQ(lable.GetDownSteel(), "4C25");
    EXPECT_EQ(lable.GetSideSteel(), "");
}

TEST_F(BeamLabels, ALeaderParallelToEverySpanIsFreed)
{
    TRecognitionDrawing d;
    RightLeader(d, 2000, 150, "KL1(3) 300x600");
    RunWithBeam(d, 2210, 190);
    EXPECT_EQ(FEngine.GetGirderSets().size(), 1u);
    EXPECT_EQ(FEngine.GetGirderCount(), 0);
    EXPECT_TRUE(List().GetLeaderLines().empty());
}

TEST_F(BeamLabels, TextGroupsAttachToTheSpanTheyRunAlong)
{
    struct TCase {
        double Rotation;
        bool Vertical;
    };
    for (const TCase c : {TCase{90, true}, TCase{270, true}, TCase{0, false}}) {
        TRecognitionDrawing d;
        VerticalBeam(d, 6500, 500, 6000, 300);
        d.TurnedText(kLabelLayer, 6300, 800, "4C25", c.Rotation);
        RunWithBeam(d, 6300, 800);
        const auto& vertical = SpansAt(std::numbers::pi / 2);
        const auto& horizontal = SpansAt(0);
        ASSERT_EQ(vertical.size(), 1u);
        ASSERT_EQ(horizontal.size(), 1u);
        EXPECT_EQ(vertical[0]->LineA->GetLabels().size(), c.Vertical ? 1u : 0u) << c.Rotation;
        EXPECT_EQ(horizontal[0]->LineA->GetLabels().size(), c.Vertical ? 0u : 1u) << c.Rotation;
    }
}

TEST_F(BeamLabels, NumberTextsPairWhenTurnedAlikeAndASizeStaysAlone)
{
    struct TCase {
        double Rotation;
        std::size_t Labels;
    };
    // Paired: one group; turned apart: two texts one by one.
    for (const TCase c : {TCase{0, 1}, TCase{2, 2}}) {
        TRecognitionDrawing d;
        d.Text(kLabelLayer, 1000, 400, "2").TurnedText(kLabelLayer, 1500, 400, "6 25 2/4", c.Rotation);
        d.Text(kLabelLayer, 4000, 400, "300x600");
        RunWithBeam(d, 1010, 420);
        const auto& spans = SpansAt(0);
        ASSERT_EQ(spans.size(), 1u);
        const auto& labels = spans[0]->LineA->GetLabels();
        ASSERT_EQ(labels.size(), c.Labels + 1) << c.Rotation;
        const auto group = std::find_if(labels.begin(), labels.end(), [](const TGirderLabel& Label) {
            return std::holds_alternative<TCaGroupGirderDXFText*>(Label);
        });
        ASSERT_EQ(group != labels.end(), c.Labels == 1) << c.Rotation;
        if (group != labels.end()) {
            EXPECT_EQ(std::get<TCaGroupGirderDXFText*>(*group)->Texts.size(), 2u);
        }
    }
}

} // namespace
