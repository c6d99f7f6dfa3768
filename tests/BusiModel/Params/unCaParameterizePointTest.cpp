/*
 * Tests the list of parameterised points that forms an outline, each point holding X and Y as
 * expressions. An owner shape supplies the scopes the expressions name, so a corner is worked out
 * by way of point, list and owner; changes travel the same way upwards and make the results stale
 * until CalculateAll runs again. Further tests cover the XML form under two different tags,
 * copying of changed values by index, and a memento that restores points but does not make them
 * again.
 */
#include "BusiModel/Params/unCaParameterizePoint.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaParameterizeShapeIntf.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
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

// What a shape is to its outline: a shape of every category, the scopes JD and
// pm (b = 300, h = 500), and an ear for the changes its outline passes up.
class TOutlineOwner : public TCaBaseItemNotify, public ICaScript, public ICaShapeCategory {
    KVLD_CLASS(TOutlineOwner, TCaBaseItemNotify)

public:
    // Declared before the outline and therefore destroyed after it, so the list behind the pm
    // scope outlives the points whose expressions use it.
    std::unique_ptr<TCaParameterizeShapeParamList> Params = kvld::MakeUnrecorded<TCaParameterizeShapeParamList>();
    std::unique_ptr<TCaParameterizePointList> Outline = kvld::MakeUnrecorded<TCaParameterizePointList>();
    TBasePoint BasePoint;
    int ChangesHeard = 0;

    TOutlineOwner()
    {
        Params->SetOwner(this);
        Params->AddParam("b", "b", "300", "", ptNumber, etCanEditItem, "mm");
        Params->AddParam("h", "h", "500", "", ptNumber, etCanEditItem, "mm");
        // Gives b and h their values before an outline expression asks the pm scope for them.
        Params->CalculateAll();
        Outline->SetOwner(this);
    }
    TObject* GetSelfObject() override { return this; }
    bool MatchesCategory(std::string_view, std::string_view) override { return true; }
    bool GetVarValue(std::string_view, double&, std::string&) override { return false; }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    // The part before the exclamation mark in an expression such as [pm!b] is looked up here; an
    // unknown scope gives null.
    ICaScript* GetNamespaceObject(std::string_view Name) override
    {
        if (kvld::SameText(Name, "JD"))
            return &BasePoint;
        return kvld::SameText(Name, "pm") ? Params.get() : nullptr;
    }

    // An empty text leaves the parameter out altogether instead of adding an empty one, which is
    // how a test gets a corner without Y.
    TCaParameterizePoint* AddPoint(std::string_view X, std::string_view Y)
    {
        auto point = kvld::MakeUnrecorded<TCaParameterizePoint>();
        point->SetOwner(Outline.get());
        if (!X.empty())
            point->AddParam("X", "X", X, "", ptNumber, etCanEditItem, "mm");
        if (!Y.empty())
            point->AddParam("Y", "Y", Y, "", ptNumber, etCanEditItem, "mm");
        // The list has the point before the unique pointer lets go, so a throwing Add leaks
        // nothing.
        Outline->Add(point.get());
        return point.release();
    }

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        // A change message is counted and ends here as handled; other messages take the base
        // class's usual path.
        if (Message.Msg != CM_CHANGE)
            return TCaBaseItemNotify::DispatchMessage(Message);
        ++ChangesHeard;
        return true;
    }
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TOutlineOwner, TCaBaseItemNotify, nullptr, {})

