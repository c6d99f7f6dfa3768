/*
 * Checks a workspace rectangle, held as a begin and an end point plus a HasWorkspace flag, and the
 * list that sorts such rectangles. Most tests build their rectangles through Workspace(), which
 * adds them to a local list and hands back a plain pointer for further calls. The last test makes
 * a round trip: SaveToStream writes the XML element, and TSheet lets the parser fill a second
 * workspace from that text.
 */
#include "BusiModel/BluePrint/unCaWorkspaceData.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Stores the corners just as given, without ordering them, so a test can pass X1 greater than X2
// on purpose.
TCaWorkspaceData* Workspace(TCaWorkspaceDataList& List, double X1, double Y1, double X2, double Y2)
{
    auto* ws = kvld::NewObject<TCaWorkspaceData>();
    ws->BeginPoint().X = X1;
    ws->BeginPoint().Y = Y1;
    ws->EndPoint().X = X2;
    ws->EndPoint().Y = Y2;
    List.Add(ws);
    return ws;
}

// Holds a workspace the way a drawing sheet does: it reads the element and
// becomes the frame's current object.
class TSheet : public TCaPersistentBaseItem {
    KVLD_CLASS(TSheet, TCaPersistentBaseItem)

public:
    TCaWorkspaceData FData;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (kvld::SameText(Name, "WorkspaceData")) {
            TObject* none = nullptr;
            // HasWorkspace is an attribute of the element itself, so FData must be given the
            // attributes here. Making it the Child afterwards sends the nested BeginPoint and
            // EndPoint elements to it.
            FData.StartElement({}, Attributes, none);
            Child = &FData;
        }
        return saxContinue;
    }
};
KVLD_DEFINE_CLASS_INLINE(TSheet, TCaPersistentBaseItem, nullptr, {})

} // namespace

TEST(WorkspaceData, AssignNormalisesTheCorners)
{
    TCaWorkspaceDataList list;
    // X runs backwards (10 to 5) and Y forwards (20 to 30). Assign has to order each axis by
    // itself, giving (5, 20) to (10, 30); swapping the two points whole would turn Y round.
    TCaWorkspaceData* source = Workspace(list, 10, 20, 5, 30);
    source->HasWorkspace = true;
    TCaWorkspaceData copy;
    copy.Assign(source);
    EXPECT_TRUE(copy.HasWorkspace);
    EXPECT_EQ(copy.BeginPoint().X, 5);
    EXPECT_EQ(copy.BeginPoint().Y, 20);
    EXPECT_EQ(copy.EndPoint().X, 10);
    EXPECT_EQ(copy.EndPoint().Y, 30);
}

TEST(WorkspaceData, MergeEnclosesBothAndIsNestedTellsContainment)
{
    TCaWorkspaceDataList list;
    TCaWorkspaceData* own = Workspace(list, 0, 0, 100, 100);
    struct TCase {
        double FX1, FY1, FX2, FY2;
        bool FNested;
    };
    // IsNested answers for both directions, but treats shared edges differently. A rectangle held
    // by own may touch its edges, while one around own does not count once it shares an edge, as
    // the second row does at Y = 0.
    const TCase cases[] = {
        {-1, -1, 101, 101, true},  // strictly around
        {-1, 0, 101, 101, false},  // around, sharing the lower edge
        {0, 0, 100, 50, true},     // held, sharing edges
        {10, 10, 20, 20, true},    // held inside
        {50, 50, 150, 150, false}, // overlapping
    };
    for (const TCase& c : cases) {
        TCaWorkspaceData* other = Workspace(list, c.FX1, c.FY1, c.FX2, c.FY2);
        EXPECT_EQ(own->IsNested(other), c.FNested) << c.FX1 << "," << c.FY1 << " " << c.FX2 << "," << c.FY2;
    }
    EXPECT_FALSE(own->IsNested(nullptr));

    // Merge takes the smaller begin and the larger end on each axis: X from min(0, -5) to max(100,
    // 50), Y from min(0, 20) to max(100, 300).
    own->Merge(Workspace(list, -5, 20, 50, 300));
    own->Merge(nullptr);
    EXPECT_EQ(own->BeginPoint().X, -5);
    EXPECT_EQ(own->BeginPoint().Y, 0);
    EXPECT_EQ(own->EndPoint().X, 100);
    EXPECT_EQ(own->EndPoint().Y, 300);
    // Neither rectangle had the flag set, and growing the corners does not raise it.
    EXPECT_FALSE(own->HasWorkspace);
}

TEST(WorkspaceDataList, SortsByBeginYThenXWithATolerance)
{
    TCaWorkspaceDataList list;
    TCaWorkspaceData* high = Workspace(list, 0, 500, 1, 501);
    TCaWorkspaceData* right = Workspace(list, 300, 100, 301, 101);
    // 108 and 100 count as the same Y, so X decides and 200 comes before 300. An exact comparison
    // of Y would put right first.
    TCaWorkspaceData* left = Workspace(list, 200, 108, 201, 109); // Y within 10 of 100
    list.Sort();
    EXPECT_EQ(list.GetWorkspace(0), left);
    EXPECT_EQ(list.GetWorkspace(1), right);
    EXPECT_EQ(list.GetWorkspace(2), high);
}

TEST(WorkspaceData, WritesAndReadsItsElement)
{
    TSheet sheet;
    sheet.FData.HasWorkspace = true;
    sheet.FData.BeginPoint().X = 1.5;
    sheet.FData.BeginPoint().Y = -2;
    sheet.FData.EndPoint().X = std::numeric_limits<double>::infinity();
    sheet.FData.EndPoint().Y = 40;
    kvld::TMemoryStream stream;
    sheet.FData.SaveToStream(&stream);
    const std::string xml = stream.Text();
    EXPECT_EQ(xml, R"(<WorkspaceData HasWorkspace="T"><BeginPoint X="1.5" Y="-2"></BeginPoint>)"
                   R"(<EndPoint X="INF" Y="40"></EndPoint></WorkspaceData>)");

    TSheet read;
    std::string error;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<S>" + xml + "</S>", &read, &error)) << error;
    EXPECT_TRUE(read.FData.HasWorkspace);
    EXPECT_EQ(read.FData.BeginPoint().X, 1.5);
    EXPECT_EQ(read.FData.EndPoint().X, std::numeric_limits<double>::infinity());
    EXPECT_EQ(read.FData.EndPoint().Y, 40);

    // Without HasWorkspace, and with a point lacking Y or holding no number.
    read.FData.HasWorkspace = true;
    ASSERT_TRUE(kvld::ParseXmlBuffer(
        R"(<S><WorkspaceData><BeginPoint X="3"/><EndPoint X="x" Y="7"/><Other/></WorkspaceData></S>)", &read,
        &error))
        << error;
    EXPECT_FALSE(read.FData.HasWorkspace);
    EXPECT_EQ(read.FData.BeginPoint().X, 3);
    EXPECT_EQ(read.FData.BeginPoint().Y, 0);
    EXPECT_EQ(read.FData.EndPoint().X, 0);
    EXPECT_EQ(read.FData.EndPoint().Y, 7);

    TWSPoint plain;
    kvld::TMemoryStream pointStream;
    plain.SaveToStream(&pointStream);
    // A point saved by itself uses its own element name; inside a workspace the same kind of data
    // goes out as BeginPoint or EndPoint.
    EXPECT_EQ(pointStream.Text(), R"(<WSPoint X="0" Y="0"></WSPoint>)");
}
