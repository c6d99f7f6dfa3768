/*
 * Creates figure elements by class name through the graphic factory and checks their pixels, hit
 * areas and guide points. The fixture registers the figure classes around each of its tests, and
 * Make gives an element the default properties with a point size of 12. The property test at the
 * end needs only a parameter list and so runs without the fixture.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapePoint.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeData.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphicFactory.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeRound.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

namespace {

class FigureElements : public ::testing::Test {
protected:
    void SetUp() override { kvld::RegisterSteelFigureClasses(); }
    void TearDown() override { kvld::UnregisterSteelFigureClasses(); }

    std::unique_ptr<TCaSteelStoreShapeGraphic> Make(const char* ClassName)
    {
        auto graphic = GetStoreShapeGraphicFactory().CreateGraphic(FData.get(), ClassName);
        EXPECT_TRUE(graphic) << ClassName;
        auto defaults = kvld::MakeObject<TCaSteelPropertyParamList>();
        defaults->InitDefaults();
        defaults->FindParam("点尺寸")->SetValue("12");
        graphic->SetSteelPropertyParamList(defaults.get());
        return graphic;
    }

    // Built together with the fixture object, so before SetUp registers the classes, and destroyed
    // after TearDown has unregistered them.
    std::unique_ptr<TCaSteelStoreDigitShapeData> FData = kvld::MakeObject<TCaSteelStoreDigitShapeData>();
};

} // namespace

TEST_F(FigureElements, APointIsAnOctagonOfItsSize)
{
    auto point = Make("TCaSteelStoreShapePoint");
    EXPECT_EQ(point->GetSteelPropertyParamList()->GetCount(), 2); // its group only
    point->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), 100, 100);
    struct TCase {
        bool FHalf;
        int FInside;  // x of a pixel inside the octagon on its middle row
        int FOutside; // x of one beyond it
    } const cases[] = {{false, 110, 114}, {true, 104, 108}};
    // With its centre at x = 100 and size 12 the octagon reaches about x = 112, so 110 is painted
    // and 114 is not. The half flag cuts the reach to about 106, hence 104 and 108.
    for (const TCase& c : cases) {
        kvld::TBitmap32 bitmap(200, 200);
        bitmap.Clear(0xFFFFFFFF);
        point->Draw(bitmap, c.FHalf, kvld::TViewTransform{});
        EXPECT_NE(bitmap.PixelS(c.FInside, 100), 0xFFFFFFFFu) << c.FHalf;
        EXPECT_EQ(bitmap.PixelS(c.FOutside, 100), 0xFFFFFFFFu) << c.FHalf;
    }
    // (111, 89) is over 15 units from the centre and hits, while (113, 100) is only 13 away and
    // misses: the hit area is squarer than the octagon drawn.
    EXPECT_EQ(point->HitTest(111, 89, 1), phShape);
    EXPECT_EQ(point->HitTest(113, 100, 1), phNone);
}

TEST_F(FigureElements, ACircleMarksItsQuarterPoints)
{
    // For 100 points the quarters fall on the 25th, 50th and 75th point, which are indices 24, 49
    // and 74; the first mark is index 0.
    EXPECT_EQ(TCaSteelStoreShapeRound::QuarterIndices(100), (std::vector<int>{0, 24, 49, 74}));
    auto circle = Make("TCaSteelStoreShapeRound");
    EXPECT_EQ(circle->AddGuidePoint(1, 2), 0);
    circle->BeginDrawing();
    circle->GetMousePoint()->SetX(50);
    // While drawing is under way the mouse point counts towards the bounds: the guide point is at
    // x = 1, so the 50 comes from the mouse.
    EXPECT_EQ(circle->GetBounds().Right, 50.0f);
    circle->EndDrawing();
    EXPECT_EQ(static_cast<TCaSteelStoreShapeRound&>(*circle).GetGuidePoints()->GetCount(), 0);
    EXPECT_EQ(GetStoreShapeGraphicFactory().CreateGraphic(nullptr, "TCaSteelStoreShapeRound"), nullptr);
    EXPECT_EQ(GetStoreShapeGraphicFactory().CreateGraphic(FData.get(), "TCaSteelStoreShapeNone"), nullptr);
}

TEST(FigureProperties, AValueThatIsNoIntegerDrawsWithTheDefaultAndIsLoggedOnce)
{
    auto list = kvld::MakeObject<TCaSteelPropertyParamList>();
    list->InitDefaults();
    list->FindParam("起点大小")->SetValue("大约60");
    list->FindParam("线颜色")->SetValue("");
    list->FindParam("终点大小")->SetValue("80");
    testing::internal::CaptureStderr();
    // Digits inside other text do not count as an integer, so this 60 is the default. The second
    // read repeats the fallback but must not log again.
    EXPECT_EQ(kvld::IntProperty(*list, "起点大小"), 60);
    EXPECT_EQ(kvld::IntProperty(*list, "起点大小"), 60);
    EXPECT_EQ(kvld::IntProperty(*list, "线颜色"), 0);
    EXPECT_EQ(kvld::IntProperty(*list, "终点大小"), 80);
    EXPECT_EQ(kvld::IntProperty(*list, "未知属性"), 0) << "a code without a default";
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string line = "“起点大小”的值“大约60”";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    // The search restarts one position after the first hit, so npos means there is no second one.
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "logged once";
    EXPECT_NE(log.find("“线颜色”的值“”"), std::string::npos) << log;
}
