#include "Platform/Ui/kvldReportPreviewWidget.h"

#include "Platform/Graphics/kvldReportPainter.h"
#include "Platform/Ui/kvldReportPrinter.h"

#include <QAbstractScrollArea>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kvld {

TReportPreviewWidget::TReportPreviewWidget(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("Preview");
    // A PDF printer lays out the preview's pages; it needs no printer installed.
    FPrinter = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
    FPrinter->setFullPage(true);
    FPreview = new QPrintPreviewWidget(FPrinter.get(), this);
    FPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    FPreview->setZoomFactor(FZoom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPreview);
    connect(FPreview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* Printer) { Paint(Printer); });
    connect(FPreview, &QPrintPreviewWidget::previewChanged, this, [this] {
        if (FPreview->pageCount() > 0 && FPreview->currentPage() != FCurrent && PageCount() > 0) {
            FCurrent = std::clamp(FPreview->currentPage(), 1, PageCount());
            emit PageChanged();
        }
    });
}

TReportPreviewWidget::~TReportPreviewWidget() = default;

void TReportPreviewWidget::ShowReport(const TPreparedReport& Pages)
{
    FPages = Pages;
    if (!FPages.Empty()) {
        const TReportPage& first = FPages.FPages.front();
        const bool landscape = first.FWidth > first.FHeight;
        const QSizeF portrait = landscape ? QSizeF(first.FHeight, first.FWidth) : QSizeF(first.FWidth, first.FHeight);
        FPrinter->setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                                            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    }
    FCurrent = FPages.Empty() ? 0 : 1;
    FPreview->updatePreview();
    FPreview->setCurrentPage(std::max(FCurrent, 1));
    emit PageChanged();
}

void TReportPreviewWidget::Paint(QPrinter* Printer)
{
    QPainter painter(Printer);
    for (int i = 0; i < PageCount(); ++i) {
        if (i > 0)
            Printer->newPage();
        DrawReportPage(painter, FPages.FPages[static_cast<std::size_t>(i)],
                       Printer->pageLayout().fullRectPixels(Printer->resolution()));
    }
}

void TReportPreviewWidget::GoTo(int Page)
{
    if (PageCount() == 0)
        return;
    const int page = std::clamp(Page, 1, PageCount());
    if (page == FCurrent)
        return;
    FCurrent = page;
    FPreview->setCurrentPage(page);
    emit PageChanged();
}

void TReportPreviewWidget::SetZoom(double Zoom)
{
    FZoom = Zoom;
    FPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    FPreview->setZoomFactor(Zoom);
}

void TReportPreviewWidget::FitWidth()
{
    FPreview->fitToWidth();
    FZoom = FPreview->zoomFactor();
}

void TReportPreviewWidget::FitPage()
{
    FPreview->fitInView();
    FZoom = FPreview->zoomFactor();
}

void TReportPreviewWidget::SetThumbnails(bool Shown)
{
    FPreview->setViewMode(Shown ? QPrintPreviewWidget::AllPagesView : QPrintPreviewWidget::SinglePageView);
    if (!Shown)
        SetZoom(FZoom);
}

bool TReportPreviewWidget::Thumbnails() const { return FPreview->viewMode() == QPrintPreviewWidget::AllPagesView; }

void TReportPreviewWidget::PageSetup()
{
    QPageSetupDialog dialog(FPrinter.get(), this);
    if (dialog.exec() == QDialog::Accepted)
        FPreview->updatePreview();
}

bool TReportPreviewWidget::Print(IReportPrinter& Printer, bool ShowDialog) { return Printer.Print(FPages, ShowDialog, this); }

void TReportPreviewWidget::Scroll(int Delta)
{
    if (auto* area = FPreview->findChild<QAbstractScrollArea*>())
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - Delta);
}

} // namespace kvld
