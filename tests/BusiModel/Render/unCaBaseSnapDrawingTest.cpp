#include "BusiModel/Render/unCaBaseSnapDrawing.h"

#include "BusiModel/Render/unCaSnapDrawings.h"
#include "support/BitmapCompare.h"

#include <gtest/gtest.h>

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
KVLD_DEFINE_CLASS(TMarkerA, TCaSnapDrawingRect, &kvld::NewOnHeap<TMarkerA>, {})
KVLD_DEFINE_CLASS(TMarkerB, TCaSnapDrawingRect, &kvld::NewOnHeap<TMarkerB>, {})
KVLD_DEFINE_CLASS(TMarkerC, TCaSnapDrawingRect, &kvld::NewOnHeap<TMarkerC>, {})

TEST(SnapDrawFactory, KeepsClassesSortedAndUnique)
{
    TCaSnapDrawFactory factory;
    EXPECT_EQ(factory.RegisterClass(TMarkerB::StaticClassInfo()), 0);
    EXPECT_EQ(factory.RegisterClass(TMarkerA::StaticClassInfo()), 0);
    EXPECT_EQ(factory.RegisterClass(TMarkerC::StaticClassInfo()), 2);
    EXPECT_EQ(factory.RegisterClass(TMarkerB::StaticClassInfo()), -1);
    ASSERT_EQ(factory.GetCount(), 3);
    EXPECT_EQ(factory.GetClass(0), &TMarkerA::StaticClassInfo());
    EXPECT_EQ(factory.GetClass(1), &TMarkerB::StaticClassInfo());
    EXPECT_EQ(factory.GetClass(3), nullptr);
    factory.UnregisterClass(TMarkerB::StaticClassInfo());
    EXPECT_EQ(factory.IndexOf("TMarkerB"), -1);
    EXPECT_EQ(factory.IndexOf("TMarkerC"), 1);
}

TEST(SnapDrawFactory, MakesTheDrawingBoardsMarkersByName)
{
    TCaSnapDrawFactory& factory = GetSnapDrawFactory();
    EXPECT_EQ(factory.GetCount(), 11);
    EXPECT_EQ(factory.IndexOf("TCaSnapDrawingCad"), 0);  // upper case sorts first
    EXPECT_FALSE(factory.CreateByName("tcasnapdrawingcad"));
    EXPECT_FALSE(factory.CreateByName("TCaSnapDrawingNone"));
    for (int i = 0; i < factory.GetCount(); ++i) {
        auto marker = factory.CreateByName(factory.GetClass(i)->FName);
        ASSERT_TRUE(marker) << factory.GetClass(i)->FName;
        EXPECT_STREQ(marker->ClassName(), factory.GetClass(i)->FName);
        kvld::TBitmap32 bitmap(20, 20);
        bitmap.Clear(0xFFFFFFFF);
        marker->DrawMarker(bitmap, 10, 10, 0xFFFF0000);
        EXPECT_FALSE(marker->Caption.empty());
        int red = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                red += bitmap.PixelS(x, y) != 0xFFFFFFFF;
        EXPECT_GT(red, 4) << factory.GetClass(i)->FName;
    }
}

TEST(SnapDrawing, CaptionNeedsItsSwitch)
{
    auto marker = GetSnapDrawFactory().CreateByName("TCaSnapDrawingRect");
    marker->X = 10;
    marker->Y = 10;
    marker->Caption = "端点";
    kvld::TBitmap32 bitmap(60, 40), blank(60, 40);
    bitmap.Clear(0xFFFFFFFF);
    blank.Clear(0xFFFFFFFF);
    const kvld::TViewTransform view;
    marker->DrawCaption(bitmap, view);
    EXPECT_TRUE(kvld::test::SamePixels(bitmap, blank));
    marker->ShowCaption = true;
    marker->DrawCaption(bitmap, view);
    // The leader runs from (10, 10) up to the right, 20 pixels at -60 degrees.
    int leader = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x <= 20; ++x)
            leader += bitmap.PixelS(x, y) == 0xFF000000u;
    EXPECT_GE(leader, 8);
    EXPECT_EQ(bitmap.PixelS(5, 15), 0xFFFFFFFFu);
    const TSnapPoint p = PolarOffset({1, 2}, 2, 0);
    EXPECT_DOUBLE_EQ(p.X, 3);
    EXPECT_DOUBLE_EQ(p.Y, 2);
}
