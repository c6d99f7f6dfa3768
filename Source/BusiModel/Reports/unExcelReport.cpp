/*
 * Builds an Excel report by copying bands of a layout sheet one below the other into an output
 * sheet and replacing the field texts in them. Open reads the layout, expands its dynamic columns
 * and starts the first sheet. CopyBand then appends a band, and FillField and PlacePicture work on
 * the rows just added, so a band has to be filled before the next is copied. SetupPage and Save
 * finish the report. Flags decide whether it becomes a workbook of its own or further sheets in
 * the layout's book.
 */
#include "BusiModel/Reports/unExcelReport.h"

#include "BusiModel/Reports/kvldXlsxFile.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldProgress.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <system_error>

using namespace kvld;

namespace {

// Column 1 of the layout names each row's band. It is copied with its value blanked and hidden at
// the end, so printed content starts at column 2.
constexpr int kBandColumn = 1;
constexpr int kFirstPrintedColumn = 2;

bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

std::string Trimmed(std::string_view Text)
{
    const std::size_t first = Text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(Text.substr(first, Text.find_last_not_of(' ') - first + 1));
}

std::vector<std::string> BlankTokens(std::string_view Text)
{
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at <= Text.size();) {
        // npos is clamped to the text's length, which closes the last token and ends the loop.
        // Runs of blanks give no empty tokens.
        const std::size_t blank = std::min(Text.find(' ', at), Text.size());
        if (blank > at)
            tokens.emplace_back(Text.substr(at, blank - at));
        at = blank + 1;
    }
    return tokens;
}

// Every occurrence of Part in Text, ASCII case ignored, replaced by By.
std::string ReplaceText(const std::string& Text, const std::string& Part, const std::string& By)
{
    // An empty Part would be found again and again at the same position, and the loop would never
    // end.
    if (Part.empty())
        return Text;
    // Changing only ASCII letters keeps byte positions, so a hit in the upper-case copy can be cut
    // from the original text. The search goes on behind each hit, and text brought in by By is not
    // searched.
    const std::string upper = UpperCase(Text), part = UpperCase(Part);
    std::string result;
    std::size_t at = 0;
    for (std::size_t found; (found = upper.find(part, at)) != std::string::npos; at = found + Part.size())
        result += Text.substr(at, found - at) + By;
    return result + Text.substr(at);
}

// The number a group foot band name carries after "GroupFoot"; -1 when none.
int FootLevel(std::string_view Text)
{
    const std::size_t at = Text.find("GroupFoot");
    if (at == std::string_view::npos)
        return -1;
    const std::string_view rest = Text.substr(at + 9);
    // Six digits at most keep std::stoi within int. "GroupFoot12" gives 12, while "GroupFoot" and
    // "GroupFoot1a" give -1.
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), [](char C) { return C >= '0' && C <= '9'; })
        || rest.size() > 6)
        return -1;
    return std::stoi(std::string(rest));
}

TVariant CellValue(const TVariant& Value)
{
    // Numbers stay numbers in the sheet; Booleans, though numeric here, are written as text.
    if (Value.IsNumeric() && Value.Type() != TVarType::Boolean)
        return TVariant(Value.AsDouble());
    return TVariant(Value.AsString());
}

} // namespace

TExcelReport::TExcelReport()
    : FBandNames{"Title", "GroupHead", "Data", "GroupFoot", "PageFoot", "PageHead", "Summary"}
{
}

const TXlsxSheet* TExcelReport::OutputSheet() const
{
    // With kTemplateBook the report's sheets are added to the layout's own book, so FOutputSheet
    // is an index into FTemplate there and into FOutput otherwise.
    const TXlsxBook& book = (FFlags & kTemplateBook) ? FTemplate : FOutput;
    return FOutputSheet >= 0 && static_cast<std::size_t>(FOutputSheet) < book.Sheets.size()
        ? &book.Sheets[static_cast<std::size_t>(FOutputSheet)]
        : nullptr;
}

