#pragma once
// The length formula of a raft negative bar from its situation: hooks or
// bends at its ends, its label mode, the supports named at its ends, whether
// negative bars are laid over a parallel foundation beam, and where its
// labels are measured from; with the picture number its two end kinds give.
#include <string>
#include <string_view>

namespace kvld {

struct TRaftBearingCase {
    bool LeftBend = false;  // "左弯折长" is known and above 0
    bool RightBend = false; // "右弯折长" likewise
    bool GradeA = false;    // SteelLevel is "A"
    int LabelMode = 2;      // 0 left label only, 1 right label only, 2 otherwise
    bool Overlap = false;   // "筏基与基础梁平行重叠部位是否布置筏基负筋" is "是"
    bool LeftSupport = false;
    bool RightSupport = false;
    bool TwoSidedHoldsSupport = false; // "非单边标注含支座" is "是"
    std::string LabelPosition;         // "单边标注位置"
};

struct TRaftBearingFormula {
    // False: the bar is left as it was (no formula, no picture).
    bool Calculated = false;
    std::string Formula;
    std::string PicNum;
    // The formula reads "[单筋!支座宽]" ("[单筋!重叠部位]"): the calculator
    // gives the bar its support width (overlap length) first.
    bool NeedsSupportWidth = false;
    bool NeedsOverlap = false;
};

TRaftBearingFormula BuildRaftBearingFormula(const TRaftBearingCase& Case);
// The picture number of the two end kinds, left first ("0" plain, "1" bend,
// "2" hook); "0001" for any other code.
std::string GetBearingPicNo(std::string_view Code);

} // namespace kvld
