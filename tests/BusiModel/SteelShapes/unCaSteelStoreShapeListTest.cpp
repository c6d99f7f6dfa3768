/*
 * Checks lists of drawing elements and the elements in them. An element ties together its points,
 * its shape data with the turned angle, and a graphic whose class can be changed. The list finds
 * elements, rotates the selected ones, and copies, writes and reads them. Registration has to
 * surround this work, since elements and graphics are made by class.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeList.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeData.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

class SteelStoreShapes : public ::testing::Test {
protected:
    void SetUp() override { kvld::RegisterSteelFigureClasses(); }
    void TearDown() override { kvld::UnregisterSteelFigureClasses(); }

    // A digitizer element with the points given, in the list.
    TCaSteelStoreDigitizerShape& AddShape(std::initializer_list<std::pair<double, double>> Points)
    {
        auto shape = kvld::MakeObject<TCaSteelStoreDigitizerShape>();
        // The owner is set before points are added and before the list receives the element.
        shape->SetOwner(FList.get());
        for (const auto& [x, y] : Points)
            shape->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), x, y);
        FList->Add(shape.get());
        // The list owns the element once it is added, so the pointer gives it up here; until then
        // it would still free the element if a step threw.
        return *shape.release();
    }

    std::unique_ptr<TCaSteelStoreDigitShapeList> FList = kvld::MakeObject<TCaSteelStoreDigitShapeList>();
};

} // namespace

TEST_F(SteelStoreShapes, ANewElementHasTheEmptyGraphic)
{
    TCaSteelStoreDigitizerShape& shape = AddShape({{1, 1}});
    EXPECT_EQ(shape.GetGraphicClass(), &TCaSteelStoreShapeNone::StaticClassInfo());
    // The place is exactly that of the point, yet the empty graphic reports no hit, and so the
    // list search below finds nothing.
    EXPECT_EQ(shape.HitTest(1, 1, 1), phNone);
    TCaSteelStoreShapeGraphic* graphic = shape.GetGraphic();
    graphic->SetDigitizerColor32(1);
    // Setting the class it already has keeps the same graphic object, and with it the colour set
    // above; a new object would lose that.
    shape.SetGraphicClass(TCaSteelStoreShapeNone::StaticClassInfo());
    EXPECT_EQ(shape.GetGraphic(), graphic);
    EXPECT_EQ(shape.GetSteelShapeState(), csNone);
    EXPECT_EQ(FList->FindShapeAt(1, 1, 1), nullptr);
    EXPECT_EQ(FList->Add(FList.get()), -1);
    // A newly made assistant element throws when asked for its state, where the digitizer element
    // above answers csNone.
    EXPECT_THROW(kvld::MakeObject<TCaSteelStoreAssistantShape>()->GetSteelShapeState(), kvld::Exception);
}

TEST_F(SteelStoreShapes, TheAngleWrapsOnceAboveAFullTurn)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    TCaSteelStoreDigitizerShape& shape = AddShape({{1, 0}});
    shape.RotateAndOffset(0, 0, 6.0, 0, 0);
    // 6.0 + 0.5 is 6.5, above a full turn of about 6.283, so one turn is taken off and about 0.217
    // remains.
    shape.RotateAndOffset(0, 0, 0.5, 0, 0);
    EXPECT_NEAR(shape.GetShapeData()->GetAngle(), 6.5 - kTurn, 1e-12);
    TCaSteelStoreDigitizerShape& other = AddShape({{1, 0}});
    other.RotateAndOffset(0, 0, kTurn, 0, 0);
    // Exactly one full turn is kept as it is: wrapping starts strictly above it.
    EXPECT_EQ(other.GetShapeData()->GetAngle(), kTurn);

    // Turning about (0, 0) turns nothing, selected or not.
    other.SetSelected(true);
    // A centre of (0, 0) counts as no centre, so even the selected element stays at (1, 0).
    FList->RotateSelected({0, 0}, 1);
    EXPECT_NEAR(other.GetSteelPointList()->Points(0)->GetX(), 1, 1e-12);
    // Half a turn about (1, 1) takes (1, 0) to (1, 2).
    FList->RotateSelected({1, 1}, std::numbers::pi);
    EXPECT_NEAR(other.GetSteelPointList()->Points(0)->GetY(), 2, 1e-12);
}

TEST_F(SteelStoreShapes, ListsRoundTripAndCopyTheirElements)
{
    TCaSteelStoreDigitizerShape& shape = AddShape({{0, 0}, {1, 1}, {2, 0}});
    shape.SetIDValue(12);
    static_cast<TCaSteelStoreDigitPointList*>(shape.GetSteelPointList())->DigitPoints(1)->SetIsArcPoint(true);
    FList->SetIDValue(3);

    auto read = kvld::MakeObject<TCaSteelStoreDigitShapeList>();
    kvld::test::TElementHolder holder(*read, "SteelDigitShapeList");
    std::string error;
    ASSERT_TRUE(holder.Read(kvld::test::Written(*FList), &error)) << error;
    EXPECT_EQ(read->GetIDValue(), 3u);
    ASSERT_EQ(read->GetCount(), 1);
    // The cast checks that reading rebuilt the concrete class, not merely some element.
    auto* back = dynamic_cast<TCaSteelStoreDigitizerShape*>(read->Items(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetIDValue(), 12u);
    auto* points = static_cast<TCaSteelStoreDigitPointList*>(back->GetSteelPointList());
    ASSERT_EQ(points->GetCount(), 3);
    EXPECT_TRUE(points->DigitPoints(1)->GetIsArcPoint());
    EXPECT_EQ(back->GetGraphicClass(), &TCaSteelStoreShapeNone::StaticClassInfo());

    // An unknown element type makes the whole read fail; the element is not skipped.
    EXPECT_FALSE(holder.Read("<SteelDigitShapeList ID=\"1\"><SteelDigitShape SteelShapeType=\"x\"/>"
                             "</SteelDigitShapeList>"));

    auto assistants = kvld::MakeObject<TCaSteelStoreAssistantShapeList>();
    auto helper = kvld::MakeObject<TCaSteelStoreAssistantShape>();
    helper->SetOwner(assistants.get());
    assistants->Add(helper.release());
    auto copy = kvld::MakeObject<TCaSteelStoreAssistantShapeList>();
    // Assign makes new elements of the source's class, so the copy must again hold an assistant
    // element.
    copy->Assign(assistants.get());
    ASSERT_EQ(copy->GetCount(), 1);
    EXPECT_NE(dynamic_cast<TCaSteelStoreAssistantShape*>(copy->Items(0)), nullptr);
    auto digitCopy = kvld::MakeObject<TCaSteelStoreDigitShapeList>();
    digitCopy->Assign(FList.get());
    ASSERT_EQ(digitCopy->GetCount(), 1);
    // The points are copied along with the element; an element without them would give 0 here.
    EXPECT_EQ(digitCopy->Items(0)->GetSteelPointList()->GetCount(), 3);
}
