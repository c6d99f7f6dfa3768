#pragma once
// The embedded database engine runs inside our process from a configuration of
// our own: a per-user folder with a firebird.conf that selects the embedded
// engine in SuperClassic mode (so that a second instance of the program can open
// the same database file) and the lock folder that all our instances share. The
// engine also writes its log file there.
#include <filesystem>

namespace kvld {

struct TFirebirdFolders {
    std::filesystem::path FRoot; // FIREBIRD: holds firebird.conf
    std::filesystem::path FLock; // FIREBIRD_LOCK: the engine's lock and shared-memory files
};

// Makes the folders (mode 0700, owned by the user), writes firebird.conf and
// plugins.conf and sets FIREBIRD, FIREBIRD_LOCK, FIREBIRD_MSG and
// FIREBIRD_BOOT_BUILD. Runs once per process and must come before the
// first call into the client library; every path to the engine calls it (the
// connection, and tests that start the engine's tools). The folders live under
// $XDG_RUNTIME_DIR/kvld2010, or <temp>/kvld2010-<uid> without one. Raises
// kvld::Exception when a folder cannot be made or belongs to someone else.
const TFirebirdFolders& PrepareFirebirdEnvironment();

} // namespace kvld
