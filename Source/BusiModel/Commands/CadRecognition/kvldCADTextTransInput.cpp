#include "BusiModel/Commands/CadRecognition/kvldCADTextTransInput.h"

#include "BusiModel/Cad/kvldDxfReader.h"

#include <algorithm>
#include <iterator>

namespace kvld {

namespace {

constexpr TSteelGrade kGrades[] = {
    {"A HPB300", "A"},    {"B HRB335", "B"},     {"C HRB400", "C"},       {"D RRB400", "D"},
    {"L 冷轧带肋钢筋", "L"}, {"N 冷轧扭钢筋", "N"},  {"E HRB500", "E"},       {"EF HRBF500", "EF"},
    {"BF HRBF335", "BF"}, {"CF HRBF400", "CF"},  {"BE HRB335E", "BE"},    {"CE HRB400E", "CE"},
    {"EE HRB500E", "EE"}, {"BFE HRBF335E", "BFE"}, {"CFE HRBF400E", "CFE"}, {"EFE HRBF500E", "EFE"}};

struct TGradeCode {
    std::string_view Code;
    int Grade;
};

// In the order they are searched for.
constexpr TGradeCode kCodes[] = {{"%%130", 0},   {"%%131", 1},   {"%%132", 2},   {"%%c", 0},     {"\\U+0082", 0},
                                 {"\\U+0083", 1}, {"\\U+0084", 2}, {"\\U+2205", 0}, {"\\U+2232", 2}};

// The drawing's texts are read with their "\U+" escapes turned into the
// characters: a description holds a code written either way.
bool Holds(std::string_view Text, std::string_view Code)
{
    return Text.find(Code) != std::string_view::npos ||
           (Code.starts_with("\\U+") && Text.find(cad::DecodeDxfText(Code, true)) != std::string_view::npos);
}

} // namespace

std::span<const TSteelGrade> TCADTextTransInput::Grades() { return kGrades; }

void TCADTextTransInput::ResetInputs()
{
    FSteel.clear();
    FSteelOld.clear();
    FGradeIndex = -1;
    FChangeEnabled = false;
}

void TCADTextTransInput::SteelChanged(std::string_view Text)
{
    FSteel = Text;
    const auto found = std::find_if(std::begin(kCodes), std::end(kCodes),
                                    [&](const TGradeCode& Code) { return !Text.empty() && Holds(Text, Code.Code); });
    SteelOldChanged(found == std::end(kCodes) ? std::string_view() : found->Code);
}

void TCADTextTransInput::SteelOldChanged(std::string_view Text)
{
    FSteelOld = Text;
    const auto found = std::find_if(std::begin(kCodes), std::end(kCodes),
                                    [&](const TGradeCode& Code) { return Code.Code == Text; });
    FGradeIndex = found == std::end(kCodes) ? -1 : found->Grade;
    UpdateChangeEnabled();
}

void TCADTextTransInput::SteelNewChanged(int Index)
{
    FGradeIndex = Index >= 0 && Index < static_cast<int>(std::size(kGrades)) ? Index : -1;
    UpdateChangeEnabled();
}

std::string TCADTextTransInput::GetGradeLetter() const
{
    return FGradeIndex < 0 ? std::string() : std::string(kGrades[static_cast<std::size_t>(FGradeIndex)].Letter);
}

} // namespace kvld
