#pragma once
// A dynamic library held loaded for the lifetime of the holder. Libraries are
// loaded only by their absolute path in the program folder, never through the
// system's library search, so no other file of that name can stand in for them.
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaBaseDllHolder : public TObject {
    KVLD_CLASS(TCaBaseDllHolder, TObject)

public:
    ~TCaBaseDllHolder() override;
    TCaBaseDllHolder(const TCaBaseDllHolder&) = delete;
    TCaBaseDllHolder& operator=(const TCaBaseDllHolder&) = delete;

    virtual std::string GetLibraryName() const = 0;
    virtual bool IsLoaded() const { return FHandle != nullptr; }
    // The exported function of that name; nullptr when the library is not
    // loaded or has no such export.
    void* GetProc(std::string_view Name) const;

protected:
    TCaBaseDllHolder() = default;
    // Loads GetLibraryName() from Folder; a failure leaves the holder unloaded.
    // Called by the constructor of the class that names the library.
    void Load(const std::filesystem::path& Folder);

private:
    void* FHandle = nullptr;
};

// The online-update library "news.dll": whether a newer version was published,
// and starting the update. Every call answers none or 0 when the library, the
// export or the call fails, so the program runs without the library.
class TCaDllHolder_News : public TCaBaseDllHolder {
    KVLD_CLASS(TCaDllHolder_News, TCaBaseDllHolder)

public:
    // The library of the program folder, or of Folder.
    explicit TCaDllHolder_News(const std::filesystem::path& Folder = {});
    ~TCaDllHolder_News() override = default;

    std::string GetLibraryName() const override { return "news.dll"; }

    // The version text published on the update server; empty on failure.
    std::string GetServerVersion() const;
    // Greater than 0 when the server's version is newer than LocalVersion; 0 on failure.
    int CompareServerVersion(std::string_view LocalVersion) const;
    void SetConfigPath(const std::filesystem::path& Path) const;
    void StartOnlineUpdate() const;
};

namespace kvld {

// The calls of the update library: C calling convention, texts as zero-terminated
// UTF-16; the text getServerVersion answers belongs to the library.
namespace news {
using TGetServerVersion = const char16_t* (*)();
using TCompareSvrVersion = int (*)(const char16_t* LocalVersion);
using TSetConfigPath = void (*)(const char16_t* Path);
using TStartOnlineUpdate = void (*)();
inline constexpr const char* kGetServerVersion = "getServerVersion";
inline constexpr const char* kCompareSvrVersion = "compareSvrVersion";
inline constexpr const char* kSetConfigPath = "setConfigPath";
inline constexpr const char* kStartOnlineUpdate = "startOnlineUpdate";
} // namespace news

} // namespace kvld
