/*
 * Checks a single support and its list without a beam around them: the XML text, the defaults of
 * missing attributes, copying, and the searches by point. Saved and Parsed turn a list into text
 * and back, and AddSeat supplies supports without a host, so the results depend on coordinates and
 * kinds alone.
 */
#include "BusiModel/Components/unCaUpHoldSeat.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string Saved(TCaPersistentBaseItem& Item)
{
    kvld::TMemoryStream stream;
    Item.SaveToStream(&stream);
    return stream.Text();
}

// A failed parse gives a null pointer instead of a half-filled list, and callers that do not need
// the reason may leave Error out.
std::unique_ptr<TCaUpHoldSeatList> Parsed(const std::string& Xml, std::string* Error = nullptr)
{
    auto list = kvld::MakeObject<TCaUpHoldSeatList>();
    if (!kvld::ParseXmlBuffer(Xml, list.get(), Error))
        return nullptr;
    return list;
}

// The returned pointer lets a test go on changing the support after it has joined the list.
TCaUpHoldSeat* AddSeat(TCaUpHoldSeatList& List, double X, double Y)
{
    auto* seat = kvld::NewObject<TCaUpHoldSeat>();
    seat->SetOwner(&List);
    seat->SetPoint(X, Y);
    List.Add(seat);
    return seat;
}

} // namespace

TEST(UpHoldSeat, EveryAttributeRoundTripsThroughXml)
{
    auto list = kvld::MakeObject<TCaUpHoldSeatList>();
    TCaUpHoldSeat* seat = AddSeat(*list, 1250.5, -300);
    seat->SetID("42");
    seat->SetRightArea(30000);
    seat->SetLeftArea(1.5e-3);
    seat->SetIsArc(true);
    seat->SetPointIndex(7);
    seat->SetRightLength(250);
    seat->SetLeftLength(125.25);
    seat->SetEndType(2);
    // The doubled backslashes are C++ escapes; the stored path, and the one in the XML, has single
    // ones.
    seat->SetShapeIDPath("0\\17\\305");
    const std::string saved = Saved(*list);
    // The text is compared whole, so the attribute names, their order and the number format are
    // all fixed: 1.5e-3 has to appear as 0.0015.
    EXPECT_EQ(saved, "<UpHoldList ID=\"0\"><UpHold ID=\"42\" PX=\"1250.5\" PY=\"-300\" RightArea=\"30000\" "
                     "LeftArea=\"0.0015\" IArc=\"T\" PIndex=\"7\" RL=\"250\" LL=\"125.25\" ET=\"2\" "
                     "DSIDTH=\"0\\17\\305\"></UpHold></UpHoldList>");

    std::string error;
    auto read = Parsed(saved, &error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->GetCount(), 1);
    TCaUpHoldSeat* copy = read->GetSeat(0);
    EXPECT_EQ(copy->GetID(), "42");
    EXPECT_EQ(copy->GetLeftLength(), 125.25);
    EXPECT_EQ(copy->GetShapeIDPath(), "0\\17\\305");
    // Saving what was read must give the same text again, which also covers the attributes not
    // compared one by one above.
    EXPECT_EQ(Saved(*read), saved);
}

TEST(UpHoldSeat, MissingAttributesReadTheirDefaultsButThePointIsRequired)
{
    auto read = Parsed("<UpHoldList><UpHold PX=\"5\" PY=\"6\"></UpHold></UpHoldList>");
    ASSERT_TRUE(read);
    TCaUpHoldSeat* seat = read->GetSeat(0);
    // The default is -1 rather than 0, so a missing index stays distinct from index 0.
    EXPECT_EQ(seat->GetPointIndex(), -1);
    EXPECT_EQ(seat->GetEndType(), 0);
    EXPECT_EQ(seat->GetRightArea(), 0);
    EXPECT_FALSE(seat->GetIsArc());
    EXPECT_EQ(seat->GetShapeIDPath(), "");
    // One support without PY makes the whole list fail to parse.
    EXPECT_FALSE(Parsed("<UpHoldList><UpHold PX=\"5\"></UpHold></UpHoldList>"));
}

TEST(UpHoldSeat, KindThreeClearsTheHostAndAssignKeepsNoHost)
{
    auto list = kvld::MakeObject<TCaUpHoldSeatList>();
    TCaUpHoldSeat* seat = AddSeat(*list, 10, 20);
    seat->SetShapeIDPath("1\\2");
    seat->SetLeftArea(9);
    seat->SetPointIndex(3);
    seat->SetEndType(1);
    auto copy = kvld::MakeObject<TCaUpHoldSeatList>();
    // Assign carries the point index and the kind over, but neither the host path nor the areas,
    // so a left area of 9 arrives as 0. The copied support belongs to the new list.
    copy->Assign(list.get());
    ASSERT_EQ(copy->GetCount(), 1);
    EXPECT_EQ(copy->GetSeat(0)->GetShapeIDPath(), "");
    EXPECT_EQ(copy->GetSeat(0)->GetPointIndex(), 3);
    EXPECT_EQ(copy->GetSeat(0)->GetEndType(), 1);
    EXPECT_EQ(copy->GetSeat(0)->GetLeftArea(), 0);
    EXPECT_EQ(copy->GetSeat(0)->GetOwner(), copy.get());

    seat->SetEndType(3);
    EXPECT_EQ(seat->GetShapeIDPath(), "");
}

TEST(UpHoldSeatList, LookupsByPointAndByReach)
{
    auto list = kvld::MakeObject<TCaUpHoldSeatList>();
    TCaUpHoldSeat* a = AddSeat(*list, 0, 0);
    TCaUpHoldSeat* b = AddSeat(*list, 5, 0);
    // Both supports lie within 10 of (3, 3), and the later one wins. From (-9, 0) the second is 14
    // away, which leaves the first.
    EXPECT_EQ(list->FindAtPoint(3, 3, 10), b); // the last one within reach
    EXPECT_EQ(list->FindAtPoint(-9, 0, 10), a);
    EXPECT_EQ(list->FindAtPoint(20, 0, 10), nullptr);
    // Without host: within the distance (tolerance 1), else within 16 on both axes.
    EXPECT_EQ(list->FindAt(-400, 0, 400), a);
    // The distance is about 21 and exceeds 10, but 15 on each axis is within 16, so the second
    // rule finds it. At (-30, 30) both rules fail.
    EXPECT_EQ(list->FindAt(-15, 15, 10), a);
    EXPECT_EQ(list->FindAt(-30, 30, 10), nullptr);

    // The first argument is the new kind, followed by the point. The support stays in the list as
    // kind 3, whereas RemoveAt takes one out.
    EXPECT_TRUE(list->ResetAt(3, 0.05, 0));
    EXPECT_EQ(a->GetEndType(), 3);
    // The nearest support is 1 away, which is too far for removal, while 0.1 in the next call is
    // close enough.
    EXPECT_FALSE(list->RemoveAt(1, 0));
    EXPECT_TRUE(list->RemoveAt(5, 0.1));
    EXPECT_EQ(list->GetCount(), 1);
}
