/*
 * Reads the confirmed grid on the basis that row 0 holds the captions. A column's property name
 * links its header cell to the cell of the same column in a data row, so columns are found by
 * caption and not by position.
 */
#include "BusiModel/Commands/CadTables/kvldCadTableRows.h"

#include "BusiModel/CadTables/unCaWorkSheet.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

bool SameCaption(std::string_view A, std::string_view B) { return SameText(A, B); }

std::string ColumnOfCaption(TCaWorkRowList& Rows, std::string_view Caption)
{
    const TCaWorkRow* header = Rows.RowAt(0);
    if (!header)
        return {};
    // The first matching column wins when two carry the same caption.
    for (int i = 0; i < header->Cells().GetCount(); ++i)
        if (const TCaWorkCell* cell = header->Cells().CellAt(i); cell && SameCaption(cell->TextView(), Caption))
            return cell->GetPropName();
    return {};
}

bool RequireCaptions(TCaWorkRowList& Rows, TCaWorkColList& Cols, std::initializer_list<std::string_view> Needed,
                     std::string_view Message)
{
    const TCaWorkRow* header = Rows.RowAt(0);
    for (std::string_view caption : Needed) {
        bool found = false;
        // Without a header row this loop never runs, so the first needed caption already counts as
        // missing.
        for (int c = 0; header && !found && c < Cols.GetCount(); ++c)
            if (const TCaWorkCol* col = Cols.ColAt(c))
                found = SameCaption(header->GetCellText(col->GetPropName()), caption);
        if (!found) {
            ShowInformation(Message);
            return false;
        }
    }
    return true;
}

bool ReadRowCells(TCaWorkRowList& Rows, TCaWorkColList& Cols, const TCaWorkRow& Row,
                  const std::function<void(std::string_view Caption, const std::string& Text)>& Take)
{
    const TCaWorkRow* header = Rows.RowAt(0);
    for (int c = 0; c < Cols.GetCount(); ++c) {
        const TCaWorkCol* col = Cols.ColAt(c);
        if (!col)
            continue;
        const TCaWorkCell* cell = Row.FindCell(col->GetPropName());
        if (!cell || cell->GetInvalid())
            return false;
        // Earlier columns have already been handed over when a later one fails, so the caller has
        // to discard a half-filled record.
        Take(header ? header->GetCellText(col->GetPropName()) : std::string(), cell->GetText());
    }
    return true;
}

} // namespace kvld
