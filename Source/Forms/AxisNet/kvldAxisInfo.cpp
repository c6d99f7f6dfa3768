#include "Forms/AxisNet/kvldAxisInfo.h"

#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldUtf16.h"

namespace kvld {

namespace {

constexpr std::size_t kMaxLength = 20;

} // namespace

std::string TAxisInfo::GetAxisNo() const { return std::string(TrimText(FName)); }

bool TAxisInfo::actOKExecute()
{
    if (Utf8ToUtf16(GetAxisNo()).size() <= kMaxLength)
        return true;
    ShowInformation("轴号长度请控制在20个字符以内。");
    return false;
}

} // namespace kvld
