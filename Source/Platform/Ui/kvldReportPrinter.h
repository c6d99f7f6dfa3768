#pragma once
// Where reports print: the system's printers, or PDF files for tests and
// tools (a printer double). Both draw with the report page routine.
#include "Platform/Graphics/kvldReportPage.h"

#include <filesystem>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;

namespace kvld {

class IReportPrinter {
public:
    virtual ~IReportPrinter() = default;
    // Whether anything can print.
    virtual bool HasPrinter() const = 0;
    // Prints the pages, after the print dialog when ShowDialog; false when the
    // user cancels the dialog. Raises kvld::Exception when printing fails.
    virtual bool Print(const TPreparedReport& Pages, bool ShowDialog, QWidget* Parent) = 0;
};

// The system's default printer, or the one chosen in the print dialog, kept
// for the prints that follow without a dialog. The print dialog always offers
// a PDF file, so there is something to print to without an installed printer;
// the reports printed to a file after the dialog go to numbered files beside
// the chosen one ("<name>-2.pdf", ...) instead of over it.
class TSystemReportPrinter : public IReportPrinter {
public:
    TSystemReportPrinter();
    ~TSystemReportPrinter() override;
    TSystemReportPrinter(const TSystemReportPrinter&) = delete;
    TSystemReportPrinter& operator=(const TSystemReportPrinter&) = delete;

    bool HasPrinter() const override { return true; }
    bool Print(const TPreparedReport& Pages, bool ShowDialog, QWidget* Parent) override;

private:
    std::unique_ptr<QPrinter> FPrinter;
    std::filesystem::path FChosenFile;
    int FPrintsToFile = 0;
};

// Writes each printed report to the next "<n>.pdf" of its folder; answers
// FDialogAnswer where a dialog would show.
class TPdfReportPrinter : public IReportPrinter {
public:
    explicit TPdfReportPrinter(std::filesystem::path Folder) : FFolder(std::move(Folder)) {}
    bool HasPrinter() const override { return FHasPrinter; }
    bool Print(const TPreparedReport& Pages, bool ShowDialog, QWidget* Parent) override;

    bool FHasPrinter = true;
    bool FDialogAnswer = true;
    // The files written, and whether each print asked for the dialog.
    std::vector<std::filesystem::path> FPrinted;
    std::vector<bool> FDialogs;

private:
    std::filesystem::path FFolder;
};

} // namespace kvld
