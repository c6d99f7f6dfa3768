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
// Frees the cached commands, undoes the registrations and frees the context.
void StopSystemData(std::unique_ptr<TAppContext>& Context);

// The shipped files and folders the system data is read from, relative to the
// program folder, in the order of the start-up. Left out are the Access
// settings "清单定额数据库.ini" (no Access engine here) and the default quantity
// indicators "工程量指标.xml" and "指标参数.xml", which no installation ships:
// without them the indicator lists start empty, and an unreadable one is
// named when it is read.
const std::vector<std::filesystem::path>& SystemDataFiles();
// Those of them that are not below ProgramFolder; the databases the build
// makes (the word database "ColCapWords.FDB") and the report folder's steel
// grade icons count as present also below LibraryRoot, where the program
// finds them too.
std::vector<std::filesystem::path> MissingSystemFiles(const std::filesystem::path& ProgramFolder,
                                                      const std::filesystem::path& LibraryRoot = {});
// The warning that names them; empty for none.
std::string MissingSystemFilesText(const std::vector<std::filesystem::path>& Missing);

} // namespace kvld
