#include "BusiModel/Rules/unCaDeductionRule.h"

#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldSafeFile.h"

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaDeductionRule, TObject, nullptr, {})

TCaDeductionRule::TCaDeductionRule()
    : FDigHoleRuleList(std::make_unique<TCaDigHoleRuleList>()), FBreakRuleList(std::make_unique<TCaBreakRuleList>()),
      FFillUpRuleList(std::make_unique<TCaFillUpRuleList>())
{
}

TCaDeductionRule::~TCaDeductionRule() = default;

namespace {

// A malformed shipped table must not stop every project from opening: it is
// named with the reader's reason, and the project opens without that table.
void LoadSystemTable(TCaRuleTableList& List)
{
    try {
        List.LoadFromFile(List.GetSystemFile());
    } catch (const kvld::EReadError& Error) {
        List.Clear();
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning,
                                     "系统计算规则文件无法读取，本次不使用该规则表：" + List.GetSystemFile().string() +
                                         "\r" + Error.what(),
                                     "提示");
    }
}

} // namespace

void TCaDeductionRule::Load(const fs::path& ProjectFolder)
{
    const fs::path folder = ProjectFolder / "计算规则";
    TCaRuleTableList* const lists[] = {FBreakRuleList.get(), FDigHoleRuleList.get(), FFillUpRuleList.get()};
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        for (TCaRuleTableList* list : lists)
            LoadSystemTable(*list);
        return;
    }
    if (const ICaProject* project = kvld::CurrentProject();
        project && kvld::CompareText(project->GetFileVersion(), kOwnBreakRulesVersion) < 0)
        kvld::CopyFileOver(FBreakRuleList->GetSystemFile(), folder / FBreakRuleList->GetListFileName());
    for (TCaRuleTableList* list : lists) {
        const fs::path file = folder / list->GetListFileName();
        try {
            list->LoadFromFile(file);
        } catch (const kvld::EReadError&) {
            // Such files come from other people's projects: the project opens
            // with the system's table, and the file stays as it is.
            kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, kvld::UnreadableRuleFileText(file), "提示");
            LoadSystemTable(*list);
        }
    }
}