TEST(ParameterizePointList, EvaluatesItsCornersThroughTheOwnersScopes)
{
    kvld::test::TProgramSeparator separator;
    TOutlineOwner shape;
    shape.AddPoint("[JD!X] - [pm!b]/2", "[JD!Y] + [pm!h]/2")->SetIsArcPoint(true);
    shape.AddPoint("[JD!X] + [pm!b]/2", "");
    TCaParameterizePointList& outline = *shape.Outline;
    // Adding points computes nothing; the outline has to be calculated before its coordinates are
    // read.
    EXPECT_FALSE(outline.GetCalculated());
    outline.CalculateAll();
    EXPECT_TRUE(outline.GetCalculated());

    double x = -1;
    double y = -1;
    ASSERT_TRUE(outline.GetPointXY(0, x, y));
    // With the base point at (1000, 2000): 1000 - 300/2 = 850 and 2000 + 500/2 = 2250.
    EXPECT_DOUBLE_EQ(x, 850);
    EXPECT_DOUBLE_EQ(y, 2250);
    ASSERT_TRUE(outline.GetPointXY(1, x, y));
    EXPECT_DOUBLE_EQ(x, 1150);
    EXPECT_DOUBLE_EQ(y, 0) << "a point without Y";
    x = y = 7;
    // For an index outside the list the call returns false and leaves both outputs alone, so the
    // 7s must survive.
    EXPECT_FALSE(outline.GetPointXY(2, x, y));
    EXPECT_FALSE(outline.GetPointXY(-1, x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
    EXPECT_TRUE(outline.GetIsArcPoint(0));
    EXPECT_FALSE(outline.GetIsArcPoint(1));
    // Asking for the arc flag beyond the end is allowed and answers false.
    EXPECT_FALSE(outline.GetIsArcPoint(5));

    float left = 0, top = 0, right = 0, bottom = 0;
    outline.GetBoundsRect(left, top, right, bottom);
    EXPECT_FLOAT_EQ(left, 850);
    EXPECT_FLOAT_EQ(right, 1150);
    // Top is the smallest Y and bottom the largest. The corner without Y counts as 0 and so sets
    // the top, although the other corner is at 2250.
    EXPECT_FLOAT_EQ(top, 0);
    EXPECT_FLOAT_EQ(bottom, 2250);
    TCaParameterizePointList empty;
    empty.GetBoundsRect(left, top, right, bottom);
    EXPECT_EQ(right - left, 0) << "an empty outline has an empty box";

    TObject plain;
    // Objects that are not points are turned away quietly: Add answers -1, Insert does nothing,
    // and the count stays at 2.
    EXPECT_EQ(outline.Add(&plain), -1);
    outline.Insert(0, &plain);
    EXPECT_EQ(outline.Count(), 2);
}

TEST(ParameterizePointList, AChangedVertexMakesTheOutlineAndTheShapeStale)
{
    kvld::test::TProgramSeparator separator;
    TOutlineOwner shape;
    TCaParameterizePoint* first = shape.AddPoint("[JD!X]", "[JD!Y]");
    TCaParameterizePoint* second = shape.AddPoint("[JD!X] + 100", "[JD!Y]");
    shape.Outline->CalculateAll();
    // Makes sure the second point is up to date first; otherwise finding it stale after the change
    // would prove nothing.
    ASSERT_TRUE(second->GetIsCalculated());
    // One edit has three effects: the list loses its calculated state, the sibling point becomes
    // stale, and the owner receives a change message.
    first->SetParamExprByCode("X", "[JD!X] - 5");
    EXPECT_FALSE(shape.Outline->GetCalculated());
    EXPECT_FALSE(second->GetIsCalculated()) << "the other vertices re-evaluate";
    EXPECT_GT(shape.ChangesHeard, 0) << "the shape hears of it";
    shape.Outline->CalculateAll();
    double x = 0, y = 0;
    shape.Outline->GetPointXY(0, x, y);
    // The new expression is in use after recalculation: 1000 - 5 = 995.
    EXPECT_DOUBLE_EQ(x, 995);
}

TEST(ParameterizePointList, RoundTripsAndReadsBackUncalculated)
{
    kvld::test::TProgramSeparator separator;
    TOutlineOwner shape;
    shape.AddPoint("[JD!X] - [pm!b]/2", "[JD!Y]")->SetIsArcPoint(true);
    shape.AddPoint("[JD!X] + [pm!b]/2", "[JD!Y]");
    shape.Outline->CalculateAll();
    const std::string written = Written(*shape.Outline);
    EXPECT_TRUE(written.starts_with(R"(<PTLIST><PMP CA="T" IAP="T"><CP )")) << written;
    EXPECT_TRUE(written.ends_with("</PMP></PTLIST>")) << written;

    TOutlineOwner read;
    TElementHolder holder(*read.Outline, "PTLIST");
    ASSERT_TRUE(holder.Read(written));
    TCaParameterizePointList& outline = *read.Outline;
    ASSERT_EQ(outline.Count(), 2);
    // The points are compared one by one because the calculated state of the two lists differs
    // after reading.
    EXPECT_TRUE(outline.Items(0)->Equals(shape.Outline->Items(0)));
    EXPECT_TRUE(outline.GetIsArcPoint(0));
    EXPECT_FALSE(outline.GetIsArcPoint(1));
    EXPECT_FALSE(outline.GetCalculated()) << "the list element carries no state";
    EXPECT_TRUE(outline.Items(0)->GetIsCalculated()) << "a point keeps its CA";

    // The pile positions use the same list under their own tag.
    std::string pileText = written.substr(8, written.size() - 8 - 9);
    const std::size_t arcFlag = pileText.find(R"( IAP="T")");
    ASSERT_NE(arcFlag, std::string::npos);
    // Removes the first point's flag with its leading space, 8 characters in all, so that the
    // element stays well formed but has no IAP.
    pileText.erase(arcFlag, 8);
    TCaParameterizePointList piles;
    TElementHolder pileHolder(piles, "PPegTlist");
    // The extra PMP stands after the closing tag; a reader that ran on past its own end would
    // count three points.
    ASSERT_TRUE(pileHolder.Read("<PPegTlist>" + pileText + "</PPegTlist><PMP CA=\"F\"/>"));
    ASSERT_EQ(piles.Count(), 2) << "the list ends at its own tag";
    EXPECT_FALSE(piles.GetIsArcPoint(0)) << "a missing IAP reads False";
}

TEST(ParameterizePointList, APointWithoutCAFailsTheRead)
{
    TCaParameterizePointList outline;
    TElementHolder holder(outline, "PTLIST");
    std::string error;
    // CA is required where IAP is optional, and the error text has to name the missing attribute.
    EXPECT_FALSE(holder.Read(R"(<PTLIST><PMP IAP="T"></PMP></PTLIST>)", &error));
    EXPECT_NE(error.find("CA"), std::string::npos) << error;
}

TEST(ParameterizePointList, CopiesChangedValuesByIndexWhereBothHaveAPoint)
{
    kvld::test::TProgramSeparator separator;
    TOutlineOwner user;
    TOutlineOwner mine;
    for (int i = 0; i < 6; ++i) {
        TCaParameterizePoint* point = user.AddPoint(std::to_string(100 + i), "1");
        // Only X is flagged as changed. Y differs too, 1 against 0, but without the flag it must
        // not be copied.
        point->FindParamByCode("X")->SetChangedFlag(true);
    }
    for (int i = 0; i < 4; ++i)
        mine.AddPoint("0", "0");
    mine.Outline->CopyChangedValuesFrom(user.Outline.get());
    // The source has six points and the target four; points 4 and 5 have no counterpart, are
    // skipped, and do not lengthen the target.
    ASSERT_EQ(mine.Outline->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        std::string text;
        mine.Outline->Items(i)->GetParamExprByCode("X", text);
        EXPECT_EQ(text, std::to_string(100 + i)) << i;
        mine.Outline->Items(i)->GetParamExprByCode("Y", text);
        EXPECT_EQ(text, "0") << "an unchanged parameter stays";
    }
}

TEST(ParameterizePointList, MementoRestoresThePointsThatRemainByIndex)
{
    kvld::test::TProgramSeparator separator;
    TOutlineOwner shape;
    shape.AddPoint("1", "1");
    shape.AddPoint("2", "2")->SetIsArcPoint(true);
    shape.AddPoint("3", "3");
    TCaParameterizePointListMemenTo memento;
    memento.SaveState(shape.Outline.get());
    EXPECT_EQ(memento.GetCount(), 3);
    TObject plain;
    EXPECT_EQ(memento.Add(&plain), -1);

    // Three kinds of change follow the save: a point removed, a text edited and an arc flag
    // cleared. The last two are undone by index, the first is not.
    shape.Outline->Delete(2);
    shape.Outline->Items(0)->SetParamExprByCode("X", "10");
    shape.Outline->Items(1)->SetIsArcPoint(false);
    memento.RestoreState(shape.Outline.get());
    ASSERT_EQ(shape.Outline->Count(), 2) << "no point is made again";
    std::string text;
    shape.Outline->Items(0)->GetParamExprByCode("X", text);
    // The saved text 1 replaces the edited 10.
    EXPECT_EQ(text, "1");
    EXPECT_TRUE(shape.Outline->GetIsArcPoint(1));

    TOutlineOwner copy;
    copy.Outline->Assign(shape.Outline.get());
    ASSERT_EQ(copy.Outline->Count(), 2);
    EXPECT_TRUE(copy.Outline->Items(1)->Equals(shape.Outline->Items(1)));
    // Assign makes points that belong to the target list; had they kept the source as owner, their
    // expressions would be resolved through the wrong shape.
    EXPECT_EQ(copy.Outline->Items(1)->GetOwner(), copy.Outline.get());
}