void TExcelReport::Open(const std::filesystem::path& TemplatePath, bool Silent)
{
    if (!(FFlags & (kOutputBook | kTemplateBook)))
        throw EAssertionFailed("TExcelReport.Open: no output workbook chosen");
    FTemplatePath = TemplatePath;
    FTemplate = ReadXlsxBook(TemplatePath);
    FHasDynamicColumns = std::any_of(Template().Cells.begin(), Template().Cells.end(),
                                     [](const auto& Cell) { return Contains(Cell.second.Text(), "_Dyn"); });
    // Expansion comes before the merged column and the last column are determined, because it
    // writes new columns into the layout.
    if (FHasDynamicColumns && DynamicColumns && !DynamicColumns->empty())
        ExpandDynamicColumns();
    FindMergedDataColumn();
    FLastColumn = Template().LastColumn();
    // FOutput outlives a single Open: until ClearOutputWorkbook resets FOutputReady, each further
    // report adds its sheets to the same workbook.
    if ((FFlags & kOutputBook) && !FOutputReady) {
        // Made from the layout: its styles, none of its sheets.
        FOutput = TXlsxBook();
        FOutputReady = true;
    }
    // CopyBand translates style numbers through this map. In the layout's own book they stay the
    // same; for a separate book StyleIndex gives the number the style has there.
    FStyleMap.assign(FTemplate.Styles.size(), 0);
    for (std::size_t i = 0; i < FTemplate.Styles.size(); ++i)
        FStyleMap[i] = (FFlags & kTemplateBook) ? static_cast<int>(i) : FOutput.StyleIndex(FTemplate.Styles[i]);
    AddOutputSheet();
    Template().DefaultRowHeight = 14.25;
    // Set before CollectBandFields, because BandRows limits its search by FNextRow. The range 0 to
    // -1 is empty, so filling before the first CopyBand does nothing.
    FNextRow = 1;
    FOutFirst = 0;
    FOutLast = -1;
    FSilent = Silent;
    FProgressShown = false;
    ShowProgress();
    CollectBandFields();
}

void TExcelReport::AddOutputSheet()
{
    TXlsxBook& book = Target();
    std::string name = SheetName;
    // The number is raised after use, so SheetNumber holds that of the next sheet; Save relies on
    // this when it names the current one with SheetNumber - 1.
    if (FFlags & kSheetPerGroup)
        name += "_" + std::to_string(SheetNumber++);
    // Added before the layout is fetched: with kTemplateBook both are in the same list, which may
    // move its elements as it grows.
    TXlsxSheet& sheet = book.AddSheet(name);
    FOutputSheet = static_cast<int>(book.Sheets.size()) - 1;
    // The layout's columns keep their widths in the report.
    const TXlsxSheet& layout = FTemplate.Sheets.front();
    sheet.ColumnWidths = layout.ColumnWidths;
    sheet.HiddenColumns = layout.HiddenColumns;
    sheet.DefaultRowHeight = 14.25;
}

void TExcelReport::ShowProgress()
{
    if (FSilent)
        return;
    Progress().ShowMessageText("正在构造Excel报表...\n第" + std::to_string(FNextRow) + "行", -1, false);
    FProgressShown = true;
}

void TExcelReport::CloseProgress()
{
    // Hides the message only if this report showed one, so a silent report leaves the progress
    // display alone.
    if (FProgressShown)
        Progress().HideProgressMessage(false);
    FProgressShown = false;
}

void TExcelReport::FindMergedDataColumn()
{
    // Finds the first column in which one merged cell covers the first two rows marked Data; -1
    // stands for fewer than two such rows or no such merge. BreakPages later uses the column to
    // keep merged rows together.
    FMergedDataColumn = -1;
    const TXlsxSheet& layout = TemplateSheet();
    std::vector<int> dataRows;
    for (int row = 1; row <= layout.LastRow() && dataRows.size() < 2; ++row)
        if (SameText(layout.Text(row, kBandColumn), "Data"))
            dataRows.push_back(row);
    if (dataRows.size() < 2)
        return;
    for (int col = 1; col <= layout.LastColumn(); ++col) {
        const TXlsxRange* range = layout.MergeAt(dataRows[0], col);
        if (range && range->Contains(dataRows[1], col)) {
            FMergedDataColumn = col;
            return;
        }
    }
}

std::vector<int> TExcelReport::BandRows(const std::string& Name, bool ContainsMode) const
{
    if (FTemplate.Sheets.empty())
        return {};
    const TXlsxSheet& layout = TemplateSheet();
    const int last = std::min(FNextRow + kMaxBandLines - 1, layout.LastRow());
    const auto matches = [&](int Row) {
        const TXlsxCell* cell = layout.Cell(Row, kBandColumn);
        if (!cell || !cell->Value.IsText())
            return false;
        // ContainsMode lets "GroupFoot" match "GroupFoot1" and "GroupFoot2", which
        // CollectBandFields needs; CopyBand asks for the exact name.
        return ContainsMode ? Contains(cell->Value.StringRef(), Name) : cell->Value.StringRef() == Name;
    };
    std::vector<int> rows;
    // The first unbroken run of matching rows makes the band; a row of the same name further down,
    // after another band, is not reached.
    int row = 1;
    while (row <= last && !matches(row))
        ++row;
    for (; row <= last && matches(row); ++row)
        rows.push_back(row);
    return rows;
}

