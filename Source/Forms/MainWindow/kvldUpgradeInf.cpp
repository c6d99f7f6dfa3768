#include "Forms/MainWindow/kvldUpgradeInf.h"

#include "BusiModel/Foundation/unCaDllHolder.h"

namespace kvld {

namespace {

class TNewsUpdateService : public IUpdateService {
public:
    explicit TNewsUpdateService(const std::filesystem::path& Folder) : FHolder(Folder) {}
    bool IsLoaded() const override { return FHolder.IsLoaded(); }
    void SetConfigPath(const std::filesystem::path& Path) override { FHolder.SetConfigPath(Path); }
    int CompareServerVersion(std::string_view LocalVersion) override
    {
        return FHolder.CompareServerVersion(LocalVersion);
    }
    std::string GetServerVersion() override { return FHolder.GetServerVersion(); }
    void StartUpdate() override { FHolder.StartOnlineUpdate(); }

private:
    TCaDllHolder_News FHolder;
};

} // namespace

std::unique_ptr<IUpdateService> MakeNewsUpdateService(const std::filesystem::path& Folder)
{
    return std::make_unique<TNewsUpdateService>(Folder);
}

std::string InstalledVersion(std::string_view VersionText)
{
    return std::string(VersionText.substr(0, VersionText.find('(')));
}

TUpgradeInf::TUpgradeInf(std::unique_ptr<IUpdateService> Service, std::string_view VersionText,
                         const std::filesystem::path& ConfigFile)
    : FService(std::move(Service))
{
    if (!FService)
        return;
    FService->SetConfigPath(ConfigFile);
    if (!FService->IsLoaded())
        return;
    if (FService->CompareServerVersion(InstalledVersion(VersionText)) <= 0) {
        FStatus = Newest;
        return;
    }
    FStatus = NewerPublished;
    const std::string server = FService->GetServerVersion();
    FMessage = server.empty() ? "获取新版本号失败，具体信息请通过助手查看！"
                              : "服务器已发布新版本" + server + "，是否打开Quelto造价助手下载最新版本？";
}

void TUpgradeInf::btnUpdateClick()
{
    if (FService && FService->IsLoaded())
        FService->StartUpdate();
}

} // namespace kvld
