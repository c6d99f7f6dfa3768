// The print preview's two spreadsheet exports: the fast export fills the
// spreadsheet layouts from the data view of each report's adapter, the
// report-style export lays the shown pages into one sheet. The preview
// answers what the fast export asks of it through TPreviewExportHost.
#include "Forms/Summaries/fmReportPreview.h"
#include "Forms/Summaries/kvldSpreadsheetExports.h"

#include "BusiModel/Reports/kvldFastExcelExport.h"
#include "BusiModel/Reports/kvldPropOrder.h"
#include "BusiModel/Reports/kvldReport.h"
#include "BusiModel/Reports/kvldReportStyleExport.h"
#include "BusiModel/Reports/kvldSteelReportKit.h"
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"
#include "BusiModel/Reports/unCaExcelFilesExAndImport.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "BusiModel/Reports/unCaReportManager.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldReportPage.h"
#include "Platform/Graphics/unCaSteelLevelIcon.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"

#include <QAction>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QListWidget>

#include <cmath>

namespace {

// Holds a reference to the preview and keeps no state of its own, so each answer reflects the list
// and the report at the moment of the call. The preview must outlive the host.
class TPreviewExportHost final : public kvld::TFastExportHost {
public:
    explicit TPreviewExportHost(TfrmReportPreview& Preview) : FPreview(Preview) {}

    int EntryCount() override { return FPreview.clbPrnList->count(); }
    std::string EntryText(int Index) override { return Item(Index)->text().toStdString(); }
    bool EntryChecked(int Index) override { return Item(Index)->checkState() == Qt::Checked; }
    int SelectedEntry() override { return FPreview.clbPrnList->currentRow(); }
    // Moves the visible selection as well as loading the report, so an export that walks the
    // entries leaves the preview on the last one it loaded. The row is set first, and the report
    // is then loaded by that row's text.
    bool LoadEntry(int Index) override
    {
        FPreview.clbPrnList->setCurrentRow(Index);
        return FPreview.LoadReport(EntryText(Index));
    }
    IThunderDataView* CurrentView() override
    {
        // The adapter comes from the factory's current one, not from an entry index, so the view
        // belongs to whatever was made current last. With no current adapter the result is null.
        TCaBaseReportDataAdapter* adapter = GetReportDataAdapterFactory().GetCurrent();
        return adapter ? adapter->GetView() : nullptr;
    }
    bool FirstPageLandscape() override
    {
        // The first page alone decides, and a square page counts as portrait. The emptiness test
        // must come first, because front() on an empty list is undefined.
        const kvld::TPreparedReport& pages = FPreview.Preview->Report();
        return !pages.Empty() && pages.FPages.front().FWidth > pages.FPages.front().FHeight;
    }
    kvld::TVariant AdapterValue(const std::string& Name) override
    {
        // Stays a default-constructed variant when there is no current adapter or its data set has
        // no OnGetValue handler.
        kvld::TVariant value;
        if (TCaBaseReportDataAdapter* adapter = GetReportDataAdapterFactory().GetCurrent())
            if (const auto& getValue = adapter->GetDataSet().OnGetValue)
                getValue(Name, value);
        return value;
    }
    void SetExportEnabled(bool Enabled) override { FPreview.actExport->setEnabled(Enabled); }
    // The grade icon scaled to the column's width, or the bar's stored figure
    // drawn in the proportions of the report's figure picture.
    void SheetPicture(const std::string& FieldName, kvld::TXlsxPicture& Picture, double Width, TObject* Row) override
    {
        // Width is in characters: a column of 20 gives 146.32 pixels, and an icon is then scaled
        // to 146.
        const double pixels = Width * kPixelsPerCharacter;
        // Every early exit in this method leaves Picture as the caller passed it.
        if (!Row || pixels <= 0)
            return;
        if (kvld::SameText(FieldName, "LEVEL")) {
            // The name under which a row publishes its level depends on the loaded report, so the
            // row must come from that same report.
            kvld::TVariant level;
            kvld::ReadPublishedProp(
                *Row, kvld::EntryReportName(FPreview.LoadedEntry()) == "01.钢筋统计汇总表" ? "SteelLevel" : "level", level);
            // A scaled copy: the icon list's bitmap is shared with the
            // printed reports and keeps its own size.
            if (const auto icon = SteelLevelIcons().FindBitmap(level.AsString()); icon && icon->Width() > 0)
                SetPng(Picture, icon->Image().scaledToWidth(static_cast<int>(std::lround(pixels)),
                                                             Qt::SmoothTransformation));
        } else if (kvld::SameText(FieldName, "STEEL")) {
            // This view only supplies the proportions. A report without it, or with a view of no
            // width, gets no figure, which also keeps the division below from dividing by zero.
            auto* view = dynamic_cast<kvld::TReportPictureView*>(FPreview.Manager().GetReport().FindObject("Pic_SteelPic"));
            if (!view || view->Bounds().FWidth <= 0)
                return;
            // One factor serves both sides: with 146.32 pixels and a view of 100 by 40 it is
            // 1.4632, and the figure is asked for at 146 by 59.
            const double scale = pixels / view->Bounds().FWidth;
            kvld::TVariant code;
            kvld::ReadPublishedProp(*Row, "SteelPic", code);
            if (const auto figure =
                    kvld::SteelFigurePicture(code.AsString(), static_cast<int>(std::lround(view->Bounds().FWidth * scale)),
                                             static_cast<int>(std::lround(view->Bounds().FHeight * scale)), 2))
                SetPng(Picture, figure->Image());
        }
    }

private:
    // The spreadsheet's pixels per character of column width.
    static constexpr double kPixelsPerCharacter = 7.316;

    // Encodes the image in memory and fills the data and both sizes together, or changes nothing
    // when the image is null or cannot be encoded.
    static void SetPng(kvld::TXlsxPicture& Picture, const QImage& Image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (Image.isNull() || !Image.save(&buffer, "PNG"))
            return;
        // The length is passed explicitly because PNG data contains zero bytes.
        Picture.Png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        Picture.Width = Image.width();
        Picture.Height = Image.height();
    }

    // The list owns the item. Index must lie between 0 and EntryCount() - 1, since the list
    // returns null for others and the callers dereference the result at once.
    QListWidgetItem* Item(int Index) const { return FPreview.clbPrnList->item(Index); }

    TfrmReportPreview& FPreview;
};

void FastExport(TfrmReportPreview& Preview, const kvld::TSpreadsheetExportRequest& Request)
{
    // Declared before the exporter that uses it, so it is destroyed after it. A failed connection
    // is reported and ends the export before any entry is loaded.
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
    // Stays empty when no Open is given. Wrapping an empty function would make an opener that
    // looks usable and throws when called.
    kvld::TFileOpener opener;
    if (Open)
        opener = [Open](const std::filesystem::path& File) { return Open(File.string()); };
    // The opener is captured by value because the returned function outlives this call. Of the
    // request, only the folder, the overwrite choice and the name play a part here.
    auto reportStyle = [opener](TfrmReportPreview& Preview, const TSpreadsheetExportRequest& Request) {
        ExportReportStyle(Preview.Preview->Report(), Request.Folder, Request.Overwrite, Request.Name, opener,
                          &Preview.Manager().GetXlsExport());
    };
    return {FastExport, reportStyle};
}
