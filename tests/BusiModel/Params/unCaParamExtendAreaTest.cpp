/*
 * Tests the rectangles that extend a side of a parameterised shape, and the list that holds them.
 * A small shape supplies four custom points and the JD base point; an area names its side by two
 * point indexes, finds the points through its owners, and derives its outline from them and a
 * signed length. From the outline come label lines and point expressions relative to JD. The later
 * tests send the list through its XML text, a copy and a memento, and check that owners and points
 * are found again.
 */
#include "BusiModel/Params/unCaParamExtendArea.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaCustomLabelLine.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "BusiModel/Params/BasePointTestSupport.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kvld::test::TBasePoint;
using kvld::test::TElementHolder;
using kvld::test::Written;

namespace {

// A shape with the custom points of a 400 x 300 rectangle around (0, 0).
class TShape : public TCaBaseItemNotify,
               public ICaCustomParamPointsOwner,
               public ICaScript,
               public ICaShapeCategory {
    KVLD_CLASS(TShape, TCaBaseItemNotify)

public:
    std::unique_ptr<TCaCustomParamPointList> Points = kvld::MakeObject<TCaCustomParamPointList>();
    std::unique_ptr<TCaParamExtendAreaList> Areas = kvld::MakeObject<TCaParamExtendAreaList>();
    TBasePoint BasePoint;

    TShape()
    {
        Points->SetOwner(this);
        Areas->SetOwner(this);
        // Indexes 0 to 3 go round from (-200, -150) by way of (200, -150) and (200, 150) to (-200,
        // 150). The tests name sides by these indexes, so a new order would change the expected
        // outlines.
        for (GPointF p : {GPointF{-200, -150}, GPointF{200, -150}, GPointF{200, 150}, GPointF{-200, 150}})
            Points->AddXY(&TCaCustomParamPoint::StaticClassInfo(), p.X, p.Y);
    }
    TObject* GetSelfObject() override { return this; }
    TCaCustomParamPointList* GetCustomPointList() override { return Points.get(); }
    bool MatchesCategory(std::string_view, std::string_view) override { return true; }
    bool GetVarValue(std::string_view, double&, std::string&) override { return false; }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view Name) override
    {
        // Names other than JD resolve to null, so the expressions built from an outline can refer
        // to nothing but the base point.
        return kvld::SameText(Name, "JD") ? &BasePoint : nullptr;
    }
};

std::vector<GPointF> Corners(const TCaParamExtendArea& Area)
{
    std::vector<GPointF> corners;
    for (int i = 0; i < Area.GetOutline()->GetCount(); ++i)
        corners.push_back(Area.GetOutline()->GetPoint(i)->GetGPointF());
    return corners;
}


} // namespace

KVLD_DEFINE_CLASS_INLINE(TShape, TCaBaseItemNotify, nullptr, {})

TEST(ParamExtendArea, LiesOnTheLeftOfItsSideAndOnTheRightWhenNegative)
{
    TShape shape;
    TCaParamExtendAreaList& areas = *shape.Areas;
    // The side from (-200, -150) to (200, -150); with Y growing downwards on the
    // sheet its left normal is (0, 1).
    ASSERT_EQ(areas.AddExtendArea(0, 1, 100), 0);
    // An outline runs start, start moved out, end moved out, end: -150 + 100 * 1 gives the -50 of
    // the two middle corners.
    EXPECT_EQ(Corners(*areas.GetArea(0)),
              (std::vector<GPointF>{{-200, -150}, {-200, -50}, {200, -50}, {200, -150}}));
    ASSERT_EQ(areas.AddExtendArea(0, 1, -100), 1);
    EXPECT_EQ(Corners(*areas.GetArea(1)),
              (std::vector<GPointF>{{-200, -150}, {-200, -250}, {200, -250}, {200, -150}}));
    // A negative index is refused outright and adds nothing, which is why the next area gets index
    // 2.
    EXPECT_EQ(areas.AddExtendArea(-1, 1, 100), -1);
    EXPECT_EQ(areas.AddExtendArea(0, -1, 100), -1);

    EXPECT_TRUE(areas.HasArea(shape.Points->GetCustomPoint(0), shape.Points->GetCustomPoint(1)));
    EXPECT_FALSE(areas.HasArea(shape.Points->GetCustomPoint(1), shape.Points->GetCustomPoint(0)))
        << "the other direction is another area";

    // An index that is too large is accepted, unlike a negative one; the area exists, but without
    // an end point it has no outline.
    ASSERT_EQ(areas.AddExtendArea(1, 9, 100), 2);
    EXPECT_EQ(areas.GetArea(2)->GetEndPoint(), nullptr) << "an index outside the custom points";
    EXPECT_EQ(areas.GetArea(2)->GetOutline()->GetCount(), 0);
    TCaParamExtendArea* zero = areas.GetArea(areas.AddExtendArea(1, 2, 0));
    EXPECT_EQ(zero->GetOutline()->GetCount(), 0);
    zero->ChangeExtendLength(50);
    EXPECT_EQ(zero->GetOutline()->GetCount(), 4);
    // The outline follows the length at once in both directions: four corners at 50, none at 0.
    zero->ChangeExtendLength(0);
    EXPECT_EQ(zero->GetOutline()->GetCount(), 0);
    areas.RemoveZeroAreas();
    // Four areas were added and one goes. Area 2 stays although its outline is empty too, because
    // its length is 100: removal goes by length, not by missing corners.
    EXPECT_EQ(areas.GetCount(), 3);

    TCaParamExtendArea* top = areas.GetArea(0);
    top->BuildLabelLines();
    ASSERT_EQ(top->GetLabelLines()->Count(), 1);
    const TCaCustomLabelLine* label = top->GetLabelLines()->GetLine(0);
    EXPECT_EQ(label->GetKind(), 4);
    // The label starts at corner 0 and is shifted along the side, away from corner 1: -200 - 16.5
    // = -216.5. Its length is the extension of 100, not the 400 of the side.
    EXPECT_DOUBLE_EQ(label->GetP1().X, -216.5) << "16.5 beyond the side from corner 0 to corner 1";
    EXPECT_DOUBLE_EQ(label->GetP1().Y, -150);
    EXPECT_DOUBLE_EQ(label->GetLength(), 100);
}

