/*
 * Checks how an axis list turns spacing texts into positions and axis numbers, and how the two
 * opposite sides of an orthogonal net stay consistent. Axes are added by class name and spacing
 * expression, and the lists are read back as plain vectors of numbers and positions. A side that
 * already has axes lends its numbers to axes at the same position on the opposite side, so the
 * order in which the sides are filled matters here.
 */
#include "BusiModel/AxisNet/unCaAxisList.h"

#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* kAxis = "TCaBeeLineAxis";

std::vector<std::string> Numbers(const TCaAxisList& List)
{
    std::vector<std::string> numbers;
    for (int i = 0; i < List.GetCount(); ++i)
        numbers.push_back(List.AxisAt(i)->GetAxisNo());
    return numbers;
}

std::vector<double> Positions(const TCaAxisList& List)
{
    std::vector<double> positions;
    for (int i = 0; i < List.GetCount(); ++i)
        positions.push_back(List.AxisAt(i)->GetPosition());
    return positions;
}

// The assertion returns from the function it stands in, which has to be void; the calling test
// goes on after a failure.
void AddSpacings(TCaAxisList& List, std::initializer_list<const char*> Spacings)
{
    for (const char* spacing : Spacings)
        ASSERT_NE(List.AddAxis(kAxis, spacing, "", -1), nullptr);
}

TEST(AxisList, SpacingsNumberTheSidesAndTheOppositeSideLendsItsNumbers)
{
    auto net = kvld::MakeObject<TCaOrthoAxisNet>();
    AddSpacings(net->GetDownAxisList(), {"3000", "3000", "3000"});
    // Three spacings give four axes, as the first one stands at position 0 before any spacing.
    EXPECT_EQ(Numbers(net->GetDownAxisList()), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Positions(net->GetDownAxisList()), (std::vector<double>{0, 3000, 6000, 9000}));
    AddSpacings(net->GetLeftAxisList(), {"3000", "3000", "3000"});
    EXPECT_EQ(Numbers(net->GetLeftAxisList()), (std::vector<std::string>{"A", "B", "C", "D"}));

    TCaAxisList& up = net->GetUpAxisList();
    AddSpacings(up, {"3000", "6000"});
    // The upper axes stand at 0, 3000 and 9000; the lower side bears 1, 2 and 4 there, so 3 is
    // left out.
    EXPECT_EQ(Numbers(up), (std::vector<std::string>{"1", "2", "4"}));

    std::string message;
    EXPECT_FALSE(up.CheckAxisNo(up.AxisAt(1), "2", message)) << "the opposite side bears it";
    EXPECT_EQ(message, "轴线[2]已经出现在其它位置，请重新输入。");
    EXPECT_FALSE(up.CheckAxisNo(up.AxisAt(1), "4", message)) << "another axis of the side bears it";
    EXPECT_EQ(message, "轴线[4]已经出现在其它位置，请重新输入。");
    // Number 5 is free, but the first upper axis shares position 0 with the lower axis 1 and must
    // bear the same number.
    EXPECT_FALSE(up.CheckAxisNo(up.AxisAt(0), "5", message));
    EXPECT_EQ(message, "轴线[5]与轴线[1]处于同一位置，轴号必须一致。");
    EXPECT_FALSE(up.CheckFirstAxisNo("5", message));
    EXPECT_TRUE(up.CheckFirstAxisNo("1", message));
    EXPECT_TRUE(net->GetLeftAxisList().CheckAxisNo(net->GetLeftAxisList().AxisAt(3), "E", message));
}

TEST(AxisList, ASubAxisBetweenTwoAxesTakesAFractionNumber)
{
    auto net = kvld::MakeObject<TCaOrthoAxisNet>();
    AddSpacings(net->GetDownAxisList(), {"3000", "3000"});
    AddSpacings(net->GetUpAxisList(), {"3000"});
    std::string previous;
    // Inserted at index 2, between the axes 2 and 3. The first sub-axis after 2 is numbered 1/2,
    // axis 3 keeps its number, and the number before the new axis comes back in previous.
    ASSERT_NE(net->GetDownAxisList().InsertSubAxis(kAxis, "1500", "", 2, previous), nullptr);
    EXPECT_EQ(Numbers(net->GetDownAxisList()), (std::vector<std::string>{"1", "2", "1/2", "3"}));
    EXPECT_EQ(previous, "2");
}

TEST(AxisList, OnlyTheOppositeSideIsLinkedAndUnknownClassesMakeNothing)
{
    auto net = kvld::MakeObject<TCaOrthoAxisNet>();
    TCaAxisList& down = net->GetDownAxisList();
    down.SetOppositeList(&net->GetLeftAxisList());
    // The left side is refused as partner of the lower one, and the link to the upper side stays.
    EXPECT_EQ(down.GetOppositeList(), &net->GetUpAxisList());
    EXPECT_EQ(down.AddAxis("TCaNoSuchAxis", "3000", "", -1), nullptr);
    EXPECT_EQ(down.AddAxis("TCaOrthoAxisNet", "3000", "", -1), nullptr) << "a net is no axis";
    // A failed first addition does not leave the leading axis behind either.
    EXPECT_EQ(down.GetCount(), 0);

    AddSpacings(down, {"3000"});
    ASSERT_NE(down.AddAxis(kAxis, "3000", "X", -1), nullptr);
    EXPECT_EQ(down.AxisAt(2)->GetAxisNo(), "3") << "appending ignores the given number";
    down.Delete(1);
    // Deleting closes no gap in the numbers: 1, 2, 3 without the middle axis stays 1, 3.
    EXPECT_EQ(Numbers(down), (std::vector<std::string>{"1", "3"}));
}

TEST(AxisList, TheFirstAxisHasNoSpacingAndTheExpressionIsEvaluated)
{
    auto net = kvld::MakeObject<TCaOrthoAxisNet>();
    TCaAxisList& down = net->GetDownAxisList();
    AddSpacings(down, {"3000", "1000+500"});
    down.AxisAt(0)->SetAxisInterExpr("700");
    // The first axis has nothing before it, so its spacing stays 0 whatever text it is given.
    EXPECT_EQ(down.AxisAt(0)->GetAxisInterVal(), 0);
    EXPECT_EQ(down.AxisAt(2)->GetAxisInterVal(), 1500);
    EXPECT_EQ(down.GetTotalLength(), 4500);
    const int layouts = net->GetLayoutCount();
    down.AxisAt(1)->SetAxisInterExpr("3000");
    EXPECT_EQ(net->GetLayoutCount(), layouts) << "the same text does nothing";
    down.AxisAt(1)->SetAxisInterExpr("2400");
    EXPECT_GT(net->GetLayoutCount(), layouts);
    // The change moves the axes behind it: 2400 + 1500 = 3900.
    EXPECT_EQ(down.AxisAt(2)->GetPosition(), 3900);
}

} // namespace
