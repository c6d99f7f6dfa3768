/*
 * Checks the markers drawn at snap points and the factory that makes them by class name. Draw
 * rounds the given point, paints a figure around it on the bitmap, and leaves the marker's text
 * and label position behind for reading. ShowLabel then decides whether the label with its leader
 * is added, or, for the CAD marker, whether anything is drawn at all. The tests draw on white
 * bitmaps and count or probe the pixels that changed.
 */
#include "BusiModel/Render/unCaBaseSnapDrawing.h"

#include "BusiModel/Render/unCaSnapDrawings.h"
#include "support/BitmapCompare.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {
// Stand-ins named "A", "B" and "C" for the order of the registry.
class TMarkerA : public TCaSnapDrawingRect {
    KVLD_CLASS(TMarkerA, TCaSnapDrawingRect)
};
class TMarkerB : public TCaSnapDrawingRect {
    KVLD_CLASS(TMarkerB, TCaSnapDrawingRect)
};
class TMarkerC : public TCaSnapDrawingRect {
    KVLD_CLASS(TMarkerC, TCaSnapDrawingRect)
};
} // namespace
// The definitions stand outside the unnamed namespace but can still name its classes. Each gives
// the class its record, with the base class and a function that makes an object on the heap.
KVLD_DEFINE_CLASS(TMarkerA, TCaSnapDrawingRect, &kvld::NewOnHeap<TMarkerA>, {})
KVLD_DEFINE_CLASS(TMarkerB, TCaSnapDrawingRect, &kvld::NewOnHeap<TMarkerB>, {})
KVLD_DEFINE_CLASS(TMarkerC, TCaSnapDrawingRect, &kvld::NewOnHeap<TMarkerC>, {})

TEST(SnapDrawFactory, KeepsClassesSortedAndUnique)
{
    TCaSnapDrawFactory factory;
    EXPECT_EQ(factory.RegisterClass(TMarkerB::StaticClassInfo()), 0);
    // The return value is the place taken in the sorted list: A goes in at 0 and moves B to 1, so
    // C then gets 2. A class already present gives -1.
    EXPECT_EQ(factory.RegisterClass(TMarkerA::StaticClassInfo()), 0);
    EXPECT_EQ(factory.RegisterClass(TMarkerC::StaticClassInfo()), 2);
    EXPECT_EQ(factory.RegisterClass(TMarkerB::StaticClassInfo()), -1);
    ASSERT_EQ(factory.GetCount(), 3);
    EXPECT_EQ(factory.GetClass(0), &TMarkerA::StaticClassInfo());
    EXPECT_EQ(factory.GetClass(1), &TMarkerB::StaticClassInfo());
    // An index equal to the count is out of range and gives null.
    EXPECT_EQ(factory.GetClass(3), nullptr);
    factory.UnregisterClass(TMarkerB::StaticClassInfo());
    EXPECT_EQ(factory.IndexOf("TMarkerB"), -1);
    // Removing B closes the gap, so C moves from 2 to 1; an index kept from before a removal is no
    // longer good.
    EXPECT_EQ(factory.IndexOf("TMarkerC"), 1);
}

namespace {
// The pixels of the bitmap that are not white.
int Marked(const kvld::TBitmap32& Bitmap)
{
    // The bitmap must have been cleared to opaque white beforehand, since any other value counts
    // as marked. Each comparison adds 0 or 1.
    int count = 0;
    for (int y = 0; y < Bitmap.Height(); ++y)
        for (int x = 0; x < Bitmap.Width(); ++x)
            count += Bitmap.PixelS(x, y) != 0xFFFFFFFF;
    return count;
}

std::unique_ptr<TCaBaseSnapDrawing> Marker(const char* Name, bool ShowLabel)
{
    // The object comes from the shared factory and is new on each call. An unknown name gives
    // null, which is passed on to the caller.
    auto marker = GetSnapDrawFactory().CreateByName(Name);
    if (marker)
        marker->ShowLabel = ShowLabel;
    return marker;
}
} // namespace

