/*
 * Holds the texts of the axis-net prompts and decides whether OK may close them. The setters store
 * the text as given; trimming and parsing wait until a check or a value getter runs. actOKExecute
 * runs Validate, which stops at the first failure, and keeps the failed field in FFocus for the
 * caller to read. The key filters hold no state and judge one character at a time, so malformed
 * text such as "1-2" can still reach the checks.
 */
#include "Forms/AxisNet/kvldAxisNetInfo.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldUtf16.h"

namespace kvld {

namespace {

// Characters as the fields count them (UTF-16 units).
std::size_t CharCount(std::string_view Text) { return Utf8ToUtf16(Text).size(); }

bool TooManyDecimals(std::string_view Text)
{
    // Counts what follows the first dot, trailing zeros included: "1.500000" has 6 decimals and
    // passes, "1.5000000" has 7 and does not.
    const std::size_t dot = Text.find('.');
    return dot != std::string_view::npos && CharCount(Text.substr(dot + 1)) > TAxisNetInfo::kMaxDecimals;
}

std::string DecimalsMessage(std::string_view What)
{
    return std::string(What) + "请控制在" + std::to_string(TAxisNetInfo::kMaxDecimals) + "位小数以内。";
}

bool Fail(std::string& Message, TAxisNetInfo::TField& Field, std::string_view Text, TAxisNetInfo::TField Where)
{
    Message = Text;
    Field = Where;
    return false;
}

bool NumberKey(char32_t Key, bool AllowMinus)
{
    if (Key >= 256)
        return false;
    if (Key >= U'0' && Key <= U'9')
        return true;
    switch (Key) {
    case U'.':
    case 8:  // Backspace
    case 13: // Enter
    case 3:  // Ctrl+C
    case 24: // Ctrl+X
    case 26: // Ctrl+Z
        return true;
    case U'-':
        return AllowMinus;
    default:
        return false;
    }
}

} // namespace

void TAxisNetInfo::SetMode(TMode Mode)
{
    FMode = Mode;
    // Only New changes the look; a later switch to None leaves the caption and the box as New set
    // them.
    if (Mode == TMode::New) {
        FCaption = "新建轴网";
        FStartVisible = true;
    }
}

void TAxisNetInfo::SetNetList(TCaAxisNetList* List)
{
    FList = List;
    // A null list keeps the name already there, yet the rotation is still reset, so a rotation of
    // the caller's own has to be set after this call.
    if (List)
        FName = List->NewAxisNetName();
    FRotation = "0";
}

void TAxisNetInfo::SetStartAtLowerLeft(bool Enabled, bool Ticked)
{
    FStartEnabled = Enabled;
    FStartTicked = Ticked;
}

std::string TAxisNetInfo::GetNetName() const { return std::string(TrimText(FName)); }

double TAxisNetInfo::GetRotation() const { return StrToFloatDef(TrimText(FRotation), 0); }

double TAxisNetInfo::GetAxisAngle() const { return StrToFloatDef(TrimText(FAxisAngle), 0); }

bool TAxisNetInfo::CheckAxisAngle(std::string& Message, TField& Field) const
{
    const std::string_view text = TrimText(FAxisAngle);
    if (text.empty())
        return Fail(Message, Field, "请输入轴线夹角。", TField::AxisAngle);
    double angle = 0;
    // At 180 the two axis directions would lie on one line, just as at 0 or 360.
    if (!TryStrToFloat(text, angle) || angle <= 0 || angle >= 360 || angle == 180)
        return Fail(Message, Field, "轴线夹角必须为(0, 360)且不等于180的实数。", TField::AxisAngle);
    if (TooManyDecimals(text))
        return Fail(Message, Field, DecimalsMessage("轴线夹角"), TField::AxisAngle);
    return true;
}

bool TAxisNetInfo::Validate(std::string& Message, TField& Field) const
{
    if (FAxisAngleRequired && !CheckAxisAngle(Message, Field))
        return false;
    const std::string name = GetNetName();
    if (name.empty())
        return Fail(Message, Field, "轴网名称不能为空。", TField::Name);
    // Counted in UTF-16 units, so a common Chinese character is 1 although it takes 3 bytes here.
    // The message spells out 20 itself and has to follow a change of kMaxNameLength.
    if (CharCount(name) > kMaxNameLength)
        return Fail(Message, Field, "轴网名称长度请控制在20个字符以内。", TField::Name);
    const std::string_view rotation = TrimText(FRotation);
    if (rotation.empty())
        return Fail(Message, Field, "请输入旋转角度。", TField::Rotation);
    double value = 0;
    if (!TryStrToFloat(rotation, value) || value < -360 || value > 360)
        return Fail(Message, Field, "旋转角度必须为[-360, 360]范围内的数字。", TField::Rotation);
    if (TooManyDecimals(rotation))
        return Fail(Message, Field, DecimalsMessage("旋转角度"), TField::Rotation);
    // The trimmed name is looked up, so " A " collides with an existing "A".
    if (FMode == TMode::New && FList && FList->FindNetIndexByName(name) >= 0)
        return Fail(Message, Field, "该轴网名称已存在，不能重复。", TField::Name);
    return true;
}

bool TAxisNetInfo::actOKExecute()
{
    std::string message;
    // Cleared first, so that a field from an earlier failed OK does not outlive a successful one.
    FFocus = TField::None;
    if (Validate(message, FFocus))
        return true;
    ShowInformation(message);
    return false;
}

bool TAxisNetInfo::edtAngleKeyPress(char32_t Key) { return NumberKey(Key, true); }

bool TAxisNetInfo::edtAxisAngleKeyPress(char32_t Key) { return NumberKey(Key, false); }

} // namespace kvld
