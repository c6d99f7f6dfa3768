// The assistant net's free axis: made by its class name, kept out of the
// renumbering, and its number hung at its own begin point.
#include "BusiModel/AxisNet/unCaAssistantAxis.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

TEST(AssistantAxis, IsMadeByItsClassNameAndTakesNoPartInRenumbering)
{
    kvld::RegisterAxisNetClasses();
    std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem("TCaAssistantAxis"));
    auto* axis = dynamic_cast<TCaAssistantAxis*>(made.get());
    ASSERT_NE(axis, nullptr);
    EXPECT_TRUE(axis->GetNoRenumber());
}

TEST(AssistantAxis, TheNumberHangsAtTheBeginPointAlongTheSidesDirection)
{
    auto net = kvld::MakeObject<TCaAssistantAxisNet>();
    struct Case {
        TCaAxisList* Side;
        double Degrees; // direction of the number points
    };
    // Net rotation 10, net axis angle 20, own angle 30: the lower and upper
    // sides point along 60 degrees (the lower one backwards), left and right
    // along the rotation.
    const Case cases[] = {{&net->GetDownAxisList(), 60 + 180},
                          {&net->GetLeftAxisList(), 10 + 180},
                          {&net->GetUpAxisList(), 60},
                          {&net->GetRightAxisList(), 10}};
    for (const Case& c : cases) {
        auto* axis = kvld::NewObject<TCaAssistantAxis>();
        axis->SetOwner(c.Side);
        c.Side->Add(axis);
        axis->GetBeginPoint()->SetXY(100, 200);
        axis->SetAxisAngle(30);
        axis->PlaceNumberPoints(20, 10);
        const double r = axis->GetAxisMarkDistance();
        EXPECT_DOUBLE_EQ(axis->GetDrawNoPoint()->GetX(), 100);
        EXPECT_DOUBLE_EQ(axis->GetDrawNoPoint()->GetY(), 200);
        const double a = c.Degrees * std::numbers::pi / 180;
        const double factors[] = {2, 3, 3.5};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(axis->GetNoPoints().GetPoint(i + 1)->GetX(), 100 + factors[i] * r * std::cos(a), 1e-3);
            EXPECT_NEAR(axis->GetNoPoints().GetPoint(i + 1)->GetY(), 200 - factors[i] * r * std::sin(a), 1e-3);
        }
    }
}

} // namespace
