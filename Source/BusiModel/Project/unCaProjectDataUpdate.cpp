#include "BusiModel/Project/unCaProjectDataUpdate.h"

#include "BusiModel/Project/kvldUpgradeReport.h"

#include "BusiModel/Project/kvldProjectState.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Core/kvldVersion.h"

#include <algorithm>
#include <exception>
#include <memory>

KVLD_DEFINE_CLASS(TCaProjectDataUpdater, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaProjectDataUpdateMngr, TObject, &kvld::NewOnHeap<TCaProjectDataUpdateMngr>, {})

namespace {

auto ByVersion(std::string_view Version)
{
    return [Version](const auto& Entry) { return kvld::CompareVersion(Entry.FVersion, Version) < 0; };
}

} // namespace

void TCaUpdateProjectDataFactory::Register(const kvld::TClassInfo& UpdaterClass, std::string_view Version)
{
    const auto at = std::partition_point(FEntries.begin(), FEntries.end(), ByVersion(Version));
    if (at != FEntries.end() && at->FVersion == Version)
        return;
    FEntries.insert(at, {std::string(Version), &UpdaterClass});
}

int TCaUpdateProjectDataFactory::Unregister(std::string_view Version)
{
    const auto at = std::partition_point(FEntries.begin(), FEntries.end(), ByVersion(Version));
    if (at == FEntries.end() || at->FVersion != Version)
        return -1;
    const auto index = static_cast<int>(at - FEntries.begin());
    FEntries.erase(at);
    return index;
}

void TCaUpdateProjectDataFactory::ForEach(const TForEachProc& Proc, TCaProjectDataUpdateMngr& Manager) const
{
    // A copy: a callback may register or unregister.
    const std::vector<TEntry> entries = FEntries;
    for (const TEntry& entry : entries) {
        bool more = true;
        Proc(Manager, entry.FVersion, *entry.FClass, more);
        if (!more)
            return;
    }
}

TCaUpdateProjectDataFactory& GetUpdateProjectDataFactory()
{
    auto& factory = kvld::ProjectState().FUpdateProjectDataFactory;
    if (!factory)
        factory = std::make_unique<TCaUpdateProjectDataFactory>();
    return *factory;
}

void TCaProjectDataUpdateMngr::Run(TCaProject* Project)
{
    FProject = Project;
    FApplied = false;
    if (!Project)
        return;
    GetUpdateProjectDataFactory().ForEach(
        [](TCaProjectDataUpdateMngr& Manager, const std::string& Version, const kvld::TClassInfo& UpdaterClass,
           bool&) {
            Manager.FApplied = false;
            if (kvld::CompareVersion(Manager.FProject->GetFileVersion(), Version) >= 0)
                return;
            Manager.FApplied = true;
            kvld::Progress().ShowProgressMessage("正在处理旧版本工程兼容，请稍候...", 0, 100);
            std::unique_ptr<TObject> made(UpdaterClass.FFactory ? UpdaterClass.FFactory() : nullptr);
            try {
                if (auto* updater = dynamic_cast<TCaProjectDataUpdater*>(made.get()))
                    updater->Execute(Manager.FProject);
            } catch (const std::exception& Error) {
                kvld::ReportUpgradeFailure(std::string(UpdaterClass.FName) + " " + Version, Error.what());
            }
        },
        *this);
    kvld::Progress().HideProgressMessage(true);
    if (FApplied) {
        Project->RecalculateAll();
        Project->NotifyObservers(this);
    }
}
