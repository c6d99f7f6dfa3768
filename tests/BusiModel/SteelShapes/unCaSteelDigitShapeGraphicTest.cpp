/*
 * Tests how a steel shape comes by its graphic and how that graphic is hit and drawn. A factory
 * keeps graphic classes under text keys, category plus steel type and sub-class plus steel type,
 * and tries the sub-class key first for a stored symbol. The key tests use a factory of their own,
 * whereas the tie test fills the global one, takes a class from it, and gives that to a shape
 * before testing hits and pixels.
 */
#include "BusiModel/SteelShapes/unCaSteelDigitShapeGraphic.h"

#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelDigitizerShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelShapePoint.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <gtest/gtest.h>

#include <memory>

TEST(TCaSteelDigitShapeGraphic, PolylinesJoinNeighboursAndStrokesJoinPairs)
{
    using TSegments = TCaSteelDigitShapeGraphic::TSegments;
    EXPECT_EQ(kvld::PolylineSegments(3), (TSegments{{0, 1}, {1, 2}}));
    EXPECT_EQ(kvld::PolylineSegments(1), TSegments{});
    // Strokes use up their points in pairs, so the fifth point, index 4, has no partner and is
    // left out.
    EXPECT_EQ(kvld::StrokeSegments(5), (TSegments{{0, 1}, {2, 3}}));
    EXPECT_EQ(kvld::StrokeSegments(1), TSegments{});
}

namespace {

// Two graphic classes to tell the keys apart.
class TOneSymbol : public TCaSteelDigitShapeGraphic {
    KVLD_CLASS(TOneSymbol, TCaSteelDigitShapeGraphic)

public:
    explicit TOneSymbol(TCaShapeData* Data) : TCaSteelDigitShapeGraphic(Data) {}
    const kvld::TShapeGraphicClass* GetGraphicClass() const override;
    TSegments GetSegments() override { return {}; }
};
class TOtherSymbol : public TOneSymbol {
    KVLD_CLASS(TOtherSymbol, TOneSymbol)

public:
    using TOneSymbol::TOneSymbol;
    // Needed although the base class has one: the inherited method would report TOneSymbol's
    // class.
    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TOtherSymbol>(); }
};

const kvld::TShapeGraphicClass* TOneSymbol::GetGraphicClass() const { return kvld::GraphicClassOf<TOneSymbol>(); }

} // namespace

KVLD_DEFINE_CLASS_INLINE(TOneSymbol, TCaSteelDigitShapeGraphic, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TOtherSymbol, TOneSymbol, nullptr, {})

TEST(TCaSteelShapeGraphicFactory, AClassIsKeptUnderItsCategoryAndUnderItsSubClass)
{
    TCaSteelShapeGraphicFactory factory;
    const kvld::TShapeGraphicClass* one = kvld::GraphicClassOf<TOneSymbol>();
    const kvld::TShapeGraphicClass* other = kvld::GraphicClassOf<TOtherSymbol>();
    // One call makes two entries, one for each of the keys looked up below. The steel type alone
    // is no key.
    factory.Register(one, "梁", "框架梁", "吊筋");
    factory.Register(other, "X", "", "");
    EXPECT_EQ(factory.FindClass("梁吊筋"), one);
    EXPECT_EQ(factory.FindClass("框架梁吊筋"), one);
    EXPECT_EQ(factory.FindClass("吊筋"), nullptr);
    EXPECT_EQ(factory.FindClass("X"), nullptr) << "nothing is kept without a steel type";

    // A stored symbol: the sub-class key wins over the category key.
    factory.Register(other, "", "次梁", "吊筋");
    // Both keys have an entry here, the category's for one and the sub-class's for other, so the
    // result shows which is tried first.
    EXPECT_EQ(factory.FindForSymbol("梁", "次梁", "吊筋"), other);
    EXPECT_EQ(factory.FindForSymbol("梁", "", "吊筋"), one);
    EXPECT_EQ(factory.FindForSymbol("梁", "框架梁", ""), nullptr);

    // A category without an entry finds the class by the sub-class.
    auto data = kvld::MakeObject<TCaDigitizerShapeData>();
    // CreateGraphic returns a raw pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<TCaShapeGraphic> made(factory.CreateGraphic(data.get(), "墙", "框架梁", "吊筋"));
    EXPECT_NE(dynamic_cast<TOneSymbol*>(made.get()), nullptr);
    EXPECT_EQ(factory.CreateGraphic(data.get(), "墙", "柱", "吊筋"), nullptr);

    factory.Unregister("梁", "框架梁", "吊筋");
    EXPECT_EQ(factory.FindClass("梁吊筋"), nullptr);
    EXPECT_EQ(factory.FindClass("框架梁吊筋"), nullptr);
    // Unregister takes out the two keys built from its arguments; the entry under another
    // sub-class stays.
    EXPECT_EQ(factory.FindClass("次梁吊筋"), other);
}

TEST(TCaSteelShapePoint, ThePillarTieIsRegisteredAndDrawnAsADot)
{
    // Fills the global factory, so it must come before the lookups.
    RegisterSheetSteelShapeClasses();
    EXPECT_EQ(GetSteelShapeGraphicFactory().FindClass("砼柱拉筋"), kvld::GraphicClassOf<TCaSteelShapePoint>());
    EXPECT_EQ(GetSteelShapeGraphicFactory().FindClass("拉筋"), nullptr);

    auto shape = kvld::MakeObject<TCaSteelDigitizerShape>();
    shape->SetGraphicClass(GetSteelShapeGraphicFactory().FindForSymbol("柱", "砼柱", "拉筋"));
    auto* tie = dynamic_cast<TCaSteelShapePoint*>(shape->GetGraphic());
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(shape->GetSteelType(), "拉筋");
    shape->AddPoint(50, 50);
    auto properties = kvld::MakeObject<TCaSteelPropertyParamList>();
    properties->InitDefaults();
    properties->FindParam("点尺寸")->SetValue("6");
    properties->FindParam("点颜色")->SetValue("255"); // red as a Windows colour
    tie->SetSteelPropertyParamList(properties.get());
    // The point is 6 off in both directions, about 8.5 in a straight line, and still hits: the
    // area is a square with its edge included. At 7 off it misses.
    EXPECT_EQ(tie->HitTest(56, 44, 1), 3);
    EXPECT_EQ(tie->HitTest(57, 50, 1), 0);
    EXPECT_EQ(tie->HitTest(53, 50, 2), 3);

    kvld::TBitmap32 bitmap(100, 100);
    bitmap.Clear(0xFFFFFFFF);
    shape->Draw(bitmap, false, kvld::TViewTransform{});
    // The dot's half-transparent red over white.
    const kvld::TColor32 middle = bitmap.PixelS(50, 50);
    // Red over white keeps the red channel full and lowers the green one.
    EXPECT_EQ((middle >> 16) & 0xFF, 0xFFu) << std::hex << middle;
    EXPECT_LT((middle >> 8) & 0xFF, 0xFFu) << std::hex << middle;
    // At 8 pixels from the centre the bitmap lies outside the dot of size 6 and stays white.
    EXPECT_EQ(bitmap.PixelS(58, 50), 0xFFFFFFFFu);
}
