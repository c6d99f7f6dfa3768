/*
 * Render classes are registered by name in a factory, and a render list made from the factory
 * finds them by category, sub-class and shape key. The stand-alone render classes here carry those
 * three keys and build no geometry, so a lookup can be checked by the keys of what it returns.
 * Most tests use a factory of their own; one goes through the shared registry and has to undo its
 * registration. The last two tests check static helpers of the render base class for floors,
 * outlines and colours.
 */
#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"

#include "BusiModel/View3D/unCaBase3DObjectRender.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A render class with its three keys and nothing to build.
template <const char* KCategory, const char* KSubClass, const char* KShape>
class TKeyedRender : public TCaBase3DObjectRender {
public:
    TKeyedRender()
    {
        Category = KCategory;
        SubClass = KSubClass;
        ShapeKind = KShape;
    }
    // A static function without arguments, so that its address can stand in the registration
    // records below.
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TKeyedRender>(); }

protected:
    kvld::TSceneNode* CreateSceneObject(kvld::TSceneNode&) override { return nullptr; }
    void SetPosition(kvld::TPoint3D&) override {}
    void BuildShape(kvld::TSceneNode&) override {}
};

// Named arrays, because a string literal can't be passed as a template argument.
constexpr char kPillar[] = "柱", kConcrete[] = "砼柱", kRect[] = "矩形", kOdd[] = "异形";
constexpr char kBoard[] = "板", kCast[] = "现浇板", kNone[] = "", kSloped[] = "斜板";
using TPillarRect = TKeyedRender<kPillar, kConcrete, kRect>;
using TPillarOdd = TKeyedRender<kPillar, kConcrete, kOdd>;
using TBoard = TKeyedRender<kBoard, kCast, kNone>;
using TSlopedBoard = TKeyedRender<kBoard, kCast, kSloped>;

const TCa3DObjectRenderClass kPillarRect{"TCaConcretPillar_Rectangle", &TPillarRect::Make};
const TCa3DObjectRenderClass kPillarOdd{"TCaConcretPillar_NonRect", &TPillarOdd::Make};
const TCa3DObjectRenderClass kBoardClass{"TCaConcretBoard", &TBoard::Make};
const TCa3DObjectRenderClass kSlopedClass{"TCaInclinedConcreBoard", &TSlopedBoard::Make};

} // namespace

TEST(Ca3DObjectRenderFactory, KeepsOneSortedEntryPerName)
{
    TCa3DObjectRenderFactory factory;
    // Register returns the position in name order, or -1 for a name already held. The board goes
    // in front of the rectangular pillar, and \"NonRect\" then lands between them at 1, which
    // moves \"Rectangle\" to 2.
    EXPECT_EQ(factory.Register(kPillarRect), 0);
    EXPECT_EQ(factory.Register(kBoardClass), 0);
    EXPECT_EQ(factory.Register(kPillarRect), -1);
    EXPECT_EQ(factory.Register(kPillarOdd), 1);
    EXPECT_EQ(factory.Count(), 3);
    EXPECT_EQ(factory.Items(2).ClassName, "TCaConcretPillar_Rectangle");
    EXPECT_EQ(factory.IndexOf("TCaConcretBoard"), 0);
    EXPECT_EQ(factory.IndexOf("TCaNone"), -1);
    factory.Unregister(kBoardClass);
    // Taking out a class that is no longer there changes nothing.
    factory.Unregister(kBoardClass);
    EXPECT_EQ(factory.Count(), 2);
    EXPECT_EQ(factory.IndexOf("TCaConcretPillar_NonRect"), 0);
}

