#pragma once
// The spreadsheet report engine: copies bands of layout rows (title, group
// head, data, group foot, summary; named in column A of the layout's first
// sheet) one after another into an output sheet, replaces the field tokens
// ("[!" and a name) of the copied cells with values, merges cells of equal
// values, raises row heights for wrapped text, widens the layout for dynamic
// columns, sets up the printed page and saves the result.
#include "BusiModel/Reports/kvldXlsxBook.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kvld {

// One dynamic column: its header, or, in a multi-level list (the first entry's
// Text "多维动态列"), its header texts one per header row.
struct TDynamicColumn {
    std::string Text;
    std::vector<std::string> Headers;
};
using TDynamicColumns = std::vector<TDynamicColumn>;

inline constexpr char kMultiLevelColumns[] = "多维动态列";

} // namespace kvld

class TExcelReport {
public:
    // Flags.
    static constexpr std::uint8_t kOutputBook = 1;      // all reports as sheets of one output workbook
    static constexpr std::uint8_t kTemplateBook = 2;    // a new sheet of the layout, saved in place
    static constexpr std::uint8_t kFootBreak = 4;       // a group foot without fields breaks the page
    static constexpr std::uint8_t kSheetPerGroup = 8;
    static constexpr std::uint8_t kWrapHeights = 0x10;  // title, head, foot and merged data cells
    static constexpr std::uint8_t kWrapMergedHeads = 0x40;

    static constexpr int kMaxBandLines = 300; // rows looked at beyond the next output row

    using TPageSetupEvent = std::function<void(kvld::TXlsxPageSetup& Page)>;
    using TBandFields = std::vector<std::pair<std::string, std::string>>; // band, field text

    TExcelReport();

    void SetFlags(std::uint8_t Flags) { FFlags = Flags; }
    std::uint8_t GetFlags() const { return FFlags; }

    bool Landscape = false;
    std::string SheetName;
    int SheetNumber = 0;
    int SheetLimit = 0;
    const kvld::TDynamicColumns* DynamicColumns = nullptr; // not owned
    TPageSetupEvent OnPageSetup;

    // Raises EReadError for a layout that does not read, EAssertionFailed
    // when neither kOutputBook nor kTemplateBook is set.
    void Open(const std::filesystem::path& TemplatePath, bool Silent);
    // Level < 1: the band of that name; else the group feet up to that level.
    void CopyBand(const std::string& Band, int Level);
    void FillField(const std::string& FieldText, const kvld::TVariant& Value);
    // Clears the cells of the field; with a picture, places it there.
    void PlacePicture(const std::string& FieldText, const kvld::TXlsxPicture* Picture);
    // In the band copied last: the first cell whose text is the field; -1 when none.
    int FieldColumn(const std::string& FieldText) const;
    double FieldColumnWidth(const std::string& FieldText) const;
    void AddPageBreak();
    void NewSheet();
    void SetupPage();
    // Raises EWriteError when the workbook cannot be saved.
    void Save(const std::filesystem::path& TargetPath);
    void ClearOutputWorkbook();
    // The layout rows whose column A is the name; false when none (also
    // before a layout is open).
    bool FindBandRows(const std::string& Name, int& First, int& Last) const;
    int MaxGroupFootLevel() const;
    void CloseProgress();

    const TBandFields& BandFields() const { return FBandFields; }
    int MergedDataColumn() const { return FMergedDataColumn; }
    bool HasDynamicColumns() const { return FHasDynamicColumns; }
    int NextRow() const { return FNextRow; }
    const std::string& CurrentBand() const { return FCurrentBand; }
    // The layout's first sheet; only after Open.
    const kvld::TXlsxSheet& TemplateSheet() const { return FTemplate.Sheets.front(); }
    // The sheet being written; nullptr before Open.
    const kvld::TXlsxSheet* OutputSheet() const;

private:
    kvld::TXlsxSheet& Template() { return FTemplate.Sheets.front(); }
    kvld::TXlsxBook& Target() { return (FFlags & kTemplateBook) ? FTemplate : FOutput; }
    kvld::TXlsxSheet& Output() { return Target().Sheets[static_cast<std::size_t>(FOutputSheet)]; }
    void AddOutputSheet();
    void ExpandDynamicColumns();
    void CollectBandFields();
    void FindMergedDataColumn();
    std::vector<int> BandRows(const std::string& Name, bool Contains) const;
    std::vector<int> GroupFootRows(int Level) const;
    void MergeDown(const std::string& FieldText, int Row, int Col);
    void WrapHeight(kvld::TXlsxSheet& Sheet, const std::vector<kvld::TXlsxStyle>& Styles, int Row, int Col);
    bool MergedWithNeighbour(int Row, int Col) const;
    void BreakPages();
    void ShowProgress();

    kvld::TXlsxBook FTemplate;
    kvld::TXlsxBook FOutput;
    std::vector<int> FStyleMap; // layout style → output style
    int FOutputSheet = -1;
    int FNextRow = 1;
    int FOutFirst = 0, FOutLast = -1;
    bool FOutputReady = false;
    bool FSilent = true;
    bool FProgressShown = false;
    std::filesystem::path FTemplatePath;
    TBandFields FBandFields;
    std::vector<std::string> FBandNames;
    std::uint8_t FFlags = 0;
    int FMergedDataColumn = -1;
    int FLastColumn = 0; // the layout's last used column
    bool FHasDynamicColumns = false;
    std::string FCurrentBand;
};
