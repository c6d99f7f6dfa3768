/*
 * Normalises and checks the two bar notations and carries them between the project and the
 * dialog's edits. NormalizeAndCheck first matches the whole text against a pattern, so the later
 * steps can cut out count, diameter and limbs without testing the form again.
 * TAutoDisposeHangSteel keeps the last accepted text beside each edit, and btnOKClick writes to
 * the project only after both edits pass.
 */
#include "Forms/Girders/kvldAutoDisposeHangSteel.h"

#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace kvld {

namespace {

// Indexes in the table of label-input messages.
constexpr int kHoopFormatMessage = 8;
constexpr int kCountMessage = 10;
constexpr int kDiameterMessage = 11;
constexpr int kHangingFormatMessage = 12;
constexpr int kLimbsMessage = 16;

// The count is optional and the grade is one letter A to E, or B, C or E followed by F: 2C16, C16
// and 2CF12.5 match.
constexpr std::string_view kHangingPattern = R"(^(\d+)?([A-E]|([BCE]F))\d+(\.\d+)?$)";
// The limbs belong to the optional grade part, so 8C10(2) matches but 8(2) does not.
constexpr std::string_view kHoopPattern = R"(^\d+(([A-E]|([BCE]F))\d+(\.\d+)?(\(\d+\))?)?$)";

// isdigit is undefined for negative values, which bytes of non-ASCII text can be where char is
// signed; hence the cast.
bool IsDigit(char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; }

bool AllDigits(std::string_view Text) { return !Text.empty() && std::all_of(Text.begin(), Text.end(), IsDigit); }

std::string_view LeadingDigits(std::string_view Text)
{
    const auto end = std::find_if_not(Text.begin(), Text.end(), IsDigit);
    return Text.substr(0, static_cast<std::size_t>(end - Text.begin()));
}

// Adds the reason behind the caption already in Message and returns false, so that a check can
// refuse in one return statement.
bool Refuse(int Index, std::string& Message)
{
    TCaParamValidCheck::AppendMessage(Index, Message);
    return false;
}

// A count in (0, 2000] ("1" when the text has none) and an ordinary diameter:
// the digits after the grade letters.
bool CheckCountAndDiameter(std::string_view Text, std::string& Message, const TCaSteelProportionList* Weights)
{
    const std::string_view count = LeadingDigits(Text);
    std::int32_t value = 0;
    if (!count.empty() && !(TryStrToInt(count, value) && value > 0 && value <= 2000))
        return Refuse(kCountMessage, Message);
    std::string_view rest = Text.substr(count.size());
    // Skips the one or two grade letters: 2CF12.5 leaves CF12.5 after the count, and the diameter
    // is 12.5. The patterns guarantee a digit here.
    const auto digit = std::find_if(rest.begin(), rest.end(), IsDigit);
    const std::string_view diameter = rest.substr(static_cast<std::size_t>(digit - rest.begin()));
    if (!Weights || !Weights->HasOrdinaryDiameter(diameter))
        return Refuse(kDiameterMessage, Message);
    return true;
}

bool CheckHanging(std::string_view Text, std::string& Message, const TCaSteelProportionList* Weights)
{
    static const TRegexMatch pattern(kHangingPattern);
    if (!pattern.Matches(Text))
        return Refuse(kHangingFormatMessage, Message);
    return CheckCountAndDiameter(Text, Message, Weights);
}

bool CheckHoop(std::string_view Text, std::string& Message, const TCaSteelProportionList* Weights)
{
    // A bare number is judged here and never reaches the pattern: 30000 passes, 30001 is refused
    // with the format message.
    if (AllDigits(Text)) {
        std::int32_t value = 0;
        return (TryStrToInt(Text, value) && value <= 30000) || Refuse(kHoopFormatMessage, Message);
    }
    static const TRegexMatch pattern(kHoopPattern);
    if (!pattern.Matches(Text))
        return Refuse(kHoopFormatMessage, Message);
    const std::size_t open = Text.find('(');
    if (open != std::string_view::npos) {
        std::int32_t limbs = 0;
        // Drops both brackets: in 8C10(2) the size is 7 and open is 4, so 7 - 4 - 2 = 1 character
        // is taken, the 2.
        const std::string_view inside = Text.substr(open + 1, Text.size() - open - 2);
        if (!(TryStrToInt(inside, limbs) && limbs >= 1 && limbs <= 10))
            return Refuse(kLimbsMessage, Message);
    }
    // Without a bracket open is npos, and substr then takes the whole text.
    return CheckCountAndDiameter(Text.substr(0, open), Message, Weights);
}

} // namespace

bool NormalizeAndCheck(std::string_view FieldName, std::string& Text, std::string& Message,
                       const TCaSteelProportionList* Weights)
{
    Message.clear();
    if (!TrimIsNotEmpty(Text))
        return true;
    Text = RemoveLeadingZeros(AsciiUpperCase(Text));
    const bool hanging = FieldName == "HangingSteel";
    // The caption goes in before the check because Refuse appends to it; it is cleared again on
    // acceptance.
    Message = hanging ? "吊筋" : "附加箍筋";
    const bool accepted = hanging ? CheckHanging(Text, Message, Weights) : CheckHoop(Text, Message, Weights);
    if (accepted)
        Message.clear();
    return accepted;
}

void TAutoDisposeHangSteel::LoadFromProject(const TCaProject& Project)
{
    FEdt1 = Project.GetHangSteelInfo();
    FEdt2 = Project.GetAdditionalHoopSteelCount();
    FChkMainAndSecond = Project.GetGenFrameAndNotFrameHangSteel();
    FChkSameSectionSecond = Project.GetGenNotFrameAndNotFrameHangSteel();
    // The project's texts count as accepted without a check, so a first refused edit falls back to
    // them.
    FLastEdt1 = FEdt1;
    FLastEdt2 = FEdt2;
}

// Works on a copy, so Edit changes only with the outcome: 2c16 becomes 2C16 when its diameter is
// in the table, and 2X16 gives way to LastAccepted.
bool TAutoDisposeHangSteel::CheckEdit(std::string_view FieldName, std::string& Edit, std::string& LastAccepted,
                                      std::string& Message)
{
    std::string text = Edit;
    if (NormalizeAndCheck(FieldName, text, Message, FWeights)) {
        Edit = text;
        LastAccepted = text;
        return true;
    }
    if (!Message.empty())
        Edit = LastAccepted;
    return false;
}

bool TAutoDisposeHangSteel::btnOKClick(TCaProject& Project, std::string& Message)
{
    // A refused first edit ends the test, so Message stays the first edit's and is not cleared by
    // checking the second.
    if (!edt1Exit(Message) || !edt2Exit(Message))
        return false;
    Project.SetHangSteelInfo(FEdt1);
    Project.SetAdditionalHoopSteelCount(FEdt2);
    Project.SetGenFrameAndNotFrameHangSteel(FChkMainAndSecond);
    Project.SetGenNotFrameAndNotFrameHangSteel(FChkSameSectionSecond);
    return true;
}

} // namespace kvld
