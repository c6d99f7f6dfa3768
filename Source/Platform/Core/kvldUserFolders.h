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

} // namespace kvld
