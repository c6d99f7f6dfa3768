/*
 * Gives the bill rule list what sets it apart from its base: the system default file, picked by
 * the current project's bill year, and the element names that end the list when it is read.
 */
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"

#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Rules/kvldRuleFileForm.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaResvLenQDRuleList, TCaResvLenRuleListBase, kvld::NewModelObject<TCaResvLenQDRuleList>, {})

std::filesystem::path TCaResvLenQDRuleList::GetDefaultSysFile() const
{
    const ICaProject* project = kvld::CurrentProject();
    const bool edition13 = project && kvld::SameText(project->GetQDYear(), "2013");
    return kvld::SystemRuleFile({"清单规则", edition13 ? "13清单" : "08清单", "清单规则.rul"});
}

std::span<const std::string_view> TCaResvLenQDRuleList::EndNames() const
{
    // The array must be static because the returned span points into it after the call.
    static constexpr std::string_view kNames[] = {"ResvLenQDRuleList", "CaCompQDRule"};
    return kNames;
}
