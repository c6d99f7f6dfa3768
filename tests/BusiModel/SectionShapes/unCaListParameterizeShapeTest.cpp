/*
 * Checks how a section shape keeps its parameters, outline, custom points, extend areas and label
 * lines consistent while it is written, read, copied, compared and evaluated. Parameter
 * expressions feed Calculate, which gives the results and the outline; BuildOutlinePoints derives
 * the custom points from that outline. Extend areas and label lines refer to those custom points,
 * and SortCustomPoints has to run before LayoutCustomLabelLines. The rectangle used in these tests
 * starts at 400 by 400, from which the expected numbers follow. Two tests fill the shared
 * old-shape table and clear it again before they end.
 */
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/ParamShapes/unCaOldParameterizeShapeParamList.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/ShapeParamTestSupport.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/ParamShapes/unCaCustomLabelLine.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <cmath>

using kvld::test::NewShape;
using kvld::test::TElementHolder;
using kvld::test::Written;

TEST(ListParameterizeShape, WritesItsAttributesInOrder)
{
    // Declared before the shapes so that it is destroyed after them, locals being destroyed in
    // reverse order.
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    const std::string text = Written(*shape);
    // Cuts the text at the first '>' so that only the start tag is compared; attribute order and
    // number format are both part of the expectation.
    EXPECT_EQ(text.substr(0, text.find('>') + 1),
              R"(<PS PSTP="TCaRectangleParameterizeShape" NM="矩形" PT="0" BPX="150" BPY="150" OffX="0" OffY="0")"
              R"( Ang="0" IWWW="F">)");
    const std::vector<std::string> children = {"<CSLIST", "<DSPLIST", "<PSSPLIST", "<HoopSteelList", "<RTLIST",
                                               "<PTLIST", "<PPegTlist", "<PDLIST", "<PLFSS", "<PEAL",
                                               "<CategoryList"};
    // Each search starts where the previous child was found, so a child that is present but
    // written too early is reported as missing.
    std::size_t at = 0;
    for (const std::string& child : children) {
        const std::size_t found = text.find(child, at);
        ASSERT_NE(found, std::string::npos) << child;
        at = found;
    }
    EXPECT_EQ(text.substr(text.size() - 5), "</PS>");
}

TEST(ListParameterizeShape, ReadsBackWhatItWrote)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(12.5, -3);
    shape->SetAngle(30);
    // The offset is kept apart from the base point: the copy gives back 12.5 as it was set, with
    // an offset of 5 beside it.
    shape->ApplyOffset(5, 0);
    auto copy = NewShape("TCaRectangleParameterizeShape", false);
    ASSERT_TRUE(copy);
    TElementHolder holder(*copy, "PS");
    std::string error;
    ASSERT_TRUE(holder.Read(Written(*shape), &error)) << error;
    // Equals leaves the base point out, so a wrongly read base point would pass here; that is why
    // the coordinates are checked separately below.
    EXPECT_TRUE(copy->Equals(shape.get()));
    EXPECT_EQ(copy->GetBasePointX(), 12.5);
    EXPECT_EQ(copy->GetBasePointY(), -3);
    EXPECT_EQ(copy->GetOffsetX(), 5);
    EXPECT_EQ(copy->GetAngle(), 30);
    EXPECT_EQ(copy->GetShapeType(), pstSystem);
    EXPECT_EQ(copy->GetShapeParamList()->Count(), 2);
    EXPECT_TRUE(copy->MatchesCategory("柱", ""));
}

TEST(ListParameterizeShape, CustomPointsAreStoredCopiedAndNameTheExtendAreasPoints)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    TCaCustomParamPointList& points = *shape->GetCustomPointList();
    EXPECT_EQ(points.GetOwner(), shape.get());
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{400.0, 0.0}})
        points.AddXY(&TCaCustomParamPoint::StaticClassInfo(), x, y);
    points.GetCustomPoint(1)->SetRPI(3);
    // An extend area finds its side's points through the shape that owns it.
    TCaParamExtendAreaList& areas = *shape->GetExtendAreaList();
    // The return value is the new area's index, 0 for the first one. The arguments 0 and 1 are the
    // indexes of the custom points that bound its side, and 200 is how far it reaches out.
    ASSERT_EQ(areas.AddExtendArea(0, 1, 200), 0);
    // The area gives the very point object held in the shape's list, not a copy, so replacing the
    // custom points affects the areas that stand on them.
    EXPECT_EQ(areas.GetArea(0)->GetStartPoint(), points.GetCustomPoint(0));
    EXPECT_EQ(areas.GetArea(0)->GetOutline()->GetCount(), 4);

    const std::string text = Written(*shape);
    EXPECT_NE(text.find(R"(<PLFSS><Point PointType="TCaCustomParamPoint")"), std::string::npos) << text;
    auto read = NewShape("TCaRectangleParameterizeShape", false);
    ASSERT_TRUE(read);
    TElementHolder holder(*read, "PS");
    std::string error;
    ASSERT_TRUE(holder.Read(text, &error)) << error;
    ASSERT_EQ(read->GetCustomPointList()->GetCount(), 2);
    EXPECT_EQ(read->GetCustomPointList()->GetCustomPoint(1)->GetRPI(), 3);
    // The list belongs to the shape that read it, not to the one that wrote it; areas depend on
    // this owner to find their points.
    EXPECT_EQ(read->GetCustomPointList()->GetOwner(), read.get());

    // Assign has to carry the RPI of each custom point as well as its position, just as writing
    // and reading do.
    auto copy = NewShape("TCaRectangleParameterizeShape", false);
    copy->Assign(shape.get());
    ASSERT_EQ(copy->GetCustomPointList()->GetCount(), 2);
    EXPECT_EQ(copy->GetCustomPointList()->GetCustomPoint(1)->GetRPI(), 3);
}