TEST(ParamExtendArea, CornersBecomeExpressionsOverTheBasePoint)
{
    kvld::test::TProgramSeparator separator;
    TShape shape;
    TCaParamExtendArea* area = shape.Areas->GetArea(shape.Areas->AddExtendArea(3, 0, 50));
    // Side 3 to 0 runs towards smaller Y, so its left normal is (1, 0) and the moved corners lie
    // at -200 + 50 = -150.
    EXPECT_EQ(Corners(*area), (std::vector<GPointF>{{-200, 150}, {-150, 150}, {-150, -150}, {-200, -150}}));
    // The expressions are built from the outline as it now stands; a corner moved by hand is not
    // put back to its derived place first.
    area->GetOutline()->GetPoint(0)->SetXY(-250, 100);
    TCaParameterizePointList* points = area->BuildParamPoints();
    ASSERT_EQ(points->Count(), 4);
    std::string x;
    std::string y;
    points->Items(0)->GetParamExprByCode("X", x);
    points->Items(0)->GetParamExprByCode("Y", y);
    // A negative offset brings its own minus sign and a positive one gets a plus, so both read as
    // a sum with the base point.
    EXPECT_EQ(x, "[JD!X] -250");
    EXPECT_EQ(y, "[JD!Y] +100");
    points->Items(3)->GetParamExprByCode("X", x);
    EXPECT_EQ(x, "[JD!X] -200");
    points->Items(1)->GetParamExprByCode("Y", y);
    EXPECT_EQ(y, "[JD!Y] +150");
    EXPECT_TRUE(points->GetCalculated());
    double px = 0;
    double py = 0;
    ASSERT_TRUE(points->GetPointXY(0, px, py));
    // The base point is at (1000, 2000), hence 1000 - 250 = 750 and 2000 + 100 = 2100.
    EXPECT_DOUBLE_EQ(px, 750);
    EXPECT_DOUBLE_EQ(py, 2100);
}

TEST(ParamExtendAreaList, RoundTripsAndRefusesAreasWithoutTheirValues)
{
    TShape shape;
    shape.Areas->AddExtendArea(0, 1, 100.5);
    shape.Areas->AddExtendArea(1, 2, -20);
    shape.Areas->SetIsChanged(true);
    const std::string written = Written(*shape.Areas);
    EXPECT_TRUE(written.starts_with(R"(<PEAL ICEAC="T"><PEA EL="100.5" SPI="0" EPI="1"><PointList>)")) << written;
    EXPECT_TRUE(written.ends_with("</PointList></PEA></PEAL>")) << written;

    TShape read;
    TElementHolder holder(*read.Areas, "PEAL");
    ASSERT_TRUE(holder.Read(written));
    EXPECT_TRUE(read.Areas->Equals(shape.Areas.get()));
    EXPECT_EQ(read.Areas->GetArea(1)->GetOwner(), read.Areas.get());

    TCaParamExtendAreaList plain;
    TElementHolder plainHolder(plain, "PEAL");
    ASSERT_TRUE(plainHolder.Read("<PEAL></PEAL>"));
    // A list element without ICEAC reads as unchanged, whereas a PEA needs its values: the texts
    // below lack EL, lack SPI, or have an EPI that is no number, and each fails the read.
    EXPECT_FALSE(plain.GetIsChanged());
    for (const char* broken : {R"(<PEAL><PEA SPI="0" EPI="1"/></PEAL>)", R"(<PEAL><PEA EL="1" EPI="1"/></PEAL>)",
                               R"(<PEAL><PEA EL="1" SPI="0" EPI="one"/></PEAL>)"})
        EXPECT_FALSE(plainHolder.Read(broken)) << broken;

    TCaParamExtendAreaList copy;
    copy.Assign(shape.Areas.get());
    EXPECT_TRUE(copy.Equals(shape.Areas.get()));
    // Changing the copy must leave the source as it was; if the two lists shared their areas, they
    // would still compare equal here.
    copy.GetArea(0)->SetEndIndex(2);
    EXPECT_FALSE(copy.Equals(shape.Areas.get()));
}

TEST(ParamExtendAreaList, MementoMakesTheAreasAgain)
{
    TShape shape;
    shape.Areas->AddExtendArea(0, 1, 100);
    shape.Areas->AddExtendArea(1, 2, 30);
    const std::string before = Written(*shape.Areas);
    TCaParamExtendAreaListMemenTo memento;
    memento.SaveState(shape.Areas.get());
    shape.Areas->GetArea(0)->ChangeExtendLength(0);
    shape.Areas->RemoveZeroAreas();
    shape.Areas->SetIsChanged(true);
    memento.RestoreState(shape.Areas.get());
    // The text also carries the list's changed flag, so equality shows that the flag came back
    // along with the removed area.
    EXPECT_EQ(Written(*shape.Areas), before);
    // The area made again must reach the shape's own custom points, which it can do only through
    // its owner.
    EXPECT_EQ(shape.Areas->GetArea(0)->GetStartPoint(), shape.Points->GetCustomPoint(0));
}
