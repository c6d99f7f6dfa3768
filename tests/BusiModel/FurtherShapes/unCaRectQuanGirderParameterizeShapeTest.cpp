/*
 * Checks the rectangular ring beam section, first alone and then inside a chain of owning
 * components. The first test follows the inputs b, h and slab thickness into areas, outline and
 * size texts. The second hangs a span under a girder under a plain root item and shows that the
 * section key of a shape depends on its owner: a width of zero is filled from the girder above.
 * Inputs are set as formula text, and both tests call Calculate after changing b or h, before
 * reading the texts.
 */
#include "BusiModel/FurtherShapes/unCaRectQuanGirderParameterizeShape.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::OutlineOf;
using kvld::test::ResultOf;
using kvld::test::TXY;

TEST(RectQuanGirderShape, SectionWithAndWithoutTheSlab)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectQuanGirderParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "矩形");
    EXPECT_EQ(shape->GetStorageFileName(), "矩形圈梁.xml");
    EXPECT_TRUE(shape->MatchesCategory("梁", "圈梁"));
    EXPECT_FALSE(shape->MatchesCategory("梁", "框架梁"));
    EXPECT_EQ(shape->GetSteelParamList()->Count(), 0);
    EXPECT_EQ(shape->GetDigShapeParamList()->Count(), 0);

    TCaParameterizeShapeParamList& inputs = *shape->GetShapeParamList();
    ASSERT_EQ(inputs.Count(), 3);
    EXPECT_EQ(inputs.Items(2)->GetCode(), "板厚");
    EXPECT_EQ(inputs.Items(2)->GetParamExpr(), "[构件!板厚]");
    EXPECT_EQ(inputs.Items(2)->GetDispExprType(), deNotDisp);

    // The default formula refers to the component, and this shape belongs to none, so a plain
    // number replaces it before any result is read.
    inputs.SetParamExprByCode("板厚", "100");
    shape->SetBasePoint(0, 0);
    // With b = h = 240 and a slab of 100, the full area is 240 * 240 = 57600. The slab takes its
    // thickness off the height: 240 * (240 - 100) = 33600, and the side left below it is 140.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), 57600);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积(扣板)"), 33600);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面周长"), 960);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "宽"), 240);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 240);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "侧边"), 140);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X] - [pm!b]/2");
    EXPECT_EQ(OutlineExpr(*shape, 2, "Y"), "[JD!Y] + [pm!h]/2");
    // The base point is the middle of the section, and the corners run from (-120, -120) up the
    // left side first, so vertex 2 is the one at plus b/2 and plus h/2.
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-120, -120}, {-120, 120}, {120, 120}, {120, -120}}));
    EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), "RLLLLAAAADDPNNN");
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "b h 矩形 ");

    // Unequal sides make the order visible: b comes first in both texts, then h.
    inputs.SetParamExprByCode("b", "300");
    inputs.SetParamExprByCode("h", "500");
    shape->Calculate();
    EXPECT_EQ(shape->GetSizeText(), "300mm X 500mm");
    EXPECT_EQ(shape->GetSectionKeyText(), "300*500") << "a shape no sheet component owns keeps its own b";
}

namespace {

// Builds a calculated section with the given b and h and hands its ownership to the caller. The
// slab thickness is fixed at 100 so that no formula needs a component.
std::unique_ptr<TCaListParameterizeShape> Section(const char* B, const char* H)
{
    auto shape = NewShape("TCaRectQuanGirderParameterizeShape");
    shape->GetShapeParamList()->SetParamExprByCode("板厚", "100");
    shape->GetShapeParamList()->SetParamExprByCode("b", B);
    shape->GetShapeParamList()->SetParamExprByCode("h", H);
    shape->Calculate();
    return shape;
}

} // namespace

TEST(RectQuanGirderShape, ASpanWithoutWidthTakesTheGirdersWidth)
{
    kvld::test::TProgramSeparator separator;
    // The root is not a blueprint component, which makes the girder the topmost one in the chain.
    TCaBaseItem root;
    auto girder = kvld::MakeObject<TCaBluePrintComponent>();
    girder->SetOwner(&root);
    auto span = kvld::MakeObject<TCaBluePrintComponent>();
    span->SetOwner(girder.get());
    span->SetParameterizeShape(Section("0", "500"));
    auto* spanShape = dynamic_cast<TCaListParameterizeShape*>(span->GetParameterizeShape());
    ASSERT_TRUE(spanShape);
    EXPECT_EQ(spanShape->GetSectionKeyText(), "0*500") << "the girder has no section";

    girder->SetParameterizeShape(Section("250", "600"));
    // The span is not recalculated here, so the key finds the girder's width when it is asked for.
    // Just the width is borrowed: 250 comes from the girder, 500 stays the span's own height.
    EXPECT_EQ(spanShape->GetSectionKeyText(), "250*500");
    spanShape->GetShapeParamList()->SetParamExprByCode("b", "300");
    spanShape->Calculate();
    EXPECT_EQ(spanShape->GetSectionKeyText(), "300*500") << "a span's own width stays";

    auto* girderShape = dynamic_cast<TCaListParameterizeShape*>(girder->GetParameterizeShape());
    girderShape->GetShapeParamList()->SetParamExprByCode("b", "0");
    girderShape->Calculate();
    EXPECT_EQ(girderShape->GetSectionKeyText(), "0*600") << "the girder itself is a top component";
    // Both owner links are cleared while all three objects are still alive; at the end of the
    // scope the span goes first, then the girder, then the root.
    span->SetOwner(nullptr);
    girder->SetOwner(nullptr);
}
