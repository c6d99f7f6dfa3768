#include "BusiModel/Foundation/unCaDllHolder.h"

#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldUtf16.h"

#include <dlfcn.h>

KVLD_DEFINE_CLASS(TCaBaseDllHolder, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaDllHolder_News, TCaBaseDllHolder, nullptr, {})

namespace {

// The export as a function of type F, nullptr when missing.
template <class F> F Proc(const TCaBaseDllHolder& Holder, const char* Name)
{
    return reinterpret_cast<F>(Holder.GetProc(Name));
}

// Runs a call into the library; any failure gives Fallback.
template <class R, class TCall> R Guarded(R Fallback, TCall&& Call)
{
    try {
        return Call();
    } catch (...) {
        return Fallback;
    }
}

} // namespace

TCaBaseDllHolder::~TCaBaseDllHolder()
{
    if (FHandle)
        ::dlclose(FHandle);
}

void TCaBaseDllHolder::Load(const std::filesystem::path& Folder)
{
    // Only a path that names a file: dlopen searches the system's folders for a
    // bare name, and a relative path would depend on the working folder.
    if (Folder.empty() || !Folder.is_absolute())
        return;
    const std::filesystem::path file = Folder / GetLibraryName();
    FHandle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* TCaBaseDllHolder::GetProc(std::string_view Name) const
{
    return FHandle ? ::dlsym(FHandle, std::string(Name).c_str()) : nullptr;
}

TCaDllHolder_News::TCaDllHolder_News(const std::filesystem::path& Folder)
{
    Load(Folder.empty() ? kvld::ProgramFolder() : Folder);
}

std::string TCaDllHolder_News::GetServerVersion() const
{
    return Guarded(std::string(), [&] {
        const auto call = Proc<kvld::news::TGetServerVersion>(*this, kvld::news::kGetServerVersion);
        const char16_t* text = call ? call() : nullptr;
        return text ? kvld::Utf16ToUtf8(text) : std::string();
    });
}

int TCaDllHolder_News::CompareServerVersion(std::string_view LocalVersion) const
{
    return Guarded(0, [&] {
        const auto call = Proc<kvld::news::TCompareSvrVersion>(*this, kvld::news::kCompareSvrVersion);
        return call ? call(kvld::Utf8ToUtf16(LocalVersion).c_str()) : 0;
    });
}

void TCaDllHolder_News::SetConfigPath(const std::filesystem::path& Path) const
{
    Guarded(0, [&] {
        if (const auto call = Proc<kvld::news::TSetConfigPath>(*this, kvld::news::kSetConfigPath))
            call(kvld::Utf8ToUtf16(Path.string()).c_str());
        return 0;
    });
}

void TCaDllHolder_News::StartOnlineUpdate() const
{
    Guarded(0, [&] {
        if (const auto call = Proc<kvld::news::TStartOnlineUpdate>(*this, kvld::news::kStartOnlineUpdate))
            call();
        return 0;
    });
}
