#pragma once
// The base of the report data adapters: one adapter per report kind binds the
// user data set of a template (named by the adapter) to one data view, which
// it creates and which computes the rows, and answers the template's fields and
// variables for the current row; the report it was given last tells it before
// each component prints. Adapters are made by their registry
// (TCaReportDataAdapterFactory), which runs Initialize after construction so
// that the kind's own view and data set name are taken.
#include "BusiModel/Reports/kvldReportKit.h"
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class IThunderDataView;
class TCaProject;
class TDictionary;
namespace kvld {
class TReport;
}

class TCaBaseReportDataAdapter : public TObject {
    KVLD_CLASS(TCaBaseReportDataAdapter, TObject)

public:
    TCaBaseReportDataAdapter();
    ~TCaBaseReportDataAdapter() override;
    TCaBaseReportDataAdapter(const TCaBaseReportDataAdapter&) = delete;
    TCaBaseReportDataAdapter& operator=(const TCaBaseReportDataAdapter&) = delete;

    // Takes the kind's view (an error while making it is swallowed; a view
    // still missing is reported) and names the data set.
    void Initialize();

    // The report's title; the dictionary category of its variables.
    virtual std::string GetCaption() const = 0;
    // Reads the dictionary on the first call (one that does not read whole,
    // or not at all, is reported and the binding goes on), keeps the project, prepares the view, builds
    // its rows when it has none and opens the data set at its first record. Raises "Invalid class typecast" for an
    // owner that is no project.
    virtual void Bind(TObject* Owner);
    // The field of the data set's current row: the row's published property;
    // unassigned at the data set's end and for a row that is no base item.
    virtual void GetFieldValue(std::string_view FieldName, kvld::TVariant& Value);
    // Empties the view: no owner object, rows rebuilt from nothing.
    virtual void Reset();
    // Whether the adapter fills a cross view of its template; no in the base.
    virtual bool UsesCrossTab() const { return false; }
    // Whether the adapter puts pictures into its template; no in the base.
    virtual bool UsesPictures() const { return false; }
    // Called before each component of the report prints; nothing in the base.
    virtual void BeforePrint(kvld::TReportComponent* /*Sender*/) {}
    // Keeps the report (not owned) and makes BeforePrint its before-print
    // event, taking the event from the adapter that had it.
    void SetReport(kvld::TReport* Report);
    kvld::TReport* GetReport() const { return FReport; }

    kvld::TReportUserDataSet& GetDataSet() { return FDataSet; }
    IThunderDataView* GetView() const { return FView; }
    TCaProject* GetProject() const { return FProject; }
    // The cross view of the current template (not owned).
    void SetCrossTab(kvld::TReportCrossView* CrossTab) { FCrossTab = CrossTab; }
    kvld::TReportCrossView* GetCrossTab() const { return FCrossTab; }
    // nullptr before the first Bind.
    TDictionary* GetDictionary() const { return FDictionary.get(); }

protected:
    // Gives the view its settings and owner object.
    virtual void Prepare() = 0;
    virtual std::string GetDataSetName() const = 0;
    // The kind's view, kept by the kind; none in the base.
    virtual IThunderDataView* CreateView() { return nullptr; }
    void NameDataSet() { FDataSet.SetName(GetDataSetName()); }
    // The data set's get-value event: the field VarName of the current row;
    // nothing in the base.
    virtual void DataSetGetValue(std::string_view /*VarName*/, kvld::TVariant& /*Value*/) {}
    // The dictionary's field of the variable VarName written with or without
    // "<>" or "[]"; empty when the dictionary has no such variable.
    std::string DictFieldOf(std::string_view VarName) const;

private:
    kvld::TReportUserDataSet FDataSet;
    IThunderDataView* FView = nullptr;
    TCaProject* FProject = nullptr;
    kvld::TReportCrossView* FCrossTab = nullptr;
    std::unique_ptr<TDictionary> FDictionary;
    kvld::TReport* FReport = nullptr;
};

namespace kvld {

// The report root "报表": the build's or installation's library root when it
// holds one, else the program data folder's.
std::filesystem::path ReportRootFolder();
// The template folder "打印模板库" of the report root.
std::filesystem::path ReportTemplateFolder();
// A file of the template folder: the user's data folder's when the file is
// there, else the report root's.
std::filesystem::path ReportTemplateFile(std::string_view FileName);
// Reads the dictionary; a file that does not read whole, or not at all, is
// reported with the dictionary message and what was read is kept.
void LoadReportDictionary(TDictionary& Dictionary);

} // namespace kvld
