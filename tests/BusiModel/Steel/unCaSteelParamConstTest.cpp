/*
 * Checks the free functions that turn steel grade letters into codes, names and groups and back,
 * and the captions of the girder fields. The lookups match the exact text and give an empty string
 * for a text they do not know.
 */
#include "BusiModel/Steel/unCaSteelParamConst.h"

#include <gtest/gtest.h>

TEST(SteelParamConst, GradeFormsConvertExactlyAndUnknownTextsGiveNothing)
{
    EXPECT_EQ(GradeLetterToGradeName("CF"), "HRBF400(CF)");
    EXPECT_EQ(GradeNameToLetter("HRBF400(CF)"), "CF");
    EXPECT_EQ(GradeLetterToGradeGroup("D"), "HRB400(C) HRBF400(CF) RRB400(D)");
    EXPECT_EQ(GradeLetterToGradeGroup("A"), "HPB235(A) HPB300(A)");
    EXPECT_EQ(GradeLetterToGradeCode("E"), "HRB500");
    EXPECT_EQ(GradeCodeToLetter("HRBF335"), "BF");
    EXPECT_EQ(GradeNameToLetter("预应力钢丝"), "预应力钢丝");
    EXPECT_EQ(GradeNameToLetter("冷轧扭钢筋"), "冷轧扭钢筋");
    // Case matters, and a grade code is no set of letters.
    EXPECT_EQ(GradeLetterToGradeCode("c"), "");
    EXPECT_EQ(GradeLetterToGradeGroup("HRB400"), "");
    EXPECT_EQ(GradeNameToLetter("HRB400"), "");
    // The same text is accepted as a name above but not as a code.
    EXPECT_EQ(GradeCodeToLetter("冷轧扭钢筋"), "");
}

TEST(SteelParamConst, GirderFieldCaptions)
{
    EXPECT_EQ(GirderSteelFieldCaption("SpanNo"), "跨号");
    EXPECT_EQ(GirderSteelFieldCaption("OtherHoopSteel"), "其它箍筋");
    EXPECT_EQ(GirderSteelFieldCaption("spanno"), "");
}