TEST(ListParameterizeShape, FallsBackForTheOptionalAttributes)
{
    auto shape = NewShape("TCaRectangleParameterizeShape", false);
    ASSERT_TRUE(shape);
    TElementHolder holder(*shape, "PS");
    // IWWW, OffX and OffY are left out and Ang is no number. A missing IWWW reads as true,
    // although a new shape writes F, so leaving the attribute out is not the same as writing the
    // initial value. The other three fall back to 0, and PT 2 is a kind with a type name of its
    // own.
    ASSERT_TRUE(holder.Read(R"(<PS NM="矩形" PT="2" BPX="1" BPY="2" Ang="abc"/>)"));
    EXPECT_TRUE(shape->GetIWWW());
    EXPECT_EQ(shape->GetAngle(), 0);
    EXPECT_EQ(shape->GetOffsetX(), 0);
    EXPECT_EQ(shape->GetOffsetY(), 0);
    EXPECT_EQ(shape->GetTypeName(), "无");

    auto incomplete = NewShape("TCaRectangleParameterizeShape", false);
    TElementHolder other(*incomplete, "PS");
    // BPY is missing here and the whole read fails, whereas a missing offset falls back to 0: the
    // base point coordinates are not optional.
    EXPECT_FALSE(other.Read(R"(<PS NM="矩形" PT="0" BPX="1"></PS>)"));
}

namespace {

// Cuts the input parameter list out of a written shape, from its start tag through its end tag; 9
// is the length of "</CSLIST>". It relies on the list being written with a separate end tag, so
// the shape passed in needs a filled list.
std::string InputListOf(TCaListParameterizeShape& Shape)
{
    const std::string text = Written(Shape);
    const std::size_t from = text.find("<CSLIST");
    const std::size_t to = text.find("</CSLIST>") + 9;
    return text.substr(from, to - from);
}

} // namespace

TEST(ListParameterizeShape, ReadingAListAgainReplacesIt)
{
    kvld::test::TProgramSeparator separator;
    auto lc = NewShape("TCaLcFormParameterizeShape");
    auto rectangle = NewShape("TCaRectangleParameterizeShape");
    auto shape = NewShape("TCaRectangleParameterizeShape", false);
    ASSERT_TRUE(lc && rectangle && shape);
    TElementHolder holder(*shape, "PS");
    std::string error;
    // One element holds two input lists, the LC form's first and the rectangle's second. If the
    // second were added to the first, the count would be more than the rectangle's 2 parameters.
    ASSERT_TRUE(holder.Read(R"(<PS NM="a" PT="0" BPX="0" BPY="0">)" + InputListOf(*lc) + InputListOf(*rectangle)
                                + "</PS>",
                            &error))
        << error;
    ASSERT_EQ(shape->GetShapeParamList()->Count(), 2);
    // The code h shows that the parameters that remain can be looked up by code after the list was
    // read twice.
    EXPECT_NE(shape->GetShapeParamList()->FindParamByCode("h"), nullptr);
}

TEST(ListParameterizeShape, EqualityIgnoresTheBasePointButNotTheClass)
{
    kvld::test::TProgramSeparator separator;
    auto first = NewShape("TCaRectangleAntiWaterParameterizeShape");
    auto second = NewShape("TCaRectangleAntiWaterParameterizeShape");
    auto girder = NewShape("TCaRectangleBaseGirderParameterizeShape");
    ASSERT_TRUE(first && second && girder);
    // Only the base point is changed before the first comparison, so the true result shows that
    // position does not count. The angle set further down does count.
    second->SetBasePoint(0, 0);
    EXPECT_TRUE(first->Equals(second.get()));
    // Both are rectangles by name, yet they differ in class, and that alone is enough to make them
    // unequal.
    EXPECT_FALSE(first->Equals(girder.get()));
    second->SetAngle(90);
    EXPECT_FALSE(first->Equals(second.get()));
    EXPECT_FALSE(first->Equals(nullptr));
}

