/*
 * Builds the reader's window in code and ties its actions, zoom box and page box to the preview
 * widget, which holds the report, the current page and the zoom. Input goes through the rules in
 * kvldVrxReader.h, whose answers carry a corrected value and a message; the window shows the
 * message and hands the value to the preview. The preview's PageChanged signal leads back to
 * PreviewPageChanged, which refreshes the page number, the status text and the enabled states. The
 * window itself keeps only the search text, the last hit and the printer in use.
 */
#include "Reader/fmVrxReader.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Graphics/kvldReportFile.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"
#include "Platform/Ui/kvldReportPrinter.h"
#include "Reader/fmAbout.h"
#include "Reader/kvldVrxReader.h"
#include "Reader/unVrCommonInfo.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <exception>

using kvld::Notifier;
using kvld::TMessageKind;
namespace reader = kvld::reader;

namespace {

void Inform(std::string_view Text) { kvld::ShowInformation(Text); }

// The order matters: cbbZoomSelect takes index 6 as fit to width and index 7 as fit to page, and
// reads the other entries as percentages. A new percentage put before those two shifts both
// indexes.
const QStringList kZoomItems{"25%", "50%", "75%", "100%", "150%", "200%", "占满屏幕", "展示整页"};

} // namespace

TfrmVrxReader::TfrmVrxReader(std::vector<std::string> Arguments, QWidget* Parent)
    : QMainWindow(Parent), FArguments(std::move(Arguments))
{
    setObjectName("frmVrxReader");
    QFont font("宋体");
    setFont(font);

    actPrint = NewAction("actPrint", "打印", QKeySequence(Qt::CTRL | Qt::Key_P));
    actOpen = NewAction("actOpen", "打开", QKeySequence(Qt::CTRL | Qt::Key_O));
    actSave = NewAction("actSave", "保存", QKeySequence(Qt::CTRL | Qt::Key_S));
    actFind = NewAction("actFind", "查找", QKeySequence(Qt::CTRL | Qt::Key_F));
    actFindNext = NewAction("actFindNext", "查找下一个", QKeySequence(Qt::Key_F3));
    // The keypad modifier ties zooming to the plus and minus of the numeric keypad; the same signs
    // in the main key block do not match these shortcuts.
    actZoomIn = NewAction("actZoomIn", "放大", QKeySequence(Qt::KeypadModifier | Qt::Key_Plus));
    actZoomOut = NewAction("actZoomOut", "缩小", QKeySequence(Qt::KeypadModifier | Qt::Key_Minus));
    actThumbnail = NewAction("actThumbnail", "缩略图", {});
    actPageSetup = NewAction("actPageSetup", "页面设置", {});
    actFirstPage = NewAction("actFirstPage", "第一页", QKeySequence(Qt::Key_Home));
    actPrior = NewAction("actPrior", "上一页", QKeySequence(Qt::Key_PageUp));
    actNext = NewAction("actNext", "下一页", QKeySequence(Qt::Key_PageDown));
    actLastPage = NewAction("actLastPage", "最后一页", QKeySequence(Qt::Key_End));
    actAbout = NewAction("actAbout", "关于", {});
    actExit = NewAction("actExit", "退出", QKeySequence(Qt::Key_Escape));
    actThumbnail->setCheckable(true);

    // Has to exist before the connections below and before ShowZoom and PreviewPageChanged, which
    // all use it.
    Preview = new kvld::TReportPreviewWidget(this);
    setCentralWidget(Preview);

    cbbZoom = new QComboBox(this);
    cbbZoom->setObjectName("cbbZoom");
    // Must come before lineEdit() is used below, since a combo box has a line edit only while it
    // is editable.
    cbbZoom->setEditable(true);
    // Enter in the box must not add the typed text to the list, which would upset the fixed
    // indexes.
    cbbZoom->setInsertPolicy(QComboBox::NoInsert);
    cbbZoom->addItems(kZoomItems);
    cbbZoom->installEventFilter(this);
    // The line edit is a separate object inside the combo box and receives events of its own, so
    // both are watched.
    cbbZoom->lineEdit()->installEventFilter(this);
    edtPage = new QLineEdit(this);
    edtPage->setObjectName("edtPage");
    edtPage->setMaximumWidth(60);
    edtPage->installEventFilter(this);

    ToolBarTop = addToolBar("ToolBarTop");
    ToolBarTop->setObjectName("ToolBarTop");
    ToolBarTop->setMovable(false);
    ToolBarTop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* action : {actPrint, actOpen, actSave, actFind, actFindNext})
        ToolBarTop->addAction(action);
    ToolBarTop->addSeparator();
    ToolBarTop->addAction(actZoomIn);
    ToolBarTop->addWidget(cbbZoom);
    for (QAction* action : {actZoomOut, actThumbnail, actPageSetup})
        ToolBarTop->addAction(action);
    ToolBarTop->addSeparator();
    ToolBarTop->addAction(actFirstPage);
    ToolBarTop->addAction(actPrior);
    ToolBarTop->addWidget(edtPage);
    ToolBarTop->addAction(actNext);
    ToolBarTop->addAction(actLastPage);
    ToolBarTop->addSeparator();
    ToolBarTop->addAction(actAbout);
    ToolBarTop->addAction(actExit);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    FStatusPanel = new QLabel(StatusBar1);
    FStatusPanel->setMinimumWidth(50);
    StatusBar1->addWidget(FStatusPanel);
    setStatusBar(StatusBar1);

    // The window owns this printer for its whole life; FPrinter only points at the one in use, so
    // SetPrinter can switch away and back.
    FSystemPrinter = std::make_unique<kvld::TSystemReportPrinter>();
    FPrinter = FSystemPrinter.get();
    // The three dialogs are held as functions, so a caller can replace them and drive the actions
    // without a modal window. An empty string from the first two means the user cancelled.
    ChooseFile = [](QWidget* Parent) {
        return QFileDialog::getOpenFileName(Parent, "打开", {}, "Quelto算量成果文件(*.vrx) (*.vrx)");
    };
    AskFindText = [](QWidget* Parent) { return QInputDialog::getText(Parent, "查找", "查找内容:"); };
    ShowAbout = [](QWidget* Parent) {
        TfrmAbout about(Parent);
        about.exec();
    };

    connect(actPrint, &QAction::triggered, this, &TfrmVrxReader::actPrintExecute);
    connect(actOpen, &QAction::triggered, this, &TfrmVrxReader::actOpenExecute);
    connect(actFind, &QAction::triggered, this, &TfrmVrxReader::actFindExecute);
    connect(actFindNext, &QAction::triggered, this, &TfrmVrxReader::actFindNextExecute);
    connect(actZoomIn, &QAction::triggered, this, &TfrmVrxReader::actZoomInExecute);
    connect(actZoomOut, &QAction::triggered, this, &TfrmVrxReader::actZoomOutExecute);
    connect(actThumbnail, &QAction::triggered, this, &TfrmVrxReader::actThumbnailExecute);
    connect(actPageSetup, &QAction::triggered, this, &TfrmVrxReader::actPageSetupExecute);
    connect(actFirstPage, &QAction::triggered, Preview, &kvld::TReportPreviewWidget::First);
    connect(actPrior, &QAction::triggered, Preview, &kvld::TReportPreviewWidget::Prior);
    connect(actNext, &QAction::triggered, Preview, &kvld::TReportPreviewWidget::Next);
    connect(actLastPage, &QAction::triggered, Preview, &kvld::TReportPreviewWidget::Last);
    connect(actAbout, &QAction::triggered, this, &TfrmVrxReader::actAboutExecute);
    connect(actExit, &QAction::triggered, this, &QWidget::close);
    connect(cbbZoom, &QComboBox::activated, this, &TfrmVrxReader::cbbZoomSelect);
    connect(Preview, &kvld::TReportPreviewWidget::PageChanged, this, &TfrmVrxReader::PreviewPageChanged);

    // FormCreate.
    setWindowTitle(kvld::ToQString(vr::Title) + " " + kvld::ToQString(vr::Version));
    Preview->SetThumbnails(false);
    actSave->setVisible(false);
    // Nothing has been opened yet, so these two calls bring the zoom box, page box and actions
    // into line with the preview's starting state.
    ShowZoom();
    PreviewPageChanged();
}

