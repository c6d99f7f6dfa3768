/*
 * Places two test shapes over or beside each other and asks the checker made for the first one's
 * kind whether they overlap. The first test walks a table of kinds, rectangles and floors through
 * TPair; the second works on the registry the checkers come from. Sheets stand for floors, so two
 * shapes are on the same floor once their sheet lists have an entry in common. The registry is one
 * object for the whole process, so a test that removes a key must put it back.
 */
#include "BusiModel/Rules/unCaCompOverLapChecker.h"

#include "BusiModel/Rules/unCaCompOverLapCheckerFactory.h"
#include "support/MediatorScene.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using kvld::test::TMediatorSheetComponent;
using kvld::test::TMediatorShape;

// Two placed shapes of the given kinds on sheets of their own.
struct TPair {
    // Both shapes point at components and sheets inside this very object, so a TPair must stay
    // where it was built: a copy's shapes would still point into the original.
    TPair(const char* Category, const char* SubClass, const char* OtherCategory, const char* OtherSubClass)
        : FComponent(Category, SubClass), FOtherComponent(OtherCategory, OtherSubClass)
    {
        FShape.FComponent = &FComponent;
        FOther.FComponent = &FOtherComponent;
        FShape.FSheets = {&FSheet1};
        FOther.FSheets = {&FSheet2};
        FShape.FWallLineArea = IsWallLine(Category, SubClass);
        FOther.FWallLineArea = IsWallLine(OtherCategory, OtherSubClass);
    }
    static bool IsWallLine(std::string_view Category, std::string_view SubClass)
    {
        // 暗柱 also belongs to 墙 but is no wall line, which sets a hidden pillar apart from the wall
        // around it.
        return Category == "墙" && (SubClass == "砼墙" || SubClass == "砖墙" || SubClass == "填充墙");
    }
    // The sheet of the second shape also maps to the first's floor.
    void ShareFloor() { FOther.FSheets.push_back(&FSheet1); }
    bool Check()
    {
        // The first shape alone picks the checker. A null one counts as no overlap, but the
        // table's last row does not take that path: its empty category finds the class registered
        // under the empty key, and that checker says no.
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
             TCase{"walls along each other", "墙", "砖墙", "墙", "砼墙", true, 200, 200, 600, 600, true},
             TCase{"walls crossing", "墙", "砖墙", "墙", "砖墙", true, 600, 200, 200, 600, false},
             TCase{"walls on different floors", "墙", "砖墙", "墙", "砖墙", false, 200, 200, 600, 600, false},
             TCase{"a wall and a beam", "墙", "砼墙", "梁", "连梁", true, 200, 200, 600, 600, false},
             TCase{"a hidden pillar in its wall", "墙", "暗柱", "墙", "砼墙", true, 200, 200, 600, 600, false},
             TCase{"a wall round a hidden pillar", "墙", "砼墙", "墙", "暗柱", true, 200, 200, 600, 600, false},
             TCase{"two hidden pillars", "墙", "暗柱", "墙", "暗柱", true, 200, 200, 600, 600, true},
             TCase{"two pad footings", "基础工程", "独立基础", "基础工程", "独立基础", true, 200, 200, 600, 600, true},
             TCase{"a pad footing on its bedding", "基础工程", "独立基础", "基础工程", "垫层", true, 200, 200, 600,
                   600, false},
             TCase{"strip footings at a joint", "基础工程", "砼条基", "基础工程", "砼条基", true, 600, 200, 200, 600,
                   false},
             TCase{"two doors", "门窗洞口", "门", "门窗洞口", "门", true, 200, 200, 600, 600, true},
             TCase{"an unregistered kind", "", "楼地面", "", "楼地面", true, 200, 200, 600, 600, false},
         }) {
        TPair pair(c.FCategory, c.FSubClass, c.FOtherCategory, c.FOtherSubClass);
        // The first shape spans 0 to 400 both ways: one from 200 to 600 shares a 200 by 200 square
        // with it, one from 500 to 900 leaves a gap of 100.
        pair.FShape.SetRect(0, 0, 400, 400);
        if (c.FOtherX1 > c.FOtherX2) {
            // Start at the lower right corner, the first edge going up.
            pair.FOther.SetRect(c.FOtherX2, c.FOtherY1, c.FOtherX1, c.FOtherY2);
            // Only the vertex list is replaced after SetRect. For 600, 200, 200, 600 the rectangle
            // is still 200 to 600 both ways, but the first edge now goes from (600, 200) to (600,
            // 600).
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
    EXPECT_EQ(factory.FindClass("墙"), &TCaWallCompOverLapChecker::StaticClassInfo());
    EXPECT_EQ(factory.FindClass("基础工程"), &TCaSameKindCompOverLapChecker::StaticClassInfo());
    auto checker = factory.CreateChecker("板", "现浇板");
    EXPECT_NE(dynamic_cast<TCaBoardCompOverLapChecker*>(checker.get()), nullptr);
    checker = factory.CreateChecker("", "无此小类");
    ASSERT_NE(checker, nullptr) << "the empty key";
    EXPECT_EQ(checker->ClassName(), std::string("TCaCompOverLapChecker"));
    // With the empty key gone, a lookup that misses gives null. The check before the key is
    // registered again is an EXPECT, which lets the test run on after a failure, so the key comes
    // back either way.
    factory.UnregisterClass("");
    EXPECT_EQ(factory.CreateChecker("其它", "楼地面"), nullptr);
    factory.RegisterClass(TCaCompOverLapChecker::StaticClassInfo(), "");
    // A shape without a component view never overlaps.
    TMediatorShape lone;
    lone.SetRect(0, 0, 10, 10);
    // Passed as both shapes, lone coincides with itself completely, and the answer is still no.
    EXPECT_FALSE(factory.CreateChecker("柱", "")->Check(&lone, &lone));
}

} // namespace