TEST(ListParameterizeShape, AssignCopiesTheListsButNotTheSteelText)
{
    kvld::test::TProgramSeparator separator;
    auto source = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(source);
    source->GetShapeParamList()->SetParamExprByCode("b", "600");
    source->SetBasePoint(1, 2);
    // Source and target are of different classes. Assign still copies the lists between them,
    // whereas CopyParamValuesFrom and MergeParamExprsFrom take nothing from a shape of another
    // class.
    auto target = NewShape("TCaRectangleWindowParameterizeShape", false);
    target->Assign(source.get());
    EXPECT_EQ(target->GetBasePointX(), 1);
    EXPECT_EQ(target->GetShapeParamList()->GetParamFloatByCode("b"), 600);
    EXPECT_EQ(target->GetStretchSteelExpr(), "");
    // The outline arrives with the copy: its four points are there although the test never
    // evaluates the target.
    EXPECT_EQ(target->GetOutlinePointList()->Count(), 4);
}

TEST(ListParameterizeShape, TheTypeNameFollowsTheKind)
{
    auto custom = NewShape("TCaCustomParameterizeShape", false);
    ASSERT_TRUE(custom);
    // The name comes from the kind the class gives the shape, so it is already right before
    // anything is read; a kind read from PT replaces it, as the fallback test shows with PT 2.
    EXPECT_EQ(custom->GetTypeName(), "自定义");
    auto system = NewShape("TCaRoundParameterizeShape", false);
    EXPECT_EQ(system->GetTypeName(), "系统");
}

namespace {

// Adds a steel parameter that uses its code as its name too, and returns the list's own object,
// found by the index AddParam gives. The changed flag is cleared so that a comparison depends on
// the expression alone until a test raises the flag itself.
TCaCompSteelParam* AddSteel(TCaListParameterizeShape& Shape, std::string_view Code, std::string_view Expr)
{
    TCaCompSteelParamList* list = Shape.GetSteelParamList();
    const int at = list->AddParam(Code, Code, Expr, "钢筋属性", ptText, static_cast<TCaParamEditType>(0), "");
    TCaCompSteelParam* param = list->Items(at);
    param->SetIsCompParamChanged(false);
    return param;
}

} // namespace

TEST(ListParameterizeShape, SameAsSkipsTheLocalSteelCodesUnlessChanged)
{
    kvld::test::TProgramSeparator separator;
    auto first = NewShape("TCaRectangleParameterizeShape");
    auto second = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(first && second);
    // Each of these codes gets "1" in one shape and "2" in the other. Equals sees the difference,
    // while SameAs passes over all three as long as their changed flags are down.
    for (const char* code : {"钢筋搭接2", "分布钢筋", "单边标注位置"}) {
        AddSteel(*first, code, "1");
        AddSteel(*second, code, "2");
    }
    EXPECT_FALSE(first->Equals(second.get()));
    EXPECT_TRUE(first->SameAs(second.get()));
    TCaCompSteelParam* distribution = second->GetSteelParamList()->FindParamByCode("分布钢筋");
    // Local synchronisation together with a raised flag brings the code back into the comparison,
    // so "1" against "2" now makes the shapes differ.
    distribution->SetSynType(stLocal);
    distribution->SetIsCompParamChanged(true);
    EXPECT_FALSE(first->SameAs(second.get())) << "a changed local code counts";
    // Lowered again so that the next two false results come from the count and from the ordinary
    // code, not from this flag.
    distribution->SetIsCompParamChanged(false);
    AddSteel(*first, "其它", "x");
    EXPECT_FALSE(first->SameAs(second.get())) << "the counts differ";
    // Evens out the counts again, which leaves the expressions x and y as the new difference.
    AddSteel(*second, "其它", "y");
    EXPECT_FALSE(first->SameAs(second.get())) << "an ordinary code always counts";
    // A different class is rejected by SameAs as it is by Equals.
    auto window = NewShape("TCaRectangleWindowParameterizeShape");
    EXPECT_FALSE(first->SameAs(window.get()));
    EXPECT_FALSE(first->SameAs(nullptr));
}

