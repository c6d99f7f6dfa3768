#pragma once
// The spreadsheet report builder: walks the rows of a data view, decides where
// group heads and group feet fall, fetches the value of every field of a band
// from the current row object (or from its caller's events) and lets the
// spreadsheet report engine copy and fill the bands.
#include "BusiModel/Reports/unExcelReport.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class IThunderDataView;
class TObject;

class TExcelReportBuilder {
public:
    // Supplies or corrects a field's value; Column is the field's output
    // column in layouts with dynamic columns, -1 without, -2 while a group
    // key is looked for.
    using TGetValueEvent = std::function<void(const std::string& FieldName, kvld::TVariant& Value, int Column,
                                              TObject* Row)>;
    // False suppresses the row's data band in grouped reports.
    using TFilterRowEvent = std::function<bool(IThunderDataView& Source, int Row)>;
    using TGetPictureEvent = std::function<void(const std::string& FieldName, kvld::TXlsxPicture& Picture,
                                                double ColumnWidth, TObject* Row)>;

    TExcelReportBuilder();

    TGetValueEvent OnGetValue;
    TFilterRowEvent OnFilterRow;
    TGetPictureEvent OnGetPicture;

    // Writes one report. Errors of the engine and of the events propagate,
    // after the progress is closed.
    void Build(IThunderDataView& Source, const std::filesystem::path& TemplatePath, bool Landscape,
               std::uint8_t Flags, const std::filesystem::path& TargetPath);

    void SetSheetNumber(int Number) { FReport.SheetNumber = Number; }
    void SetSheetName(const std::string& Name) { FReport.SheetName = Name; }
    void SetOnPageSetup(TExcelReport::TPageSetupEvent Handler) { FReport.OnPageSetup = std::move(Handler); }
    void SetDynamicColumns(const kvld::TDynamicColumns* Columns) { FReport.DynamicColumns = Columns; }
    bool FindBandRows(const std::string& Name, int& First, int& Last) const
    {
        return FReport.FindBandRows(Name, First, Last);
    }
    void ClearOutputWorkbook() { FReport.ClearOutputWorkbook(); }
    TExcelReport& Report() { return FReport; }

    // The name a caller is given for a field: without "[!", cut before
    // "_Dyn", "_Pic", "_CAM", "_CGM" and "_CGroup".
    static std::string CleanFieldName(const std::string& FieldText);

private:
    struct TGroupKey {
        std::string Field;
        std::string Value;
    };

    void PlainBody();
    void GroupedBody();
    void ProcessBand(const std::string& Band, bool Leveled = false);
    kvld::TVariant GetValue(const std::string& FieldText);
    kvld::TXlsxPicture GetPicture(const std::string& FieldText);
    int DetectGroupChange();
    TObject* RowObject();
    int ValueColumn(const std::string& FieldText) const;

    TExcelReport FReport;
    IThunderDataView* FSource = nullptr;
    int FCurrentRow = 0;
    int FCurrentLevel = -1;
    int FMaxLevel = 0;
    std::vector<TGroupKey> FGroupKeys;
};
