// The print preview's two spreadsheet exports: the fast export fills the
// spreadsheet layouts from the data view of each report's adapter, the
// report-style export lays the shown pages into one sheet. The preview
// answers what the fast export asks of it through TPreviewExportHost.
#include "Forms/Summaries/fmReportPreview.h"
#include "Forms/Summaries/kvldSpreadsheetExports.h"

#include "BusiModel/Reports/kvldFastExcelExport.h"
#include "BusiModel/Reports/kvldReportStyleExport.h"
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"
#include "BusiModel/Reports/unCaExcelFilesExAndImport.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldReportPage.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"

#include <QAction>
#include <QListWidget>

namespace {

class TPreviewExportHost final : public kvld::TFastExportHost {
public:
    explicit TPreviewExportHost(TfrmReportPreview& Preview) : FPreview(Preview) {}

    int EntryCount() override { return FPreview.clbPrnList->count(); }
    std::string EntryText(int Index) override { return Item(Index)->text().toStdString(); }
    bool EntryChecked(int Index) override { return Item(Index)->checkState() == Qt::Checked; }
    int SelectedEntry() override { return FPreview.clbPrnList->currentRow(); }
    bool LoadEntry(int Index) override
    {
        FPreview.clbPrnList->setCurrentRow(Index);
        return FPreview.LoadReport(EntryText(Index));
    }
    IThunderDataView* CurrentView() override
    {
        TCaBaseReportDataAdapter* adapter = GetReportDataAdapterFactory().GetCurrent();
        return adapter ? adapter->GetView() : nullptr;
    }
    bool FirstPageLandscape() override
    {
        const kvld::TPreparedReport& pages = FPreview.Preview->Report();
        return !pages.Empty() && pages.FPages.front().FWidth > pages.FPages.front().FHeight;
    }
    kvld::TVariant AdapterValue(const std::string& Name) override
    {
        kvld::TVariant value;
        if (TCaBaseReportDataAdapter* adapter = GetReportDataAdapterFactory().GetCurrent())
            if (const auto& getValue = adapter->GetDataSet().OnGetValue)
                getValue(Name, value);
        return value;
    }
    void SetExportEnabled(bool Enabled) override { FPreview.actExport->setEnabled(Enabled); }

private:
    QListWidgetItem* Item(int Index) const { return FPreview.clbPrnList->item(Index); }

    TfrmReportPreview& FPreview;
};

void FastExport(TfrmReportPreview& Preview, const kvld::TSpreadsheetExportRequest& Request)
{
    TCaExcelFilesExAndImport store;
    try {
        store.Connect();
    } catch (const std::exception& Error) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Error, Error.what(), "错误");
        return;
    }
    TPreviewExportHost host(Preview);
    kvld::TFastExcelExport exporter(host, store);
    exporter.FastExport(Request.Scope, Request.Folder, Request.AutoName, Request.Overwrite,
                        static_cast<std::uint8_t>(Request.SameWorkbookFlag), Request.Name);
}

} // namespace

kvld::TSpreadsheetExports kvld::ProgramSpreadsheetExports(std::function<bool(const std::string& File)> Open)
{
    kvld::TFileOpener opener;
    if (Open)
        opener = [Open](const std::filesystem::path& File) { return Open(File.string()); };
    auto reportStyle = [opener](TfrmReportPreview& Preview, const TSpreadsheetExportRequest& Request) {
        ExportReportStyle(Preview.Preview->Report(), Request.Folder, Request.Overwrite, Request.Name, opener);
    };
    return {FastExport, reportStyle};
}
