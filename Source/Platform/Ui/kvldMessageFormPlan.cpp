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

} // namespace

const TMsgDlgButtonInfo& MsgDlgButtonInfo(TMsgDlgBtn button) { return kButtons[static_cast<int>(button)]; }

std::string MsgDlgCaption(TMsgDlgType type, std::string_view applicationTitle)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return "Warning";
    case TMsgDlgType::mtError: return "Error";
    case TMsgDlgType::mtInformation: return "Information";
    case TMsgDlgType::mtConfirmation: return "Confirm";
    case TMsgDlgType::mtCustom: break;
    }
    return std::string(applicationTitle);
}

bool MsgDlgHasIcon(TMsgDlgType type) { return type != TMsgDlgType::mtCustom; }

std::string StripAccelerators(std::string_view caption)
{
    std::string result;
    std::copy_if(caption.begin(), caption.end(), std::back_inserter(result), [](char c) { return c != '&'; });
    return result;
}

int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    const long long q = (p >= 0) == (c >= 0) ? (p + c / 2) / c : (p - c / 2) / c;
    return static_cast<int>(q);
}

TMessageFormPlan PlanMessageForm(const TMessageFormInput& input, const IMessageMeasure& measure, TCaptionWidths& captionWidths)
{
    // Dialog units: the average width of the 52 letters and the font height.
    const int x = measure.TextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52;
    const int y = measure.LineHeight();
    const int horzMargin = MulDiv(8, x, 4), vertMargin = MulDiv(8, y, 8);
    const int horzSpacing = MulDiv(10, x, 4), vertSpacing = MulDiv(10, y, 8);
    const int buttonHeight = MulDiv(14, y, 8), buttonSpacing = MulDiv(4, x, 4);
    int buttonWidth = MulDiv(50, x, 4);

    TMessageFormPlan plan;
    plan.Caption = MsgDlgCaption(input.Type, input.ApplicationTitle);
    plan.HasIcon = MsgDlgHasIcon(input.Type);

    std::vector<TMsgDlgBtn> kinds;
    for (int i = 0; i < kMsgDlgBtnCount; ++i) {
        const auto kind = static_cast<TMsgDlgBtn>(i);
        if (!input.Buttons.Contains(kind))
            continue;
        kinds.push_back(kind);
        if (captionWidths[i] == 0)
            captionWidths[i] = measure.TextWidth(StripAccelerators(kButtons[i].Caption));
        buttonWidth = std::max(buttonWidth, captionWidths[i] + 8);
    }

    const auto [textWidth, textHeight] = measure.WrappedSize(input.Message, input.ScreenWidth / 2);
    int iconTextWidth = textWidth, iconTextHeight = textHeight;
    if (plan.HasIcon) {
        iconTextWidth += kIconSize + horzSpacing;
        iconTextHeight = std::max(iconTextHeight, kIconSize);
    }
    const int count = static_cast<int>(kinds.size());
    const int groupWidth = count > 0 ? buttonWidth * count + buttonSpacing * (count - 1) : 0;

    plan.ClientWidth = std::max(iconTextWidth, groupWidth) + horzMargin * 2;
    plan.ClientHeight = iconTextHeight + buttonHeight + vertSpacing + vertMargin * 2;
    plan.Left = input.ScreenWidth / 2 - plan.ClientWidth / 2;
    plan.Top = input.ScreenHeight / 2 - plan.ClientHeight / 2;
    if (plan.HasIcon)
        plan.Icon = {horzMargin, vertMargin, kIconSize, kIconSize};
    plan.Text = {iconTextWidth - textWidth + horzMargin, vertMargin, textWidth, textHeight};

    int left = (plan.ClientWidth - groupWidth) / 2;
    const int top = iconTextHeight + vertMargin + vertSpacing;
    for (TMsgDlgBtn kind : kinds) {
        plan.Buttons.push_back({kind, {left, top, buttonWidth, buttonHeight}});
        left += buttonWidth + buttonSpacing;
    }
    if (input.Buttons.Contains(input.DefaultButton))
        plan.DefaultButton = input.DefaultButton;
    for (TMsgDlgBtn cancel : {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK})
        if (input.Buttons.Contains(cancel)) {
            plan.CancelButton = cancel;
            break;
        }
    return plan;
}

std::string MessageCopyText(const TMessageFormPlan& plan, std::string_view message)
{
    const std::string dashes(27, '-');
    std::string buttons;
    for (const auto& b : plan.Buttons)
        buttons += StripAccelerators(MsgDlgButtonInfo(b.Kind).Caption) + "   ";
    std::string text;
    for (std::string_view line : {std::string_view(dashes), std::string_view(plan.Caption), std::string_view(dashes), message,
                                  std::string_view(dashes), std::string_view(buttons), std::string_view(dashes)}) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace kvld
