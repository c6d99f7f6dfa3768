/*
 * Checks how a point list picks, deletes, rotates and copies its points. Points are made by
 * AddPoint, which takes a class or null; the digit list refuses a class that does not fit it.
 * Picking changes a point's selection and also leaves the list remembering that point, so deletion
 * has to clear that memory. The factory used by the digit list is shared between tests, so the
 * test that fills it also empties it.
 */
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointFactory.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(SteelStorePointList, SelectingTogglesTheFirstPointHit)
{
    auto list = kvld::MakeObject<TCaSteelStorePointList>();
    list->AddPoint(nullptr, 10, 10);
    list->AddPoint(nullptr, 10, 10);
    TCaSteelStorePoint* first = list->Points(0);
    EXPECT_EQ(list->SelectPointAt(10, 10, 1), first);
    EXPECT_TRUE(first->GetSelected());
    EXPECT_FALSE(list->Points(1)->GetSelected());
    // A second pick at the same place switches the first point off again instead of moving on to
    // its twin underneath.
    EXPECT_EQ(list->SelectPointAt(10, 10, 1), first);
    EXPECT_FALSE(first->GetSelected());
    EXPECT_EQ(list->GetLastPickPoint(), first);

    list->Delete(0);
    // The remembered pick was the deleted point, so keeping it would leave a dangling pointer.
    EXPECT_EQ(list->GetLastPickPoint(), nullptr);
    EXPECT_EQ(list->SelectPointAt(50, 50, 1), nullptr);
    EXPECT_EQ(list->Points(5), nullptr);
    EXPECT_FALSE(list->MovePoint(5, 1, 1));
    // A list refuses itself as an element, which would otherwise make it its own owner.
    EXPECT_EQ(list->Add(list.get()), -1);
}

TEST(SteelStorePointList, RotatesAboutTheMiddleOfItsExtent)
{
    auto list = kvld::MakeObject<TCaSteelStorePointList>();
    list->AddPoint(nullptr, 0, 0);
    list->AddPoint(nullptr, 2, 0);
    // The extent runs from x 0 to 2, so the centre is (1, 0); a quarter turn takes the offset (-1,
    // 0) to (0, -1), which puts the first point at (1, -1).
    list->RotateAboutCenter(std::numbers::pi / 2);
    EXPECT_NEAR(list->Points(0)->GetX(), 1, 1e-12);
    EXPECT_NEAR(list->Points(0)->GetY(), -1, 1e-12);
    EXPECT_NEAR(list->Points(1)->GetX(), 1, 1e-12);
    EXPECT_NEAR(list->Points(1)->GetY(), 1, 1e-12);
    EXPECT_EQ(list->Points(0)->IndexInOwner(), 0);

    // Starting at 5 shows that an empty list writes zeros instead of leaving the arguments
    // untouched.
    double cx = 5;
    double cy = 5;
    kvld::MakeObject<TCaSteelStorePointList>()->GetCenter(cx, cy);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
}

TEST(SteelStorePointList, ArcPointListsMakeTheirPointsThroughTheFactory)
{
    kvld::RegisterSteelFigureClasses();
    // The registration above already holds this class, so a second attempt gives -1 and the count
    // stays at 1.
    EXPECT_EQ(GetSteelStorePointFactory().RegisterClass(TCaSteelStoreDigitPoint::StaticClassInfo()), -1);
    EXPECT_EQ(GetSteelStorePointFactory().GetCount(), 1);

    auto list = kvld::MakeObject<TCaSteelStoreDigitPointList>();
    EXPECT_EQ(list->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), 1, 2), 0);
    EXPECT_EQ(list->AddPoint(&TCaSteelStorePoint::StaticClassInfo(), 1, 2), -1);
    list->DigitPoints(0)->SetIsArcPoint(true);
    list->SetIDValue(4);

    auto copy = kvld::MakeObject<TCaSteelStoreDigitPointList>();
    copy->Assign(list.get());
    ASSERT_EQ(copy->GetCount(), 1);
    EXPECT_TRUE(copy->DigitPoints(0)->GetIsArcPoint());
    EXPECT_EQ(copy->GetIDValue(), 0u); // the points only
    kvld::UnregisterSteelFigureClasses();
    EXPECT_EQ(GetSteelStorePointFactory().GetCount(), 0);
}