TEST(Ca3DObjectRenderFactory, ListFindsByMappedShapeKey)
{
    TCa3DObjectRenderFactory factory;
    for (const auto* c : {&kPillarRect, &kPillarOdd, &kBoardClass, &kSlopedClass})
        factory.Register(*c);
    // Made after the four registrations, so that it has all of them to work from.
    const TCa3DObjectRenderList list(factory);
    ASSERT_EQ(list.Count(), 4);
    // The key is mostly the class name of a section shape, which Find translates into the shape
    // kind a render carries. Found is the expected kind, or null where no render fits.
    const struct {
        const char *Category, *SubClass, *Key, *Found;
    } cases[] = {
        {"柱", "砼柱", "TCaRectQuanGirderParameterizeShape", "矩形"},
        {"柱", "砼柱", "TCaRectangleParameterizeShape", "矩形"},
        {"柱", "砼柱", "TCaCustomParameterizeShape", "异形"},
        {"柱", "砼柱", "aaa", "异形"},
        {"板", "现浇板", "", ""},
        {"板", "现浇板", "斜板", "斜板"},
        {"柱", "砼柱", "TCaRoundParameterizeShape", nullptr},
        {"楼梯", "楼梯", "", nullptr},
    };
    for (const auto& c : cases) {
        TCaBase3DObjectRender* found = list.Find(c.Category, c.SubClass, c.Key);
        // Handled first, because the comparisons further down would read through a null render and
        // a null string.
        if (!c.Found) {
            EXPECT_EQ(found, nullptr) << c.Key;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.Key;
        EXPECT_EQ(found->Category, c.Category);
        EXPECT_EQ(found->ShapeKind, c.Found) << c.Key;
    }
    // FindExact compares the key as it stands, so the class name that Find resolved above finds
    // nothing.
    EXPECT_EQ(list.FindExact("柱", "砼柱", "TCaRectangleParameterizeShape"), nullptr);
    // The round shape does have a mapping; the null in the table comes from there being no round
    // pillar render.
    EXPECT_EQ(TCa3DObjectRenderList::MapShapeKey("TCaRoundParameterizeShape"), "圆形");
}

TEST(Ca3DObjectRenderFactory, ContextHoldsTheRegistry)
{
    kvld::Get3DObjectRenderFactory().Register(kBoardClass);
    EXPECT_NE(kvld::Get3DObjectRenderList().Find("板", "现浇板", ""), nullptr);
    // The registry outlives this test, so the class is taken out again. The check before it is an
    // EXPECT, so this line runs even when the lookup fails.
    kvld::Get3DObjectRenderFactory().Unregister(kBoardClass);
}

TEST(Base3DObjectRender, FloorOffsetLiftsRangesToTheStoreyDrawn)
{
    // The offset is the number of storeys above the range's first floor times the storey height:
    // \"3-6\" on floor 5 gives (5 - 3) x 3000 = 6000, and \"B2-B1\" on floor -1 gives (-1 + 2) x
    // 3000 = 3000. Without a floor it is 0 whatever the text.
    const struct {
        const char* Text;
        int Floor;
        bool HasFloor;
        double Offset;
    } cases[] = {{"3-6", 3, true, 0},      {"3-6", 6, true, 3 * 3000}, {"3-6", 5, true, 2 * 3000},
                 {"3", 3, true, 0},        {"B2-B1", -1, true, 3000},  {"3-6", 6, false, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TCaBase3DObjectRender::FloorOffset(c.Text, c.Floor, c.HasFloor, 3000), c.Offset) << c.Text;
    TPillarRect render;
    EXPECT_EQ(render.FloorOffset("3-6"), 0) << "no sheet, no floor";
}

TEST(Base3DObjectRender, OutlineCentreAndColours)
{
    using R = TCaBase3DObjectRender;
    EXPECT_EQ(R::OutlineCentre({}), (GPointF{0, 0}));
    // A single point gives the origin, not the point itself; two points are the least that have a
    // centre.
    EXPECT_EQ(R::OutlineCentre({{500, 700}}), (GPointF{0, 0}));
    EXPECT_EQ(R::OutlineCentre({{0, 0}, {100, 300}}), (GPointF{50, 150}));
    // The centre is that of the bounding box: x from -100 to 100 gives 0, y from 0 to 300 gives
    // 150. The mean of the corners would be (25, 100).
    EXPECT_EQ(R::OutlineCentre({{0, 0}, {100, 0}, {100, 300}, {-100, 100}}), (GPointF{0, 150}));
    // Red sits in the lowest byte of a colour number.
    EXPECT_EQ(kvld::ColourNumberToScene(0x0000FF), (kvld::TSceneColour{1, 0, 0, 1}));
    EXPECT_EQ(R::ToScene(2500), 25);
}