std::vector<int> TExcelReport::GroupFootRows(int Level) const
{
    if (FTemplate.Sheets.empty())
        return {};
    const TXlsxSheet& layout = TemplateSheet();
    const int last = std::min(FNextRow + kMaxBandLines - 1, layout.LastRow());
    std::vector<int> rows;
    int row = 1;
    while (row <= last && FootLevel(layout.Text(row, kBandColumn)) < 0)
        ++row;
    // With feet numbered 1, 2, 3 and Level 2 this gives the rows of 1 and 2 and stops at 3. A foot
    // row without a valid number is left out but does not end the run.
    for (; row <= last && Contains(layout.Text(row, kBandColumn), "GroupFoot"); ++row) {
        const int level = FootLevel(layout.Text(row, kBandColumn));
        if (level > Level)
            break;
        if (level >= 0)
            rows.push_back(row);
    }
    return rows;
}

bool TExcelReport::FindBandRows(const std::string& Name, int& First, int& Last) const
{
    const std::vector<int> rows = BandRows(Name, false);
    if (rows.empty())
        return false;
    First = rows.front();
    Last = rows.back();
    return true;
}

int TExcelReport::MaxGroupFootLevel() const
{
    if (FTemplate.Sheets.empty())
        return 0;
    const TXlsxSheet& layout = TemplateSheet();
    int level = 0;
    // The last numbered foot row decides, so the result is the highest level only when the layout
    // numbers its feet in ascending order; 0 when it has none.
    for (int row = 1; row <= layout.LastRow(); ++row)
        if (const int n = FootLevel(layout.Text(row, kBandColumn)); n >= 0)
            level = n;
    return level;
}

void TExcelReport::CollectBandFields()
{
    FBandFields.clear();
    const TXlsxSheet& layout = TemplateSheet();
    const int lastColumn = layout.LastColumn();
    for (const std::string& band : FBandNames)
        for (int row : BandRows(band, true))
            for (int col = 1; col <= lastColumn; ++col) {
                const std::string text = layout.Text(row, col);
                // Group fields are listed under GroupHead whatever band they stand in; one that
                // also contains "[!" is listed again below under its own band.
                if (Contains(text, "_CGroup") || Contains(text, "_CGM"))
                    FBandFields.emplace_back("GroupHead", text);
                if (!Contains(text, "[!"))
                    continue;
                // A cell such as "[!A] / [!B]" gives two separate fields, while a cell of one
                // token is listed with its text unchanged.
                const std::vector<std::string> tokens = BlankTokens(text);
                if (tokens.size() < 2)
                    FBandFields.emplace_back(band, text);
                else
                    for (const std::string& token : tokens)
                        if (Contains(token, "[!"))
                            FBandFields.emplace_back(band, Trimmed(token));
            }
}

