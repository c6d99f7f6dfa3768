#pragma once
// What the dialog "构件默认色系设置" does with the program's default colour
// table: reloads it on opening, lets a row take a colour, refuses OK while two
// kinds share a colour, writes the table on OK into the user's copy of
// "系统数据\构件默认颜色系.xml", and reloads it on Cancel. Widget-free.
#include "Platform/Graphics/kvldColorConvert.h"

#include <filesystem>
#include <string>

class TCaGJDefaultColorList;

namespace kvld {

class TCmpColorEditor {
public:
    // The table is reloaded (the user's file first, else the shipped one).
    explicit TCmpColorEditor(TCaGJDefaultColorList& List);

    int RowCount() const;
    std::string Name(int Row) const;
    // The row's colour; the window colour for an empty text.
    TColor Color(int Row) const;
    void SetColor(int Row, TColor Color);

    // "确定": empty when the table was written; else the refusal naming the
    // first two rows that share a colour (nothing written).
    std::string Accept();
    // "取消", and the title bar's close: the edits are dropped.
    void Cancel();

    // The file OK writes.
    static std::filesystem::path UserFile();

private:
    TCaGJDefaultColorList& FList;
};

} // namespace kvld
