#include "Platform/Ui/kvldReportPrinter.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldReportPainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <string>

namespace kvld {

namespace {

// The printer's paper follows the report's first page.
void TakePageSize(QPrinter& Printer, const TPreparedReport& Pages)
{
    if (Pages.Empty())
        return;
    const TReportPage& first = Pages.FPages.front();
    const bool landscape = first.FWidth > first.FHeight;
    const QSizeF portrait = landscape ? QSizeF(first.FHeight, first.FWidth) : QSizeF(first.FWidth, first.FHeight);
    Printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    Printer.setFullPage(true);
}

void PrintPages(QPrinter& Printer, const TPreparedReport& Pages)
{
    QPainter painter;
    if (!painter.begin(&Printer))
        throw Exception("打印机无法开始打印");
    for (int i = 0; i < Pages.PageCount(); ++i) {
        if (i > 0 && !Printer.newPage())
            throw Exception("打印机无法换页");
        DrawReportPage(painter, Pages.FPages[static_cast<std::size_t>(i)], Printer.pageLayout().fullRectPixels(Printer.resolution()));
    }
    painter.end();
}

} // namespace

TSystemReportPrinter::TSystemReportPrinter() : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TSystemReportPrinter::~TSystemReportPrinter() = default;

bool TSystemReportPrinter::Print(const TPreparedReport& Pages, bool ShowDialog, QWidget* Parent)
{
    QPrinter& printer = *FPrinter;
    TakePageSize(printer, Pages);
    if (ShowDialog) {
        QPrintDialog dialog(&printer, Parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        FChosenFile = printer.outputFileName().toStdString();
        FPrintsToFile = 0;
    }
    if (!FChosenFile.empty() && printer.outputFormat() == QPrinter::PdfFormat) {
        std::filesystem::path file = FChosenFile;
        if (++FPrintsToFile > 1)
            file.replace_filename(FChosenFile.stem().string() + "-" + std::to_string(FPrintsToFile) +
                                  FChosenFile.extension().string());
        printer.setOutputFileName(QString::fromStdString(file.string()));
    }
    PrintPages(printer, Pages);
    return true;
}

bool TPdfReportPrinter::Print(const TPreparedReport& Pages, bool ShowDialog, QWidget* /*Parent*/)
{
    FDialogs.push_back(ShowDialog);
    if (ShowDialog && !FDialogAnswer)
        return false;
    const std::filesystem::path file = FFolder / (std::to_string(FPrinted.size() + 1) + ".pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
    TakePageSize(printer, Pages);
    PrintPages(printer, Pages);
    FPrinted.push_back(file);
    return true;
}

} // namespace kvld
