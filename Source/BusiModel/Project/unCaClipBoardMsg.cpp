/*
 * Gathers the lines for objects that failed to paste and renders them as one CR LF text. The
 * constructor fixes which messages exist and their order; AddMessage picks its target by exact
 * class, and GetMessagesText joins what each GetText returns.
 */
#include "BusiModel/Project/unCaClipBoardMsg.h"

namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::string JoinLines(const std::vector<std::string>& Lines)
{
    std::string text;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (i > 0)
            text += kLineBreak;
        text += Lines[i];
    }
    return text;
}

} // namespace

std::string TCaBaseClipBoardMsg::GetText() const
{
    if (FLines.empty())
        return {};
    return FHeader + std::string(kLineBreak) + JoinLines(FLines);
}

TCaClipBoardMsgList::TCaClipBoardMsgList()
{
    FItems.push_back(std::make_unique<TParasiticCompMsg>());
    FItems.push_back(std::make_unique<TBoardSteelCompMsg>());
}

void TCaClipBoardMsgList::AddMessage(std::string_view Text, const std::type_info& MessageClass)
{
    // A class that matches no message drops Text silently.
    for (const auto& message : FItems)
        if (const auto& item = *message; typeid(item) == MessageClass)
            message->AddLine(Text);
}

void TCaClipBoardMsgList::ClearMessages()
{
    for (const auto& message : FItems)
        message->ClearLines();
}

std::string TCaClipBoardMsgList::GetMessagesText() const
{
    std::vector<std::string> texts;
    texts.reserve(FItems.size());
    // A message without lines still adds an empty text, so its CR LF stays.
    for (const auto& message : FItems)
        texts.push_back(message->GetText());
    return JoinLines(texts);
}
