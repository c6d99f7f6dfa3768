/*
 * Checks the L-shaped girder section from its registration to its sketch, with most weight on
 * offsets. ApplyOffset adds to a stored offset and writes the sum as a single tail behind each
 * outline expression, so the texts, GetOffsetX and GetOffsetY, and the calculated vertices have to
 * agree. Five other girder sections serve as the contrast, because the same call leaves their
 * expression text and their offset as they were.
 */
#include "BusiModel/SectionShapes/unCaLShapedGirderParameterizeShape.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;

namespace {

// Whether every outline X text ends in XTail and every Y text in YTail.
void ExpectTails(TCaListParameterizeShape& Shape, const std::string& XTail, const std::string& YTail)
{
    for (int i = 0; i < Shape.GetOutlinePointList()->Count(); ++i) {
        const std::string x = OutlineExpr(Shape, i, "X");
        const std::string y = OutlineExpr(Shape, i, "Y");
        EXPECT_TRUE(x.ends_with(XTail)) << i << ": " << x;
        EXPECT_TRUE(y.ends_with(YTail)) << i << ": " << y;
        // The first and the last "-(" must be the same one, so a text ending in "-(50)-(50)"
        // fails. The section's own expressions write "- (" with a blank and are not counted.
        EXPECT_EQ(x.find("-("), x.rfind("-(")) << "one tail only: " << x;
    }
}

} // namespace

TEST(LShapedGirderParameterizeShape, IsMadeByItsExactClassNameOnly)
{
    kvld::test::TProgramSeparator separator;
    TCaParameterizeShapeFactory& factory = GetParameterizeShapeFactory();
    auto shape = factory.CreateShape("TCaLShapedGirderParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "L形");
    // Lookup respects case, so the same name in lower case makes nothing.
    EXPECT_EQ(factory.CreateShape("tcalshapedgirderparameterizeshape"), nullptr);
    const int count = factory.Count();
    // The class is already registered at this point. A second registration is refused with -1 and
    // must leave the count unchanged.
    EXPECT_EQ(factory.Register(TCaLShapedGirderParameterizeShape::StaticClassInfo()), -1);
    EXPECT_EQ(factory.Count(), count);
    EXPECT_EQ(factory.FindClass("TCaLShapedGirderParameterizeShape"),
              &TCaLShapedGirderParameterizeShape::StaticClassInfo());
}

TEST(LShapedGirderParameterizeShape, DeclaresItselfOnce)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaLShapedGirderParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X] - ([pm!a] + [pm!b])/2");
    EXPECT_EQ(OutlineExpr(*shape, 3, "Y"), "[JD!Y] + ([pm!d] +[pm!c])/2 - [pm!d]");
    EXPECT_EQ(OutlineExpr(*shape, 4, "X"), "[JD!X] - ([pm!a] + [pm!b])/2 +[pm!a]");
    try {
        // NewShape returns a shape whose parameters are already declared, so this call meets the
        // existing codes and throws. Without the exception, ADD_FAILURE reports the miss.
        shape->InitParams();
        ADD_FAILURE() << "a second declaration must fail";
    } catch (const kvld::Exception& Error) {
        EXPECT_STREQ(Error.what(), "参数代号重复,无法新增!");
    }
}

