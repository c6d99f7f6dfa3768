#include "BusiModel/Project/kvldStandardVersionFile.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Foundation/kvldBillStandard.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Library/Files/kvldFileFunc.h"

#include <array>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct TVersionFiles {
    const char* FFile2008;
    const char* FFile2013;
};

constexpr std::array<TVersionFiles, 5> kVersionFiles{{
    {"清单数据库.FDB", "清单数据库.FDB"},
    {nullptr, nullptr},
    {"构件库08.xml", "构件库13.xml"},
    {"二次汇总规则08.xml", "二次汇总规则13.xml"},
    {"二次汇总规则参数08.xml", "二次汇总规则参数13.xml"},
}};

// The kind's file for the year; nullptr when the kind or the year has none.
const char* VersionFile(std::uint8_t Kind, const std::string& Version)
{
    if (Kind >= kVersionFiles.size())
        return nullptr;
    if (Version == "2008")
        return kVersionFiles[Kind].FFile2008;
    if (Version == "2013")
        return kVersionFiles[Kind].FFile2013;
    return nullptr;
}

// True when the kind has not loaded the file last; the file becomes the kind's
// last one.
bool TakeNewFile(std::uint8_t Kind, const char* File)
{
    kvld::TAppContext* context = kvld::AppContext();
    if (!context)
        return true;
    if (context->GetStandardVersionFile(Kind) == File)
        return false;
    context->SetStandardVersionFile(Kind, File);
    return true;
}

template <class T> void Reload(std::uint8_t Kind, const char* File, const fs::path& Path, TObject* Target)
{
    // Only a target of the kind's class notes the file, so that a later call
    // with the right target still loads it.
    auto* list = dynamic_cast<T*>(Target);
    if (!list || !TakeNewFile(Kind, File))
        return;
    list->Clear();
    list->LoadFromFile(Path);
}

} // namespace

void LoadStandardVersionFile(std::uint8_t Kind, std::string_view Folder, TObject*& Target)
{
    const char* file = VersionFile(Kind, kvld::GetBillStandardVersion());
    if (!file)
        return;
    const fs::path path = kvld::PathWithSeparators(fs::path(std::string(Folder))) / file;
    switch (Kind) {
    case 0:
        // The factory hands out the one open database of the name, so there is
        // nothing to reload: every call answers it.
        TakeNewFile(Kind, file);
        Target = TUniDACFactory::GetInstance().GetDB(path.string());
        break;
    case 2:
        Reload<TCaComponentStore>(Kind, file, path, Target);
        break;
    case 3:
        Reload<TCaFartherSummaryRuleList>(Kind, file, path, Target);
        break;
    case 4:
        Reload<TCaComponentFartherSummaryParamList>(Kind, file, path, Target);
        break;
    default:
        break;
    }
}

void kvld::LoadStandardVersionLibraries(const fs::path& SystemData)
{
    std::error_code ec;
    TObject* store = &SystemComponentStore();
    const fs::path storeFolder = SystemComponentStore().GetFileFolder();
    if (!storeFolder.empty() && fs::is_directory(storeFolder, ec))
        LoadStandardVersionFile(2, storeFolder.string() + "/", store);
    const fs::path farFolder = SystemData / "二次汇总";
    if (fs::is_directory(farFolder, ec)) {
        TObject* rules = &FarSummaryRuleList();
        TObject* params = &FarSummaryParamList();
        LoadStandardVersionFile(3, farFolder.string() + "/", rules);
        LoadStandardVersionFile(4, farFolder.string() + "/", params);
    }
}
