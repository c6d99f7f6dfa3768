/*
 * Builds small floor lists in memory and checks what TCaFloorList derives from floor numbers,
 * heights and types: order, bottom elevations, storey counts and gaps, lookups, merging and snap
 * points. Floor numbers are text such as "B1" for a basement or "2-5" for a range, so one record
 * can stand for several storeys. The Floors helper owns a list and hands out plain pointers to its
 * records.
 */
#include "BusiModel/Project/unCaFloorList.h"

#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaFloor.h"
#include "Platform/Core/kvldErrors.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

using kvld::test::Fill;
using kvld::test::Lines;
using kvld::test::TLines;

namespace {

struct Floors {
    std::unique_ptr<TCaFloorList> FList = kvld::MakeObject<TCaFloorList>();

    // The list keeps the new floor and the caller gets a borrowed pointer, which follows the
    // record when sorting moves it to another index. The floor is already in the list before its
    // number is set, so a number that throws still leaves a record behind.
    TCaFloor* Add(std::string_view FloorNo, double Height = 0, std::string_view Type = "")
    {
        TCaFloor* floor = FList->AddNewFloor();
        floor->SetFloorNo(FloorNo);
        floor->SetHeight(Height);
        floor->SetFloorType(Type);
        return floor;
    }

    TLines Order() const
    {
        TLines order;
        for (TCaBaseFloor* floor : FList->Floors())
            order.push_back(floor->GetFloorNo());
        return order;
    }
};

} // namespace

TEST(FloorList, SortPutsTheFoundationFirst)
{
    Floors f;
    for (const char* floorNo : {"1", "0", "B1", "3", "2"})
        f.Add(floorNo);
    f.FList->SortByFloorNo();
    // The foundation "0" leads although B1 is numerically lower; the basements follow, deepest
    // first, then the upper storeys.
    EXPECT_EQ(f.Order(), (TLines{"0", "B1", "1", "2", "3"}));

    Floors g;
    for (const char* floorNo : {"6", "2-5", "B2", "1", "B3"})
        g.Add(floorNo);
    g.FList->SortByFloorNo();
    // A range sorts among single floors by number, not as text: "2-5" falls between "1" and "6".
    EXPECT_EQ(g.Order(), (TLines{"B3", "B2", "1", "2-5", "6"}));
}

TEST(FloorList, BottomElevationsFollowTheFirstStorey)
{
    Floors f;
    f.Add("2", 3000);
    f.Add("0", 1500, "基础层");
    TCaFloor* first = f.Add("1", 3000, "首层");
    f.Add("B1", 4000, "地下室");
    f.Add("3", 3000);
    first->SetBotElevation(0);
    // Also sorts the list, which is why the floors added out of order can be read by index below.
    f.FList->CalcBotElevations();
    EXPECT_EQ(f.Order(), (TLines{"0", "B1", "1", "2", "3"}));
    // Upwards from the first storey at 0, each bottom adds the height of the floor beneath: 0 +
    // 3000 = 3000, then 6000. Downwards a floor subtracts its own height: B1 is 0 - 4000 = -4000
    // and the foundation -4000 - 1500 = -5500.
    const double expected[] = {-5500, -4000, 0, 3000, 6000};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(f.FList->FloorAt(i)->GetBotElevation(), expected[i]) << i;

    // A record of standard floors counts its height once per storey.
    Floors g;
    g.Add("1", 3000, "首层")->SetBotElevation(100);
    TCaFloor* standard = g.Add("2-5", 2900);
    TCaFloor* top = g.Add("6", 3300);
    g.FList->CalcBotElevations();
    EXPECT_DOUBLE_EQ(standard->GetBotElevation(), 3100);
    // "2-5" covers four storeys, so the top floor starts at 100 + 3000 + 11600 = 14700.
    EXPECT_DOUBLE_EQ(top->GetBotElevation(), 100 + 3000 + 4 * 2900);
}

