/*
 * Checks how spans are written to XML and read back, and which defaults they take when attributes
 * are absent. Spans are saved and read through their list, since the list element is the root of
 * the text. The last test covers questions that a span can answer without belonging to a floor.
 */
#include "BusiModel/Components/unCaPrjCompSpan.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

std::string Saved(TCaPersistentBaseItem& Item)
{
    kvld::TMemoryStream stream;
    Item.SaveToStream(&stream);
    return stream.Text();
}

// Returns null when the text cannot be read, so a test can also use it to expect a refusal.
std::unique_ptr<TCaPrjCompSpanList> Parsed(const std::string& Xml)
{
    auto list = kvld::MakeObject<TCaPrjCompSpanList>();
    std::string error;
    if (!kvld::ParseXmlBuffer(Xml, list.get(), &error))
        return nullptr;
    return list;
}

// Left open after the last attribute so that a case can add its own before closing the element. It
// holds neither an offset nor an arc point.
const std::string kSpanHead = "<SpanList><Span ID=\"0\" SX=\"0\" SY=\"0\" EX=\"6000\" EY=\"0\" CompID=\"7\" "
                              "BPCompID=\"3\" SpanL=\"6000\" LineW=\"300\" PIDList=\"\" ";

} // namespace

TEST(PrjCompSpan, ASpanRoundTripsWithItsThreePoints)
{
    auto list = kvld::MakeObject<TCaPrjCompSpanList>();
    auto* span = kvld::NewObject<TCaPrjCompSpan>();
    span->SetOwner(list.get());
    list->Add(span);
    span->SetID("1");
    span->SetStartPoint(0, 0);
    span->SetEndPoint(3000, 4000);
    span->SetArcPoint(1000, 2500);
    span->GetArcPoint()->SetDPP(7.5);
    span->SetIsArc(1);
    span->SetCompID("12");
    span->SetBPCompID("9");
    span->SetLineWidth(300);
    span->SetSpanOffSetValue(100);
    span->SetPolygonIDs({"0", "2"});
    span->SetStartUpHoldSeatIdpath("0\\5");
    // The length is the straight distance between the ends, 3000 and 4000 giving 5000, even though
    // the span is marked as an arc.
    EXPECT_DOUBLE_EQ(span->GetSpanLength(), 5000);
    // At width 300 the centred offset would be 150, so 100 counts as offset.
    EXPECT_TRUE(span->IsOffset());

    const std::string saved = Saved(*list);
    EXPECT_NE(saved.find("<AP PointType=\"TCaSpanPoint\" X=\"1000\" Y=\"2500\" DPP=\"7.5\"></AP>"), std::string::npos)
        << saved;
    auto read = Parsed(saved);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetCount(), 1);
    TCaPrjCompSpan* copy = read->GetSpan(0);
    EXPECT_EQ(copy->GetID(), "1");
    EXPECT_EQ(copy->GetArcPoint()->GetDPP(), 7.5);
    EXPECT_TRUE(copy->HasPolygonID("2"));
    EXPECT_EQ(copy->GetStartUpHoldSeatIdpath(), "0\\5");
    // Saving the copy must give the same text, which covers the attributes not checked above.
    EXPECT_EQ(Saved(*read), saved);
}

TEST(PrjCompSpan, TheOffsetReadsFromTheOldSideCodeBeforeTheValue)
{
    struct Case {
        std::string FAttributes;
        double FOffset;
    };
    // At width 300 no attribute means the centre, 150. The codes 0, 1 and 2 in SO give 300, 150
    // and 0, and SO wins over SOV when both are there. "NAN" is read as a number that is not one.
    for (const Case& c : {Case{"", 150}, Case{"SOV=\"40\"", 40}, Case{"SO=\"2\" SOV=\"40\"", 0},
                          Case{"SO=\"0\"", 300}, Case{"SO=\"1\"", 150}, Case{"SOV=\"NAN\"", std::nan("")}}) {
        auto read = Parsed(kSpanHead + c.FAttributes + "></Span></SpanList>");
        ASSERT_TRUE(read) << c.FAttributes;
        const double offset = read->GetSpan(0)->GetSpanOffSetValue();
        // NaN is not equal to itself, so that case cannot go through EXPECT_EQ.
        if (std::isnan(c.FOffset))
            EXPECT_TRUE(std::isnan(offset));
        else
            EXPECT_EQ(offset, c.FOffset) << c.FAttributes;
        // Without AX and AY the arc point takes the end point.
        EXPECT_EQ(read->GetSpan(0)->GetArcPoint()->GetX(), 6000);
    }
    // The end point and the other attributes of the head are absent here, and the whole list is
    // refused.
    EXPECT_FALSE(Parsed("<SpanList><Span ID=\"0\" SX=\"0\"></Span></SpanList>"));
}

TEST(PrjCompSpan, PointsBetweenTheEndsAlongTheSpanDirection)
{
    auto span = kvld::MakeObject<TCaPrjCompSpan>();
    span->SetStartPoint(6000, 0);
    span->SetEndPoint(0, 0);
    // The span runs towards smaller x, so the check must not rely on the start being the smaller
    // end. A point 50 beside the line still counts, but 0.05 past an end does not.
    EXPECT_TRUE(span->IsPointBetweenEnds(3000, 50));
    EXPECT_FALSE(span->IsPointBetweenEnds(6000.05, 0));
    EXPECT_FALSE(span->IsPointBetweenEnds(-10, 0));
    // Without floor item there are no supports.
    EXPECT_EQ(span->GetSupportKind(), 3);
    // With no supports nothing is taken off the full length.
    EXPECT_DOUBLE_EQ(span->GetNetLength(), 6000);
}
