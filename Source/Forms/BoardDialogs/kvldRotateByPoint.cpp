/*
 * Turns the typed degrees into radians on OK or Enter.
 */
#include "Forms/BoardDialogs/kvldRotateByPoint.h"

#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <numbers>

namespace kvld {

namespace {

constexpr int kEnterKey = 13;

} // namespace

void TRotateByPoint::btnOKClick()
{
    // Typing 90 gives 90 / 180 * pi, about 1.5708; unreadable text gives 0 and still ends in Ok.
    FAngleRadians = StrToFloatDef(TrimText(FAngleText), 0) / 180 * std::numbers::pi;
    FResult = TResult::Ok;
}

void TRotateByPoint::edtVerifyAngleKeyDown(int Key)
{
    if (Key == kEnterKey)
        btnOKClick();
}

} // namespace kvld