TEST(ListParameterizeShape, MarkingEveryParameterLeavesOnlyTheBendsAlone)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    TCaCompSteelParamList* steel = shape->GetSteelParamList();
    TCaCompDigShapeParamList* dig = shape->GetDigShapeParamList();
    steel->AddParam("左弯折", "左弯折", "", "钢筋属性", ptText, etEditBox, "");
    dig->AddParam("垫层外扩值", "垫层外扩值", "100", "属性", ptNumber, etCanEditItem, "mm");
    TCaCompParam* bend = steel->FindParamByCode("左弯折");
    // The bend's flag is set opposite to each marking that follows: true before everything is
    // marked false, and lowered before everything is marked true. A marking that touched it would
    // show in either direction.
    bend->SetIsCompParamChanged(true);

    shape->MarkAllParamsChanged(false);
    EXPECT_FALSE(shape->AnyDigParamChanged());
    EXPECT_TRUE(shape->AnySteelParamChanged()) << "the bend kept its flag";
    EXPECT_TRUE(bend->GetIsCompParamChanged());
    // The bend was the last flag still up, so lowering it by hand leaves the shape without any
    // change.
    bend->SetIsCompParamChanged(false);
    EXPECT_FALSE(shape->AnyParamChanged());

    shape->MarkAllParamsChanged(true);
    EXPECT_FALSE(bend->GetIsCompParamChanged());
    EXPECT_TRUE(steel->FindParamByCode("箍筋")->GetIsCompParamChanged());
    // Marking the steel list sets this flag of the list itself besides those of its parameters.
    EXPECT_TRUE(steel->GetIHSSC());
    EXPECT_TRUE(dig->Items(0)->GetIsCompParamChanged());

    // Each of them alone makes the shape changed.
    shape->MarkAllParamsChanged(false);
    // The list's own flag is enough to count as a steel change, even with every parameter flag
    // down.
    steel->SetIHSSC(true);
    EXPECT_TRUE(shape->AnySteelParamChanged());
    EXPECT_TRUE(shape->AnyParamChanged());
    steel->SetIHSSC(false);
    // A digitizer-shape parameter counts for the shape as a whole but not as a steel change; the
    // two questions stay separate while AnyParamChanged covers both.
    dig->Items(0)->SetIsCompParamChanged(true);
    EXPECT_FALSE(shape->AnySteelParamChanged());
    EXPECT_TRUE(shape->AnyDigParamChanged());
    EXPECT_TRUE(shape->AnyParamChanged());
}

namespace {
// Answers its kind from a plain field, so the test can choose the category under which the
// old-shape table is searched without building a model component.
class TKindComponent : public kvld::test::TDrawnComponent {
public:
    std::string GetCategory() override { return Category; }
};
} // namespace

// A component of a kind listed in the old-shape table answers those codes from
// its shape's digitizer-shape parameters.
TEST(ListParameterizeShape, AnswersItsComponentsDigitizerShapeCodes)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    shape->GetDigShapeParamList()->AddParam("垫层外扩值", "垫层外扩值", "100", "属性", ptNumber, etCanEditItem, "mm");
    TKindComponent component;
    component.Category = "基础";
    component.SubClass = "独立基础";
    // The component only refers to the shape, which the test still owns. As it is declared after
    // the shape, it is destroyed first.
    component.Shape = shape.get();
    TCaCompParamList params;
    params.SetOwner(&component);
    // The same code now exists in the component's own list and in the shape's digitizer-shape
    // list, so comparing the returned pointers tells which of the two answered.
    params.AddParam("垫层外扩值", "垫层外扩值", etCanEditItem, pitCommon, ptNumber, "属性", false, "0");
    // Fetched before the kind is put into the table, while the lookup still gives the component's
    // own parameter.
    TCaCompParam* own = params.FindParamByCode("垫层外扩值");
    ASSERT_NE(own, nullptr);

    // From here on the code is redirected for this category and subclass. The table is shared
    // beyond this test, so the entry has to be cleared before the test ends or later lookups would
    // be redirected as well.
    GetOldParameterizeShapeParamList().Add("基础", "独立基础", {"垫层外扩值"});
    EXPECT_EQ(params.FindParamByCode("垫层外扩值"), shape->FindDigShapeParam("垫层外扩值"));
    EXPECT_EQ(params.FindParamByCode("垫层外扩值")->GetOwner(), shape->GetDigShapeParamList());
    // The category still matches but the subclass is not listed, so the lookup goes back to the
    // component's own parameter: both have to match.
    component.SubClass = "条形基础";
    EXPECT_EQ(params.FindParamByCode("垫层外扩值"), own);
    GetOldParameterizeShapeParamList().Clear();
    params.Clear();

    shape->Calculate();
    EXPECT_EQ(shape->GetSectionHeight(), 400);
}

