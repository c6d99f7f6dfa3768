// The length formula of a raft negative bar by its labels, supports, hooks
// and settings, and the picture number of its end kinds.
#include "BusiModel/SteelCalcKinds/kvldRaftBearingFormula.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::TRaftBearingCase;

// Two labels, no supports, two-sided labels holding the support, grade C.
TRaftBearingCase TwoLabels()
{
    // LabelMode is not set here, so the struct's default stands for two labels; the tests below
    // set 0 for the left label alone and 1 for the right label alone.
    TRaftBearingCase c;
    c.TwoSidedHoldsSupport = true;
    c.LabelPosition = "支座内边线";
    return c;
}

} // namespace

TEST(RaftBearingFormula, FormulasByLabelsSupportsAndSettings)
{
    struct TCase {
        const char* Name;
        TRaftBearingCase Case;
        const char* Formula;
        const char* PicNum;
        bool SupportWidth;
        bool Overlap;
    };
    // Each case changes a copy of an earlier one, so a field set on the source carries over.
    // Changing a base case or moving a line alters the cases copied from it.
    TRaftBearingCase gradeA = TwoLabels();
    gradeA.GradeA = true;
    TRaftBearingCase leftOnlyRightSupport = TwoLabels();
    leftOnlyRightSupport.LabelMode = 0;
    leftOnlyRightSupport.RightSupport = true;
    TRaftBearingCase leftBend = TwoLabels();
    leftBend.LeftBend = true;
    TRaftBearingCase withoutSupportWidth = TwoLabels();
    withoutSupportWidth.TwoSidedHoldsSupport = false;
    // Overlap is asked for but only one end has a support. The expected formula keeps both labels
    // plus the support width and contains neither overlap nor anchorage.
    TRaftBearingCase overlapWithoutSupportWidth = withoutSupportWidth;
    overlapWithoutSupportWidth.Overlap = true;
    overlapWithoutSupportWidth.LeftSupport = true;
    TRaftBearingCase leftSupport = TwoLabels();
    leftSupport.LeftSupport = true;
    TRaftBearingCase rightSupportPlain = withoutSupportWidth;
    rightSupportPlain.RightSupport = true;
    TRaftBearingCase rightLabelOverlap = TwoLabels();
    rightLabelOverlap.LabelMode = 1;
    rightLabelOverlap.Overlap = true;
    rightLabelOverlap.LeftSupport = rightLabelOverlap.RightSupport = true;
    rightLabelOverlap.LabelPosition = "支座中心线";
    rightLabelOverlap.RightBend = true;
    // Inherits the overlap and both supports from the right-label case; only the label side, its
    // position and the bend are changed.
    TRaftBearingCase leftLabelBothSupports = rightLabelOverlap;
    leftLabelBothSupports.LabelMode = 0;
    leftLabelBothSupports.LabelPosition = "支座外边线";
    leftLabelBothSupports.RightBend = false;
    // Asks for overlap without any support, and the result must not call for an overlap length.
    TRaftBearingCase oneSidedNoSupport = TwoLabels();
    oneSidedNoSupport.LabelMode = 1;
    oneSidedNoSupport.Overlap = true;

    // With one label, its position decides how much support width is added before the cover comes
    // off: the whole width from the inner edge (支座内边线), half from the centre line (支座中心线), none
    // from the outer edge (支座外边线). Where two-sided labels hold the support, an anchored end drops
    // its own label and takes half the support width off the other; where they do not, nothing is
    // taken off.
    const TCase cases[] = {
        {"plain", TwoLabels(), "[单筋!左标注]+[单筋!右标注]", "0001", false, false},
        {"grade A", gradeA, "6.25*[单筋!d]+[单筋!左标注]+[单筋!右标注]+6.25*[单筋!d]", "0201", false, false},
        {"left label, right support", leftOnlyRightSupport, "[单筋!左标注]+[单筋!右支座宽]-[单筋!右保护层]", "0001",
         false, false},
        {"left bend", leftBend, "[单筋!左弯折长]+[单筋!左标注]+[单筋!右标注]", "1001", false, false},
        {"support width added", withoutSupportWidth, "[单筋!左标注]+[单筋!右标注]+[单筋!支座宽]", "0001", true, false},
        {"overlap keeps the sides", overlapWithoutSupportWidth, "[单筋!左标注]+[单筋!右标注]+[单筋!支座宽]", "0001",
         true, false},
        {"left support anchors", leftSupport, "[单筋!右标注]-0.5*[单筋!左支座宽]+[单筋!左锚固长]", "0001", false,
         false},
        {"right support anchors", rightSupportPlain, "[单筋!左标注]+[单筋!右锚固长]", "0001", false, false},
        {"right label over both supports", rightLabelOverlap,
         "[单筋!右标注]+0.5*[单筋!左支座宽]-[单筋!左保护层]+[单筋!重叠部位]+[单筋!右弯折长]", "1006", false, true},
        {"left label over both supports", leftLabelBothSupports, "[单筋!左标注]-[单筋!右保护层]+[单筋!重叠部位]",
         "0001", false, true},
        {"one-sided label without supports", oneSidedNoSupport, "[单筋!右标注]", "0001", false, false},
    };
    for (const TCase& c : cases) {
        const kvld::TRaftBearingFormula result = kvld::BuildRaftBearingFormula(c.Case);
        EXPECT_TRUE(result.Calculated) << c.Name;
        EXPECT_EQ(result.Formula, c.Formula) << c.Name;
        EXPECT_EQ(result.PicNum, c.PicNum) << c.Name;
        EXPECT_EQ(result.NeedsSupportWidth, c.SupportWidth) << c.Name;
        EXPECT_EQ(result.NeedsOverlap, c.Overlap) << c.Name;
    }
}

TEST(RaftBearingFormula, SupportsAtBothEndsWithoutOverlapLeaveTheBar)
{
    // Holds for every label mode: the result is marked as not calculated and its formula stays
    // empty, so a caller has to check Calculated first.
    for (int mode : {0, 1, 2}) {
        TRaftBearingCase c = TwoLabels();
        c.LabelMode = mode;
        c.LeftSupport = c.RightSupport = true;
        const kvld::TRaftBearingFormula result = kvld::BuildRaftBearingFormula(c);
        EXPECT_FALSE(result.Calculated) << mode;
        EXPECT_EQ(result.Formula, "") << mode;
    }
}

TEST(RaftBearingFormula, PictureNumbersOfTheEndKinds)
{
    // The first digit is the left end and the second the right. Compared with the formula cases, 1
    // is a bend and 2 a hook: "10" gives 1001 like the left bend, "22" gives 0201 like grade A.
    // Mirrored codes share a picture when a hook is involved ("20" and "02"), but a lone bend has
    // a different one for each side.
    const std::pair<const char*, const char*> cases[] = {
        {"00", "0001"}, {"10", "1001"}, {"01", "1006"}, {"11", "2001"}, {"20", "0101"},
        {"02", "0101"}, {"22", "0201"}, {"12", "1105"}, {"21", "1105"},
    };
    for (const auto& [code, picture] : cases)
        EXPECT_EQ(kvld::GetBearingPicNo(code), picture) << code;
}
