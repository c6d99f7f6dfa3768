#pragma once
// The print preview "打印预览": the template folder tree and the print list on
// the left, the pages of the report picked last on the right; it prints the
// report shown, the checked reports or all of them. The main window makes one
// for the open project, calls OpenForProject and shows it modally.
#include <QDialog>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QListWidget;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class TCaProject;
class TCaReportManager;
class TfrmRadio;
class TfrmSpecList;

namespace kvld {
class IReportPrinter;
class TReportPreviewWidget;
} // namespace kvld

class TfrmReportPreview : public QDialog {
    Q_OBJECT

public:
    explicit TfrmReportPreview(QWidget* Parent = nullptr);
    ~TfrmReportPreview() override;

    void OpenForProject(TCaProject* Project);
    TCaProject* GetProject() const { return FProject; }
    void LoadTemplateTree();
    void FillPrintList();
    // The entry's template by its folder below the top folders (a click) or
    // by the paths the tree collected (a double click); false without one.
    bool LoadReport(const std::string& Entry);
    bool LoadReportByPath(const std::string& Entry);
    // Takes the entry out of the print list and says so.
    void RemoveMissing(const std::string& Entry);

    void clbPrnListClick();
    void clbPrnListDblClick();
    void frmSpecListtvSpecListClick();
    void actlstPreviewUpdate();
    void actPrintExecute();
    void actPageExecute();
    void actDelTplExecute();
    void actShowTplListExecute();
    void btnZoomClick();
    void N1Click(QAction* Item);

    // The export (fmReportPreviewExport.cpp): the export dialog asks for the
    // format, scope, folder and name, and that export runs; the report files
    // are saved here, the spreadsheets through kvld::SpreadsheetExports().
    void actExportExecute();
    void SaveReportFile(int Scope, const std::string& Folder, bool AutoName, bool Overwrite,
                        const std::string& Extension, const std::string& Name);

    // The entries of the print list in order.
    std::vector<std::string> Entries() const;
    const std::string& LoadedEntry() const { return FLoadedEntry; }
    TCaReportManager& Manager() { return *FManager; }
    // While a run of printed entries waits between two of them.
    bool IsPrinting() const { return FPrinting; }
    // While printing: told, and true, so that the caller changes nothing.
    bool RefusedWhilePrinting() const;

    // Where reports print (not owned); the system's printers unless set.
    void SetPrinter(kvld::IReportPrinter* Printer);
    // The pause before each printed entry after the first of a run (ms).
    int FPrintPause = 2000;
    // Shows the print options; answers the dialog's result. Modal unless replaced.
    std::function<int(TfrmRadio& Dialog)> ShowOptions;

    kvld::TReportPreviewWidget* Preview;
    TfrmSpecList* frmSpecList;
    QListWidget* clbPrnList;
    QTabWidget* pgcReport;
    QToolBar* tbCommon;
    QToolBar* tbPreview;
    QToolButton* btnZoom;
    QMenu* mnuZoom;
    QSplitter* spl1;
    QSplitter* spl2;
    QAction* actFirst;
    QAction* actPrev;
    QAction* actNext;
    QAction* actLast;
    QAction* actPrint;
    QAction* actPage;
    QAction* actDesign;
    QAction* actExit;
    QAction* actExport;
    QAction* actShowTplList;
    QAction* actDelTpl;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    class TPreviewSink;

    QAction* NewAction(const char* Name, const char* Caption, const char* Hint);
    bool LoadEntry(const std::string& Entry, const std::optional<std::filesystem::path>& File);
    int RowOf(const std::string& Entry) const;
    std::string SelectedEntry() const;
    void PrintRun(std::vector<std::string> Entries);
    void PrintNext();
    void PrintLoaded(bool First);

    TCaProject* FProject = nullptr;
    std::string FLoadedEntry;
    std::filesystem::path FTemplateFolder;
    std::vector<std::string> FTopFolders;
    std::unique_ptr<TPreviewSink> FSink;
    std::unique_ptr<TCaReportManager> FManager;
    std::unique_ptr<kvld::IReportPrinter> FSystemPrinter;
    kvld::IReportPrinter* FPrinter = nullptr;
    std::vector<std::string> FRun;
    std::size_t FRunNext = 0;
    bool FPrinting = false;
};
