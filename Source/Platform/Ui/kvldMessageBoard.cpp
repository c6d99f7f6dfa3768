#include "Platform/Ui/kvldMessageBoard.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace kvld {

TMessageKind MessageKind(std::string_view Kind, std::string_view Text, std::string_view Extra,
                         const std::exception* Error)
{
    const std::string kind = UpperCase(Kind);
    const std::string text(Text);
    auto captioned = [&](const char* Code, const char* Caption) {
        return TMessageKind{Code, Caption, std::string(Caption) + text};
    };
    if (kind == "ERRSYSEXCEPT") {
        TMessageKind result = captioned("ErrSysExcept", "系统异常错误:");
        result.FMessage += Error ? Error->what() : "未指定系统异常对象!";
        return result;
    }
    if (kind == "ERREXCEPT")
        return captioned("ErrExcept", "异常错误:");
    if (kind == "ERRINPUT")
        return captioned("ErrInput", "输入错误:");
    if (kind == "ERRCHARACTER")
        return {"ErrCharacter", "不能含不合法字符。", text + "不能含不合法字符。" + std::string(Extra)};
    if (kind == "ERRPASSWORD")
        return captioned("ErrPassWord", "密码错误:");
    if (kind == "ERRQUERY")
        return captioned("ErrQuery", "查找错误:");
    return {};
}

void TMessageBoard::AddMessage(std::string_view Code, std::string_view Message)
{
    if (std::find(FMessages.begin(), FMessages.end(), Message) == FMessages.end()) {
        FMessages.emplace_back(Message);
        FCodes.emplace_back(Code);
    }
    FError = true;
}

TMessageShow TMessageBoard::Plan(std::string_view Caption) const
{
    TMessageShow show;
    const bool blank = std::all_of(Caption.begin(), Caption.end(), [](char c) { return c == ' '; });
    show.FTitle = blank ? (FError ? "错误信息" : "系统信息") : std::string(Caption);
    show.FErrorSign = FError;
    for (std::size_t i = 0; i < FMessages.size(); ++i)
        show.FLines.push_back("【" + FCodes[i] + "】" + FMessages[i]);
    show.FShow = !show.FLines.empty() || FError;
    return show;
}

void TMessageBoard::ClearMessages()
{
    FMessages.clear();
    FCodes.clear();
    FError = false;
}

} // namespace kvld
