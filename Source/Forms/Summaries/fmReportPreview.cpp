/*
 * Runs the print preview: report templates are picked from a folder tree and a print list, loaded
 * through the report manager and shown or printed. The tree's choice passes through FillPrintList
 * into the list; an entry is resolved to a template file, LoadEntry loads it, and its pages reach
 * the preview control through the sink. Several entries print as a chain in which PrintRun starts,
 * PrintNext loads, and PrintLoaded prints and calls PrintNext again. FPrinting stays true while
 * that chain lives, and handlers that could disturb it ask RefusedWhilePrinting first.
 * OpenForProject must come before use, since it sets the project and the template folder.
 */
#include "Forms/Summaries/fmReportPreview.h"

#include "BusiModel/Project/kvldFiguresUpToDate.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaReportManager.h"
#include "BusiModel/Reports/kvldReport.h"
#include "Forms/Common/fmRadio.h"
#include "Forms/Summaries/fmSpecList.h"
#include "Forms/Summaries/kvldReportPreview.h"
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgressDisplay.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"
#include "Platform/Graphics/kvldReportPainter.h"
#include "Platform/Ui/kvldReportPrinter.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <exception>

using kvld::Notifier;
using kvld::TMessageKind;

// The manager shows its pages in the window's preview control.
class TfrmReportPreview::TPreviewSink : public kvld::IReportPreview {
public:
    // The control is borrowed, not owned: it is a child of the window, which deletes it.
    explicit TPreviewSink(kvld::TReportPreviewWidget* Preview) : FPreview(Preview) {}
    void ShowReport(const kvld::TPreparedReport& Pages) override { FPreview->ShowReport(Pages); }

private:
    kvld::TReportPreviewWidget* FPreview;
};

namespace {

// A splitter whose panes never get narrower than 35 pixels.
QSplitter* NewSplitter(Qt::Orientation Orientation, const char* Name, QWidget* Parent)
{
    auto* splitter = new QSplitter(Orientation, Parent);
    splitter->setObjectName(Name);
    // A pane that cannot collapse stops at its minimum size; the 35 pixels themselves are set on
    // the panes in the constructor.
    splitter->setChildrenCollapsible(false);
    return splitter;
}

} // namespace

