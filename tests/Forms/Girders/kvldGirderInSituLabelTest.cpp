// The in-situ label panel's logic on a drawn beam: the columns of a frame and
// a foundation beam, the cells that take input, and typed values checked,
// normalised and kept in step with the hoop text.
#include "Forms/Girders/kvldGirderInSituLabel.h"

#include "BusiModel/Commands/GirderLabels/GirderLabelScene.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

namespace {

using kvld::TGirderInSituLabelFrame;

// Every test starts with FMainFloor's labels already loaded, so rows and columns read at once
// belong to that beam. A test on another beam has to call ShowBeamLabels again, which replaces
// them.
class GirderInSituLabel : public kvld::test::GirderLabelScene {
protected:
    GirderInSituLabel() { FFrame.ShowBeamLabels(FMainFloor); }
    // The row of the label with that span number ("" for the collective one).
    int RowOf(const char* SpanNo)
    {
        // The row is searched for, so the tests don't depend on the order in which the frame lists
        // labels. The result is -1 when no label has the number, which must not be passed on as a
        // row.
        for (int row = 0; row < FFrame.RowCount(); ++row)
            if (FFrame.LabelAt(row)->GetSpanNo() == SpanNo)
                return row;
        return -1;
    }
    TGirderInSituLabelFrame FFrame;
};

TEST_F(GirderInSituLabel, FrameAndFoundationBeamsSwapTheirThroughBarColumns)
{
    ASSERT_EQ(FFrame.RowCount(), 5);
    EXPECT_EQ(FFrame.Text(0, "Index"), "1");
    // Twenty columns put the last one at index 19, the hidden one checked below.
    EXPECT_EQ(FFrame.Columns().size(), 20u);
    EXPECT_EQ(FFrame.Columns()[2].Title, "面筋");
    EXPECT_EQ(FFrame.Columns()[6].Field, "DownSteel");
    EXPECT_EQ(FFrame.GroupHeader(), "上部钢筋");
    EXPECT_FALSE(FFrame.Columns()[19].Visible);

    TCaComponent* foundation = FScene.Draw("梁", "基础梁", "1", 0, 3000, 9000, 3000, {{"线宽", "500"}});
    ASSERT_NE(foundation, nullptr);
    FFrame.ShowBeamLabels(foundation);
    EXPECT_EQ(FFrame.Columns()[2].Field, "DownSteel");
    EXPECT_EQ(FFrame.Columns()[2].Title, "下通长筋");
    EXPECT_EQ(FFrame.Columns()[6].Field, "TopSteelStr");
    EXPECT_EQ(FFrame.Columns()[6].Title, "上部钢筋");
    EXPECT_EQ(FFrame.GroupHeader(), "下部钢筋");

    // With the rows gone, even row 0 is out of range, and storing there has to be refused.
    FFrame.ClearLabels();
    EXPECT_EQ(FFrame.RowCount(), 0);
    EXPECT_FALSE(FFrame.StoreValue(0, "HoopSteel", "A8@100"));
}

TEST_F(GirderInSituLabel, CellsTakeInputByRowAndWhatTheLabelHolds)
{
    const int collective = RowOf("");
    const int span = RowOf("1");
    ASSERT_GE(collective, 0);
    ASSERT_GE(span, 0);
    struct TCase {
        int Row;
        const char* Field;
        bool Editable;
    };
    // The span's HangingSteel and SteelLimbs cells are closed here because its label has no width
    // or hoop text yet. The same two cells are asked about again after both are set, so the table
    // has to run first.
    const TCase cases[] = {
        {collective, "DisplayName", false},     {collective, "LeftBearingSteel", false},
        {span, "LeftBearingSteel", true},       {collective, "TopSteelStr", true},
        {span, "TopSteelStr", false},           {span, "DownSteel", true},
        {span, "HangingSteel", false},          {span, "HangingSteelAnchor", false},
        {span, "SteelLimbs", false},            {span, "StretchSteel", false},
        {span, "HoopSteel", true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FFrame.CanEdit(c.Row, c.Field), c.Editable) << c.Row << " " << c.Field;
    // The values go straight to the label and not through StoreValue, so CanEdit has to look at
    // what the label holds at each call.
    Span("1").SetBeamWidth("250");
    Span("1").SetHoopSteel("A8@100/200(2)");
    EXPECT_TRUE(FFrame.CanEdit(span, "HangingSteel"));
    EXPECT_TRUE(FFrame.CanEdit(span, "SteelLimbs"));
    EXPECT_EQ(TGirderInSituLabelFrame::TypedKey('c'), 'C');
    EXPECT_EQ(TGirderInSituLabelFrame::TypedKey('4'), '4');
}

TEST_F(GirderInSituLabel, TypedValuesAreNormalisedAndLimbsFollowTheHoop)
{
    const int collective = RowOf("");
    const int span = RowOf("1");
    EXPECT_TRUE(FFrame.StoreValue(collective, "TopSteelStr", "4c20"));
    EXPECT_EQ(FFrame.Text(collective, "TopSteelStr"), "4C20");

    // The number in the brackets is the limb count: "(2)" gives "2". Storing "4" as the limbs then
    // rewrites only that bracket and leaves A8@100/200 as it was.
    EXPECT_TRUE(FFrame.StoreValue(span, "HoopSteel", "A8@100/200(2)"));
    EXPECT_EQ(Span("1").GetSteelLimbs(), "2");
    EXPECT_TRUE(FFrame.StoreValue(span, "SteelLimbs", "4"));
    EXPECT_EQ(Span("1").GetHoopSteel(), "A8@100/200(4)");

    // Emptied first, so that the single message counted below can only come from the refusal.
    FMessages.FMessages.clear();
    EXPECT_FALSE(FFrame.StoreValue(span, "SteelLimbs", "12"));
    EXPECT_EQ(Span("1").GetSteelLimbs(), "4") << "a refused value is not stored";
    EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(GirderInSituLabel, AnUnsupportedSpanEndLocksItsBearingCell)
{
    // A cast to a reference throws if the scene holds another kind of polygons, so the test stops
    // here and not at a null pointer.
    auto& polygons = dynamic_cast<kvld::test::TStandInFloorPolygons&>(*FMain->GetFloorPolygons());
    const int first = RowOf("1");
    const int second = RowOf("2");
    // One pair per span, left end then right end. The 0 locks the first span's left cell and the 2
    // the second span's right cell, while the 1 at their shared support leaves both neighbours
    // open.
    polygons.SpanSupportKinds = {{0, 1}, {1, 2}};
    EXPECT_FALSE(FFrame.CanEdit(first, "LeftBearingSteel"));
    EXPECT_TRUE(FFrame.CanEdit(first, "RightBearingSteel"));
    EXPECT_TRUE(FFrame.CanEdit(second, "LeftBearingSteel"));
    EXPECT_FALSE(FFrame.CanEdit(second, "RightBearingSteel"));
}

TEST_F(GirderInSituLabel, AFoundationBeamChecksItsSpanBottomBarsByTheInSituLayouts)
{
    TCaComponent* foundation = FScene.Draw("梁", "基础梁", "1", 0, 3000, 9000, 3000, {{"线宽", "500"}});
    ASSERT_NE(foundation, nullptr);
    TCaGirderLableList& labels = *foundation->GetGirderLableList();
    // The first pass makes the collective label with an empty span number, the second the in-situ
    // label of span 1. RowOf finds them by those numbers.
    for (int i = 0; i <= 1; ++i) {
        auto* label = kvld::NewObject<TCaGirderLable>();
        label->SetOwner(&labels);
        label->SetIsIn_SituLabel(i > 0);
        label->SetSpanNo(i > 0 ? "1" : "");
        labels.Add(label);
    }
    FFrame.ShowBeamLabels(foundation);
    const int collective = RowOf("");
    const int span = RowOf("1");
    // The reverse of a frame beam, where the collective row takes TopSteelStr and the span row
    // DownSteel.
    EXPECT_TRUE(FFrame.CanEdit(collective, "DownSteel"));
    EXPECT_FALSE(FFrame.CanEdit(span, "DownSteel"));
    EXPECT_TRUE(FFrame.CanEdit(span, "TopSteelStr"));

    EXPECT_TRUE(FFrame.StoreValue(span, "TopSteelStr", "6C25 2/4"));
    EXPECT_EQ(FFrame.Text(span, "TopSteelStr"), "6C25 2/4");
    FMessages.FMessages.clear();
    // Seven rows of one bar do add up to 7, just as 2/4 adds up to 6, so it is the layout that is
    // refused and not a wrong sum.
    EXPECT_FALSE(FFrame.StoreValue(span, "TopSteelStr", "7C25 1/1/1/1/1/1/1"));
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts().front().find('\r'), std::string::npos) << MessageTexts().front();
    EXPECT_EQ(FFrame.Text(span, "TopSteelStr"), "6C25 2/4");
}

} // namespace
