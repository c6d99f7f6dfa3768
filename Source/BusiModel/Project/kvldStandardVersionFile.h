#pragma once
// The library files that exist once per bill standard year (2008 and 2013) and
// follow the year of the open project ("2008" while none is open).
#include <cstdint>
#include <filesystem>
#include <string_view>

class TObject;

// Kind 0: Target becomes the bill database Folder + "清单数据库.FDB" of the
// system's database factory (nullptr when it cannot be opened). Kinds 2, 3 and
// 4: a TCaComponentStore, TCaFartherSummaryRuleList or
// TCaComponentFartherSummaryParamList Target is cleared and loaded from Folder
// + "构件库08.xml" / "构件库13.xml", "二次汇总规则08.xml" / "二次汇总规则13.xml"
// or "二次汇总规则参数08.xml" / "二次汇总规则参数13.xml", but only when that name
// differs from the one the kind loaded last (kept in the application context;
// without a context every call loads); a Target of another class is left
// alone. Any other kind, and any year other than "2008" and "2013", does
// nothing. Folder ends with a separator; "\" is accepted as one.
void LoadStandardVersionFile(std::uint8_t Kind, std::string_view Folder, TObject*& Target);

namespace kvld {

// The system library (kind 2, from the system store's own folder) and the
// secondary-summary rules and parameters (kinds 3 and 4, from SystemData's
// "二次汇总") of the current project's standard year; a missing folder keeps
// what is loaded.
void LoadStandardVersionLibraries(const std::filesystem::path& SystemData);

} // namespace kvld
