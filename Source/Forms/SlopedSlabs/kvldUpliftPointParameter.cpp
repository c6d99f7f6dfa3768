/*
 * Runs the dialog's OK check on the raw edit texts, without widgets. btn1Click clears the focus,
 * checks the base elevation, then the one field that LiftHeightMode selects. The first failing
 * check goes through Refuse, which shows the message and stores the field for GetFocusField.
 */
#include "Forms/SlopedSlabs/kvldUpliftPointParameter.h"

#include "BusiModel/Commands/SlopedSlabs/kvldSlopeElevationText.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

// The lift is refused from nine characters on, before its range.
constexpr std::size_t kLiftTextLimit = 9;
constexpr double kElevationBound = 250;
constexpr std::int32_t kLiftBound = 10000;

} // namespace

bool TUpliftPointParameter::Refuse(TField Field, const char* Message)
{
    Notifier().ShowMessage(TMessageKind::Warning, Message, "警告！");
    FFocus = Field;
    return false;
}

bool TUpliftPointParameter::CheckBaseElevation()
{
    if (Texts.BaseTopElevation.empty())
        return Refuse(TField::BaseTop, "基准边顶标高不能为空！");
    if (!IsPlainDecimalInRange(Texts.BaseTopElevation, -kElevationBound, kElevationBound))
        return Refuse(TField::BaseTop, "基准边顶标高请输入[-250,250]的有效值！");
    return true;
}

// The empty test sees the untrimmed text, so a text of blanks gets the range message instead. The
// length limit counts leading zeros: "000000005" is refused although its value is 5, while
// "-10000" passes and "10001" fails the range.
bool TUpliftPointParameter::CheckLiftHeight()
{
    if (Texts.LiftHeight.empty())
        return Refuse(TField::Lift, "抬起点高度不能为空！");
    static const TRegexMatch kWhole("^-?[0-9]+$");
    const std::string_view text = TrimText(Texts.LiftHeight);
    std::int32_t lift = 0;
    if (text.size() >= kLiftTextLimit || !kWhole.Matches(text) || !TryStrToInt(text, lift) || lift < -kLiftBound ||
        lift > kLiftBound)
        return Refuse(TField::Lift, "抬起点高度请输入[-10000,10000]的整数！");
    return true;
}

bool TUpliftPointParameter::CheckLiftedTopElevation()
{
    if (Texts.LiftedTopElevation.empty())
        return Refuse(TField::LiftedTop, "抬起点顶标高不能为空！");
    if (!IsPlainDecimalInRange(Texts.LiftedTopElevation, -kElevationBound, kElevationBound))
        return Refuse(TField::LiftedTop, "抬起点顶标高请输入[-250,250]的有效值！");
    return true;
}

bool TUpliftPointParameter::btn1Click()
{
    FFocus = TField::None;
    if (!CheckBaseElevation())
        return false;
    return Texts.LiftHeightMode ? CheckLiftHeight() : CheckLiftedTopElevation();
}

// Keys are judged one at a time, without their position, so "5-3" can be typed; the pattern in
// CheckLiftHeight refuses it on OK. Key 8 is backspace.
bool TUpliftPointParameter::AcceptsLiftKey(char32_t Key) { return Key == 8 || Key == '-' || (Key >= '0' && Key <= '9'); }

bool TUpliftPointParameter::AcceptsElevationKey(char32_t Key) { return Key == '.' || AcceptsLiftKey(Key); }

} // namespace kvld
