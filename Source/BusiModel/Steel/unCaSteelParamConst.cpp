/*
 * Answers questions about steel grades and girder fields from constant tables. The grade functions
 * share one linear search and differ only in which column is the key and which is the answer; only
 * the kinds written without letters leave before it. Nothing is kept between calls, so they can
 * come in any order.
 */
#include "BusiModel/Steel/unCaSteelParamConst.h"

#include <algorithm>
#include <array>

namespace {

struct TGrade {
    std::string_view Letters;
    std::string_view Code;
    std::string_view Name;
    std::string_view Group;
};

constexpr std::string_view kGroupB = "HRB335(B) HRBF335(BF)";
constexpr std::string_view kGroupC = "HRB400(C) HRBF400(CF) RRB400(D)";
constexpr std::string_view kGroupE = "HRB500(E) HRBF500(EF)";

// Letters, Code and Name are each unique down the table, so a search by one of them has a single
// answer. Group repeats, as B and BF show, and could not serve as a key.
constexpr std::array<TGrade, 8> kGrades = {{
    {"A", "HPB300", "HPB300(A)", "HPB235(A) HPB300(A)"},
    {"B", "HRB335", "HRB335(B)", kGroupB},
    {"BF", "HRBF335", "HRBF335(BF)", kGroupB},
    {"C", "HRB400", "HRB400(C)", kGroupC},
    {"CF", "HRBF400", "HRBF400(CF)", kGroupC},
    {"D", "RRB400", "RRB400(D)", kGroupC},
    {"E", "HRB500", "HRB500(E)", kGroupE},
    {"EF", "HRBF500", "HRBF500(EF)", kGroupE},
}};

// Kinds of steel written without grade letters.
constexpr std::array<std::string_view, 4> kLetterless = {"冷轧带肋钢筋", "冷轧扭钢筋", "预应力钢绞线", "预应力钢丝"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kGirderFields = {{
    {"SpanNo", "跨号"},
    {"TopSteel", "面筋"},
    {"LeftBearingSteel", "左支座钢筋"},
    {"ErectionSteel", "跨中钢筋"},
    {"RightBearingSteel", "右支座钢筋"},
    {"DownSteel", "下部钢筋"},
    {"SideSteel", "侧面纵筋"},
    {"StretchSteel", "拉筋"},
    {"HoopSteel", "箍筋"},
    {"SteelLimbs", "肢数"},
    {"BeamWidth", "次梁宽度"},
    {"AdditionalHoopSteel", "附加箍筋"},
    {"HangingSteel", "吊筋"},
    {"HangingSteelAnchor", "吊筋锚固"},
    {"HoopEncryptionLength", "箍筋加密长度"},
    {"AlarLength", "腋长"},
    {"AlarHeight", "腋高"},
    {"AlarSteel", "加腋钢筋"},
    {"OtherHoopSteel", "其它箍筋"},
}};

// The field of the grade whose Key field equals Text.
std::string Lookup(std::string_view Text, std::string_view TGrade::*Key, std::string_view TGrade::*Field)
{
    // Key and Field are pointers to members, so one search serves every direction: with
    // "HRB400(C)", Name as Key and Letters as Field it stops at the fourth row and gives "C".
    const auto found = std::find_if(kGrades.begin(), kGrades.end(), [&](const TGrade& g) { return g.*Key == Text; });
    return found == kGrades.end() ? std::string() : std::string((*found).*Field);
}

} // namespace

std::string GradeNameToLetter(std::string_view GradeName)
{
    // These kinds have no row in kGrades, so they must be caught before the search, which would
    // answer an empty text. The conversions that start from letters or a code do not know them and
    // answer empty.
    if (std::find(kLetterless.begin(), kLetterless.end(), GradeName) != kLetterless.end())
        return std::string(GradeName);
    return Lookup(GradeName, &TGrade::Name, &TGrade::Letters);
}

std::string GradeLetterToGradeGroup(std::string_view Letters) { return Lookup(Letters, &TGrade::Letters, &TGrade::Group); }

std::string GradeLetterToGradeName(std::string_view Letters) { return Lookup(Letters, &TGrade::Letters, &TGrade::Name); }

std::string GradeLetterToGradeCode(std::string_view Letters) { return Lookup(Letters, &TGrade::Letters, &TGrade::Code); }

std::string GradeCodeToLetter(std::string_view GradeCode) { return Lookup(GradeCode, &TGrade::Code, &TGrade::Letters); }

std::string GirderSteelFieldCaption(std::string_view Key)
{
    const auto found = std::find_if(kGirderFields.begin(), kGirderFields.end(), [&](const auto& f) { return f.first == Key; });
    return found == kGirderFields.end() ? std::string() : std::string(found->second);
}
