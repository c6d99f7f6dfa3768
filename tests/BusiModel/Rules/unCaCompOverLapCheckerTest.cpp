#include "BusiModel/Rules/unCaCompOverLapChecker.h"

#include "BusiModel/Rules/unCaCompOverLapCheckerFactory.h"
#include "support/MediatorScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TMediatorSheetComponent;
using kvld::test::TMediatorShape;

// Two placed shapes of the given kinds on sheets of their own.
struct TPair {
    TPair(const char* Category, const char* SubClass, const char* OtherCategory, const char* OtherSubClass)
        : FComponent(Category, SubClass), FOtherComponent(OtherCategory, OtherSubClass)
    {
        FShape.FComponent = &FComponent;
        FOther.FComponent = &FOtherComponent;
        FShape.FSheets = {&FSheet1};
        FOther.FSheets = {&FSheet2};
    }
    // The sheet of the second shape also maps to the first's floor.
    void ShareFloor() { FOther.FSheets.push_back(&FSheet1); }
    bool Check()
    {
        auto checker = GetCompOverLapCheckerFactory().CreateChecker(FComponent.FCategory, FComponent.FSubClass);
        return checker && checker->Check(&FShape, &FOther);
    }

    TObject FSheet1, FSheet2;
    TMediatorSheetComponent FComponent, FOtherComponent;
    TMediatorShape FShape, FOther;
};

TEST(CompOverLapChecker, KindsOverlapOnlyWithTheirOwnKindOnTheSameFloor)
{
    struct TCase {
        const char* FWhat;
        const char* FCategory;
        const char* FSubClass;
        const char* FOtherCategory;
        const char* FOtherSubClass;
        bool FShareFloor;
        double FOtherX1, FOtherY1, FOtherX2, FOtherY2;
        bool FOverlaps;
    };
    for (const TCase& c : {
             TCase{"two pillars", "柱", "砼柱", "柱", "构造柱", true, 200, 200, 600, 600, true},
             TCase{"pillars on different floors", "柱", "砼柱", "柱", "砼柱", false, 200, 200, 600, 600, false},
             TCase{"pillars apart", "柱", "砼柱", "柱", "砼柱", true, 500, 500, 900, 900, false},
             TCase{"a pillar and a beam", "柱", "砼柱", "梁", "框架梁", true, 200, 200, 600, 600, false},
             TCase{"parallel beams", "梁", "框架梁", "梁", "圈梁", true, 200, 200, 600, 600, true},
             // The other's first edge runs upwards: perpendicular to the first's.
             TCase{"perpendicular beams", "梁", "框架梁", "梁", "圈梁", true, 600, 200, 200, 600, false},
             TCase{"two slabs", "板", "现浇板", "板", "现浇板", true, 200, 200, 600, 600, true},
             TCase{"a slab and another board", "板", "现浇板", "板", "预制板", true, 200, 200, 600, 600, false},
             TCase{"an unregistered kind", "", "砖墙", "", "砖墙", true, 200, 200, 600, 600, false},
         }) {
        TPair pair(c.FCategory, c.FSubClass, c.FOtherCategory, c.FOtherSubClass);
        pair.FShape.SetRect(0, 0, 400, 400);
        if (c.FOtherX1 > c.FOtherX2) {
            // Start at the lower right corner, the first edge going up.
            pair.FOther.SetRect(c.FOtherX2, c.FOtherY1, c.FOtherX1, c.FOtherY2);
            pair.FOther.FVertices = {{c.FOtherX1, c.FOtherY1}, {c.FOtherX1, c.FOtherY2}, {c.FOtherX2, c.FOtherY2}};
        } else {
            pair.FOther.SetRect(c.FOtherX1, c.FOtherY1, c.FOtherX2, c.FOtherY2);
        }
        if (c.FShareFloor)
            pair.ShareFloor();
        EXPECT_EQ(pair.Check(), c.FOverlaps) << c.FWhat;
    }
}

TEST(CompOverLapChecker, TheFactoryTriesTheCategoryThenTheSubClass)
{
    TCaCompOverLapCheckerFactory& factory = GetCompOverLapCheckerFactory();
    EXPECT_EQ(factory.FindClass("柱"), &TCaPillarCompOverLapChecker::StaticClassInfo());
    EXPECT_EQ(factory.FindClass("墙"), nullptr);
    auto checker = factory.CreateChecker("板", "现浇板");
    EXPECT_NE(dynamic_cast<TCaBoardCompOverLapChecker*>(checker.get()), nullptr);
    checker = factory.CreateChecker("", "无此小类");
    ASSERT_NE(checker, nullptr) << "the empty key";
    EXPECT_EQ(checker->ClassName(), std::string("TCaCompOverLapChecker"));
    factory.UnregisterClass("");
    EXPECT_EQ(factory.CreateChecker("墙", "砖墙"), nullptr);
    factory.RegisterClass(TCaCompOverLapChecker::StaticClassInfo(), "");
    // A shape without a component view never overlaps.
    TMediatorShape lone;
    lone.SetRect(0, 0, 10, 10);
    EXPECT_FALSE(factory.CreateChecker("柱", "")->Check(&lone, &lone));
}

} // namespace
