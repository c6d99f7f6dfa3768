#pragma once
// The start-up filling of the two program-wide option lists from the settings
// tables in "系统数据": the pick lists of parameter expressions (door names,
// units, concrete grades, steel levels, ...) and the component property option
// list (the bottom elevations "底标高列表").
#include <filesystem>
#include <string_view>

class TCaOptionList;
class TCaStbFile;
class TOption;
class TOptionList;

// One item per record of the table of that name (found ignoring case): code and
// caption from the named fields; a record whose caption is blank is skipped and
// a code already present adds nothing. -1 when the table is missing, else 0.
int AddOptionItems(TOption* Option, TCaStbFile* File, std::string_view TableName, std::string_view CaptionField,
                   std::string_view CodeField);

// Fills the global option list from the shipped "系统数据". An option already
// present is not made again, so the list is cleared before this runs again.
void LoadOptionLists();

namespace kvld {

// The same on a given list and system data folder: the options of "SysData.stb"
// only when it reads, then those of "钢筋数据\SteelSysData.stb" only when it
// reads, then "中文输入法".
void LoadOptionLists(TOptionList& Options, const std::filesystem::path& SystemDataFolder);
// "底标高列表" from the table "PGELEVDILIST" of "CompPropOptionListData.stb".
void LoadCompPropOptionLists(TCaOptionList& Options, const std::filesystem::path& SystemDataFolder);

} // namespace kvld