// Defined here rather than in the header, where IReportPrinter is only declared: destroying the
// unique_ptr needs the complete type.
TfrmVrxReader::~TfrmVrxReader() = default;

// The window is the action's parent and deletes it. Adding the action to the window as well makes
// its shortcut work independently of the tool bar.
QAction* TfrmVrxReader::NewAction(const char* Name, const char* Caption, const QKeySequence& Shortcut)
{
    auto* action = new QAction(Caption, this);
    action->setObjectName(Name);
    action->setToolTip(Caption);
    action->setStatusTip(Caption);
    action->setShortcut(Shortcut);
    addAction(action);
    return action;
}

// Null goes back to the system's printers. The caller keeps ownership and must keep the printer
// alive while it is set.
void TfrmVrxReader::SetPrinter(kvld::IReportPrinter* Printer) { FPrinter = Printer ? Printer : FSystemPrinter.get(); }

void TfrmVrxReader::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    // A window can be shown more than once, for instance after being hidden; the command line's
    // file is opened for the first time only.
    if (FShown)
        return;
    FShown = true;
    // Once the window is up, the file named on the command line opens.
    QTimer::singleShot(0, this, [this] {
        if (const auto file = reader::CommandLineFile(FArguments))
            OpenFile(*file);
    });
}

// Checks the name, then that the file exists, then reads it. ReadReportFile runs before
// ShowReport, so when reading throws, the report shown so far stays, and so does the search
// position.
void TfrmVrxReader::OpenFile(const std::filesystem::path& File)
{
    if (!reader::HasReportExtension(File)) {
        Notifier().ShowMessage(TMessageKind::Warning, reader::kWrongExtensionText, "警告");
        return;
    }
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be queried counts as
    // missing.
    if (!std::filesystem::exists(File, error)) {
        Inform(reader::kMissingFileText);
        return;
    }
    try {
        Preview->ShowReport(kvld::ReadReportFile(File));
    } catch (const std::exception& Error) {
        Inform(Error.what());
        return;
    }
    // The old hit means nothing in the new report. Item -1 makes the next search begin with the
    // first item of page 0. FFindText is kept, so F3 looks for the same text in the new file.
    FFoundPage = 0;
    FFoundItem = -1;
    ShowZoom();
}

