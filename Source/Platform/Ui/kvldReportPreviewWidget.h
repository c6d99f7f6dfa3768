#pragma once
// The preview control of the reports: a prepared report's pages drawn by the
// report page routine in a print preview with zoom, paging and page set-up.
// The print preview window and the report reader show reports in it.
#include "Platform/Graphics/kvldReportPage.h"

#include <QWidget>

#include <memory>

class QPrinter;
class QPrintPreviewWidget;

namespace kvld {

class IReportPrinter;

class TReportPreviewWidget : public QWidget {
    Q_OBJECT

public:
    explicit TReportPreviewWidget(QWidget* Parent = nullptr);
    ~TReportPreviewWidget() override;

    // Shows the pages from the first on; an empty report clears the preview.
    void ShowReport(const TPreparedReport& Pages);
    void Clear() { ShowReport({}); }
    const TPreparedReport& Report() const { return FPages; }

    int PageCount() const { return FPages.PageCount(); }
    // From 1; 0 without pages.
    int CurrentPage() const { return FCurrent; }
    void First() { GoTo(1); }
    void Prior() { GoTo(FCurrent - 1); }
    void Next() { GoTo(FCurrent + 1); }
    void Last() { GoTo(PageCount()); }
    // Page from 1, brought into 1 … PageCount.
    void GoTo(int Page);

    // 1.0 is 100 %.
    double Zoom() const { return FZoom; }
    void SetZoom(double Zoom);
    // The zoom that fits the page's width, or the whole page, into the view.
    void FitWidth();
    void FitPage();
    // Thumbnails: every page side by side, shrunk to fit; off shows one column.
    void SetThumbnails(bool Shown);
    bool Thumbnails() const;
    // The page set-up dialog of the preview's paper; the pages are drawn anew.
    void PageSetup();
    // Prints the pages shown with the printer; see IReportPrinter::Print.
    bool Print(IReportPrinter& Printer, bool ShowDialog);
    // Scrolls the pages by a mouse wheel's delta.
    void Scroll(int Delta);

signals:
    void PageChanged();

private:
    void Paint(QPrinter* Printer);

    std::unique_ptr<QPrinter> FPrinter;
    QPrintPreviewWidget* FPreview = nullptr;
    TPreparedReport FPages;
    int FCurrent = 0;
    double FZoom = 1.0;
};

} // namespace kvld
