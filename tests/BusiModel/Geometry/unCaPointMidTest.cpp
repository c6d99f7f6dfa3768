/*
 * Checks how a mid point saves and reloads its two indices and its APT value, how the mid points
 * of an outline are rebuilt, and which of them are offered for snapping while a vertex is edited.
 * Parsing goes through a small SAX holder that creates one mid point per MPt element and passes it
 * the attributes. Rebuilt lists are turned into plain values, so that order, positions and indices
 * compare in one expectation. A last test checks that a record point saves like a plain point
 * under its own class name.
 */
#include "BusiModel/Geometry/unCaPointMid.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "GeometerTestSupport.h"
#include "PointTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kvld::test::SavedText;

namespace {

// Reads MPt elements the way a shape's graphic does: it creates each mid point
// by class and lets it read its own element.
class TMidHolder : public kvld::test::TPlainList, public ICaSAXElement {
    KVLD_CLASS(TMidHolder, kvld::test::TPlainList)

public:
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (Name != "MPt")
            return 0;
        // The mid point joins the holder before it reads its attributes, so an element that fails
        // to read has already added an item.
        auto* mid = AddNew<TCaPointMid>();
        TObject* none = nullptr;
        mid->StartElement({}, Attributes, none);
        Child = mid;
        return 0;
    }
    int EndElement(std::string_view, int&) override { return 0; }
    int Characters(std::string_view, std::string_view) override { return 0; }
    // The unchecked cast holds because StartElement adds nothing but mid points to this list.
    TCaPointMid* Mid(int Index) const { return static_cast<TCaPointMid*>(GetItem(Index)); }
};

KVLD_DEFINE_CLASS(TMidHolder, kvld::test::TPlainList, nullptr, {})

struct MidView {
    GPointF FAt;
    int FPrev, FNext, FApt;
    friend bool operator==(const MidView&, const MidView&) = default;
    friend std::ostream& operator<<(std::ostream& Os, const MidView& M)
    {
        return Os << M.FAt << ' ' << M.FPrev << "->" << M.FNext << " apt " << M.FApt;
    }
};

std::vector<MidView> MidsOf(const TCaPointList& List)
{
    std::vector<MidView> mids;
    for (int i = 0; i < List.GetCount(); ++i) {
        // The cast is unchecked, so call this only after BuildOutlineMidPoints has refilled the
        // list; a plain point added by AddXY must not be in it.
        const auto* m = static_cast<const TCaPointMid*>(List.GetPoint(i));
        mids.push_back({m->GetGPointF(), m->GetPrevI(), m->GetNextI(), m->GetAPT()});
    }
    return mids;
}

} // namespace

TEST(PointMid, WritesItsIndicesAndReadsThemBack)
{
    auto mid = kvld::MakeObject<TCaPointMid>();
    mid->SetXY(2, 3);
    mid->SetPrevI(4);
    mid->SetNextI(5);
    mid->SetAPT(1);
    // The tag has to be MPt, since the holder skips elements of any other name when the text is
    // read back.
    mid->SetXmlTag("MPt");
    const std::string text = SavedText(*mid);
    EXPECT_EQ(text, R"(<MPt PointType="TCaPointMid" X="2" Y="3" Z="0" PrevI="4" NextI="5" APT="1"></MPt>)");

    TMidHolder holder;
    std::string error;
    // Three cases in one parse: the saved text, an element without indices, and one with a
    // malformed PrevI, no NextI and a good APT that must still be read.
    ASSERT_TRUE(kvld::ParseXmlBuffer("<G>" + text + R"(<MPt X="1" Y="1"></MPt><MPt X="1" Y="1" PrevI="x" APT="1"/></G>)",
                                     &holder, &error))
        << error;
    ASSERT_EQ(holder.GetCount(), 3);
    EXPECT_EQ(holder.Mid(0)->GetPrevI(), 4);
    EXPECT_EQ(holder.Mid(0)->GetNextI(), 5);
    EXPECT_EQ(holder.Mid(0)->GetAPT(), 1);
    // Missing or malformed indices read 0: an edge midpoint of vertex 0.
    for (int i : {1, 2}) {
        EXPECT_EQ(holder.Mid(i)->GetPrevI(), 0);
        EXPECT_EQ(holder.Mid(i)->GetNextI(), 0);
    }
    EXPECT_EQ(holder.Mid(1)->GetAPT(), 0);
    EXPECT_EQ(holder.Mid(2)->GetAPT(), 1);

    std::string failure;
    TMidHolder bad;
    // Unlike an index, a missing X is an error: the load fails even though Y and PrevI are
    // present.
    EXPECT_FALSE(kvld::ParseXmlBuffer(R"(<G><MPt Y="1" PrevI="2"/></G>)", &bad, &failure));
    EXPECT_EQ(failure, "缺少属性\"X\"");
}

TEST(PointMid, OutlineMidPointsCentreFirstThenEveryEdgeAndTheClosingOne)
{
    auto outline = kvld::MakeObject<TCaPointList>();
    auto mids = kvld::MakeObject<TCaPointList>();
    mids->AddXY(nullptr, 99, 99); // refilled from scratch

    outline->AddXY(nullptr, 0, 0);
    kvld::BuildOutlineMidPoints(*outline, *mids);
    // One vertex has no edge, so the list ends up empty and the old point at (99, 99) is gone as
    // well.
    EXPECT_EQ(mids->GetCount(), 0);

    outline->AddXY(nullptr, 4, 2);
    kvld::BuildOutlineMidPoints(*outline, *mids);
    // Two vertices give no centre, only the edge 0->1 and the closing edge 1->0. Both lie at (2,
    // 1), so the indices alone tell them apart.
    EXPECT_EQ(MidsOf(*mids), (std::vector<MidView>{{{2, 1}, 0, 1, 0}, {{2, 1}, 1, 0, 0}}));

    outline->AddXY(nullptr, 0, 4);
    kvld::BuildOutlineMidPoints(*outline, *mids);
    // From three vertices on, the centre comes first, with APT 1 and both indices 0. It is the
    // middle of the bounds, x 0..4 and y 0..4, hence (2, 2); the mean of the vertices would have X
    // = 4/3.
    EXPECT_EQ(MidsOf(*mids), (std::vector<MidView>{{{2, 2}, 0, 0, 1}, {{2, 1}, 0, 1, 0}, {{2, 3}, 1, 2, 0},
                                                   {{0, 2}, 2, 0, 0}}));
    EXPECT_STREQ(mids->GetFirst()->ClassName(), "TCaPointMid");

    // Editing vertex 1 hides the centre and the two edges at vertex 1.
    std::vector<bool> offered;
    for (int i = 0; i < mids->GetCount(); ++i)
        offered.push_back(kvld::IsMidPointSnapTarget(*static_cast<TCaPointMid*>(mids->GetPoint(i)), 1));
    EXPECT_EQ(offered, (std::vector<bool>{false, false, false, true}));
    // With -1 no vertex is being edited, so even the centre is offered.
    EXPECT_TRUE(kvld::IsMidPointSnapTarget(*static_cast<TCaPointMid*>(mids->GetFirst()), -1));
}

TEST(RecordPoint, IsAPlainPointOfItsOwnClass)
{
    auto p = kvld::MakeObject<TCaRecordPoint>();
    p->SetXY(1, 2);
    EXPECT_EQ(SavedText(*p), R"(<Point PointType="TCaRecordPoint" X="1" Y="2" Z="0"></Point>)");
}
