#pragma once
// The fast spreadsheet export ("快速精细导出Excel"): for each report to export
// it copies the layout of the report's name out of the layout store and lets
// the spreadsheet report builder fill it row by row from the data view of the
// report's adapter. The preview window that drives it answers what the export
// needs of it through TFastExportHost; the export dialog calls FastExport.
#include "BusiModel/Reports/unExcelReport.h"
#include "BusiModel/Reports/unExcelReportBuilder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class IThunderDataView;
class TObject;
class TCaExcelFilesExAndImport;

namespace kvld {

// What the export asks of the preview window.
class TFastExportHost {
public:
    virtual ~TFastExportHost() = default;
    // The print list: its entries ("【group】report name") and their ticks.
    virtual int EntryCount() = 0;
    virtual std::string EntryText(int Index) = 0;
    virtual bool EntryChecked(int Index) = 0;
    // The entry the preview shows; -1 when none.
    virtual int SelectedEntry() = 0;
    // Selects the entry and loads its report; false when it cannot be loaded
    // (the preview has then said why and dropped a missing template).
    virtual bool LoadEntry(int Index) = 0;
    // The data view of the loaded report's adapter; nullptr when none.
    virtual IThunderDataView* CurrentView() = 0;
    virtual bool FirstPageLandscape() = 0;
    // The adapter's value of "ProjectName", "PrjDate" or "PrjName".
    virtual TVariant AdapterValue(const std::string& Name) = 0;
    // The preview's export button.
    virtual void SetExportEnabled(bool) {}
    // The column items of a steel report row ("01", "02", "03": the weight,
    // joint or anchorage per column; "05": the level items), and the
    // diameter items of a level item. By default the children the object
    // lists (IList).
    virtual std::vector<TObject*> ColumnItems(TObject& Row);
    virtual std::vector<TObject*> DiameterItems(TObject& LevelItem) { return ColumnItems(LevelItem); }
    // The picture of a "LEVEL" or "STEEL" field; nothing by default.
    virtual void SheetPicture(const std::string& /*FieldName*/, TXlsxPicture& /*Picture*/, double /*Width*/,
                              TObject* /*Row*/)
    {
    }
};

// The group of a print-list entry (between its first character and "】")
// and its report name (after "】"); the whole entry for both without "】".
std::string EntryGroup(const std::string& Entry);
std::string EntryReportName(const std::string& Entry);
// One of the four steel reports that widen their layout by dynamic columns.
bool HasDynamicReportColumns(const std::string& ReportName);

class TFastExcelExport {
public:
    // Builder options.
    static constexpr std::uint8_t kOneWorkbook = 1;
    static constexpr std::uint8_t kOwnWorkbooks = 2;
    static constexpr std::uint8_t kAlwaysSet = 0x10 | 0x40;

    TFastExcelExport(TFastExportHost& Host, TCaExcelFilesExAndImport& Store);

    // Scope 0: the shown report; 1: the checked entries; 2: all entries.
    // SameWorkbookFlag 1 (one workbook) or 2 (one per report). Folder is an
    // existing folder; Name the file name without extension. Tells the user
    // of success and of failure.
    void FastExport(int Scope, const std::filesystem::path& Folder, bool AutoName, bool Overwrite,
                    std::uint8_t SameWorkbookFlag, const std::string& Name);
    // Prepares one print-list entry for building; false when its report or
    // layout is missing.
    bool ExportEntry(int Index);

    void BuildDynamicColumns(IThunderDataView& View);
    // False when the text is no number (it is then ignored).
    bool InsertDiameter(const std::string& Text);
    // False when the pair is not inserted (an equal pair, or a diameter that
    // is no number).
    bool InsertLevelDiameter(const std::string& Level, const std::string& Diameter);

    // The builder's value, picture and sheet set-up callbacks.
    void SheetValue(const std::string& FieldName, TVariant& Value, int Column, TObject* Row);
    void SheetSetup(TXlsxPageSetup& Page);

    const TDynamicColumns& DynamicColumns() const { return FDynamicColumns; }
    TExcelReportBuilder& Builder() { return FBuilder; }
    std::string CurrentGroup;
    std::string CurrentReportName;

private:
    struct TPlan {
        std::filesystem::path LayoutCopy;
        std::filesystem::path Target;
        IThunderDataView* View = nullptr;
        bool Landscape = false;
        // The file the built Target replaces once it is complete; empty when
        // Target is that file.
        std::filesystem::path Final;
    };
    void ExportShown(const std::filesystem::path& Combined, const std::filesystem::path& Target, bool Overwrite);
    void ExportEntries(int Scope, const std::filesystem::path& Combined, bool Overwrite);
    void PrepareBuild(IThunderDataView* View);
    void Build(const TPlan& Plan);
    bool AgreeToReplace(const std::filesystem::path& File, bool Overwrite);
    void ReportValue(const std::string& Field, TVariant& Value, int Column, TObject& Row);
    double DiameterSum(const std::string& Property, const std::string& Diameter, bool SameFloor);

    TFastExportHost& FHost;
    TCaExcelFilesExAndImport& FStore;
    TExcelReportBuilder FBuilder;
    TDynamicColumns FDynamicColumns;
    std::uint8_t FOptions = 0;
    std::filesystem::path FFolder;
    bool FOverwrite = false;
    // The reports of a run over the list that have no layout or no data,
    // told together at its end.
    std::vector<std::string> FWithoutLayout;
    std::vector<std::string> FWithoutData;
    TPlan FPlan;
    int FRowCounter = 0;
    std::string FCounterReport;
    std::string FLastJointType;
    std::string FLastFloorName;
};

} // namespace kvld