void TExcelReport::CopyBand(const std::string& Band, int Level)
{
    // A Level of 1 or more picks the group foot rows up to that level, and Band is then just the
    // name FillField looks at. With no rows found nothing changes, and the band copied last stays
    // the one being filled.
    const std::vector<int> rows = Level < 1 ? BandRows(Band, false) : GroupFootRows(Level);
    if (rows.empty())
        return;
    FCurrentBand = Band;
    TXlsxSheet& out = Output();
    const TXlsxSheet& layout = TemplateSheet();
    const int lastColumn = FLastColumn;
    // Maps layout rows to output rows: with FNextRow 10, layout rows 5 and 6 go to 10 and 11, and
    // a merge over 5 and 6 becomes one over 10 and 11. Afterwards the current range is 10 to 11
    // and FNextRow is 12.
    std::map<int, int> outRow;
    for (std::size_t i = 0; i < rows.size(); ++i)
        outRow[rows[i]] = FNextRow + static_cast<int>(i);
    for (int row : rows) {
        const int to = outRow[row];
        for (int col = 1; col <= lastColumn; ++col)
            if (const TXlsxCell* cell = layout.Cell(row, col)) {
                TXlsxCell& copy = out.At(to, col);
                copy.Value = cell->Value;
                copy.Style = FStyleMap[static_cast<std::size_t>(cell->Style)];
            }
        if (const auto height = layout.RowHeights.find(row); height != layout.RowHeights.end())
            out.RowHeights[to] = height->second;
        // The test keeps At from creating a cell where the layout has none; the band name goes,
        // the style stays.
        if (out.Cell(to, kBandColumn))
            out.At(to, kBandColumn).Value = TVariant(std::string());
    }
    for (const TXlsxRange& range : layout.Merges) {
        const auto first = outRow.find(range.Row1), last = outRow.find(range.Row2);
        // A merge is taken over only if both its ends were copied at their old distance; a foot
        // row left out between them would otherwise shrink it.
        if (first == outRow.end() || last == outRow.end() || last->second - first->second != range.Row2 - range.Row1)
            continue;
        out.Merges.push_back({first->second, range.Col1, last->second, range.Col2});
    }
    FOutFirst = FNextRow;
    FOutLast = FNextRow + static_cast<int>(rows.size()) - 1;
    FNextRow = FOutLast + 1;
    ShowProgress();
}

bool TExcelReport::MergedWithNeighbour(int Row, int Col) const
{
    const TXlsxRange* range = OutputSheet()->MergeAt(Row, Col);
    return range && range->Col1 != range->Col2;
}

void TExcelReport::WrapHeight(TXlsxSheet& Sheet, const std::vector<TXlsxStyle>& Styles, int Row, int Col)
{
    const TXlsxCell* cell = Sheet.Cell(Row, Col);
    if (!cell)
        return;
    const std::string text = cell->Text();
    if (text.empty())
        return;
    // Estimates the wrapped height from the character count, the font size and the full merged
    // width. 40 characters at size 9 in a width of 20 give 40 * 1.6 / 20 = 3.2, so 4 lines, and
    // with a default height of 14.25 a row of 57.
    double width = Sheet.ColumnWidth(Col);
    if (const TXlsxRange* range = Sheet.MergeAt(Row, Col))
        for (int c = range->Col1; c <= range->Col2; ++c)
            if (c != Col)
                width += Sheet.ColumnWidth(c);
    if (width <= 0)
        return;
    const auto style = static_cast<std::size_t>(cell->Style);
    const double size = style < Styles.size() ? Styles[style].FontSize : 11;
    const double t = size / 9;
    const double lines = std::ceil(static_cast<double>(Utf8Length(text)) * 1.6 * t / width);
    const double height = std::ceil(t * Sheet.DefaultRowHeight * lines);
    // The row can only grow, so a short text does not undo the height a longer one in the same row
    // needs.
    if (Sheet.RowHeight(Row) < height)
        Sheet.RowHeights[Row] = height;
}

void TExcelReport::FillField(const std::string& FieldText, const TVariant& Value)
{
    if (FOutLast < FOutFirst)
        return;
    TXlsxSheet& out = Output();
    const int lastColumn = FLastColumn;
    const bool merging = Contains(FieldText, "_CAM") || Contains(FieldText, "_CGM");
    const bool head = FCurrentBand == "GroupHead";
    const bool titleOrFoot = FCurrentBand == "Title" || FCurrentBand.starts_with("GroupFoot");
    for (int row = FOutFirst; row <= FOutLast; ++row)
        for (auto at = out.Cells.lower_bound({row, kFirstPrintedColumn});
             at != out.Cells.end() && at->first.first == row && at->first.second <= lastColumn; ++at) {
            TXlsxCell& cell = at->second;
            // Only a text that holds the field can be one.
            if (!cell.Value.IsText() || cell.Value.StringRef().find(FieldText) == std::string::npos)
                continue;
            const int col = at->first.second;
            const std::string text = cell.Value.StringRef();
            // A cell that is just the field takes the value with its type, so a number stays
            // usable as one. In mixed text the field has to stand between blanks: "计 [!A] m" is
            // filled, "x[!A]" alone is not.
            if (text == FieldText) {
                cell.Value = CellValue(Value);
            } else {
                const std::vector<std::string> tokens = BlankTokens(text);
                if (std::none_of(tokens.begin(), tokens.end(),
                                 [&](const std::string& Token) { return Trimmed(Token) == FieldText; }))
                    continue;
                cell.Value = TVariant(ReplaceText(text, FieldText, Value.AsString()));
            }
            if (merging)
                MergeDown(FieldText, row, col);
            // Titles and feet are fitted whenever kWrapHeights is set, and heads too, unless
            // kWrapMergedHeads narrows them to cells merged across columns. Data rows are fitted
            // only in such merged cells and only when the layout has a merged data column.
            const bool wrapAlways = (FFlags & kWrapHeights) && (titleOrFoot || (head && !(FFlags & kWrapMergedHeads)));
            const bool wrapMerged = ((FFlags & kWrapMergedHeads) && head)
                || ((FFlags & kWrapHeights) && FCurrentBand == "Data" && FMergedDataColumn != -1);
            if (wrapAlways || (wrapMerged && MergedWithNeighbour(row, col)))
                WrapHeight(out, Target().Styles, row, col);
        }
}

