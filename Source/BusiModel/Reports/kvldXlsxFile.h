#pragma once
// ".xlsx" files and the in-memory workbook of the spreadsheet reports: read
// over libzip and libxml2 (untrusted input: bounded, no entities), written
// with libxlsxwriter through a temporary file beside the target, so a failed
// write keeps the old file. Pictures are written, not read back.
#include "BusiModel/Reports/kvldXlsxBook.h"

#include <filesystem>

namespace kvld {

// Raises EReadError "无法读取Excel文件:" + path when the file is no readable
// workbook.
TXlsxBook ReadXlsxBook(const std::filesystem::path& File);
// Raises EWriteError "无法保存Excel文件:" + path (the old file unchanged) when
// the workbook cannot be written.
void WriteXlsxBook(const TXlsxBook& Book, const std::filesystem::path& File);

// A name beside Target that no file has: "." + its name + six random letters
// + ".kvldtmp".
std::filesystem::path UniqueTemporaryBeside(const std::filesystem::path& Target);

} // namespace kvld
