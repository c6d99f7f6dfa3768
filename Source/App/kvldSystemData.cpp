#include "App/kvldSystemData.h"

#include "BusiModel/Commands/kvldCommandClasses.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Reports/unCaSteelAnchorDataAdapter.h"

namespace kvld {

std::unique_ptr<TAppContext> StartSystemData(const std::filesystem::path& ProgramDataFolder,
                                             const std::function<void(const std::string&)>& OnStep)
{
    auto context = std::make_unique<TAppContext>(ProgramDataFolder);
    if (OnStep)
        OnStep("stores read");
    RegisterCommandClasses();
    RegisterSteelAnchorReportClasses();
    if (OnStep)
        OnStep("classes registered");
    return context;
}

void StopSystemData(std::unique_ptr<TAppContext>& Context)
{
    UnregisterSteelAnchorReportClasses();
    UnregisterCommandClasses();
    Context.reset();
}

} // namespace kvld
