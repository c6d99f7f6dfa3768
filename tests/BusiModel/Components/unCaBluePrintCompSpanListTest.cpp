#include "BusiModel/Components/unCaBluePrintCompSpanList.h"

#include "BusiModel/Components/unCaBluePrintCompSpan.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(BluePrintCompSpanList, SpansRoundTripAndAMissingArcPointTakesTheStart)
{
    const std::string xml = "<SpanList ID=\"4\"><Span ID=\"7\" SX=\"0\" SY=\"0\" EX=\"3000\" EY=\"0\" CompID=\"12\" "
                            "LineW=\"240\" IArc=\"TRUE\"></Span><Span ID=\"8\" SX=\"1\" SY=\"2\" EX=\"3\" EY=\"4\" "
                            "AX=\"x\" AY=\"5\" LineW=\"wide\"></Span></SpanList>";
    auto list = kvld::MakeObject<TCaBluePrintCompSpanList>();
    kvld::test::TElementHolder holder(*list, "SpanList");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(list->GetCount(), 2);
    TCaBluePrintCompSpan* first = list->GetSpan(0);
    EXPECT_EQ(first->GetIDValue(), 7U);
    EXPECT_EQ(first->GetCompID(), "12");
    EXPECT_EQ(first->GetIsArc(), 1);
    EXPECT_DOUBLE_EQ(first->GetSpanLength(), 3000);
    EXPECT_DOUBLE_EQ(first->GetArcPoint()->GetX(), 0);
    // Nothing holds the span that names component 12: its own width counts.
    EXPECT_DOUBLE_EQ(first->GetLineWidth(), 240);
    TCaBluePrintCompSpan* second = list->GetSpan(1);
    EXPECT_DOUBLE_EQ(second->GetArcPoint()->GetX(), 1) << "an unreadable AX puts the arc point on the start";
    EXPECT_DOUBLE_EQ(second->GetArcPoint()->GetY(), 2);
    EXPECT_DOUBLE_EQ(second->GetLineWidth(), 0);
    EXPECT_EQ(second->GetIsArc(), 0);

    const std::string written = kvld::test::Written(*list);
    EXPECT_NE(written.find("<Span ID=\"7\" SX=\"0\" SY=\"0\" EX=\"3000\" EY=\"0\" AX=\"0\" AY=\"0\" CompID=\"12\" "
                           "LineW=\"240\" IArc=\"T\"><SP "),
              std::string::npos)
        << written;
    auto read = kvld::MakeObject<TCaBluePrintCompSpanList>();
    kvld::test::TElementHolder again(*read, "SpanList");
    ASSERT_TRUE(again.Read(written));
    EXPECT_EQ(kvld::test::Written(*read).substr(written.find("<Span")), written.substr(written.find("<Span")));
}

TEST(BluePrintCompSpanList, AssignCopiesTheIDAndSettingTheOwnerKeepsIt)
{
    auto source = kvld::MakeObject<TCaBluePrintCompSpan>();
    source->SetIDValue(41);
    source->SetStartPoint(0, 0);
    source->SetEndPoint(0, 500);
    auto list = kvld::MakeObject<TCaBluePrintCompSpanList>();
    auto* span = kvld::NewObject<TCaBluePrintCompSpan>();
    span->SetOwner(list.get());
    list->Add(span);
    span->Assign(source.get());
    EXPECT_EQ(span->GetIDValue(), 41U);
    span->SetOwner(list.get());
    EXPECT_EQ(span->GetIDValue(), 41U);

    auto copy = kvld::MakeObject<TCaBluePrintCompSpanList>();
    copy->Assign(list.get());
    ASSERT_EQ(copy->GetCount(), 1);
    EXPECT_EQ(copy->GetSpan(0)->GetIDValue(), 41U);
    EXPECT_DOUBLE_EQ(copy->GetSpan(0)->GetSpanLength(), 500);
    copy->MirrorAboutVertical(100);
    EXPECT_DOUBLE_EQ(copy->GetSpan(0)->GetStartPoint()->GetX(), 200);
    EXPECT_EQ(copy->GetSpan(1), nullptr);
}
