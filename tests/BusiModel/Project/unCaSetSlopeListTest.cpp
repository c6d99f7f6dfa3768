/*
 * Reads slope tables from small XML texts and checks the lookups by soil type and digging mode,
 * then checks that an incomplete row makes the read fail with a message.
 */
#include "BusiModel/Project/unCaSetSlopeList.h"

#include "support/SettingsXml.h"

#include <gtest/gtest.h>

using kvld::test::ReadElement;

TEST(SetSlopeList, TheLastRowOfASoilTypeAnswersAndRatiosAreCutAtTheColon)
{
    auto list = kvld::MakeObject<TCaSetSlopeList>();
    ASSERT_TRUE(ReadElement(
        "<SetSlopeList><SetSlope ST=\"一类土\" SSSP=\"1.2\" ME=\"1:0.3\" WIH=\"1:0.2\" WOH=\"0.5\" GOH=\"\"/>"
        "<setslope ST=\"二类土\" SSSP=\"1.5\" ME=\"1:0.5\" WIH=\"0.33\" WOH=\"1:0.75\" GOH=\"1:0.5:2\"/>"
        "<SetSlope ST=\"一类土\" SSSP=\"1.4\" ME=\"1:0.35\" WIH=\"1:0.25\" WOH=\"0.6\" GOH=\"\"/></SetSlopeList>",
        *list));
    // The lowercase setslope row counts too, so element names are matched ignoring case.
    ASSERT_EQ(list->GetCount(), 3);
    struct TCase {
        const char* FSoil;
        const char* FMode;
        const char* FRatio;
    };
    // For 一类土 the later row wins, giving 0.35 and not 0.3. Only the text up to the first colon
    // goes: 1:0.5:2 leaves 0.5:2, and 0.6 stays whole. The leading space in the last case matches
    // no row.
    for (const TCase& c : {TCase{"一类土", "人工挖土", "0.35"}, TCase{"一类土", "机械坑内挖土", "0.25"},
                           TCase{"一类土", "机械坑上挖土", "0.6"}, TCase{"一类土", "顺沟槽在坑上作业", ""},
                           TCase{"二类土", "顺沟槽在坑上作业", "0.5:2"}, TCase{"二类土", "其他", ""},
                           TCase{" 二类土", "人工挖土", ""}})
        EXPECT_EQ(list->GetSlopeRatio(c.FSoil, c.FMode), c.FRatio) << c.FSoil << c.FMode;
    EXPECT_EQ(list->GetSlopeStart("一类土"), "1.4");
    EXPECT_EQ(list->GetSlopeStart("三类土"), "");
}

TEST(SetSlopeList, ARowWithoutOneOfItsAttributesFailsTheRead)
{
    auto list = kvld::MakeObject<TCaSetSlopeList>();
    std::string error;
    // Empty values are still present attributes; the message must name GOH, the one left out.
    EXPECT_FALSE(ReadElement("<SetSlopeList><SetSlope ST=\"a\" SSSP=\"1\" ME=\"\" WIH=\"\" WOH=\"\"/></SetSlopeList>",
                             *list, &error));
    EXPECT_NE(error.find("GOH"), std::string::npos) << error;
}
