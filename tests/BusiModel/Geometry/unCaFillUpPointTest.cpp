/*
 * Checks lists of fill-up points: their XML text, tolerant reading, the HFU flag and the class of
 * their points. Lists are built with AddXY, which is told the point class, written to text with
 * SavedText and read back with ReadInto. The flag links the tests: it is stored in the XML,
 * cleared by SetPointXY, compared by Equals and carried by Assign and the memento. Z is the
 * counterexample, since it is left out of both the text and the comparison.
 */
#include "BusiModel/Geometry/unCaFillUpPoint.h"

#include "PointTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kvld::test::ReadInto;
using kvld::test::SavedText;

namespace {

class FillUpPoints : public kvld::test::PlanPointClassesTest {};

// The cast gives null when the point at Index is of another class, and the callers use the result
// unchecked, so ask only for an index known to hold a fill-up point.
TCaFillUpPoint* FillUpAt(const TCaPointList& List, int Index)
{
    return dynamic_cast<TCaFillUpPoint*>(List.GetPoint(Index));
}

} // namespace

TEST_F(FillUpPoints, ListIsWrittenAndReadWithEveryPointAFillUpPoint)
{
    auto list = kvld::MakeObject<TCaFillUpPointList>();
    EXPECT_EQ(list->SaveToStream(nullptr), -1); // no element name: nothing written
    list->SetIDValue(8);
    list->AddXY(&TCaFillUpPoint::StaticClassInfo(), 1.5, -2);
    list->AddXY(&TCaFillUpPoint::StaticClassInfo(), 3, 4);
    FillUpAt(*list, 1)->SetHFU(true);
    FillUpAt(*list, 1)->SetZ(7);
    FillUpAt(*list, 1)->SetSN(12);
    list->SetXmlTag("FUPointList");
    const std::string text = SavedText(*list);
    // The literal fixes the attribute order as well as the values. SN="50" on the first point is
    // the default, SN="12" on the second was set, and the Z of 7 leaves no trace.
    EXPECT_EQ(text, R"(<FUPointList ID="8">)"
                    R"(<Point ID="0" PointType="TCaFillUpPoint" X="1.5" Y="-2" ARC="F" DPP="5" SN="50" PAS="0" HFU="F">)"
                    R"(</Point><Point ID="0" PointType="TCaFillUpPoint" X="3" Y="4" ARC="F" DPP="5" SN="12" PAS="0" )"
                    R"(HFU="T"></Point></FUPointList>)");

    auto read = kvld::MakeObject<TCaFillUpPointList>();
    ASSERT_TRUE(ReadInto(*read, text));
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->GetIDValue(), 8u);
    // The written point has Z 7 and the read one Z 0, yet they must be equal, so Equals ignores Z.
    EXPECT_TRUE(read->GetPoint(1)->Equals(list->GetPoint(1)));
    EXPECT_EQ(read->GetPoint(1)->GetZ(), 0); // Z is not stored
    EXPECT_FALSE(FillUpAt(*read, 0)->GetHFU());
    read->SetXmlTag("FUPointList");
    FillUpAt(*read, 1)->SetZ(7);
    EXPECT_EQ(SavedText(*read), text);
}

TEST_F(FillUpPoints, ReadingReadsEachAttributeOnItsOwnAndMakesOnlyFillUpPoints)
{
    auto list = kvld::MakeObject<TCaFillUpPointList>();
    // An unreadable list ID, foreign PointType values, a point without a type and an unknown
    // element must not make the read fail. Three Point elements give three points; Other adds
    // none.
    ASSERT_TRUE(ReadInto(*list, R"(<FUPointList ID="x">)"
                                R"(<Point ID="1" PointType="TCaPoint" X="1" Y="2" ARC="T" DPP="3" SN="4" PAS="1"/>)"
                                R"(<Point ID="2" PointType="TCaDigitizerPoint" X="5" Y="6" ARC="T" SN="4" HFU="T"/>)"
                                R"(<Point X="9" Y="9"/><Other/></FUPointList>)"));
    ASSERT_EQ(list->GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(list->GetPoint(i)->ClassName(), "TCaFillUpPoint");
    const TCaFillUpPoint* first = FillUpAt(*list, 0);
    EXPECT_TRUE(first->GetArc());
    EXPECT_EQ(first->GetPAS(), 1);
    EXPECT_FALSE(first->GetHFU()); // no HFU: everything before it read, HFU stays false
    const TCaFillUpPoint* second = FillUpAt(*list, 1);
    EXPECT_TRUE(second->GetArc());
    EXPECT_EQ(second->GetSN(), 4); // DPP missing: the attributes after it are still read
    EXPECT_TRUE(second->GetHFU());
    EXPECT_EQ(FillUpAt(*list, 2)->GetGPointF(), (GPointF{9, 9})); // no ID: the rest is read
}

TEST_F(FillUpPoints, MovingAPointClearsItsFlag)
{
    auto list = kvld::MakeObject<TCaFillUpPointList>();
    list->AddXY(&TCaFillUpPoint::StaticClassInfo(), 1, 2);
    // A point of another class is put at index 1 on purpose, to show what SetPointXY does with it
    // below.
    list->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 3, 4);
    FillUpAt(*list, 0)->SetHFU(true);
    list->SetPointXY(0, 1, 2); // unchanged coordinates still clear it
    EXPECT_FALSE(FillUpAt(*list, 0)->GetHFU());
    FillUpAt(*list, 0)->SetHFU(true);
    list->SetPointXY(0, 8, 9);
    EXPECT_EQ(list->GetPoint(0)->GetGPointF(), (GPointF{8, 9}));
    list->SetPointXY(1, 8, 9); // no fill-up point
    list->SetPointXY(5, 8, 9);
    // Still 3, 4: neither the call on a point of another class nor the one with index 5 in a list
    // of two changed anything.
    EXPECT_EQ(list->GetPoint(1)->GetGPointF(), (GPointF{3, 4}));
}

TEST_F(FillUpPoints, FlagTakesPartInEqualsAssignAndTheMemento)
{
    auto a = kvld::MakeObject<TCaFillUpPoint>();
    auto b = kvld::MakeObject<TCaFillUpPoint>();
    auto vertex = kvld::MakeObject<TCaDigitizerPoint>();
    EXPECT_TRUE(a->Equals(b.get()));
    // Both points are freshly made, but points of these two classes do not compare equal.
    EXPECT_FALSE(a->Equals(vertex.get()));
    a->SetHFU(true);
    EXPECT_FALSE(a->Equals(b.get()));
    b->Assign(a.get());
    EXPECT_TRUE(b->GetHFU());

    TCaFillUpPointMemoTo memento;
    memento.SaveState(a.get());
    // The flag is changed between saving and restoring, so the memento must hold its own copy of
    // the value and not look it up in the point later.
    a->SetHFU(false);
    memento.RestoreState(a.get());
    EXPECT_TRUE(a->GetHFU());
}