TfrmReportPreview::TfrmReportPreview(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmReportPreview");
    setWindowTitle("打印预览");

    actFirst = NewAction("actFirst", "第一页", "显示第一页");
    actPrev = NewAction("actPrev", "上一页", "显示上一页");
    actNext = NewAction("actNext", "下一页", "显示下一页");
    actLast = NewAction("actLast", "最后一页", "显示最后一页");
    actPrint = NewAction("actPrint", "打印(&P)", "打印报表");
    actPage = NewAction("actPage", "页面设置...", "页面设置");
    actDesign = NewAction("actDesign", "设计(&D)", "模板编辑");
    actExit = NewAction("actExit", "退出(&X)", "退出");
    actExport = NewAction("actExport", "导出报表(&E)", "导出报表");
    actShowTplList = NewAction("actShowTplList", "显示打印列表", "显示/关闭打印列表");
    actDelTpl = NewAction("actDelTpl", "删除(&D)", "删除当前打印列表中的模板");
    actShowTplList->setCheckable(true);
    actShowTplList->setChecked(true);
    // No template designer here.
    actDesign->setVisible(false);

    tbCommon = new QToolBar(this);
    tbCommon->setObjectName("tbCommon");
    tbCommon->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* action : {actExit, actShowTplList, actPrint, actPage, actDesign, actExport})
        tbCommon->addAction(action);
    tbPreview = new QToolBar(this);
    tbPreview->setObjectName("tbPreview");
    tbPreview->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnZoom = new QToolButton(this);
    btnZoom->setObjectName("btnZoom");
    btnZoom->setText("页宽(&W)");
    mnuZoom = new QMenu(this);
    mnuZoom->setObjectName("mnuZoom");
    // The percentage travels as the item's data, which N1Click turns into a zoom factor; the item
    // text doubles as the caption of the zoom button.
    for (int percent : {200, 150, 100, 75, 50, 25}) {
        QAction* item = mnuZoom->addAction(QString::number(percent) + "%");
        item->setData(percent);
        item->setCheckable(true);
        item->setChecked(percent == 100);
    }
    tbPreview->addWidget(btnZoom);
    for (QAction* action : {actFirst, actPrev, actNext, actLast})
        tbPreview->addAction(action);
    auto* bars = new QHBoxLayout;
    bars->setContentsMargins(0, 0, 0, 0);
    bars->addWidget(tbCommon);
    bars->addWidget(tbPreview);
    bars->addStretch();

    Preview = new kvld::TReportPreviewWidget(this);
    pgcReport = new QTabWidget(this);
    pgcReport->setObjectName("pgcReport");
    auto* tsSummaryReport = new QWidget(pgcReport);
    tsSummaryReport->setObjectName("tsSummaryReport");
    pgcReport->addTab(tsSummaryReport, "汇总报表");
    spl2 = NewSplitter(Qt::Vertical, "spl2", tsSummaryReport);
    frmSpecList = new TfrmSpecList(spl2);
    clbPrnList = new QListWidget(spl2);
    clbPrnList->setObjectName("clbPrnList");
    spl2->addWidget(frmSpecList);
    spl2->addWidget(clbPrnList);
    auto* pageLayout = new QVBoxLayout(tsSummaryReport);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(spl2);
    spl1 = NewSplitter(Qt::Horizontal, "spl1", this);
    spl1->addWidget(pgcReport);
    spl1->addWidget(Preview);
    // Extra width goes to the pane at index 1, the preview, when the window grows.
    spl1->setStretchFactor(1, 1);
    for (QWidget* pane : {static_cast<QWidget*>(pgcReport), static_cast<QWidget*>(frmSpecList),
                          static_cast<QWidget*>(clbPrnList), static_cast<QWidget*>(Preview)})
        pane->setMinimumSize(35, 35);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bars);
    layout->addWidget(spl1, 1);

    // Paging goes straight to the control. The way back is PageChanged, which lets
    // actlstPreviewUpdate enable or disable these four actions.
    connect(actFirst, &QAction::triggered, Preview, &kvld::TReportPreviewWidget::First);
    connect(actPrev, &QAction::triggered, Preview, &kvld::TReportPreviewWidget::Prior);
    connect(actNext, &QAction::triggered, Preview, &kvld::TReportPreviewWidget::Next);
    connect(actLast, &QAction::triggered, Preview, &kvld::TReportPreviewWidget::Last);
    connect(actPrint, &QAction::triggered, this, &TfrmReportPreview::actPrintExecute);
    connect(actPage, &QAction::triggered, this, &TfrmReportPreview::actPageExecute);
    connect(actExport, &QAction::triggered, this, &TfrmReportPreview::actExportExecute);
    connect(actExit, &QAction::triggered, this, &QDialog::accept);
    connect(actShowTplList, &QAction::triggered, this, &TfrmReportPreview::actShowTplListExecute);
    connect(actDelTpl, &QAction::triggered, this, &TfrmReportPreview::actDelTplExecute);
    connect(btnZoom, &QToolButton::clicked, this, &TfrmReportPreview::btnZoomClick);
    connect(mnuZoom, &QMenu::triggered, this, &TfrmReportPreview::N1Click);
    connect(Preview, &kvld::TReportPreviewWidget::PageChanged, this, &TfrmReportPreview::actlstPreviewUpdate);
    connect(frmSpecList, &TfrmSpecList::Clicked, this, &TfrmReportPreview::FillPrintList);
    connect(clbPrnList, &QListWidget::itemClicked, this, &TfrmReportPreview::clbPrnListClick);
    connect(clbPrnList, &QListWidget::itemDoubleClicked, this, &TfrmReportPreview::clbPrnListDblClick);

    // The sink must exist before the manager is given its address. FSink is also declared before
    // FManager, so on destruction the manager goes first.
    FSink = std::make_unique<TPreviewSink>(Preview);
    FManager = std::make_unique<TCaReportManager>();
    FManager->SetPreview(FSink.get());
    FManager->GetReport().OnMeasureText = kvld::ReportTextHeight;
    // FPrinter only points at the printer in use; the system printer stays owned here even while
    // SetPrinter has put another in its place.
    FSystemPrinter = std::make_unique<kvld::TSystemReportPrinter>();
    FPrinter = FSystemPrinter.get();
    ShowOptions = [](TfrmRadio& Dialog) { return Dialog.exec(); };
    resize(1000, 700);
}

