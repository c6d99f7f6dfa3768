// The centred grid of the section rebar editor: lines from -half to +half of
// what the spacing divides, every fifth labelled, Y up only in the display.
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelCoordinate.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TGridCase {
    int Width;
    int Spacing;
    int Lines;
    double Last;
    std::vector<std::string> Labelled;
};

// The labels of the lines the drawing labels (index a multiple of 5).
template <class TAxis, class TList> std::vector<std::string> LabelledOf(const TList& List)
{
    std::vector<std::string> labels;
    for (int i = 0; i < List.Count(); ++i)
        if (auto* axis = dynamic_cast<TAxis*>(List.Items(i)); axis && axis->GetIndex() % 5 == 0)
            labels.push_back(axis->GetLabel());
    return labels;
}

} // namespace

TEST(SectionSteelCoordinate, CentredLinesPointsAndLabels)
{
    const TGridCase cases[] = {
        {1000, 100, 11, 500, {"-500", "0", "500"}},
        {1050, 100, 11, 500, {"-500", "0", "500"}},
        {1000, 50, 21, 500, {"-500", "-250", "0", "250", "500"}},
    };
    for (const TGridCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + "/" + std::to_string(c.Spacing));
        auto grid = kvld::MakeObject<TCaSectionSteelCoordinate>();
        grid->SetGrid(c.Width, c.Spacing, c.Width, c.Spacing);
        ASSERT_EQ(grid->GetHorzAxes().Count(), c.Lines);
        ASSERT_EQ(grid->GetVertAxes().Count(), c.Lines);
        EXPECT_EQ(grid->GetGridPointCount(), c.Lines * c.Lines);
        const TCaVertAxis& lastVert = *grid->GetVertAxes().Items(c.Lines - 1);
        EXPECT_EQ(lastVert.GetStartPoint().GetX(), c.Last);
        EXPECT_EQ(grid->GetVertAxes().Items(0)->GetStartPoint().GetX(), -c.Last);
        EXPECT_EQ(lastVert.GetStartPoint().GetY(), -c.Width / 2.0) << "lines span the whole grid";
        EXPECT_EQ(LabelledOf<TCaSectionSteelVertAxis>(grid->GetVertAxes()), c.Labelled);
        // Horizontal lines are labelled with the distance upwards: the top
        // line (smallest model Y) reads the largest value.
        std::vector<std::string> horz = LabelledOf<TCaSectionSteelHorzAxis>(grid->GetHorzAxes());
        EXPECT_EQ(std::vector<std::string>(horz.rbegin(), horz.rend()), c.Labelled);
        EXPECT_EQ(grid->GetHorzAxes().Items(0)->GetStartPoint().GetY(), -c.Last);
        EXPECT_EQ(grid->GetHorzAxes().Items(0)->GetLabel(), std::to_string(static_cast<int>(c.Last)));
    }
    auto grid = kvld::MakeObject<TCaSectionSteelCoordinate>();
    grid->SetGrid(1000, 100, 1000, 100);
    EXPECT_EQ(grid->GetGridPoint(0).GetX(), -500);
    EXPECT_EQ(grid->GetGridPoint(0).GetY(), -500);
    EXPECT_EQ(grid->GetGridPoint(1).GetX(), -500) << "column by column";
    EXPECT_EQ(grid->GetGridPoint(1).GetY(), -400);
}

TEST(SectionSteelCoordinate, DisplayYPointsUpModelYDown)
{
    auto grid = kvld::MakeObject<TCaSectionSteelCoordinate>();
    grid->SetGrid(1000, 100, 1000, 100);
    grid->SetOrigin(520, 520);
    // An image point 100 above and 30 right of the centre.
    const GPointF display = grid->ImageToDisplay(1, 1, 420, 550);
    EXPECT_DOUBLE_EQ(display.X, 30);
    EXPECT_DOUBLE_EQ(display.Y, 100);
    const GPointF model = grid->ModelToView(550, 420, 1, 1);
    EXPECT_DOUBLE_EQ(model.X, 30);
    EXPECT_DOUBLE_EQ(model.Y, -100);
}