void TfrmVrxReader::ShowZoom() { cbbZoom->setEditText(QString::fromStdString(reader::ZoomText(Preview->Zoom()))); }

// The box is filled from the preview's own zoom afterwards, not from the argument, so it shows
// what the preview really uses.
void TfrmVrxReader::ApplyZoom(double Zoom)
{
    Preview->SetZoom(Zoom);
    ShowZoom();
}

// At 1000% the step gives 10.25, which comes back as 10 with a message; the message is shown
// first, then the corrected zoom is applied.
void TfrmVrxReader::actZoomInExecute()
{
    const reader::TZoomAnswer answer = reader::ZoomIn(Preview->Zoom());
    if (!answer.FMessage.empty())
        Inform(answer.FMessage);
    ApplyZoom(answer.FZoom);
}

// At 25% the step gives 0, which comes back as 0.25 with a message.
void TfrmVrxReader::actZoomOutExecute()
{
    const reader::TZoomAnswer answer = reader::ZoomOut(Preview->Zoom());
    if (!answer.FMessage.empty())
        Inform(answer.FMessage);
    ApplyZoom(answer.FZoom);
}

// Handles Enter in the zoom box. Text equal to the zoom on display is left alone, because the
// display is rounded: a fitted zoom of 0.873 shows as "87%", and reading that back would change it
// to 0.87.
void TfrmVrxReader::cbbZoomKeyUp()
{
    const QString typed = cbbZoom->currentText();
    if (typed.compare(QString::fromStdString(reader::ZoomText(Preview->Zoom())), Qt::CaseInsensitive) != 0) {
        const reader::TZoomAnswer answer = reader::TypedZoom(typed.toStdString(), reader::kTypedZoomNotNumberText);
        if (!answer.FMessage.empty())
            Inform(answer.FMessage);
        if (answer.FValid)
            Preview->SetZoom(answer.FZoom);
    }
    Preview->setFocus();
    // Puts the real zoom back in the box, also when the typed text was rejected.
    ShowZoom();
}

// Runs when an entry is picked from the list. The two fit entries carry no number and go straight
// to the preview; the others are parsed like typed text, so "150%" becomes 1.5.
void TfrmVrxReader::cbbZoomSelect(int Index)
{
    if (Index == 6) {
        Preview->FitWidth();
    } else if (Index == 7) {
        Preview->FitPage();
    } else if (Index >= 0) {
        const reader::TZoomAnswer answer =
            reader::TypedZoom(cbbZoom->itemText(Index).toStdString(), reader::kSelectedZoomNotNumberText);
        if (!answer.FMessage.empty())
            Inform(answer.FMessage);
        if (answer.FValid)
            Preview->SetZoom(answer.FZoom);
    }
    Preview->setFocus();
    // The box now holds the picked entry's text; the delayed refresh replaces it, so after a fit
    // entry the resulting percentage appears.
    cbbZoomExit();
}

// The zoom box shows the zoom once it lost the focus, after whatever event
// took it away has run.
void TfrmVrxReader::cbbZoomExit()
{
    QTimer::singleShot(0, this, [this] { ShowZoom(); });
}

// Handles Enter in the page box. With 5 pages, typing 9 shows a message and goes to page 5, while
// "abc" shows a message and stays on the current page.
void TfrmVrxReader::edtPageKeyUp()
{
    const int count = Preview->PageCount();
    const reader::TPageAnswer answer = reader::TypedPage(edtPage->text().toStdString(), count);
    if (!answer.FMessage.empty())
        Inform(answer.FMessage);
    // With no pages, TypedPage can still answer valid with page 0, so the count is checked here
    // too.
    if (answer.FValid && count > 0)
        Preview->GoTo(answer.FPage);
    // Written back in every case, so rejected or corrected input does not stay in the box.
    edtPage->setText(count > 0 ? QString::number(Preview->CurrentPage()) : QString());
    Preview->setFocus();
}