TfrmReportPreview::~TfrmReportPreview()
{
    // The preview control goes before the manager that shows in it.
    FManager->SetPreview(nullptr);
}

QAction* TfrmReportPreview::NewAction(const char* Name, const char* Caption, const char* Hint)
{
    // The window is the parent and so owns the action; nothing has to delete it.
    auto* action = new QAction(Caption, this);
    action->setObjectName(Name);
    action->setToolTip(Hint);
    action->setStatusTip(Hint);
    return action;
}

// Null switches back to the system printer, so FPrinter is never null once the window is built.
void TfrmReportPreview::SetPrinter(kvld::IReportPrinter* Printer) { FPrinter = Printer ? Printer : FSystemPrinter.get(); }

void TfrmReportPreview::OpenForProject(TCaProject* Project)
{
    FProject = Project;
    actPrint->setEnabled(true);
    actExport->setEnabled(true);
    actDesign->setEnabled(true);
    FLoadedEntry.clear();
    // The adapters are reset and the new project set before the tree is loaded, because
    // LoadTemplateTree may already load a report through FillPrintList.
    FManager->ResetAdapters();
    FManager->SetProject(Project);
    LoadTemplateTree();
}

void TfrmReportPreview::LoadTemplateTree()
{
    FTemplateFolder = kvld::ReportTemplateFolder();
    frmSpecList->LoadTree(FTemplateFolder);
    FillPrintList();
    // The top folders can come last: FillPrintList loads by the paths the tree collected, and only
    // LoadReport searches with these folders.
    FTopFolders = kvld::SortedSubFolders(FTemplateFolder);
}

std::vector<std::string> TfrmReportPreview::Entries() const
{
    // Check marks play no part here; unchecked entries are listed too.
    std::vector<std::string> entries;
    for (int i = 0; i < clbPrnList->count(); ++i)
        entries.push_back(clbPrnList->item(i)->text().toStdString());
    return entries;
}

// Compares the whole text and answers the first match, or -1 when the entry is not in the list.
int TfrmReportPreview::RowOf(const std::string& Entry) const
{
    for (int i = 0; i < clbPrnList->count(); ++i)
        if (clbPrnList->item(i)->text().toStdString() == Entry)
            return i;
    return -1;
}

std::string TfrmReportPreview::SelectedEntry() const
{
    // The current item counts, not the checked ones. An empty string means that nothing is
    // selected.
    const QListWidgetItem* item = clbPrnList->currentItem();
    return item ? item->text().toStdString() : std::string();
}

