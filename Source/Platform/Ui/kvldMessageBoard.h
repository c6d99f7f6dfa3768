#pragma once
// The pending messages of the program's message window, without widgets: the
// messages and their codes collected since the window was last shown, the error
// flag, and what the window shows for a caption.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// One row of the table of message kinds; empty texts for a kind outside it.
struct TMessageKind {
    std::string FCode;
    std::string FCaption;
    std::string FMessage;
};
// Kind compared after upper-casing; Error is the exception of "ErrSysExcept".
TMessageKind MessageKind(std::string_view Kind, std::string_view Text, std::string_view Extra,
                         const std::exception* Error);

// What the window shows.
struct TMessageShow {
    std::string FTitle;
    bool FErrorSign = false;
    std::vector<std::string> FLines;
    bool FShow = false;
};

class TMessageBoard {
public:
    // Appends unless the same text is pending; sets the error flag in any case.
    void AddMessage(std::string_view Code, std::string_view Message);
    // Blank caption: "错误信息" with the error flag, else "系统信息". Lines
    // "【code】message"; shown when there are lines or the error flag is set.
    TMessageShow Plan(std::string_view Caption) const;
    void ClearMessages();
    bool HasError() const { return FError; }
    int Count() const { return static_cast<int>(FMessages.size()); }

private:
    std::vector<std::string> FMessages;
    std::vector<std::string> FCodes;
    bool FError = false;
};

} // namespace kvld
