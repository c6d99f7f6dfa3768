#pragma once
// The report reader's own texts: its title, version, the report file's
// extension and file type, and the About box's contact lines.
#include <string_view>

namespace vr {

inline constexpr std::string_view Title = "Quelto算量报表阅读器";
inline constexpr std::string_view Version = "V1.0";
inline constexpr std::string_view Extension = ".vrx";
// The file type the packaged desktop entry and MIME type declare.
inline constexpr std::string_view FileTypeId = "VRXREADERFILE";
inline constexpr std::string_view FileTypeDescription = "Quelto算量报表文件";

inline constexpr std::string_view WebAddress = "https://example.com/vrxreader";
inline constexpr std::string_view Telephone = "000-00000000";
inline constexpr std::string_view NoticeLine = "本程序只读取、显示和打印报表文件";
inline constexpr std::string_view CompanyLine = "KVLD2010 开发组";

} // namespace vr