void TExcelReport::MergeDown(const std::string& FieldText, int Row, int Col)
{
    const TXlsxSheet& layout = TemplateSheet();
    // Matched by the whole cell text, so a merging field set among other text is not merged.
    const auto field = std::find_if(layout.Cells.begin(), layout.Cells.end(),
                                    [&](const auto& Cell) { return Cell.second.Text() == FieldText; });
    if (field == layout.Cells.end() || Col < 2)
        return;
    // Stays false when the column to the left has a merging field at or above this row, or text in
    // its top cell. The left values then have to agree, so equal values are not merged across the
    // border between left groups "A" and "B".
    bool allowed = false;
    for (int row = field->first.first; row >= 1; --row) {
        const std::string text = layout.Text(row, Col - 1);
        if (Contains(text, "_CAM") || Contains(text, "_CGM"))
            break;
        if (row == 1 && text.empty())
            allowed = true;
    }
    TXlsxSheet& out = Output();
    if (!allowed) {
        // A blank left cell may have been cleared by an earlier merge, whose top cell still holds
        // the value. The left column has to be filled first: a field text still standing there
        // would not match the value above.
        std::string left = out.Text(Row, Col - 1);
        if (left.empty())
            if (const TXlsxRange* range = out.MergeAt(Row, Col - 1))
                left = out.Text(range->Row1, Col - 1);
        std::string above;
        for (int row = Row - 1; row >= 1 && above.empty(); --row)
            above = out.Text(row, Col - 1);
        if (left != above)
            return;
    }
    int row = Row - 1;
    // Cells cleared by earlier merges are skipped, which lets a merge grow: with "A" in rows 4, 5
    // and 6, row 5 gives 4 to 5, then row 6 passes the blank 5, reaches 4 and gives 4 to 6.
    while (row >= 1 && out.Text(row, Col).empty())
        --row;
    if (row < 1 || out.Text(row, Col) != out.Text(Row, Col))
        return;
    out.Merge({row, Col, Row, Col});
    for (int r = row + 1; r <= Row; ++r)
        out.ClearValue(r, Col);
}

void TExcelReport::PlacePicture(const std::string& FieldText, const TXlsxPicture* Picture)
{
    if (FOutLast < FOutFirst)
        return;
    TXlsxSheet& out = Output();
    const int lastColumn = FLastColumn;
    for (int row = FOutFirst; row <= FOutLast; ++row)
        for (int col = kFirstPrintedColumn; col <= lastColumn; ++col) {
            if (out.Text(row, col) != FieldText)
                continue;
            // The field text goes even when there is no picture, so the report shows an empty cell
            // rather than the field's name.
            out.ClearValue(row, col);
            if (!Picture || Picture->Png.empty())
                continue;
            if (const double height = Picture->Height * 1.17; out.RowHeight(row) < height)
                out.RowHeights[row] = height;
            TXlsxPicture placed = *Picture;
            placed.Row = row;
            placed.Col = col;
            out.Pictures.push_back(std::move(placed));
        }
}

int TExcelReport::FieldColumn(const std::string& FieldText) const
{
    const TXlsxSheet* out = OutputSheet();
    if (!out)
        return -1;
    const int lastColumn = FLastColumn;
    // A field is found only until FillField or PlacePicture has replaced its text, so its column
    // has to be asked for before filling.
    for (int row = FOutFirst; row <= FOutLast; ++row)
        for (int col = 1; col <= lastColumn; ++col)
            if (out->Text(row, col) == FieldText)
                return col;
    return -1;
}