TEST(LShapedGirderParameterizeShape, OffsetsAccumulateIntoOneTail)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaLShapedGirderParameterizeShape");
    ASSERT_TRUE(shape);
    const std::string before = OutlineExpr(*shape, 2, "X");
    // Calculating first makes the later check meaningful: the shape counts as calculated here, so
    // a false afterwards comes from ApplyOffset.
    shape->Calculate();
    shape->ApplyOffset(0, 0);
    EXPECT_EQ(OutlineExpr(*shape, 2, "X"), before);
    EXPECT_FALSE(shape->IsCalculated()) << "a zero offset still notifies";
    shape->ApplyOffset(1e-13, -1e-13);
    EXPECT_EQ(OutlineExpr(*shape, 2, "X"), before) << "within 1e-12 of 0";

    shape->ApplyOffset(50, -20);
    EXPECT_EQ(shape->GetOffsetX(), 50);
    EXPECT_EQ(shape->GetOffsetY(), -20);
    ExpectTails(*shape, "-(50)", "-(-20)");
    // The second call adds to the first, 50 + 50 = 100 and -20 - 20 = -40. The old tail is
    // replaced, so the text is still the original one plus one tail.
    shape->ApplyOffset(50, -20);
    ExpectTails(*shape, "-(100)", "-(-40)");
    EXPECT_EQ(OutlineExpr(*shape, 2, "X"), before + "-(100)");
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 6);

    auto fresh = NewShape("TCaLShapedGirderParameterizeShape");
    // This is larger than 1e-12, so a tail is written on both axes, but the offset itself is
    // rounded and ends up as 0.
    fresh->ApplyOffset(0.00004, 0);
    EXPECT_EQ(fresh->GetOffsetX(), 0);
    ExpectTails(*fresh, "-(0)", "-(0)");
    fresh->ApplyOffset(10, 0);
    // Returning to a sum of 0 keeps the tail as "-(0)"; the text does not go back to the form it
    // had before the first offset.
    fresh->ApplyOffset(-10, 0);
    ExpectTails(*fresh, "-(0)", "-(0)");

    // The vertices move by the offset against the base point.
    fresh->ApplyOffset(50, -20);
    const auto moved = kvld::test::OutlineOf(*fresh);
    // The base point is at 150 and half of the whole extent is 350. The offset is subtracted, so X
    // is 150 - 350 - 50 = -250 and Y is 150 - 350 + 20 = -180.
    EXPECT_EQ(moved.front(), (kvld::test::TXY{150 - 350 - 50, 150 - 350 + 20}));
}

TEST(LShapedGirderParameterizeShape, TheOtherGirderSectionsIgnoreOffsets)
{
    kvld::test::TProgramSeparator separator;
    for (const char* name : {"TCaTShapedGirderParameterizeShape", "TCaIShapedGirderParameterizeShape",
                             "TCaFBShapedGirderParameterizeShape", "TCaAShapedGirderParameterizeShape",
                             "TCaIIShapedGirderParameterizeShape"}) {
        auto shape = NewShape(name);
        ASSERT_TRUE(shape) << name;
        // The text is taken per section just before the call, so the test depends on no particular
        // expression of these five classes.
        const std::string before = OutlineExpr(*shape, 0, "X");
        shape->ApplyOffset(50, -20);
        EXPECT_EQ(OutlineExpr(*shape, 0, "X"), before) << name;
        EXPECT_EQ(shape->GetOffsetX(), 0) << name;
        EXPECT_EQ(shape->GetOffsetY(), 0) << name;
    }
}

TEST(LShapedGirderParameterizeShape, SketchesTheSectionInThirds)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaLShapedGirderParameterizeShape");
    ASSERT_TRUE(shape);
    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    std::vector<std::string> kinds;
    for (int i = 0; i < sketch.Count(); ++i)
        kinds.push_back(sketch.GetDrawing(i)->ClassInfo().FName);
    std::vector<std::string> expected = {"TCaParamDrawingArea"};
    expected.insert(expected.end(), 6, "TCaParamDrawingLine");
    expected.insert(expected.end(), 8, "TCaParamDrawingArrow");
    expected.push_back("TCaParamDrawingPoint");
    expected.insert(expected.end(), 5, "TCaParamDrawingNote");
    EXPECT_EQ(kinds, expected);
    const char* texts[] = {"a", "b", "c", "d", "L形"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sketch.GetDrawing(16 + i)->GetText(), texts[i]);
    const TCaPointList& title = *sketch.GetDrawing(20)->GetPointList();
    EXPECT_EQ(title.GetPoint(0)->GetX(), 103);
    EXPECT_EQ(title.GetPoint(1)->GetY(), 258);
    // Clicking a label finds its parameter.
    TCaParameterizeShapeParam* param = nullptr;
    // The return value tells whether a drawing was hit, and the parameter behind it comes back
    // through the last argument.
    EXPECT_NE(shape->FindParamAtDrawing(0, 0, 240, 120, param), nullptr);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->GetCode(), "c");
}
