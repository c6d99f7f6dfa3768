#pragma once
// The per-user folders of the XDG base-directory rules: settings under the config
// folder, data the program writes under the data folder.
#include <filesystem>

namespace kvld {

// The user's home folder ($HOME when absolute, else the password database);
// empty when neither knows it.
std::filesystem::path HomeFolder();
// $XDG_CONFIG_HOME when absolute, else ~/.config; empty without a home folder.
std::filesystem::path XdgConfigHome();
// $XDG_DATA_HOME when absolute, else ~/.local/share; empty without a home folder.
std::filesystem::path XdgDataHome();
// The program's folder for files that live only while it runs:
// $XDG_RUNTIME_DIR/kvld2010 when that variable names a folder of this user,
// else the temporary folder's "kvld2010-<uid>". Not created here.
std::filesystem::path ProgramRuntimeFolder();

} // namespace kvld
