#include "Platform/Ui/kvldMessageFormPlan.h"

#include <algorithm>

namespace kvld {

namespace {

constexpr std::array<TMsgDlgButtonInfo, kMsgDlgBtnCount> kButtons{{
    {"Yes", "&Yes", mrYes},
    {"No", "&No", mrNo},
    {"OK", "OK", mrOk},
    {"Cancel", "Cancel", mrCancel},
    {"Abort", "&Abort", mrAbort},
    {"Retry", "&Retry", mrRetry},
    {"Ignore", "&Ignore", mrIgnore},
    {"All", "&All", mrAll},
    {"NoToAll", "N&o to All", mrNoToAll},
    {"YesToAll", "Yes to &All", mrYesToAll},
    {"Help", "&Help", mrNone},
    {"Close", "&Close", mrClose},
}};

constexpr int kIconSize = 32;

// The texts the program put in place of the standard ones (Set... above).
struct TReplacedTexts {
    std::array<TMsgDlgButtonInfo, kMsgDlgBtnCount> FButtons = kButtons;
    std::array<std::string, kMsgDlgBtnCount> FButtonCaptions;
    std::array<std::string, 4> FTypeCaptions;  // the types before mtCustom
};

TReplacedTexts& ReplacedTexts()
{
    static TReplacedTexts texts;
    return texts;
}

} // namespace

const TMsgDlgButtonInfo& MsgDlgButtonInfo(TMsgDlgBtn Button) { return ReplacedTexts().FButtons[static_cast<int>(Button)]; }

void SetMsgDlgButtonCaption(TMsgDlgBtn Button, std::string_view Caption)
{
    const auto i = static_cast<std::size_t>(Button);
    TReplacedTexts& texts = ReplacedTexts();
    texts.FButtonCaptions[i] = Caption;
    texts.FButtons[i].FCaption = Caption.empty() ? kButtons[i].FCaption : texts.FButtonCaptions[i].c_str();
}

void SetMsgDlgTypeCaption(TMsgDlgType Type, std::string_view Caption)
{
    if (Type != TMsgDlgType::mtCustom)
        ReplacedTexts().FTypeCaptions[static_cast<std::size_t>(Type)] = Caption;
}

void RestoreMsgDlgTexts() { ReplacedTexts() = TReplacedTexts{}; }

std::string MsgDlgCaption(TMsgDlgType Type, std::string_view ApplicationTitle)
{
    if (Type != TMsgDlgType::mtCustom)
        if (const std::string& replaced = ReplacedTexts().FTypeCaptions[static_cast<std::size_t>(Type)]; !replaced.empty())
            return replaced;
    switch (Type) {
    case TMsgDlgType::mtWarning: return "Warning";
    case TMsgDlgType::mtError: return "Error";
    case TMsgDlgType::mtInformation: return "Information";
    case TMsgDlgType::mtConfirmation: return "Confirm";
    case TMsgDlgType::mtCustom: break;
    }
    return std::string(ApplicationTitle);
}

bool MsgDlgHasIcon(TMsgDlgType Type) { return Type != TMsgDlgType::mtCustom; }

std::string StripAccelerators(std::string_view Caption)
{
    std::string result;
    std::copy_if(Caption.begin(), Caption.end(), std::back_inserter(result), [](char C) { return C != '&'; });
    return result;
}

int MulDiv(int A, int B, int C)
{
    const long long p = static_cast<long long>(A) * B;
    const long long q = (p >= 0) == (C >= 0) ? (p + C / 2) / C : (p - C / 2) / C;
    return static_cast<int>(q);
}

TMessageFormPlan PlanMessageForm(const TMessageFormInput& Input, const IMessageMeasure& Measure, TCaptionWidths& CaptionWidths)
{
    // Dialog units: the average width of the 52 letters and the font height.
    const int x = Measure.TextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52;
    const int y = Measure.LineHeight();
    const int horzMargin = MulDiv(8, x, 4), vertMargin = MulDiv(8, y, 8);
    const int horzSpacing = MulDiv(10, x, 4), vertSpacing = MulDiv(10, y, 8);
    const int buttonHeight = MulDiv(14, y, 8), buttonSpacing = MulDiv(4, x, 4);
    int buttonWidth = MulDiv(50, x, 4);

    TMessageFormPlan plan;
    plan.FCaption = MsgDlgCaption(Input.FType, Input.FApplicationTitle);
    plan.FHasIcon = MsgDlgHasIcon(Input.FType);

    std::vector<TMsgDlgBtn> kinds;
    for (int i = 0; i < kMsgDlgBtnCount; ++i) {
        const auto kind = static_cast<TMsgDlgBtn>(i);
        if (!Input.FButtons.Contains(kind))
            continue;
        kinds.push_back(kind);
        if (CaptionWidths[i] == 0)
            CaptionWidths[i] = Measure.TextWidth(StripAccelerators(MsgDlgButtonInfo(kind).FCaption));
        buttonWidth = std::max(buttonWidth, CaptionWidths[i] + 8);
    }

    const auto [textWidth, textHeight] = Measure.WrappedSize(Input.FMessage, Input.FScreenWidth / 2);
    int iconTextWidth = textWidth, iconTextHeight = textHeight;
    if (plan.FHasIcon) {
        iconTextWidth += kIconSize + horzSpacing;
        iconTextHeight = std::max(iconTextHeight, kIconSize);
    }
    const int count = static_cast<int>(kinds.size());
    const int groupWidth = count > 0 ? buttonWidth * count + buttonSpacing * (count - 1) : 0;

    plan.FClientWidth = std::max(iconTextWidth, groupWidth) + horzMargin * 2;
    plan.FClientHeight = iconTextHeight + buttonHeight + vertSpacing + vertMargin * 2;
    plan.FLeft = Input.FScreenWidth / 2 - plan.FClientWidth / 2;
    plan.FTop = Input.FScreenHeight / 2 - plan.FClientHeight / 2;
    if (plan.FHasIcon)
        plan.FIcon = {horzMargin, vertMargin, kIconSize, kIconSize};
    plan.FText = {iconTextWidth - textWidth + horzMargin, vertMargin, textWidth, textHeight};

    int left = (plan.FClientWidth - groupWidth) / 2;
    const int top = iconTextHeight + vertMargin + vertSpacing;
    for (TMsgDlgBtn kind : kinds) {
        plan.FButtons.push_back({kind, {left, top, buttonWidth, buttonHeight}});
        left += buttonWidth + buttonSpacing;
    }
    if (Input.FButtons.Contains(Input.FDefaultButton))
        plan.FDefaultButton = Input.FDefaultButton;
    for (TMsgDlgBtn cancel : {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK})
        if (Input.FButtons.Contains(cancel)) {
            plan.FCancelButton = cancel;
            break;
        }
    return plan;
}

std::string MessageCopyText(const TMessageFormPlan& Plan, std::string_view Message)
{
    const std::string dashes(27, '-');
    std::string buttons;
    for (const auto& b : Plan.FButtons)
        buttons += StripAccelerators(MsgDlgButtonInfo(b.FKind).FCaption) + "   ";
    std::string text;
    for (std::string_view line : {std::string_view(dashes), std::string_view(Plan.FCaption), std::string_view(dashes), Message,
                                  std::string_view(dashes), std::string_view(buttons), std::string_view(dashes)}) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace kvld
