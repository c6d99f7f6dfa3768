#include "BusiModel/SteelCalcKinds/kvldRaftBearingFormula.h"

#include "BusiModel/Steel/kvldGirderText.h"

#include <array>
#include <utility>

namespace kvld {

namespace {

constexpr std::string_view kLeftLabel = "[单筋!左标注]";
constexpr std::string_view kRightLabel = "[单筋!右标注]";
constexpr std::string_view kSupportWidth = "[单筋!支座宽]";
constexpr std::string_view kCover = "[单筋!保护层]";

// The hook term at one end and its code digit.
struct TEndTerm {
    std::string Term;
    char Code = '0';
};

TEndTerm EndTerm(bool Bend, bool GradeA, bool Left)
{
    if (Bend)
        return {Left ? "[单筋!左弯折长]+" : "+[单筋!右弯折长]", '1'};
    if (GradeA)
        return {Left ? "6.25*[单筋!d]+" : "+6.25*[单筋!d]", '2'};
    return {};
}

// The support width and cover of one side.
std::string ToSide(std::string_view Formula, bool Left)
{
    const std::string side = Left ? "左" : "右";
    return ReplaceAllText(ReplaceAllText(Formula, kSupportWidth, "[单筋!" + side + "支座宽]"), kCover,
                          "[单筋!" + side + "保护层]");
}

// What a one-sided label adds when a support is named, by where it is
// measured from.
std::string_view OneSidedExtension(std::string_view Position)
{
    if (Position == "支座中心线")
        return "+0.5*[单筋!支座宽]-[单筋!保护层]";
    if (Position == "支座内边线")
        return "+[单筋!支座宽]-[单筋!保护层]";
    if (Position == "支座外边线")
        return "-[单筋!保护层]";
    return {};
}

} // namespace

TRaftBearingFormula BuildRaftBearingFormula(const TRaftBearingCase& Case)
{
    TRaftBearingFormula result;
    const bool ls = Case.LeftSupport;
    const bool rs = Case.RightSupport;
    if (!Case.Overlap && ls && rs)
        return result;
    const TEndTerm left = EndTerm(Case.LeftBend, Case.GradeA, true);
    const TEndTerm right = EndTerm(Case.RightBend, Case.GradeA, false);
    const std::string bothLabels = std::string(kLeftLabel) + "+" + std::string(kRightLabel);
    std::string body;
    bool renameSides = true;
    const auto addSupportWidth = [&] {
        body += "+" + std::string(kSupportWidth);
        result.NeedsSupportWidth = true;
    };
    if (Case.LabelMode == 2) {
        if (Case.Overlap || (!ls && !rs)) {
            body = bothLabels;
            if (!Case.TwoSidedHoldsSupport) {
                addSupportWidth();
                renameSides = !Case.Overlap;
            }
        } else {
            // A support at one end only: the other label runs into it and
            // anchors there.
            body = std::string(ls ? kRightLabel : kLeftLabel);
            if (Case.TwoSidedHoldsSupport)
                body += "-0.5*" + std::string(kSupportWidth);
            body += ls ? "+[单筋!左锚固长]" : "+[单筋!右锚固长]";
        }
    } else {
        body = std::string(Case.LabelMode == 0 ? kLeftLabel : kRightLabel);
        if (ls || rs) {
            body += OneSidedExtension(Case.LabelPosition);
            if (Case.Overlap) {
                body += "+[单筋!重叠部位]";
                result.NeedsOverlap = true;
            }
        }
    }
    std::string formula = left.Term + body + right.Term;
    if (renameSides) {
        if (ls && rs) {
            if (Case.LabelMode != 2)
                formula = ToSide(formula, Case.LabelMode == 1);
        } else if (ls || rs) {
            formula = ToSide(formula, ls);
        }
    }
    result.Calculated = true;
    result.Formula = std::move(formula);
    result.PicNum = GetBearingPicNo(std::string{left.Code, right.Code});
    return result;
}

std::string GetBearingPicNo(std::string_view Code)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kPictures{{
        {"00", "0001"},
        {"10", "1001"},
        {"01", "1006"},
        {"11", "2001"},
        {"20", "0101"},
        {"02", "0101"},
        {"22", "0201"},
        {"12", "1105"},
        {"21", "1105"},
    }};
    for (const auto& [code, picture] : kPictures)
        if (code == Code)
            return std::string(picture);
    return "0001";
}

} // namespace kvld
