#pragma once
// The report manager of the print preview: it owns the one report the preview
// shows and connects it to the model. It loads a template, offers the
// dictionary's variables to it, binds the template's master data set to the
// adapter of that data set and answers the template's variables from the
// adapter that their category names. It owns the spreadsheet export filter
// that the report-style export writes through.
#include "Platform/Core/kvldVariant.h"

#include <filesystem>
#include <memory>
#include <string_view>

class TCaProject;
class TCaReportDataAdapterFactory;
class TDictionary;

namespace kvld {
class TReport;
class TReportUserDataSet;
struct TPreparedReport;
struct TXlsExportFilter;

// Where the manager shows the pages it prepared.
class IReportPreview {
public:
    virtual ~IReportPreview() = default;
    virtual void ShowReport(const TPreparedReport& Pages) = 0;
};
} // namespace kvld

class TCaReportManager {
public:
    TCaReportManager();
    ~TCaReportManager();
    TCaReportManager(const TCaReportManager&) = delete;
    TCaReportManager& operator=(const TCaReportManager&) = delete;

    bool SetProject(TCaProject* Project);
    TCaProject* GetProject() const { return FProject; }
    // The control the report shows its pages in (not owned).
    void SetPreview(kvld::IReportPreview* Preview) { FPreview = Preview; }
    // Empties every registered adapter's view, in registration order.
    void ResetAdapters();
    // Loads the template, offers the variables, binds "MasterData1"'s data
    // set and shows the prepared pages. False for a file that is no template;
    // raises EReadError for one that cannot be read.
    bool LoadTemplate(const std::filesystem::path& FileName);
    // Prepares the loaded template again and shows it.
    void ShowReport();
    // The variable list: " " + category name, then the category's variables.
    void FillVariables();
    // Binds the adapter of the data set to the project; nothing when no
    // adapter has that data set.
    void BindAdapter(kvld::TReportUserDataSet* DataSet);
    // The report's get-value event: the variable's field from the adapter of
    // its category; for a value that stays unassigned, DataType 0 gives the
    // empty text and 1 the integer 0.
    void ReportGetValue(std::string_view VarName, kvld::TVariant& Value);

    kvld::TReport& GetReport() { return *FReport; }
    const TDictionary& GetDictionary() const { return *FDictionary; }
    kvld::TXlsExportFilter& GetXlsExport() { return *FXlsExport; }

private:
    void InitReport();

    std::unique_ptr<kvld::TReport> FReport;
    std::unique_ptr<TDictionary> FDictionary;
    std::unique_ptr<kvld::TXlsExportFilter> FXlsExport;
    TCaProject* FProject = nullptr;
    TCaReportDataAdapterFactory* FFactory = nullptr;
    kvld::IReportPreview* FPreview = nullptr;
};
