/*
 * Checks a list of section shapes that answers for all its members together. Drawn shapes with
 * preset measures are added, and the list sums area, length and points with the adjustment of each
 * kind. Further tests cover the answers of an empty list, the checks on adding and removing, the
 * stored element, and the parameters of a shape whose list belongs to a component.
 */
#include "BusiModel/Params/unCaSectionShapeList.h"

#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Params/SectionShapeTestSupport.h"
#include "BusiModel/Params/ShapeParamTestSupport.h"
#include "BusiModel/Params/unCaSectionShapeParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldVariant.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::AddDrawn;
using kvld::test::TDrawnSectionShape;

TEST(SectionShapeList, SumsWithTheAdjustmentsOfTheirKind)
{
    kvld::test::TProgramSeparator separator;
    TCaSectionShapeList list;
    AddDrawn(list, 10, 1);
    TDrawnSectionShape& second = AddDrawn(list, 20, 0);
    // The shapes give (10 + 1) + (20 + 0) = 31.
    EXPECT_DOUBLE_EQ(list.GetArea(), 31);
    EXPECT_DOUBLE_EQ(list.GetFloorArea("1"), 31);

    second.FPoints = 3;
    second.FPointAdjust = 2.7;
    // The adjustment 2.7 is cut to 2, giving 3 + 2 = 5. Below, -2.7 is cut towards zero to -2,
    // giving 1; rounding down would give 0.
    EXPECT_EQ(list.GetPointCount(), 5) << "a point adjustment counts truncated";
    second.FPointAdjust = -2.7;
    EXPECT_EQ(list.GetPointCount(), 1);

    second.FLength = 4;
    second.FLineAdjust = 0.5;
    EXPECT_DOUBLE_EQ(list.GetLinearTotal(), 4.5);
    kvld::TVariant value;
    ASSERT_EQ(list.GetProp("Area", value), 0);
    EXPECT_DOUBLE_EQ(value.AsDouble(), 31);
    ASSERT_EQ(list.GetProp("SectionCount", value), 0);
    EXPECT_EQ(value.AsInteger(), 2);

    // SetProp raises nothing here, and the sum is still worked out from the shapes.
    list.SetProp("PointCount", kvld::TVariant(100));
    EXPECT_EQ(list.GetPointCount(), 1) << "writing a published sum has no effect";
}

TEST(SectionShapeList, AnEmptyListAnswersNothing)
{
    TCaSectionShapeList list;
    EXPECT_DOUBLE_EQ(list.GetArea(), 0);
    EXPECT_DOUBLE_EQ(list.GetLinearTotal(), 0);
    EXPECT_EQ(list.GetPointCount(), 0);
    EXPECT_EQ(list.GetSegmentCount(), 0);
    EXPECT_DOUBLE_EQ(list.GetDigTopArea("1"), 0);
    EXPECT_DOUBLE_EQ(list.GetCushionPerimeter(), 0);
    // The text starts filled so that the check below shows the call emptied it even though it
    // answers -1. The flag moved starts as true for the same reason.
    std::string text = "x";
    EXPECT_EQ(list.GetGraphicText(text), -1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(list.GetGraphicKind(), -1);
    EXPECT_FALSE(list.HasArc());
    EXPECT_FALSE(list.GetIsHost());
    EXPECT_EQ(list.GetSpanCount(), 0);
    EXPECT_EQ(list.GetSupportCount(), 0);
    list.GetFlaggedPolygonName(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(list.GraphicQuery(0, 0, 1, 1), nullptr);
    EXPECT_EQ(list.GetGraphicObject(), nullptr);
    std::vector<GPointF> points;
    EXPECT_FALSE(list.QueryFloorPolygons("1", 0, points));
    EXPECT_DOUBLE_EQ(list.GetOutlineMeasure(), 0);
    bool moved = true;
    list.JoinFirstPolygonsEx(&list, moved, 100);
    EXPECT_FALSE(moved);
}

TEST(SectionShapeList, OwnerAndClassChecks)
{
    kvld::test::TProgramSeparator separator;
    TCaSectionShapeList list;
    TCaSectionShapeList other;
    auto foreign = kvld::MakeObject<TCaSectionShape>();
    // The shape already names another list as its owner, so Add raises and the smart pointer keeps
    // it.
    foreign->SetOwner(&other);
    try {
        list.Add(foreign.get());
        FAIL();
    } catch (const kvld::Exception& Error) {
        EXPECT_STREQ(Error.what(), "该参数父项不是自身,链接有问题，无法新增!");
    }
    TObject plain;
    // An object of the wrong class is treated differently by the two calls: Add answers -1, Remove
    // raises.
    EXPECT_EQ(list.Add(&plain), -1);
    try {
        list.Remove(&plain);
        FAIL();
    } catch (const std::exception& Error) {
        EXPECT_STREQ(Error.what(), "TCaSectionShapeList的子项必须是TCaBaseItem或其派生类!");
    }
    TDrawnSectionShape& shape = AddDrawn(list, 5);
    // Extract hands the shape back without freeing it, which is why the test deletes it itself.
    EXPECT_EQ(list.Extract(&shape), &shape);
    EXPECT_EQ(list.Count(), 0);
    delete &shape;
}

TEST(SectionShapeList, ElementRoundTrip)
{
    kvld::test::TProgramSeparator separator;
    TCaSectionShapeList list;
    list.SetID("7");
    EXPECT_EQ(kvld::test::Written(list), R"(<SSLIST ID="7"></SSLIST>)");

    // The section shape's own element belongs to the drawn-shape side; the
    // list makes one section shape of each child "SShape".
    TCaSectionShapeList read;
    kvld::test::TElementHolder holder(read, "SSLIST");
    std::string error;
    // The unknown child Other is passed over without failing the read, so two of the three
    // children become shapes.
    ASSERT_TRUE(holder.Read(R"(<SSLIST ID="7"><SShape/><Other/><SShape/></SSLIST>)", &error)) << error;
    EXPECT_EQ(read.GetID(), "7");
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.Items(0)->GetOwner(), &read);

    TCaSectionShapeList noID;
    kvld::test::TElementHolder noIDHolder(noID, "SSLIST");
    // The ID is required, and a list element without it is refused.
    EXPECT_FALSE(noIDHolder.Read("<SSLIST></SSLIST>"));
}

TEST(SectionShapeList, SectionShapeParametersUnderARealOwner)
{
    kvld::test::TProgramSeparator separator;
    kvld::test::TDrawnComponent component;
    component.SetName("KL1");
    TCaSectionShapeList list;
    // The link is set in both directions: the list knows its owner, and the component knows its
    // shapes.
    list.SetOwner(&component);
    component.Shapes = &list;
    TDrawnSectionShape& shape = AddDrawn(list, 8, 0);
    shape.FLength = 3;
    EXPECT_EQ(shape.GetOwnerPrjComp(), &component);

    TCaSectionShapeParamList& params = *shape.GetParamList();
    std::string text;
    // These rows take their text from the component's name and the shape's measures, with no
    // expression set by the test.
    params.GetParamResultByCode("构件名称", text);
    EXPECT_EQ(text, "KL1");
    params.GetParamResultByCode("面积", text);
    EXPECT_EQ(text, "8");
    params.GetParamResultByCode("总线长", text);
    EXPECT_EQ(text, "3");
    params.SetParamExprByCode("面积系数", "2");
    // The new factor is calculated before the shape is asked for it.
    params.CalculateAll();
    EXPECT_DOUBLE_EQ(shape.GetAreaModulusValue(), 2);
    list.Clear();
}
