#pragma once
// Where reports print: the system's printers, or PDF files for tests and
// tools (a printer double). Both draw with the report page routine.
#include "Platform/Graphics/kvldReportPage.h"

#include <filesystem>
#include <vector>

class QWidget;

namespace kvld {

class IReportPrinter {
public:
    virtual ~IReportPrinter() = default;
    // Whether any printer is installed.
    virtual bool HasPrinter() const = 0;
    // Prints the pages, after the print dialog when ShowDialog; false when the
    // user cancels the dialog. Raises kvld::Exception when printing fails.
    virtual bool Print(const TPreparedReport& Pages, bool ShowDialog, QWidget* Parent) = 0;
};

// The system's default printer, or the one chosen in the print dialog.
class TSystemReportPrinter : public IReportPrinter {
public:
    bool HasPrinter() const override;
    bool Print(const TPreparedReport& Pages, bool ShowDialog, QWidget* Parent) override;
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
