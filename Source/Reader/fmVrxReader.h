#pragma once
// The report reader's main window "Quelto算量报表阅读器": a report file's pages
// in the report preview control, with a tool bar to print, open, search,
// zoom, page and leave, and the page number in the status bar.
#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolBar;

namespace kvld {
class IReportPrinter;
class TReportPreviewWidget;
} // namespace kvld

class TfrmVrxReader : public QMainWindow {
    Q_OBJECT

public:
    // Arguments: the program's command line (the program first).
    explicit TfrmVrxReader(std::vector<std::string> Arguments = {}, QWidget* Parent = nullptr);
    ~TfrmVrxReader() override;

    // Opens the report file, saying why when it cannot.
    void OpenFile(const std::filesystem::path& File);

    void actPrintExecute();
    void actOpenExecute();
    void actFindExecute();
    void actFindNextExecute();
    void actZoomInExecute();
    void actZoomOutExecute();
    void actThumbnailExecute();
    void actPageSetupExecute();
    void actAboutExecute();
    void cbbZoomKeyUp();
    void cbbZoomSelect(int Index);
    void cbbZoomExit();
    void edtPageKeyUp();
    void PreviewPageChanged();

    // Where the pages print (not owned); the system's printers unless set.
    void SetPrinter(kvld::IReportPrinter* Printer);
    // The open dialog, the search text dialog and the About box; replaceable for tests.
    std::function<QString(QWidget* Parent)> ChooseFile;
    std::function<QString(QWidget* Parent)> AskFindText;
    std::function<void(QWidget* Parent)> ShowAbout;

    kvld::TReportPreviewWidget* Preview;
    QToolBar* ToolBarTop;
    QComboBox* cbbZoom;
    QLineEdit* edtPage;
    QStatusBar* StatusBar1;
    QLabel* FStatusPanel;
    QAction* actPrint;
    QAction* actOpen;
    QAction* actSave;
    QAction* actFind;
    QAction* actFindNext;
    QAction* actZoomIn;
    QAction* actZoomOut;
    QAction* actThumbnail;
    QAction* actPageSetup;
    QAction* actFirstPage;
    QAction* actPrior;
    QAction* actNext;
    QAction* actLastPage;
    QAction* actAbout;
    QAction* actExit;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    QAction* NewAction(const char* Name, const char* Caption, const QKeySequence& Shortcut);
    void ApplyZoom(double Zoom);
    void ShowZoom();
    void Find(int Page, int Item);

    std::vector<std::string> FArguments;
    std::unique_ptr<kvld::IReportPrinter> FSystemPrinter;
    kvld::IReportPrinter* FPrinter = nullptr;
    std::string FFindText;
    int FFoundPage = 0;
    int FFoundItem = -1;
    bool FShown = false;
};
