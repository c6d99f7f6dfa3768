#pragma once
// What the assistant-axis number prompt ("轴号编辑") decides without its
// widgets.
#include <string>
#include <string_view>

namespace kvld {

// The assistant axis's number: at most 20 characters, an empty one allowed.
class TAxisInfo {
public:
    const std::string& GetCaption() const { return FCaption; }
    void SetCaption(std::string_view Caption) { FCaption = Caption; }
    const std::string& GetNameText() const { return FName; }
    void SetNameText(std::string_view Text) { FName = Text; }
    // The trimmed field text.
    std::string GetAxisNo() const;
    // False with "轴号长度请控制在20个字符以内。" shown for a longer number.
    bool actOKExecute();

private:
    std::string FCaption = "轴网信息";
    std::string FName;
};

} // namespace kvld