void TfrmReportPreview::FillPrintList()
{
    const kvld::TSpecList& tree = frmSpecList->Logic();
    // The project keeps the report double-clicked last as its print scheme.
    const std::string remembered = FProject ? FProject->Options().PrintScheme : std::string();
    // Worked out from the old entries before the list is cleared below, so the plan can still
    // compare old and new.
    const kvld::TPrintListFill fill = kvld::FillPrintList(Entries(), tree.Changed(), tree.Reports(), remembered);
    if (tree.Changed()) {
        clbPrnList->clear();
        for (const std::string& entry : fill.FEntries) {
            auto* item = new QListWidgetItem(QString::fromStdString(entry), clbPrnList);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // New entries start checked, so printing the checked reports covers the whole list
            // until the user unchecks some.
            item->setCheckState(Qt::Checked);
        }
    }
    // A negative row means there is nothing to select; the report on show then stays as it is.
    if (fill.FSelected < 0)
        return;
    // Selecting a row in code does not raise itemClicked, so the report has to be loaded
    // explicitly below.
    clbPrnList->setCurrentRow(fill.FSelected);
    if (fill.FForget && FProject)
        FProject->Options().PrintScheme.clear();
    const std::string entry = SelectedEntry();
    if (!LoadReportByPath(entry))
        RemoveMissing(entry);
}

bool TfrmReportPreview::LoadEntry(const std::string& Entry, const std::optional<std::filesystem::path>& File)
{
    // False means only that no template file was found, and then nothing has been touched. Once
    // there is a file the answer is true, even if loading it fails, so callers do not drop the
    // entry from the list over a damaged template.
    if (!File)
        return false;
    // Locked so that no other entry can be picked while this one loads. Both the normal and the
    // failing path reach the lines below that unlock it and end the progress display.
    clbPrnList->setEnabled(false);
    ShowProgress(kvld::kLoadingReportText, false, false);
    try {
        // A file that is no template leaves nothing of the previous report.
        if (!FManager->LoadTemplate(*File))
            Preview->Clear();
    } catch (const std::exception& Error) {
        Preview->Clear();
        kvld::ShowError(Error.what());
    }
    // Adding 0.5 rounds to the nearest percent: a zoom of 0.666 gives 67.1 and shows 67%, while
    // 0.333 gives 33.8 and shows 33%.
    btnZoom->setText(QString::number(static_cast<int>(Preview->Zoom() * 100 + 0.5)) + "%");
    clbPrnList->setEnabled(true);
    HideProgress(false);
    // Recorded for a failed load as well; actDelTplExecute compares against it to decide whether
    // the preview must be emptied.
    FLoadedEntry = Entry;
    actlstPreviewUpdate();
    return true;
}

bool TfrmReportPreview::LoadReport(const std::string& Entry)
{
    return LoadEntry(Entry, kvld::FindTemplateFile(Entry, FTemplateFolder, FTopFolders));
}

bool TfrmReportPreview::LoadReportByPath(const std::string& Entry)
{
    return LoadEntry(Entry, kvld::FindTemplatePath(Entry, frmSpecList->Logic().Paths()));
}

void TfrmReportPreview::RemoveMissing(const std::string& Entry)
{
    // takeItem hands the item over to the caller, so it must be deleted here. An entry that is
    // already out of the list is skipped, but the message still appears.
    if (const int row = RowOf(Entry); row >= 0)
        delete clbPrnList->takeItem(row);
    Notifier().ShowMessage(TMessageKind::Information, kvld::MissingTemplateText(Entry), "提示");
}

bool TfrmReportPreview::RefusedWhilePrinting() const
{
    // Asking has a visible effect: the user is told that printing is under way, so call it only
    // where an action is really being refused.
    if (FPrinting)
        kvld::ShowInformation(kvld::kPrintingBusyText);
    return FPrinting;
}

void TfrmReportPreview::clbPrnListClick()
{
    if (RefusedWhilePrinting())
        return;
    const std::string entry = SelectedEntry();
    if (!entry.empty() && !LoadReport(entry))
        RemoveMissing(entry);
}

void TfrmReportPreview::clbPrnListDblClick()
{
    if (RefusedWhilePrinting())
        return;
    const std::string entry = SelectedEntry();
    if (!entry.empty()) {
        const bool loaded = LoadReportByPath(entry);
        // A double click also makes the entry the project's remembered report, which FillPrintList
        // offers for selection next time. If its template is not found the memory is emptied
        // instead.
        if (FProject)
            FProject->Options().PrintScheme = loaded ? entry : std::string();
        if (!loaded)
            RemoveMissing(entry);
    }
    Preview->setFocus();
}

