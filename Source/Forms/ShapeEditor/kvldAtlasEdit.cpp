/*
 * Edits one text of an atlas picture in FBoxText, checks it and writes it back. BeginEdit sets the
 * entity and component that the later calls use, so both must outlive the edit. KeyPress and
 * EditChanged alter the box text, CheckValue judges it, and Hide normalises it and stores it
 * through ApplyValue. Hide does not check, so a caller must call CheckValue before it to hold back
 * a bad value.
 */
#include "Forms/ShapeEditor/kvldAtlasEdit.h"

#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaInputCompSteelInfo.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "Forms/ShapeEditor/kvldAtlasPictureText.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <array>

namespace kvld {

namespace {

// Stands in the picture for an empty value: BeginEdit turns it into an empty box and ApplyValue
// turns an empty box back into it.
constexpr std::string_view kNull = "Null";

struct TRange {
    double Low;
    double High;
    bool Integer;
};

// The interval an atlas parameter's value must lie in; nullptr for a name
// without a check.
const TRange* RangeOf(std::string_view Name)
{
    // The ranges are static because RangeOf returns pointers to them, which must stay valid after
    // the call.
    static constexpr TRange kAnchor{0, 200, false};
    static constexpr TRange kLength{0, 200000, false};
    static constexpr TRange kSteps{1, 100, true};
    static constexpr std::array<std::string_view, 5> kAnchorNames{"一级钢锚固", "二级钢锚固", "三级钢锚固",
                                                                  "四级钢锚固", "保护层"};
    static constexpr std::array<std::string_view, 18> kLengthNames{
        "梯板厚度", "踏步高", "踏步宽", "梯井宽", "梯板净宽", "梯梁宽", "低端平板净长", "高端平板净长", "低端梯梁宽",
        "高端梯梁宽", "踏步总高", "垫层厚度", "基脚高度", "基脚宽度", "台阶起坡线距", "平台长", "垫层外扩", "台阶宽度"};
    for (std::string_view name : kAnchorNames)
        if (name == Name)
            return &kAnchor;
    for (std::string_view name : kLengthNames)
        if (name == Name)
            return &kLength;
    return Name == "踏步数" ? &kSteps : nullptr;
}

// Removes the last UTF-8 character.
void PopCharacter(std::string& Text)
{
    // Continuation bytes have the form 10xxxxxx and are removed until a byte of another form has
    // gone too. For "a锚" the bytes 9A, 94 and E9 go and "a" remains.
    while (!Text.empty()) {
        const auto byte = static_cast<unsigned char>(Text.back());
        Text.pop_back();
        if ((byte & 0xC0) != 0x80)
            break;
    }
}

} // namespace

bool TAtlasEdit::BeginEdit(TAtlasPictureText* Entity, TCaManualInputComp* Component)
{
    FEntity = Entity;
    FComponent = Component;
    FEditing = true;
    const std::string text = GetEntityText(Entity);
    if (text.empty())
        return false;
    FBoxText = text == kNull ? std::string() : text;
    return true;
}

std::string TAtlasEdit::GetEntityText(const TAtlasPictureText* Entity)
{
    if (!Entity)
        return {};
    switch (Entity->FKind) {
    case TAtlasPictureText::TKind::Text:
        return Entity->FText;
    case TAtlasPictureText::TKind::MText: {
        std::string text;
        // Lines are joined without a separator: "A" and "B" give "AB". ApplyValue writes
        // single-line texts only, so a joined text is never written back.
        for (const TAtlasPictureText& line : Entity->FLines)
            text += line.FText;
        return text;
    }
    case TAtlasPictureText::TKind::Other:
        break;
    }
    return {};
}

bool TAtlasEdit::CheckValue(bool Visible)
{
    if (!FComponent || !FEntity || !FEditing || !Visible)
        return false;
    TCaBaseAtlas* atlas = FComponent->GetAtlas();
    if (!atlas)
        return true;
    // The handle decides what the text stands for: atlas parameters are searched first, then steel
    // rows, and a handle found in neither accepts any value.
    const int handle = FEntity->AtlasHandle();
    std::string value = UpperCase(FBoxText);
    std::string message;
    if (const TCaAtlasParam* param = atlas->GetAtlasParamList().FindParamByLabelHandle(handle)) {
        if (const TRange* range = RangeOf(param->GetParamName()))
            GetParamValidCheck().CheckRange(value, false, range->Low, range->High, false, range->Integer, message);
    } else if (atlas->GetSteelInfoList().FindByCadHandle(handle)) {
        // A blank steel value skips the check and is accepted.
        if (!TrimText(value).empty())
            GetParamValidCheck().CheckSteelParam(atlas->GetCG(), atlas->GetCG(), "通长筋", value, message);
    } else {
        return true;
    }
    // The message is the verdict: it stays empty when the check has no objection or when the
    // parameter has no range.
    if (message.empty())
        return true;
    ShowInformation(message);
    return false;
}

void TAtlasEdit::ApplyValue(std::string Text)
{
    // The replacement comes before the comparison, so an emptied box over a text that is already
    // "Null" counts as unchanged and fires nothing.
    if (Text.empty())
        Text = kNull;
    if (!FEntity || FEntity->FKind != TAtlasPictureText::TKind::Text || FEntity->FText == Text)
        return;
    FEntity->FText = std::move(Text);
    if (OnValueChanged)
        OnValueChanged();
}

// A bar text typed as "A8-200" becomes "A8@200".
void TAtlasEdit::EditChanged() { FBoxText = ReplaceChar(FBoxText, "-", "@"); }

bool TAtlasEdit::KeyPress(char Key, bool FromOwner)
{
    if (Key == kEnter)
        return CheckValue(true);
    if (Key == '-')
        Key = '@';
    // Only keys forwarded by the owner change FBoxText here.
    if (FromOwner) {
        if (Key == kBackspace)
            PopCharacter(FBoxText);
        else if (Key != kEscape)
            FBoxText += Key;
    }
    return false;
}

void TAtlasEdit::Hide()
{
    if (!FEditing)
        return;
    // Cleared before the write, so a listener of OnValueChanged that calls Hide again returns at
    // once.
    FEditing = false;
    ApplyValue(RemoveLeadingZeros(UpperCase(FBoxText)));
}

} // namespace kvld