TEST(ListParameterizeShape, CopyParamValuesTakesOnlyWhatTheUserChanged)
{
    kvld::test::TProgramSeparator separator;
    auto source = NewShape("TCaRectangleParameterizeShape");
    auto target = NewShape("TCaRectangleParameterizeShape");
    auto other = NewShape("TCaRectangleWindowParameterizeShape");
    ASSERT_TRUE(source && target && other);
    source->GetShapeParamList()->SetParamExprByCode("b", "600");
    source->GetShapeParamList()->SetParamExprByCode("h", "700");
    // Lowers all flags first so that b is the one parameter marked as changed. The target then
    // takes 600 for b but keeps 400 for h, although the source holds 700.
    source->MarkAllParamsChanged(false);
    source->GetShapeParamList()->FindParamByCode("b")->SetChangedFlag(true);
    source->Calculate();
    // The copy from another class comes first, while the target still has its initial 400, so that
    // nothing taken from the valid source can hide an effect.
    target->CopyParamValuesFrom(other.get());
    EXPECT_EQ(target->GetShapeParamList()->GetParamFloatByCode("b"), 400) << "another class gives nothing";
    target->CopyParamValuesFrom(source.get());
    EXPECT_EQ(target->GetShapeParamList()->GetParamFloatByCode("b"), 600);
    EXPECT_EQ(target->GetShapeParamList()->GetParamFloatByCode("h"), 400);
}

TEST(ListParameterizeShape, MergeParamExprsLeavesTheSteelOfAShapeWithoutASheetOwner)
{
    kvld::test::TProgramSeparator separator;
    auto source = NewShape("TCaRectangleParameterizeShape");
    auto target = NewShape("TCaRectangleParameterizeShape");
    auto other = NewShape("TCaRectangleWindowParameterizeShape");
    ASSERT_TRUE(source && target && other);
    source->GetShapeParamList()->SetParamExprByCode("b", "600");
    source->GetShapeParamList()->SetParamExprByCode("h", "700");
    source->GetSteelParamList()->FindParamByCode("肢数")->SetParamExpr("5*5");
    target->MergeParamExprsFrom(other.get());
    EXPECT_EQ(target->GetShapeParamList()->GetParamFloatByCode("b"), 400);
    // Both b and h arrive without the test marking either as changed, unlike CopyParamValuesFrom,
    // which left the unmarked h alone.
    target->MergeParamExprsFrom(source.get());
    EXPECT_EQ(target->GetShapeParamList()->GetParamFloatByCode("b"), 600);
    EXPECT_EQ(target->GetShapeParamList()->GetParamFloatByCode("h"), 700);
    // The target has no owner here, and without a sheet owner the merge leaves the steel
    // expressions as they are, so 5*5 must not arrive.
    EXPECT_NE(target->GetSteelParamList()->FindParamByCode("肢数")->GetParamExpr(), "5*5");
}

TEST(ListParameterizeShape, PublishesItsTypeCategoriesAndTieBarText)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    kvld::TVariant value;
    // GetProp and SetProp give 0 for success. Any other result means the property was not read or
    // written; an unknown name gives 1.
    ASSERT_EQ(shape->GetProp("TypeName", value), 0);
    EXPECT_EQ(value.AsString(), "系统");
    ASSERT_EQ(shape->GetProp("CategoryList", value), 0);
    // The property gives the shape's own list object, so a change made through it would change the
    // shape.
    EXPECT_EQ(value.AsObject(), shape->GetCategoryList());
    EXPECT_EQ(shape->SetProp("StretchSteelExpr", kvld::TVariant(std::string("A8@200"))), 0);
    EXPECT_EQ(shape->GetStretchSteelExpr(), "A8@200");
    EXPECT_NE(shape->SetProp("TypeName", kvld::TVariant(std::string("x"))), 0) << "read-only";
    EXPECT_EQ(shape->GetProp("NoSuchProperty", value), 1);
}

TEST(ListParameterizeShape, TranslatesInputsThenResults)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    shape->GetShapeParamList()->SetParamExprByCode("h", "500");
    shape->Calculate();
    // With kind 3 an input gives its value and a result is looked up as well: the area is 400 *
    // 500 = 200000 and the height at the start is 500. A name that is neither stays as its own
    // text, and kind 1 gives back b although it is a known input.
    const struct {
        const char* Name;
        std::uint8_t Kind;
        const char* Text;
    } cases[] = {
        {"b", 3, "400"}, {"断面面积", 3, "200000"}, {"起点截面高", 3, "500"}, {"无此参数", 3, "无此参数"}, {"b", 1, "b"},
    };
    for (const auto& c : cases) {
        std::string text;
        std::string value;
        shape->TranslateVar(c.Name, c.Kind, text, value, false, "", false);
        EXPECT_EQ(text, c.Text) << c.Name;
    }
}

