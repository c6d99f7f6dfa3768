/*
 * Holds three component libraries as one part of the application context and sets them up at
 * program start. The accessors all go through ComponentStoresState, so that part has to be in the
 * current context before they are called. StartComponentStores gives each store its folder first,
 * because the file paths are built from it.
 */
#include "BusiModel/ComponentSets/kvldComponentStores.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldUserFolders.h"

#include <string>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr const char* kCustomStoreFile = "构件库.xml";

// Reads a library file; one that cannot be read is named and skipped.
template <class T> void LoadNamed(T& Store, const fs::path& File)
{
    // Only EReadError is turned into a warning, so one malformed library does not keep the next
    // from loading. Other exceptions pass on to the caller.
    try {
        Store.LoadFromFile(File);
    } catch (const EReadError& error) {
        Notifier().ShowMessage(TMessageKind::Warning,
                               "构件库文件“" + File.string() + "”读取失败：" + std::string(error.what()), "提示");
    }
}

} // namespace

TComponentStoresState::TComponentStoresState()
    : FSystemStore(MakeObject<TCaComponentStore>()),
      FCustomStore(MakeObject<TCaComponentStore>()),
      FNoteStore(MakeObject<TCaNoteComponentStore>())
{
    FCustomStore->SetStorageFileName(kCustomStoreFile);
}

// Defined here because the header only declares the store classes, and unique_ptr needs the
// complete types to delete them.
TComponentStoresState::~TComponentStoresState() = default;

TComponentStoresState& ComponentStoresState() { return ContextCore().Part<TComponentStoresState>(); }
TCaComponentStore& SystemComponentStore() { return *ComponentStoresState().FSystemStore; }
TCaComponentStore& CustomComponentStore() { return *ComponentStoresState().FCustomStore; }
TCaNoteComponentStore& NoteComponentStore() { return *ComponentStoresState().FNoteStore; }

fs::path ShippedStoreFolder(const char* Name) { return ProgramDataFolder() / "系统数据" / "构件库" / Name; }

fs::path UserStoreFolder(const char* Name)
{
    const fs::path data = XdgDataHome();
    // An empty path means that no data folder is known, and the user's library then shares the
    // shipped folder.
    return data.empty() ? ShippedStoreFolder(Name) : data / "KVLD2010" / "系统数据" / "构件库" / Name;
}

void StartComponentStores()
{
    SystemComponentStore().SetStoreFolder(ShippedStoreFolder("系统构件库"));
    SystemComponentStore().SetLocked(true);

    TCaComponentStore& custom = CustomComponentStore();
    custom.SetStoreFolder(UserStoreFolder("自定义构件库"));
    // SetStoreFolder has also set the file folder, so this is the user's own file and the call
    // above must come first.
    const fs::path own = custom.GetFileFolder() / kCustomStoreFile;
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    if (fs::is_regular_file(own, ec)) {
        LoadNamed(custom, own);
    } else {
        // Loading makes the folder of the file just read the store's file folder, here the shipped
        // one, which is why it is set again afterwards.
        LoadNamed(custom, ShippedStoreFolder("自定义构件库") / "文件" / kCustomStoreFile);
        // Saving goes to the user's folder, never over the shipped file.
        custom.SetFileFolder(UserStoreFolder("自定义构件库") / "文件");
    }

    TCaNoteComponentStore& notes = NoteComponentStore();
    notes.SetStoreFolder(ShippedStoreFolder("便签构件库"));
    LoadNamed(notes, notes.GetFileFolder() / notes.GetStorageFileName());
}

} // namespace kvld
