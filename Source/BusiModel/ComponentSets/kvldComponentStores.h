#pragma once
// The libraries that live for the whole run, in the application context: the
// system component store (the shipped library of the bill standard year), the
// custom store (the user's own library, "构件库.xml") and the note library.
#include <filesystem>
#include <memory>

class TCaComponentStore;
class TCaNoteComponentStore;

namespace kvld {

struct TComponentStoresState {
    TComponentStoresState();
    ~TComponentStoresState();

    std::unique_ptr<TCaComponentStore> FSystemStore;
    std::unique_ptr<TCaComponentStore> FCustomStore;
    std::unique_ptr<TCaNoteComponentStore> FNoteStore;
};

// The part of the current context (added by StartModel).
TComponentStoresState& ComponentStoresState();
TCaComponentStore& SystemComponentStore();
TCaComponentStore& CustomComponentStore();
TCaNoteComponentStore& NoteComponentStore();

// The shipped folder of a library below the program data folder:
// "系统数据\构件库\" + Name + "\".
std::filesystem::path ShippedStoreFolder(const char* Name);
// The user's copy of that folder, which the program writes to: below the XDG
// data folder; the shipped folder when no home folder is known.
std::filesystem::path UserStoreFolder(const char* Name);

// Points the system store and the note library at their shipped folders and
// reads the note library; the custom store reads the user's "构件库.xml", or
// the shipped one while the user has none, and saves to the user's folder.
// The system store's file follows the standard year and is read by its
// loader. A file that cannot be read is named in a warning.
void StartComponentStores();

} // namespace kvld