TEST(ListParameterizeShape, TheCentredOutlineLeavesTheBasePointAsFound)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    // An odd width gives half widths of 150.5, so rounding to whole numbers anywhere on the way
    // would show in the X values.
    shape->GetShapeParamList()->SetParamExprByCode("b", "301");
    shape->SetBasePoint(1000, 2000);
    const std::vector<TFloatPoint> points = shape->GetCenteredOutline();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[0].X, -150.5);
    EXPECT_FLOAT_EQ(points[2].X, 150.5);
    EXPECT_FLOAT_EQ(points[0].Y, -200);
    EXPECT_FLOAT_EQ(points[2].Y, 200);
    // The centred points are relative to the middle of the section, but asking for them must not
    // leave the shape moved to the origin.
    EXPECT_EQ(shape->GetBasePointX(), 1000);
    double x = 0;
    double y = 0;
    // The stored outline has to be at the base point as well: 1000 - 150.5 = 849.5 and 2000 - 200
    // = 1800. Code that draws the shape afterwards would otherwise find it at the origin.
    ASSERT_TRUE(shape->GetOutlinePointList()->GetPointXY(0, x, y));
    EXPECT_DOUBLE_EQ(x, 1000 - 150.5);
    EXPECT_DOUBLE_EQ(y, 1800);
}

TEST(ListParameterizeShape, FindsNoParameterWhereNoSketchElementIsHit)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    // Starts as a real parameter so that the check for null below proves that a miss clears the
    // argument instead of leaving the old pointer in it.
    TCaParameterizeShapeParam* param = shape->GetShapeParamList()->Items(0);
    EXPECT_EQ(shape->FindParamAtDrawing(0, 0, 10, 10, param), nullptr);
    EXPECT_EQ(param, nullptr);
}

TEST(ListParameterizeShape, ResultsFollowAParameterChangedAfterEvaluation)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面面积"), 160000);
    // The first result has already been evaluated, so a value kept from then would still give
    // 160000. The new width gives 300 * 400 = 120000 and a perimeter of 2 * (300 + 400) = 1400,
    // and the outline has to agree with both.
    shape->GetShapeParamList()->SetParamExprByCode("b", "300");
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面面积"), 120000);
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面周长"), 1400);
    EXPECT_DOUBLE_EQ(kvld::test::PolygonArea(kvld::test::OutlineOf(*shape)), 120000);
}

// The same through a model component: its own parameter list asks the
// component's section shape.
TEST(ListParameterizeShape, AModelComponentAnswersItsShapesDigitizerShapeCodes)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    shape->GetDigShapeParamList()->AddParam("垫层外扩值", "垫层外扩值", "100", "属性", ptNumber, etCanEditItem, "mm");
    // Kept because the component takes over the shape further down and leaves the smart pointer
    // empty. The raw pointer is valid for as long as the component holds the shape.
    TCaListParameterizeShape* held = shape.get();
    auto component = kvld::test::NewComponent("J1");
    component->SetCompCategory("基础");
    component->SetCompSubClass("独立基础");
    component->SetParameterizeShape(std::move(shape));
    TCaCompParamList* params = component->GetParamList();
    params->AddParam("垫层外扩值", "垫层外扩值", etCanEditItem, pitCommon, ptNumber, "属性", false, "0");
    // As in the test with the plain component, this has to be fetched before the kind is listed,
    // or it would already be the shape's parameter.
    TCaCompParam* own = params->FindParamByCode("垫层外扩值");

    GetOldParameterizeShapeParamList().Add("基础", "独立基础", {"垫层外扩值"});
    EXPECT_EQ(params->FindParamByCode("垫层外扩值"), held->FindDigShapeParam("垫层外扩值"));
    component->SetCompSubClass("条形基础");
    EXPECT_EQ(params->FindParamByCode("垫层外扩值"), own);
    // Empties the shared table so that the entry does not reach other tests.
    GetOldParameterizeShapeParamList().Clear();
}

namespace {

// A custom point as expected: its position relative to the middle of the section, and in RPI the
// index of the outline point it stands for.
struct TExpectedPoint {
    double X;
    double Y;
    std::int32_t RPI;
};

// Returns nothing because a fatal assertion needs a void function. When the counts differ it ends
// only this helper, which keeps the loop from reading past the expected points, and the calling
// test goes on.
void ExpectCustomPoints(TCaListParameterizeShape& Shape, const std::vector<TExpectedPoint>& Expected)
{
    TCaCustomParamPointList& points = *Shape.GetCustomPointList();
    ASSERT_EQ(points.GetCount(), static_cast<int>(Expected.size()));
    for (int i = 0; i < points.GetCount(); ++i) {
        EXPECT_DOUBLE_EQ(points.GetCustomPoint(i)->GetX(), Expected[i].X) << i;
        EXPECT_DOUBLE_EQ(points.GetCustomPoint(i)->GetY(), Expected[i].Y) << i;
        EXPECT_EQ(points.GetCustomPoint(i)->GetRPI(), Expected[i].RPI) << i;
    }
}

} // namespace

