#include "FuzzTarget.h"

#include "Platform/Core/kvldNotifier.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace kvld::fuzz {

namespace {

class TDropNotifier final : public INotifier {
public:
    bool ShowMessage(TMessageKind, std::string_view, std::string_view) override { return true; }
};

struct TScratch {
    std::filesystem::path FPath;
    TScratch()
    {
        FPath = std::filesystem::temp_directory_path() / ("kvld-fuzz-" + std::to_string(::getpid()));
    }
    ~TScratch()
    {
        std::error_code ec;
        std::filesystem::remove_all(FPath, ec);
    }
};

} // namespace

std::string_view TakeFirstLine(std::string_view& Rest)
{
    const auto end = Rest.find('\n');
    if (end == std::string_view::npos)
        return {};
    const std::string_view line = Rest.substr(0, end);
    Rest.remove_prefix(end + 1);
    return line;
}

void Finding(std::string_view What, std::string_view Detail)
{
    std::fprintf(stderr, "finding: %.*s\n", static_cast<int>(What.size()), What.data());
    if (!Detail.empty())
        std::fprintf(stderr, "%.*s\n", static_cast<int>(Detail.size()), Detail.data());
    std::abort();
}

const std::filesystem::path& FreshScratchFolder()
{
    static TScratch scratch;
    std::error_code ec;
    std::filesystem::remove_all(scratch.FPath, ec);
    std::filesystem::create_directories(scratch.FPath);
    return scratch.FPath;
}

void SilenceNotifier()
{
    static TDropNotifier notifier;
    SetNotifier(&notifier);
}

} // namespace kvld::fuzz