double TExcelReport::FieldColumnWidth(const std::string& FieldText) const
{
    const int col = FieldColumn(FieldText);
    return col < 0 ? -1 : OutputSheet()->ColumnWidth(col);
}

void TExcelReport::AddPageBreak()
{
    // A break is kept as the first row of the new page, so the band copied next opens that page;
    // BreakPages reads it the same way.
    if (FOutputSheet >= 0)
        Output().RowBreaks.push_back(FNextRow);
}

void TExcelReport::NewSheet()
{
    // Past SheetLimit the report goes on in the current sheet. With kSheetPerGroup, a count from 1
    // and a limit of 3, sheets 1 to 3 are made and the next call does nothing.
    if (FOutputSheet < 0 || SheetNumber > SheetLimit)
        return;
    AddOutputSheet();
    FNextRow = 1;
}

void TExcelReport::ExpandDynamicColumns()
{
    TXlsxSheet& layout = Template();
    const auto first = std::find_if(layout.Cells.begin(), layout.Cells.end(),
                                    [](const auto& Cell) { return Contains(Cell.second.Text(), "_Dyn"); });
    const int top = first->first.first, col = first->first.second;
    int bottom = top;
    // The region reaches down to the last Data row, plus one row for each dynamic cell below it in
    // this column, which presumes that those rows follow directly.
    for (int row = 1; row <= layout.LastRow(); ++row)
        if (layout.Text(row, kBandColumn) == "Data")
            bottom = std::max(bottom, row);
    int below = 0;
    for (int row = bottom + 1; row <= layout.LastRow(); ++row)
        if (Contains(layout.Text(row, col), "_Dyn"))
            ++below;
    bottom += below;
    const TDynamicColumns& columns = *DynamicColumns;
    const bool multiLevel = columns.front().Text == kMultiLevelColumns;
    std::vector<TXlsxCell> region;
    // The region is set aside because the loop below overwrites it; the rows marked "_CAML" are
    // noted beforehand for the same reason.
    for (int row = top; row <= bottom; ++row)
        region.push_back(layout.Cell(row, col) ? *layout.Cell(row, col) : TXlsxCell());
    std::vector<int> mergedHeaderRows;
    for (int row = top; row <= bottom; ++row)
        if (Contains(layout.Text(row, col), "_CAML"))
            mergedHeaderRows.push_back(row);
    const double width = layout.ColumnWidth(col);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        // Columns are written over what stands to the right, not inserted, so in these rows the
        // dynamic column has to be the layout's last.
        const int to = col + static_cast<int>(k);
        const std::size_t headerRows = multiLevel ? columns[k].Headers.size() : 1;
        if (k > 0 && width != TXlsxSheet::kDefaultColumnWidth)
            layout.ColumnWidths[to] = width;
        for (int row = top; row <= bottom; ++row) {
            const std::size_t offset = static_cast<std::size_t>(row - top);
            TXlsxCell cell = region[offset];
            // Header rows take the column's caption, the rows below the field text with the column
            // number. Three columns turn "F_Dyn" into "F_Dyn", "F_Dyn1" and "F_Dyn2", or into
            // "F_Dyn0" to "F_Dyn2" with multi-level headers.
            if (offset < headerRows)
                cell.Value = TVariant(multiLevel ? columns[k].Headers[offset] : columns[k].Text);
            else if (k > 0 || multiLevel)
                cell.Value = TVariant(cell.Text() + std::to_string(k));
            if (k > 0 || offset < headerRows || multiLevel)
                layout.At(row, to) = cell;
            if (offset < headerRows)
                WrapHeight(layout, FTemplate.Styles, row, to);
        }
    }
    if (!multiLevel)
        return;
    const int last = col + static_cast<int>(columns.size()) - 1;
    for (int row : mergedHeaderRows) {
        // Goes from right to left, joining equal captions and passing over blank ones: "A", "A",
        // "B" in columns 5 to 7 merges 5 and 6 and leaves 7 as it is.
        int anchor = last;
        for (int c = last - 1; c >= col; --c) {
            const std::string text = layout.Text(row, c);
            if (text.empty())
                continue;
            if (text == layout.Text(row, anchor)) {
                const TXlsxRange* existing = layout.MergeAt(row, anchor);
                layout.Merge({row, c, row, existing ? existing->Col2 : anchor});
                for (int k = c + 1; k <= (existing ? existing->Col2 : anchor); ++k)
                    layout.ClearValue(row, k);
                anchor = c;
            } else {
                anchor = c;
            }
        }
    }
}