TEST(FloorList, BottomElevationsRoundToHundredthsHalfToEven)
{
    Floors f;
    f.Add("1", 0.125, "首层");
    TCaFloor* second = f.Add("2", 1);
    TCaFloor* basement = f.Add("B1", 0.135);
    f.FList->CalcBotElevations();
    // 0.125 lies exactly between two hundredths and goes to the even one, 0.12; rounding half up
    // would give 0.13.
    EXPECT_DOUBLE_EQ(second->GetBotElevation(), 0.12);
    EXPECT_DOUBLE_EQ(basement->GetBotElevation(), -0.14);
}

TEST(FloorList, BottomElevationsWithoutFirstStoreyChangeNothing)
{
    Floors f;
    // Number "1" alone does not make a first storey: the floor type is empty here, so the
    // calculation has no starting point and the elevations set by hand stay.
    f.Add("1", 3000)->SetBotElevation(7);
    f.Add("2", 3000)->SetBotElevation(8);
    f.FList->CalcBotElevations();
    EXPECT_DOUBLE_EQ(f.FList->FloorAt(1)->GetBotElevation(), 8);
}

TEST(FloorList, CollectedNumbersCountsAndGaps)
{
    Floors f;
    f.Add("B2-B1");
    f.Add("1");
    f.Add("2-3");
    f.Add("7");
    TStringList numbers;
    EXPECT_TRUE(f.FList->CollectFloorNumbers(numbers));
    // Ranges are expanded to one entry per storey and basements become negative numbers, so
    // "B2-B1" gives -2 and -1.
    EXPECT_EQ(Lines(numbers), (TLines{"-2", "-1", "1", "2", "3", "7"}));
    // Each entry carries its source record: index 4 is storey 3, which came from "2-3", the third
    // record.
    EXPECT_EQ(numbers.GetObject(4), f.FList->FloorAt(2));
    EXPECT_EQ(f.FList->GetFloorCount(), 6);
    EXPECT_EQ(f.FList->GetBasementFloorCount(), 2);
    EXPECT_TRUE(f.FList->GetMissingFloorNumbers(numbers));
    // Gaps are sought between the lowest and highest storey, -2 to 7, and 0 counts as one. The
    // call replaces the numbers collected earlier in the same list.
    EXPECT_EQ(Lines(numbers), (TLines{"0", "4", "5", "6"}));
    EXPECT_EQ(f.FList->FindFloorOne(), f.FList->FloorAt(1));
    // One shared storey is enough for a clash: 3 is in "2-3". Passing that record as the second
    // argument leaves it out, so a floor does not clash with itself.
    EXPECT_TRUE(f.FList->IsFloorRangeUsed("3-4", nullptr));
    EXPECT_FALSE(f.FList->IsFloorRangeUsed("3-4", f.FList->FloorAt(2)));
    EXPECT_FALSE(f.FList->IsFloorRangeUsed("", nullptr));

    Fill(numbers, {"3", "-2", "5"});
    EXPECT_EQ(TCaBaseFloorList::GetMaxNumber(numbers), 5);
    EXPECT_EQ(TCaBaseFloorList::GetMinNumber(numbers), -2);
    numbers.Clear();
    // An empty list gives a maximum of -1 below the minimum of 0, and both values can also be real
    // storey numbers.
    EXPECT_EQ(TCaBaseFloorList::GetMaxNumber(numbers), -1);
    EXPECT_EQ(TCaBaseFloorList::GetMinNumber(numbers), 0);

    Floors bad;
    EXPECT_THROW(bad.Add("2-x"), kvld::EConvertError); // stored, then the count fails
    EXPECT_THROW(bad.FList->GetFloorCount(), kvld::EConvertError);
}

TEST(FloorList, FindsFloors)
{
    Floors f;
    f.Add("0");
    TCaFloor* first = f.Add("1", 0, "首层");
    EXPECT_EQ(f.FList->GetFoundationFloor(), f.FList->FloorAt(0));
    EXPECT_EQ(f.FList->GetFirstStorey(), first);
    EXPECT_EQ(f.FList->FindByFloorNo("1"), first);
    EXPECT_EQ(f.FList->FindBySortFloorNo("1"), first);
    EXPECT_EQ(f.FList->FindByFloorNo("2"), nullptr);
    first->SetIDValue(41);
    f.FList->SetIDValue(9);
    // The path joins the list's ID and the floor's ID with a backslash.
    EXPECT_EQ(f.FList->FindFloorByIDPath("9\\41"), first);
}

