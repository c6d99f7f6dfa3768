#include "Library/Database/kvldFbEnvironment.h"

#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldUserFolders.h"

#include "Platform/Core/kvldErrors.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace kvld {

namespace {

namespace fs = std::filesystem;

// Providers = Engine12 keeps the network client out: a database is always opened
// in process, by path. SuperClassic shares page locks between processes through
// the lock folder, where the default (Super) would lock the file for one process.
constexpr std::string_view kFirebirdConf =
    "# Written by KVLD2010 at start-up: the embedded engine of the program.\n"
    "ServerMode = SuperClassic\n"
    "Providers = Engine12\n";

// The engine's own files (its module, its message texts) stay where the package
// installed them; the build names that folder.
constexpr std::string_view kEngineFolder = KVLD_FIREBIRD_ENGINE_FOLDER;

// With the engine's folders taken from our root (see Prepare), its module is
// named by its full path.
std::string PluginsConf()
{
    return "# Written by KVLD2010 at start-up: the module of the embedded engine.\n"
           "Plugin = Engine12 {\n"
           "\tModule = "
        + std::string(kEngineFolder) + "/plugins/libEngine12\n}\n";
}

[[noreturn]] void Fail(const std::string& What, const fs::path& Path, int Error)
{
    throw Exception("无法准备数据库引擎文件夹 " + Path.string() + ": " + What + " (" + std::strerror(Error) + ")");
}

// A folder only this user can enter: made when missing, never followed through
// a symbolic link, refused when another user owns it.
void MakePrivateFolder(const fs::path& Path)
{
    if (::mkdir(Path.c_str(), 0700) != 0 && errno != EEXIST)
        Fail("mkdir", Path, errno);
    struct stat st {};
    if (::lstat(Path.c_str(), &st) != 0)
        Fail("lstat", Path, errno);
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        Fail("not a folder of this user", Path, EPERM);
    if ((st.st_mode & 077) != 0 && ::chmod(Path.c_str(), 0700) != 0)
        Fail("chmod", Path, errno);
}

// Rewrites the file only when its content differs, through a temporary file
// renamed over it, so that an instance starting at the same time never reads a
// half-written configuration.
void WriteConfig(const fs::path& Path, std::string_view Content)
{
    {
        std::ifstream in(Path, std::ios::binary);
        if (in && std::string(std::istreambuf_iterator<char>(in), {}) == Content)
            return;
    }
    ReplaceFileContent(Path, Content);
}

TFirebirdFolders Prepare()
{
    const fs::path base = ProgramRuntimeFolder();
    TFirebirdFolders folders{base / "firebird", base / "firebird" / "lock"};
    MakePrivateFolder(base);
    MakePrivateFolder(folders.FRoot);
    MakePrivateFolder(folders.FLock);
    WriteConfig(folders.FRoot / "firebird.conf", kFirebirdConf);
    WriteConfig(folders.FRoot / "plugins.conf", PluginsConf());
    // The packaged engine writes its log into a system folder that a user
    // cannot write. FIREBIRD_BOOT_BUILD makes it take every folder of its own
    // from FIREBIRD instead, so the log lands in our root; the module (above)
    // and the message texts are pointed back to the package's folder.
    const std::string engineFolder(kEngineFolder);
    if (::setenv("FIREBIRD", folders.FRoot.c_str(), 1) != 0 || ::setenv("FIREBIRD_LOCK", folders.FLock.c_str(), 1) != 0
        || ::setenv("FIREBIRD_MSG", engineFolder.c_str(), 1) != 0 || ::setenv("FIREBIRD_BOOT_BUILD", "1", 1) != 0)
        Fail("setenv", folders.FRoot, errno);
    return folders;
}

} // namespace

const TFirebirdFolders& PrepareFirebirdEnvironment()
{
    static const TFirebirdFolders kFolders = Prepare();
    return kFolders;
}

} // namespace kvld