void TfrmReportPreview::frmSpecListtvSpecListClick()
{
    if (RefusedWhilePrinting())
        return;
    // The tree handles its click first, because FillPrintList reads the changed flag and the
    // reports that result from it.
    frmSpecList->tvSpecListClick();
    FillPrintList();
}

void TfrmReportPreview::actlstPreviewUpdate()
{
    // The present states go into the decision along with the page count and the current page, and
    // all four results are written back.
    const kvld::TPageActions current{actFirst->isEnabled(), actPrev->isEnabled(), actNext->isEnabled(),
                                     actLast->isEnabled()};
    const kvld::TPageActions next = kvld::UpdatePageActions(Preview->PageCount(), Preview->CurrentPage(), current);
    actFirst->setEnabled(next.FFirst);
    actPrev->setEnabled(next.FPrior);
    actNext->setEnabled(next.FNext);
    actLast->setEnabled(next.FLast);
}

void TfrmReportPreview::btnZoomClick() { mnuZoom->popup(btnZoom->mapToGlobal(btnZoom->rect().bottomLeft())); }

void TfrmReportPreview::N1Click(QAction* Item)
{
    // Without a selected entry the zoom stays as it is.
    if (!clbPrnList->currentItem() || !Item)
        return;
    // The menu data is a percentage and the control takes a factor: 150 becomes 1.5.
    Preview->SetZoom(Item->data().toInt() / 100.0);
    // Keeps exactly one item checked. Choosing the item that is already checked would toggle it
    // off, so its mark is set again here.
    for (QAction* other : mnuZoom->actions())
        other->setChecked(other == Item);
    btnZoom->setText(Item->text());
}

void TfrmReportPreview::actShowTplListExecute() { pgcReport->setVisible(!pgcReport->isVisible()); }

void TfrmReportPreview::actPageExecute()
{
    // Page setup is offered only for a selected entry; otherwise the user is asked to choose a
    // report.
    if (!clbPrnList->currentItem()) {
        Notifier().ShowMessage(TMessageKind::Warning, kvld::kSelectReportText, "警告");
        return;
    }
    Preview->PageSetup();
}

void TfrmReportPreview::actDelTplExecute()
{
    if (RefusedWhilePrinting())
        return;
    const std::string entry = SelectedEntry();
    if (entry.empty() || !Notifier().ShowMessage(TMessageKind::Confirmation, kvld::RemoveEntryQuestion(entry), "提示"))
        return;
    // Only deleting the entry on show empties the preview; deleting another one leaves the pages
    // standing.
    if (entry == FLoadedEntry) {
        Preview->Clear();
        FLoadedEntry.clear();
    }
    delete clbPrnList->takeItem(clbPrnList->currentRow());
}