// The custom points run clockwise from the lower-left corner of the centred
// outline whichever way the outline runs, each naming its outline point.
TEST(ListParameterizeShape, CustomPointsRunClockwiseFromTheLowerLeftCorner)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    shape->BuildOutlinePoints();
    ExpectCustomPoints(*shape, {{-200, -200, 0}, {-200, 200, 1}, {200, 200, 2}, {200, -200, 3}});
    // The points are given about the middle of the section, yet the base point keeps its initial
    // 150.
    EXPECT_EQ(shape->GetBasePointX(), 150);

    TCaParameterizePointList& outline = *shape->GetOutlinePointList();
    // Moving the last point to place 0, 1 and 2 in turn reverses the order: 0123 becomes 3012,
    // then 3201, then 3210.
    for (int i = 0; i < 3; ++i)
        outline.Move(3, i); // counter-clockwise now
    shape->BuildOutlinePoints();
    // The positions are the same as before, but the lower left corner is now outline point 3, so
    // the RPI values run down from 3 to 0. The reversed outline is used as it stands, not
    // evaluated again in its usual order.
    ExpectCustomPoints(*shape, {{-200, -200, 3}, {-200, 200, 2}, {200, 200, 1}, {200, -200, 0}});

    outline.Clear();
    shape->BuildOutlinePoints();
    EXPECT_EQ(shape->GetCustomPointList()->GetCount(), 4) << "no outline leaves the points as they were";
}

// One line per side pair, 16.5 outside the points' bounds; pairs at the same
// height (left) or the same X (top) give none; reading or copying new points
// drops the lines, which refer to the old ones.
TEST(ListParameterizeShape, LabelLinesMeasureEachSideBetweenDistinctPositions)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    TCaCustomParamPointList& points = *shape->GetCustomPointList();
    // A rectangle with a step at its upper left, so that the left and the top side each have four
    // points, two of which share a height or an X.
    for (auto [x, y] : {std::pair{-200, -200}, {-200, 100}, {-100, 100}, {-100, 200}, {200, 200}, {200, -200}})
        points.AddXY(&TCaCustomParamPoint::StaticClassInfo(), x, y);
    // Sorts the points into the side lists that the layout reads, so it has to run before
    // LayoutCustomLabelLines and again after points are added.
    shape->SortCustomPoints();
    ASSERT_EQ(shape->GetLeftPoints().size(), 4u);
    EXPECT_EQ(shape->GetLeftPoints().front(), points.GetCustomPoint(3)) << "highest first";
    shape->LayoutCustomLabelLines();

    // An expected line: kind 0 is left, 1 right, 2 bottom and 3 top, followed by its two ends.
    struct TLine {
        int Kind;
        double X1, Y1, X2, Y2;
    };
    // The left points have the heights 200, 100, 100 and -200; the equal pair gives no line, which
    // leaves 200 to 100 and 100 to -200. Their X is -200 - 16.5 = -216.5. Left and right run
    // downwards, bottom and top from left to right.
    const std::vector<TLine> expected = {
        {0, -216.5, 200, -216.5, 100},  {0, -216.5, 100, -216.5, -200}, {1, 216.5, 200, 216.5, -200},
        {2, -200, -216.5, 200, -216.5}, {3, -200, 216.5, -100, 216.5},  {3, -100, 216.5, 200, 216.5}};
    const TCaCustomLabelLineList& lines = *shape->GetLabelLineList();
    ASSERT_EQ(lines.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < lines.Count(); ++i) {
        const TCaCustomLabelLine& line = *lines.GetLine(i);
        EXPECT_EQ(line.GetKind(), expected[i].Kind) << i;
        EXPECT_DOUBLE_EQ(line.GetP1().X, expected[i].X1) << i;
        EXPECT_DOUBLE_EQ(line.GetP1().Y, expected[i].Y1) << i;
        EXPECT_DOUBLE_EQ(line.GetP2().X, expected[i].X2) << i;
        EXPECT_DOUBLE_EQ(line.GetP2().Y, expected[i].Y2) << i;
    }
    // A line also keeps the two custom points it measures, not only their coordinates: the right
    // side goes from (200, 200) to (200, -200).
    EXPECT_EQ(lines.GetLine(2)->GetStartPoint(), points.GetCustomPoint(4));
    EXPECT_EQ(lines.GetLine(2)->GetEndPoint(), points.GetCustomPoint(5));

    auto other = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(other);
    // The lines and side lists point at the custom points that the copy replaces, so both must be
    // empty afterwards; otherwise they would refer to points that are gone.
    shape->Assign(other.get());
    EXPECT_EQ(shape->GetLabelLineList()->Count(), 0);
    EXPECT_TRUE(shape->GetLeftPoints().empty());
}