TEST(SnapDrawFactory, MakesTheDrawingBoardsMarkersByName)
{
    TCaSnapDrawFactory& factory = GetSnapDrawFactory();
    // Ten markers with a figure of their own, listed in the next test, and the CAD one.
    EXPECT_EQ(factory.GetCount(), 11);
    EXPECT_EQ(factory.IndexOf("TCaSnapDrawingCad"), 0);  // upper case sorts first
    // Names are matched with their case here, unlike in the factory of the image load tactics.
    EXPECT_FALSE(factory.CreateByName("tcasnapdrawingcad"));
    EXPECT_FALSE(factory.CreateByName("TCaSnapDrawingNone"));
    for (int i = 0; i < factory.GetCount(); ++i) {
        const std::string name = factory.GetClass(i)->FName;
        auto marker = factory.CreateByName(name);
        ASSERT_TRUE(marker) << name;
        EXPECT_EQ(marker->ClassName(), name);
        // Without labels every marker but the CAD one draws its figure alone.
        kvld::TBitmap32 bitmap(20, 20);
        bitmap.Clear(0xFFFFFFFF);
        // Draw also sets the marker's Text, which is why it is checked only afterwards.
        marker->Draw(bitmap, {10, 10}, 0xFFFF0000);
        if (name == "TCaSnapDrawingCad") {
            EXPECT_EQ(Marked(bitmap), 0);
            EXPECT_TRUE(marker->Text.empty());
        } else {
            EXPECT_GT(Marked(bitmap), 4) << name;
            EXPECT_FALSE(marker->Text.empty()) << name;
        }
    }
}

TEST(SnapDrawing, EachMarkerNamesItsKindAndAnchorsItsLabelAtItsCorner)
{
    struct Case {
        const char* Name;
        const char* Text;
        double Half;
    };
    const Case cases[] = {
        {"TCaSnapDrawingRect", "构件端点", 5},
        {"TCaSnapDrawingfiller", "边线上的点", 7},
        {"TCaSnapDrawingfork", "轴网交点", 7},
        {"TCaSnapDrawingRound", "构件中心", 5},
        {"TCaSnapDrawingRectfork", "构件基点", 5},
        {"TCaSnapDrawingtrigon", "边线中点", 5},
        {"TCaSnapDrawingfork_Comp", "构件相交边线交点", 7},
        {"TCaSnapDrawingfork_CompNet", "构件边线与轴网的交点", 7},
        {"TCaSnapDrawingRectfork_Insert", "构件插入点", 5},
        {"TCaSnapDrawingRect_Assistant", "比例尺端点", 5},
    };
    for (const Case& c : cases) {
        auto marker = Marker(c.Name, false);
        ASSERT_TRUE(marker) << c.Name;
        kvld::TBitmap32 bitmap(200, 100);
        bitmap.Clear(0xFFFFFFFF);
        marker->Draw(bitmap, {100.4f, 50.6f}, 0xFF0000FF);
        EXPECT_EQ(marker->Text, c.Text);
        // The point (100.4, 50.6) rounds to (100, 51). The label hangs at the upper right corner,
        // half the figure's size away: 100 + 7 = 107 and 51 - 7 = 44 for the larger figures, 105
        // and 46 for the smaller.
        EXPECT_EQ(marker->LabelX, c.Half == 7 ? 107 : 105) << c.Name;
        EXPECT_EQ(marker->LabelY, c.Half == 7 ? 44 : 46) << c.Name;
    }
}

TEST(SnapDrawing, TheForkTakesThePassedColourOnItsRoundedDiagonals)
{
    auto marker = Marker("TCaSnapDrawingfork", false);
    kvld::TBitmap32 bitmap(200, 100);
    bitmap.Clear(0xFFFFFFFF);
    marker->Draw(bitmap, {100.4f, 50.6f}, 0xFF0000FF);
    // Around the rounded centre (100, 51) the ends lie 7 pixels off in each direction, from 93 to
    // 107 and from 44 to 58.
    for (const auto& [x, y] : {std::pair{93, 44}, {107, 58}, {93, 58}, {107, 44}, {100, 51}})
        EXPECT_EQ(bitmap.PixelS(x, y), 0xFF0000FFu) << x << "," << y;
    // One pixel beyond the ends stays white, so both end points are drawn but nothing past them.
    EXPECT_EQ(bitmap.PixelS(92, 43), 0xFFFFFFFFu);
    EXPECT_EQ(bitmap.PixelS(108, 59), 0xFFFFFFFFu);
    // Each diagonal covers 15 pixels, from -7 to 7, and they share the centre, which makes 29.
    // Smoothed edges or a thicker pen would change this count.
    EXPECT_EQ(Marked(bitmap), 2 * 15 - 1);
}

