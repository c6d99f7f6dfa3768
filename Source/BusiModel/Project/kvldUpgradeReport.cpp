/*
 * Composes one warning from the failed step's name and its reason; an empty reason drops the colon
 * along with the text.
 */
#include "BusiModel/Project/kvldUpgradeReport.h"

#include "Platform/Core/kvldNotifier.h"

#include <string>

namespace kvld {

void ReportUpgradeFailure(std::string_view Step, std::string_view Reason)
{
    std::string text = "旧版本工程升级步骤“" + std::string(Step) + "”未能完成";
    if (!Reason.empty())
        text += "：" + std::string(Reason);
    text += "。该步骤已完成的部分保留。";
    Notifier().ShowMessage(TMessageKind::Warning, text, "警告！");
}

} // namespace kvld
