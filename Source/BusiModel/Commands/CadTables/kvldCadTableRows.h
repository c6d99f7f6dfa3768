#pragma once
// What the table commands share in reading the confirmed work sheet: the
// caption of a column (its cell in the header row), the check that the
// required captions are present, and a row read cell by cell into a record
// through a table of captions and setters, compared without case.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

class TCaWorkColList;
class TCaWorkRow;
class TCaWorkRowList;

namespace kvld {

// The column's field named by its caption in the header row; empty when none.
std::string ColumnOfCaption(TCaWorkRowList& Rows, std::string_view Caption);

// True when every caption is one column's; else the message in an
// information box and false.
bool RequireCaptions(TCaWorkRowList& Rows, TCaWorkColList& Cols, std::initializer_list<std::string_view> Needed,
                     std::string_view Message);

// Hands every column's caption and the row's cell text to Take in column
// order; false (and nothing more handed) at the first column the row has no
// cell for or whose cell is marked invalid.
bool ReadRowCells(TCaWorkRowList& Rows, TCaWorkColList& Cols, const TCaWorkRow& Row,
                  const std::function<void(std::string_view Caption, const std::string& Text)>& Take);

// One caption and the setter of the record's property it fills.
template <class T> struct TCaptionSetter {
    std::string_view Caption;
    void (T::*Set)(std::string_view);
};

// Sets the property the caption names; false for "空" and unknown captions.
template <class T, std::size_t N>
bool SetByCaption(T& Record, const TCaptionSetter<T> (&Table)[N], std::string_view Caption, std::string_view Text);

bool SameCaption(std::string_view A, std::string_view B);

template <class T, std::size_t N>
bool SetByCaption(T& Record, const TCaptionSetter<T> (&Table)[N], std::string_view Caption, std::string_view Text)
{
    for (const TCaptionSetter<T>& row : Table)
        if (SameCaption(row.Caption, Caption)) {
            (Record.*row.Set)(Text);
            return true;
        }
    return false;
}

} // namespace kvld