void TfrmVrxReader::actPrintExecute()
{
    if (Preview->PageCount() == 0) {
        Inform(reader::kNothingToPrintText);
        return;
    }
    // Printing errors are turned into a message here, so they do not escape from the slot into
    // Qt's event loop.
    try {
        Preview->Print(*FPrinter, true);
    } catch (const std::exception& Error) {
        Inform(Error.what());
    }
}

void TfrmVrxReader::actOpenExecute()
{
    const QString file = ChooseFile(this);
    if (!file.isEmpty())
        OpenFile(file.toStdString());
}

// A new search starts at the very beginning of the report, whatever page is on view. Cancelling
// keeps the earlier text and hit.
void TfrmVrxReader::actFindExecute()
{
    const QString text = AskFindText(this);
    if (text.isEmpty())
        return;
    FFindText = text.toStdString();
    Find(0, -1);
}

// With no text searched for yet, it asks for one; otherwise it goes on after the last hit, even if
// the user has paged elsewhere since.
void TfrmVrxReader::actFindNextExecute()
{
    if (FFindText.empty()) {
        actFindExecute();
        return;
    }
    Find(FFoundPage, FFoundItem);
}

// Searches after the given 0-based position. A miss leaves the last hit as it was, so finding next
// again repeats the message instead of starting over from the top.
void TfrmVrxReader::Find(int Page, int Item)
{
    const std::optional<reader::TFound> found = reader::FindText(Preview->Report(), FFindText, Page, Item);
    if (!found) {
        Inform("没有找到\"" + FFindText + "\"。");
        return;
    }
    FFoundPage = found->FPage;
    FFoundItem = found->FItem;
    // Hits count pages from 0, the preview from 1.
    Preview->GoTo(found->FPage + 1);
}

void TfrmVrxReader::actThumbnailExecute()
{
    Preview->SetThumbnails(!Preview->Thumbnails());
    // The check mark follows the preview's state, so it is also right when this method is called
    // directly and not through the action.
    actThumbnail->setChecked(Preview->Thumbnails());
}

void TfrmVrxReader::actPageSetupExecute() { Preview->PageSetup(); }

void TfrmVrxReader::actAboutExecute() { ShowAbout(this); }

// Brings all controls into line with the preview. With no report everything that needs pages is
// disabled, while open, about and exit stay usable. On page 1 of 3 first and prior are off; with a
// single page all four paging actions are off.
void TfrmVrxReader::PreviewPageChanged()
{
    const int count = Preview->PageCount();
    const int page = Preview->CurrentPage();
    edtPage->setText(count > 0 ? QString::number(page) : QString());
    FStatusPanel->setText(count > 0 ? "第 " + QString::number(page) + " 页/共 " + QString::number(count) + "页"
                                    : QString());
    const bool pages = count > 0;
    Preview->setEnabled(pages);
    for (QAction* action : {actPrint, actSave, actFind, actFindNext, actZoomIn, actZoomOut, actThumbnail, actPageSetup})
        action->setEnabled(pages);
    cbbZoom->setEnabled(pages);
    edtPage->setEnabled(pages);
    actFirstPage->setEnabled(pages && page != 1);
    actPrior->setEnabled(pages && page != 1);
    actNext->setEnabled(pages && page != count);
    actLastPage->setEnabled(pages && page != count);
    actSave->setVisible(false);
}

// Enter is acted on when the key is released, both the main key (Key_Return) and the keypad's
// (Key_Enter), and the event stops here. Loss of focus is only noted and still passed on, since
// the widgets need it for their own work.
bool TfrmVrxReader::eventFilter(QObject* Watched, QEvent* Event)
{
    const bool zoomBox = Watched == cbbZoom || Watched == cbbZoom->lineEdit();
    if (Event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (zoomBox) {
                cbbZoomKeyUp();
                return true;
            }
            if (Watched == edtPage) {
                edtPageKeyUp();
                return true;
            }
        }
    } else if (Event->type() == QEvent::FocusOut && zoomBox) {
        cbbZoomExit();
    }
    return QMainWindow::eventFilter(Watched, Event);
}

// Wheel turns that no child widget accepted end up here and still move the pages; one notch of a
// common mouse is 120, its sign giving the direction.
void TfrmVrxReader::wheelEvent(QWheelEvent* Event) { Preview->Scroll(Event->angleDelta().y()); }