TEST(SnapDrawing, TheEndPointSquareIsRedWhateverColourIsPassed)
{
    auto marker = Marker("TCaSnapDrawingRect", false);
    kvld::TBitmap32 bitmap(40, 40);
    bitmap.Clear(0xFFFFFFFF);
    marker->Draw(bitmap, {20, 20}, 0xFF00FF00);
    int red = 0, green = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            red += bitmap.PixelS(x, y) == 0xFFFF0000u;
            green += bitmap.PixelS(x, y) == 0xFF00FF00u;
        }
    EXPECT_GT(red, 20);
    // The colour passed in is ignored altogether: not a single pixel takes it.
    EXPECT_EQ(green, 0);
    // The centre stays white, so the square is an outline and the snapped point remains visible.
    EXPECT_EQ(bitmap.PixelS(20, 20), 0xFFFFFFFFu);
}

TEST(SnapDrawing, TheCadMarkerShowsOnlyWithSnapHintsAndNeverALabel)
{
    kvld::TBitmap32 bitmap(80, 60), blank(80, 60);
    blank.Clear(0xFFFFFFFF);
    bitmap.Clear(0xFFFFFFFF);
    Marker("TCaSnapDrawingCad", false)->Draw(bitmap, {20, 40}, 0xFFFF0000);
    // For this marker ShowLabel switches the figure itself, so the bitmap is still blank and can
    // be used again below.
    EXPECT_TRUE(kvld::test::SamePixels(bitmap, blank));
    auto shown = Marker("TCaSnapDrawingCad", true);
    shown->Draw(bitmap, {20, 40}, 0xFFFF0000);
    EXPECT_GT(Marked(bitmap), 20);
    EXPECT_TRUE(shown->Text.empty());
    // Nothing beyond the square: no leader towards the upper right.
    for (int y = 0; y < 30; ++y)
        for (int x = 30; x < 80; ++x)
            EXPECT_EQ(bitmap.PixelS(x, y), 0xFFFFFFFFu) << x << "," << y;
}

TEST(SnapDrawing, ALabelShowsBesideTheFigureOnlyWithItsSwitch)
{
    kvld::TBitmap32 plain(80, 60), labelled(80, 60);
    plain.Clear(0xFFFFFFFF);
    labelled.Clear(0xFFFFFFFF);
    Marker("TCaSnapDrawingfork", false)->Draw(plain, {20, 40}, 0xFFFF0000);
    Marker("TCaSnapDrawingfork", true)->Draw(labelled, {20, 40}, 0xFFFF0000);
    // The figure is the same in both bitmaps; the extra pixels come from the label and its leader.
    EXPECT_GT(Marked(labelled), Marked(plain));
}

TEST(SnapDrawing, LabelNeedsItsSwitch)
{
    auto marker = GetSnapDrawFactory().CreateByName("TCaSnapDrawingRect");
    // DrawLabel is called without Draw, so the position and text that Draw would fill in are set
    // by hand.
    marker->LabelX = 10;
    marker->LabelY = 10;
    marker->Text = "端点";
    kvld::TBitmap32 bitmap(60, 40), blank(60, 40);
    bitmap.Clear(0xFFFFFFFF);
    blank.Clear(0xFFFFFFFF);
    const kvld::TViewTransform view;
    marker->DrawLabel(bitmap, view);
    EXPECT_TRUE(kvld::test::SamePixels(bitmap, blank));
    marker->ShowLabel = true;
    marker->DrawLabel(bitmap, view);
    // The leader runs from (10, 10) up to the right, 20 pixels at -60 degrees.
    int leader = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x <= 20; ++x)
            leader += bitmap.PixelS(x, y) == 0xFF000000u;
    // The leader climbs about 17 pixels from row 10 and leaves the bitmap at the top, so at most
    // rows 0 to 9 show it. It is steep, with about one pixel to a row, and 8 leaves some room for
    // the rounding at its ends.
    EXPECT_GE(leader, 8);
    EXPECT_EQ(bitmap.PixelS(5, 15), 0xFFFFFFFFu);
    // Angle 0 points along X: (1 + 2, 2) = (3, 2).
    const TSnapPoint p = PolarOffset({1, 2}, 2, 0);
    EXPECT_DOUBLE_EQ(p.X, 3);
    EXPECT_DOUBLE_EQ(p.Y, 2);
}