TEST(FloorList, SetFloorCountMergeAssignAndEquals)
{
    Floors f;
    EXPECT_TRUE(f.FList->SetFloorCount(3));
    EXPECT_EQ(f.FList->GetCount(), 3);
    EXPECT_EQ(f.FList->FloorAt(2)->GetOwner(), f.FList.get());
    f.FList->SetFloorCount(0);
    EXPECT_EQ(f.FList->GetCount(), 0);

    Floors target, other;
    target.Add("1", 3000);
    other.Add("1", 9999);
    other.Add("2", 3300);
    target.FList->MergeFrom(*other.FList);
    EXPECT_EQ(target.Order(), (TLines{"1", "2"}));
    // On a shared floor number the target's record wins, so the height stays 3000 and not 9999.
    // Floors with new numbers are added as separate copies owned by the target, as the next checks
    // show.
    EXPECT_DOUBLE_EQ(target.FList->FloorAt(0)->GetHeight(), 3000);
    EXPECT_EQ(target.FList->FloorAt(1)->GetOwner(), target.FList.get());
    EXPECT_NE(target.FList->FloorAt(1), other.FList->FloorAt(1));

    Floors empty;
    empty.FList->MergeFrom(*other.FList);
    EXPECT_TRUE(empty.FList->Equals(other.FList.get()));

    Floors copy;
    other.FList->SetDCConcrete("C15");
    copy.FList->Assign(other.FList.get());
    EXPECT_EQ(copy.FList->GetDCConcrete(), "C15");
    EXPECT_TRUE(copy.FList->Equals(other.FList.get()));
    copy.FList->SetFloorCount(1);
    EXPECT_FALSE(copy.FList->Equals(other.FList.get()));
}

TEST(FloorList, SnapPointsOfTheFloorOrOfTheListAndClearingTheFirstOnes)
{
    Floors f;
    TCaFloor* one = f.Add("1");
    TCaFloor* two = f.Add("2");
    const auto storey = kvld::MakeObject<TCaBuildingFloor>();
    // Addresses are compared, since two empty snap lists would look alike by content.
    EXPECT_EQ(&f.FList->GetSnapPoints(one), &one->GetSnapPoints());
    EXPECT_EQ(&f.FList->GetSecondSnapPoints(two), &two->GetSecondSnapPoints());
    // Without a component floor the list's own lists serve.
    EXPECT_EQ(&f.FList->GetSnapPoints(nullptr), &f.FList->GetSnapPoints(storey.get()));
    EXPECT_EQ(&f.FList->GetSecondSnapPoints(nullptr), &f.FList->GetSecondSnapPoints(storey.get()));
    EXPECT_NE(&f.FList->GetSnapPoints(nullptr), &f.FList->GetSecondSnapPoints(nullptr));

    // The casts give the braced list one element type; the null entry reaches the list's own snap
    // points.
    for (TObject* owner : {static_cast<TObject*>(one), static_cast<TObject*>(two), static_cast<TObject*>(nullptr)}) {
        f.FList->GetSnapPoints(owner).AddSnapPoint("TCaCrossSnap", 1, 2);
        f.FList->GetSecondSnapPoints(owner).AddSnapPoint("TCaCrossSnap", 3, 4);
    }
    // Empties the first snap points of the floors and of the list itself, while the second ones
    // keep their single point.
    f.FList->ClearSnapPoints();
    for (TObject* owner : {static_cast<TObject*>(one), static_cast<TObject*>(two), static_cast<TObject*>(nullptr)}) {
        EXPECT_EQ(f.FList->GetSnapPoints(owner).Count(), 0);
        EXPECT_EQ(f.FList->GetSecondSnapPoints(owner).Count(), 1);
    }

    // Transient: neither copied nor compared.
    const auto copy = kvld::MakeObject<TCaFloor>();
    // At this moment the source still holds one second snap point, so a count of 0 in the copy
    // shows it was left out, and equality holds despite that difference.
    copy->Assign(two);
    EXPECT_EQ(copy->GetSecondSnapPoints().Count(), 0);
    EXPECT_TRUE(copy->Equals(two));
}