void TfrmReportPreview::actPrintExecute()
{
    // During the pause between two printed entries the loaded report is the
    // next one to print: a second run or another entry would print instead.
    if (RefusedWhilePrinting())
        return;
    // The checks run from cheap to interactive: an empty list, a missing printer and a refusal
    // over outdated figures each end the command before the options dialog opens.
    if (clbPrnList->count() == 0) {
        Notifier().ShowMessage(TMessageKind::Warning, kvld::kEmptyPrintListText, "警告");
        return;
    }
    if (!FPrinter->HasPrinter()) {
        kvld::ShowInformation(kvld::kNoPrinterText);
        return;
    }
    if (!kvld::GoesOnWithFiguresAsTheyAre(FProject, kvld::kPrintOutOfDateQuestion))
        return;
    TfrmRadio options(this);
    options.setWindowTitle("打印报表");
    options.SetGroupCaption("打印选项");
    options.SetItems({"打印当前预览的报表", "打印当前选中的报表", "打印列表中所有报表"});
    options.SetItemIndex(0);
    // Any result other than mrYes counts as cancelling.
    if (ShowOptions(options) != kvld::mrYes)
        return;
    switch (options.ItemIndex()) {
    case 0:
        // Prints the pages already in the preview. Nothing is reloaded and no run starts, so
        // FPrinting stays false.
        try {
            Preview->Print(*FPrinter, true);
        } catch (const std::exception&) {
            kvld::ShowInformation(kvld::kPrintFailedText);
        }
        return;
    case 1: {
        // Collected in list order, which becomes the printing order. With no entry checked, the
        // user is told and no run starts.
        std::vector<std::string> checked;
        for (int i = 0; i < clbPrnList->count(); ++i)
            if (clbPrnList->item(i)->checkState() == Qt::Checked)
                checked.push_back(clbPrnList->item(i)->text().toStdString());
        if (checked.empty()) {
            kvld::ShowInformation(kvld::kChooseReportText);
            return;
        }
        PrintRun(std::move(checked));
        return;
    }
    case 2:
        // Takes the whole list, checked or not.
        PrintRun(Entries());
        return;
    default:
        return;
    }
}

void TfrmReportPreview::PrintRun(std::vector<std::string> Entries)
{
    // The run works on its own copy, so rows removed from the list on the way do not shift the
    // position FRunNext.
    FRun = std::move(Entries);
    FRunNext = 0;
    // Set before PrintNext, which may get through the whole run and clear the flag before it
    // returns.
    FPrinting = true;
    PrintNext();
}

// One entry of the run: loaded, then printed at once (the first, with the
// print dialog) or after the pause, which waits on a timer so that the window
// stays responsive; an entry without its template is removed and skipped.
void TfrmReportPreview::PrintNext()
{
    while (FRunNext < FRun.size()) {
        // The position moves on before anything can fail, so a skipped entry is not tried again.
        const std::size_t index = FRunNext++;
        const std::string& entry = FRun[index];
        // An entry that has left the list since the run began is passed over without a message.
        if (RowOf(entry) < 0)
            continue;
        if (!LoadReport(entry)) {
            RemoveMissing(entry);
            continue;
        }
        // For a run of A, B and C, A prints at once and PrintLoaded calls back here; B is then
        // loaded and its timer started, and after it C in the same way. With the default pause of
        // 2000 ms that makes two waits, 4 seconds in all. The timer is bound to this window, so it
        // does not fire once the window is destroyed.
        if (index == 0)
            PrintLoaded(true);
        else
            QTimer::singleShot(FPrintPause, this, [this] { PrintLoaded(false); });
        // Leaves with FPrinting still true; PrintLoaded carries the run on.
        return;
    }
    // Reached only when no entry is left to print, which ends the run.
    FPrinting = false;
}

void TfrmReportPreview::PrintLoaded(bool First)
{
    // Stays true when Print throws: the failure is reported and the run goes on with the next
    // entry. Only a false answer from Print ends the run early.
    bool goOn = true;
    try {
        goOn = Preview->Print(*FPrinter, First);
    } catch (const std::exception&) {
        kvld::ShowInformation(kvld::kPrintFailedText);
    }
    if (!goOn) {
        FPrinting = false;
        return;
    }
    // After the first entry this call comes from a timer, so the calls do not pile up on the stack
    // in a long run.
    PrintNext();
}

void TfrmReportPreview::keyPressEvent(QKeyEvent* Event)
{
    // Delete arrives here when the focused child has not used the key itself, and it then acts on
    // the selected entry of the print list.
    if (Event->key() == Qt::Key_Delete) {
        actDelTplExecute();
        return;
    }
    QDialog::keyPressEvent(Event);
}

// Wheel turns that no child has taken scroll the pages, so the preview does not need the focus.
// The vertical angle is passed on with its sign.
void TfrmReportPreview::wheelEvent(QWheelEvent* Event) { Preview->Scroll(Event->angleDelta().y()); }
