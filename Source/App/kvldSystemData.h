#pragma once
// The system-data start-up and shut-down: the application context, which
// reads every program-wide store and list from "系统数据" (and registers the
// model's classes before it reads them), then the command classes and the
// report adapters; shut-down takes them out again and frees the context.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kvld {

class TAppContext;

// Reads from ProgramDataFolder (empty: the program's folder). OnStep hears
// "stores read" once the context exists, then "classes registered".
std::unique_ptr<TAppContext> StartSystemData(const std::filesystem::path& ProgramDataFolder,
                                             const std::function<void(const std::string&)>& OnStep = {});
void StopSystemData(std::unique_ptr<TAppContext>& Context);

// The shipped files and folders the system data is read from, relative to the
// program folder, in the order of the start-up. Left out are the files that
// nothing on this platform reads: the Access settings "清单定额数据库.ini" (no
// Access engine here), the CAD recognition options, the word database and the
// default quantity indicators, whose readers do not exist yet.
const std::vector<std::filesystem::path>& SystemDataFiles();
// Those of them that are not below ProgramFolder.
std::vector<std::filesystem::path> MissingSystemFiles(const std::filesystem::path& ProgramFolder);
// The warning that names them; empty for none.
std::string MissingSystemFilesText(const std::vector<std::filesystem::path>& Missing);

} // namespace kvld