void TExcelReport::BreakPages()
{
    TXlsxSheet& out = Output();
    const double page = (Landscape ? 538.46 : 785.018) - 17;
    // With kSheetPerGroup, the pages after a computed break lose the height of the rows above the
    // data, as SetupPage has title rows repeated there unless OnPageSetup is set.
    double afterBreak = page;
    if (FFlags & kSheetPerGroup) {
        const TXlsxSheet& layout = TemplateSheet();
        for (int row = 1; row <= layout.LastRow() && UpperCase(layout.Text(row, kBandColumn)) != "DATA"; ++row)
            afterBreak -= layout.RowHeight(row);
    }
    const std::set<int> existing(out.RowBreaks.begin(), out.RowBreaks.end());
    const int M = FMergedDataColumn;
    double remaining = page;
    const int lastRow = out.LastRow();
    for (int row = 1; row <= lastRow;) {
        // A break set by AddPageBreak already starts a new page; without this reset the next break
        // would come too early.
        if (existing.contains(row))
            remaining = page;
        // Rows joined in the merged data column form one block that is not split. In portrait,
        // single rows of 14.25 fit 53 times (755.25) into 785.018 - 17 = 768.018, so the break
        // comes at row 54.
        int end = row;
        if (const TXlsxRange* range = out.MergeAt(row, M); range && range->Row1 == row)
            end = range->Row2;
        double height = 0;
        for (int r = row; r <= end; ++r)
            height += out.RowHeight(r);
        if (height >= remaining) {
            out.RowBreaks.push_back(row);
            remaining = afterBreak;
        }
        remaining -= height;
        row = end + 1;
    }
}

void TExcelReport::SetupPage()
{
    if (FOutputSheet < 0)
        return;
    TXlsxSheet& out = Output();
    TXlsxPageSetup& page = out.Page;
    page.Paper = 9;
    page.LeftMargin = page.RightMargin = page.TopMargin = page.BottomMargin = 0.394;
    page.FooterMargin = 0;
    // Starts at B to leave out the band column; with 8 columns and 40 rows the area is "B1:H40".
    page.PrintArea = "B1:" + ColumnLetters(std::max(out.LastColumn(), kFirstPrintedColumn))
        + std::to_string(std::max(out.LastRow(), 1));
    // The callback replaces the default header and title rows. Gridlines and orientation are set
    // after it and override what it wrote there.
    if (OnPageSetup) {
        OnPageSetup(page);
    } else if (FFlags & kSheetPerGroup) {
        page.HeaderMargin = 0.9;
        page.PrintTitleRows = "$1:$3";
    } else {
        page.HeaderMargin = 0.1;
        if (!Contains(out.Name, "封面"))
            page.Header = "&R第&P页 共&N页";
    }
    page.Gridlines = false;
    page.Landscape = Landscape;
    if (FMergedDataColumn != -1)
        BreakPages();
    out.HideColumn(kBandColumn);
}

void TExcelReport::Save(const std::filesystem::path& TargetPath)
{
    if (FOutputSheet < 0)
        return;
    if (FFlags & kSheetPerGroup)
        Output().Name = SheetName + "_" + std::to_string(SheetNumber - 1);
    // The report goes back to FTemplatePath here, and TargetPath is not used. The layout is the
    // first sheet, so removing it lowers the output index by one and leaves no layout to copy
    // further bands from.
    if (FFlags & kTemplateBook) {
        FTemplate.Sheets.erase(FTemplate.Sheets.begin());
        --FOutputSheet;
        WriteXlsxBook(FTemplate, FTemplatePath);
        return;
    }
    // The file given to Open is deleted unless it is also the target, so callers must pass a copy
    // that may go. A failed deletion is ignored and the report is still written.
    std::error_code ignored;
    if (FTemplatePath != TargetPath)
        std::filesystem::remove(FTemplatePath, ignored);
    WriteXlsxBook(FOutput, TargetPath);
}

void TExcelReport::ClearOutputWorkbook()
{
    if (!FOutput.Sheets.empty())
        FOutput = TXlsxBook();
    // Makes the next Open begin a new workbook. With kTemplateBook the sheet index points into
    // FTemplate, which is not cleared here, so the index is kept.
    FOutputReady = false;
    if (!(FFlags & kTemplateBook))
        FOutputSheet = -1;
}