// A side with one point is measured from the bounds' corner to it.
TEST(ListParameterizeShape, ASideWithOnePointIsMeasuredFromTheCorner)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    TCaCustomParamPointList& points = *shape->GetCustomPointList();
    // The bounds run from -100 to 100 in X and from -50 to 100 in Y, and just one point lies on
    // the left edge, at Y = -50.
    for (auto [x, y] : {std::pair{-100, -50}, {50, 100}, {100, 50}})
        points.AddXY(&TCaCustomParamPoint::StaticClassInfo(), x, y);
    shape->SortCustomPoints();
    shape->LayoutCustomLabelLines();
    const TCaCustomLabelLineList& lines = *shape->GetLabelLineList();
    ASSERT_GE(lines.Count(), 1);
    const TCaCustomLabelLine& left = *lines.GetLine(0);
    EXPECT_EQ(left.GetKind(), 0);
    // The line starts at the corner of the bounds, where there is no custom point, so the start is
    // null. Code that uses the ends of a line has to allow for this.
    EXPECT_EQ(left.GetStartPoint(), nullptr);
    EXPECT_EQ(left.GetEndPoint(), points.GetCustomPoint(0));
    // Runs down from the top of the bounds, 100, to the point at -50, at X = -100 - 16.5 = -116.5.
    EXPECT_DOUBLE_EQ(left.GetP1().Y, 100);
    EXPECT_DOUBLE_EQ(left.GetP2().Y, -50);
    EXPECT_DOUBLE_EQ(left.GetP1().X, -116.5);
}

// An extend area along a side joins the outline into one polygon; once the
// outline shrinks away from it the two no longer unite and nothing is given.
TEST(ListParameterizeShape, TheMergedOutlineJoinsTouchingExtendAreasOnly)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    shape->BuildOutlinePoints();
    // Points 0 and 1 bound the left side, at X = -200 from the middle, and the area reaches 100
    // out from it. BuildOutlinePoints has to run first for these points to exist.
    ASSERT_GE(shape->GetExtendAreaList()->AddExtendArea(0, 1, 100), 0);
    shape->Calculate();
    TCaPointList merged;
    ASSERT_TRUE(shape->GetMergedOutline(merged));
    std::vector<kvld::test::TXY> points;
    for (int i = 0; i < merged.GetCount(); ++i)
        points.push_back({merged.GetPoint(i)->GetX(), merged.GetPoint(i)->GetY()});
    // 400 * 400 for the section and 400 * 100 for the area make 200000. The absolute value is
    // taken because the direction in which the merged outline runs is not part of the expectation.
    EXPECT_DOUBLE_EQ(std::fabs(kvld::test::PolygonArea(points)), 200000);

    // The left side of the outline moves in to X = -50 from the middle, while the area still
    // stands on the custom points at -200, because Calculate does not rebuild them. The gap of 150
    // keeps the two from uniting.
    shape->GetShapeParamList()->SetParamExprByCode("b", "100");
    shape->Calculate();
    TCaPointList apart;
    EXPECT_FALSE(shape->GetMergedOutline(apart));
    // On failure the list passed in stays empty, so no partial outline is handed out.
    EXPECT_EQ(apart.GetCount(), 0);
}

// The custom points are joined in white, closed from three points on; without
// custom points nothing is drawn.
TEST(ListParameterizeShape, TheCustomOutlineJoinsTheCustomPoints)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    constexpr kvld::TColor32 kBlack = 0xFF000000u;
    kvld::TBitmap32 bitmap(50, 50);
    bitmap.Clear(kBlack);
    // Drawn before any point is added, because the bitmap is used again without being cleared and
    // lines drawn earlier would hide a mistake here.
    shape->DrawCustomOutline(bitmap, {});
    EXPECT_EQ(bitmap.PixelS(15, 2), kBlack);

    for (auto [x, y] : {std::pair{2, 2}, {30, 2}, {30, 30}})
        shape->GetCustomPointList()->AddXY(&TCaCustomParamPoint::StaticClassInfo(), x, y);
    shape->DrawCustomOutline(bitmap, {});
    // Compared with black and not with white, so a pixel that the line only partly covers still
    // passes.
    EXPECT_NE(bitmap.PixelS(15, 2), kBlack) << "first to second";
    // (16, 16) lies on the diagonal from (30, 30) back to (2, 2), which is drawn only if the
    // outline is closed.
    EXPECT_NE(bitmap.PixelS(16, 16), kBlack) << "last back to first";
    // (25, 10) lies within the triangle and away from its edges, so it stays black only if the
    // outline is drawn without a fill.
    EXPECT_EQ(bitmap.PixelS(25, 10), kBlack) << "inside";
}
