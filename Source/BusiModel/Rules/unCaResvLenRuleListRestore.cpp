// Restoring the rules a new project started with: the backup copy written
// beside the project's rule file when the project first needed it holds them.
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"
#include "Platform/Core/kvldNotifier.h"

#include <memory>
#include <system_error>

bool TCaResvLenRuleListBase::RestoreDefaultRules()
{
    const std::filesystem::path backup = GetBakFile();
    std::error_code ec;
    if (backup.empty() || !std::filesystem::is_regular_file(backup, ec)) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, "新建工程时的系统默认规则文件已被删除", "提示");
        return false;
    }
    if (!kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "是否恢复新建工程时的系统默认规则?", "提示"))
        return false;
    // A list of this one's class, so that CopyRulesFrom takes its rules.
    std::unique_ptr<TObject> made(ClassInfo().FFactory ? ClassInfo().FFactory() : nullptr);
    auto* defaults = dynamic_cast<TCaResvLenRuleListBase*>(made.get());
    if (!defaults || defaults->LoadFromFile(backup) != 0)
        return false;
    CopyRulesFrom(*defaults);
    return true;
}
