#pragma once
// What the update notice ("信息提示") decides without its widgets: asking the
// online-update library whether a newer version was published, the notice's
// text, and starting the update program.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TCaDllHolder_News;

namespace kvld {

// The four calls the notice makes of the online-update service.
class IUpdateService {
public:
    virtual ~IUpdateService() = default;
    virtual bool IsLoaded() const = 0;
    virtual void SetConfigPath(const std::filesystem::path& Path) = 0;
    // Greater than 0 when the server has a newer version than LocalVersion.
    virtual int CompareServerVersion(std::string_view LocalVersion) = 0;
    virtual std::string GetServerVersion() = 0;
    virtual void StartUpdate() = 0;
};

// The service of the library "news.dll" of Folder (empty: the program folder),
// unloaded when the service is freed.
std::unique_ptr<IUpdateService> MakeNewsUpdateService(const std::filesystem::path& Folder = {});

// The installed version: the version text up to its first "(", or all of it.
std::string InstalledVersion(std::string_view VersionText);

class TUpgradeInf {
public:
    enum TStatus { NoAnswer = -1, Newest = 0, NewerPublished = 1 };

    // Gives the service its configuration file ConfigFile and asks it about
    // VersionText; a service that is not loaded leaves NoAnswer.
    TUpgradeInf(std::unique_ptr<IUpdateService> Service, std::string_view VersionText,
                const std::filesystem::path& ConfigFile);

    int GetStatus() const { return FStatus; }
    // The text of the message label.
    const std::string& GetMessage() const { return FMessage; }
    // "马上更新(&U)": starts the update program when the library is loaded.
    void btnUpdateClick();

private:
    std::unique_ptr<IUpdateService> FService;
    int FStatus = NoAnswer;
    std::string FMessage;
};

} // namespace kvld
