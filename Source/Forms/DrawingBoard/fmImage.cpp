/*
 * Forms the drawing board's window: the view widget Image, the tool bar below it and the controls
 * floating over it. FBoard holds the board's logic and gets this window as its view, so control
 * runs both ways: the window passes sheets to FBoard, and FBoard calls back for repaint, cursor,
 * focus, sizes and posted messages. The constructor builds the board first, then the controls,
 * then the wiring, and last the dialogs that need both. The overview window is lent from outside,
 * so it is tested before each use.
 */
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/DrawingBoard/fmDistinguishAbnormityPillar.h"
#include "Forms/DrawingBoard/fmImageDialogs.h"
#include "Forms/DrawingBoard/fmOverview.h"
#include "Forms/DrawingBoard/kvldOverviewGlyph.h"
#include "Forms/Sheets/kvldSheetPanelHost.h"
#include "Forms/BoardDialogs/fmLinkImageError.h"
// Sloped slabs.
#include "Forms/SlopedSlabs/kvldSlopeBoardDialogs.h"
#include "Forms/Placement/kvldSlabSizeDialogs.h"
#include "Forms/BoardDialogs/fmPillarSampleDistConfirmForm.h"
#include "Forms/DrawingBoard/fmPillarSampleDistinguishResult.h"
#include "Platform/Core/kvldColorNames.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The height of the tool bar under the view.
constexpr int kToolbarHeight = 54;
// The view's outer colour, a dark grey.
constexpr int kOuterGrey = 63;
// The hourglass of the system's cursor numbers.

QCheckBox* NewCheckBox(QWidget* Parent, const char* Name, const char* Caption, bool Checked = false)
{
    auto* box = new QCheckBox(QString::fromUtf8(Caption), Parent);
    box->setObjectName(Name);
    box->setChecked(Checked);
    return box;
}

QLabel* NewLabel(QWidget* Parent, const char* Name, const char* Caption = "")
{
    auto* label = new QLabel(QString::fromUtf8(Caption), Parent);
    label->setObjectName(Name);
    return label;
}

// Each panel gets a horizontal layout, on which CreateToolbar relies when it adds controls through
// layout().
QFrame* NewPanel(QWidget* Parent, const char* Name)
{
    auto* panel = new QFrame(Parent);
    panel->setObjectName(Name);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 0, 2, 0);
    return panel;
}

// A hidden navigation picture over the view with its hint and a hand cursor.
QLabel* NewNavigationPicture(QWidget* Parent, const char* Name, const char* Hint)
{
    QLabel* picture = NewLabel(Parent, Name);
    picture->setToolTip(QString::fromUtf8(Hint));
    picture->setCursor(Qt::PointingHandCursor);
    picture->hide();
    return picture;
}

void AddMenuItem(QMenu* Menu, const char* Caption) { Menu->addAction(QString::fromUtf8(Caption)); }

// The file dialog in which a sheet's missing drawing is chosen again, opened
// in the missing file's folder.
std::optional<std::filesystem::path> ChooseMissingDrawing(QWidget* Parent, const std::filesystem::path& Missing)
{
    // BuildFilter writes the masks of the readable drawing formats into this string.
    std::string masks;
    GetSupportFormatsList().BuildFilter(TCaBaseImage::StaticClassInfo(), false, masks);
    QString filter = QString::fromStdString("图纸文件 (" + masks + ")");
    // A Qt name filter lists its masks separated by spaces, so "(*.a;*.b)" becomes "(*.a *.b)".
    filter.replace(';', ' ');
    QFileDialog dialog(Parent, "选择图纸文件", QString::fromStdString(Missing.parent_path().string()), filter);
    dialog.setObjectName("dlgRelinkDrawing");
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Proposes the old file name, which helps when the drawing has been put back under the same
    // name.
    dialog.selectFile(QString::fromStdString(Missing.filename().string()));
    // A cancelled dialog gives no path, which the caller receives as an empty optional.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

} // namespace

TfrmImage::TfrmImage(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmImage");
    QFont font(QString::fromUtf8("宋体"));
    font.setPixelSize(12);
    setFont(font);
    FrmLinkImageError = new TFrmLinkImageError(this);
    // Needed before the controls are filled: LoadSettingBoxes reads the draw setting through the
    // board's mediator.
    FBoard = kvld::TImageBoard::Create(*this);
    FBoard->GetRelatedForms().SetDrawingBoard(this);
    WireRotateAngleWindow();
    FBoardDialogs = std::make_unique<TfrmImageDialogs>(*this);

    CreateViewControls();
    CreateToolbar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The view takes all spare height, while the tool bar keeps its fixed 54 pixels.
    layout->addWidget(Image, 1);
    layout->addWidget(RzToolbar1);

    tmrMove = new QTimer(this);
    tmrMove->setObjectName("tmrMove");
    tmrMove->setInterval(30);

    popMenuImage = new QMenu(this);
    popMenuImage->setObjectName("popMenuImage");
    // A plain object that serves as parent of the board's actions; SetActionsVisible goes through
    // its direct children.
    ActionList = new QObject(this);
    ActionList->setObjectName("ActionList");
    LoadSettingBoxes();
    CreateActions();
    WireShapeOperations();
    WireEditCommands();
    SetImageCursor(kvld::kCrossHairCursor);
    InitViewOperations();
    WireToolPanel();
    WireCadControls();
    InstallInput();
    ImageInitStages();
    // Sloped slabs: their dialogs and the floating elevation box.
    kvld::InstallSlopeBoardDialogs(this, edtBG, FBoard);
    // Slabs and slab openings: their size boxes.
    kvld::InstallSlabSizeDialogs(this, FBoard);
    // Irregular pillars, pile caps and footings: the recognition panel.
    kvld::InstallAbnormityPillarPanel(this, FBoard);
    // Column details: the pillar kind question and the result form.
    kvld::InstallPillarSampleDistConfirmForm(this, FBoard);
    kvld::InstallPillarSampleDistinguishResult(this, FBoard);
    // A sheet whose drawing is gone takes one chosen again.
    FBoard->OnChooseMissingDrawing = [this](const std::filesystem::path& Missing) {
        return ChooseMissingDrawing(this, Missing);
    };
}


// The window takes itself out of what it shares with others before its members are destroyed.
TfrmImage::~TfrmImage()
{
    // The lent forms forget the board (the overview its proxy) before it goes.
    ForgetDockedForms();
    // The board is shared and may outlive this window, so the callback is cleared rather than left
    // to run on a destroyed one.
    FBoard->GetDisposeCommandManager().OnRotateAngleCommand = nullptr;
}

void TfrmImage::CreateViewControls()
{
    Image = new QWidget(this);
    Image->setObjectName("Image");
    Image->setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports mouse moves only while a button is held.
    Image->setMouseTracking(true);
    // A child widget paints its palette's window colour only with this set; the grey below would
    // not show otherwise.
    Image->setAutoFillBackground(true);
    QPalette palette = Image->palette();
    palette.setColor(QPalette::Window, QColor(kOuterGrey, kOuterGrey, kOuterGrey));
    Image->setPalette(palette);

    rzGoogleBtnAdd = NewNavigationPicture(Image, "rzGoogleBtnAdd", "放大");
    rzGoogleBtnDec = NewNavigationPicture(Image, "rzGoogleBtnDec", "缩小");
    rzGoogleBtnUp = NewNavigationPicture(Image, "rzGoogleBtnUp", "向上平移");
    rzGooglebtnDown = NewNavigationPicture(Image, "rzGooglebtnDown", "向下平移");
    rzGoogleBtnLeft = NewNavigationPicture(Image, "rzGoogleBtnLeft", "向左平移");
    rzGoogleBtnRight = NewNavigationPicture(Image, "rzGoogleBtnRight", "向右平移");
    rzGoogleBtnHand = NewNavigationPicture(Image, "rzGoogleBtnHand", "返回上一次查询的结果");

    rzTrackBar = new QSlider(Qt::Vertical, Image);
    rzTrackBar->setObjectName("rzTrackBar");
    rzTrackBar->setToolTip(QString::fromUtf8("拖动缩放"));
    // 21 positions, with the slider starting at 10, the middle one.
    rzTrackBar->setRange(0, 20);
    rzTrackBar->setValue(10);
    rzTrackBar->hide();

    pmWinMode = new QMenu(this);
    pmWinMode->setObjectName("pmWinMode");
    AddMenuItem(pmWinMode, "正常模式");
    AddMenuItem(pmWinMode, "建模模式");
    mbtnMode = new QToolButton(Image);
    mbtnMode->setObjectName("mbtnMode");
    mbtnMode->setToolTip(QString::fromUtf8("窗体模式"));
    mbtnMode->setFixedWidth(50);
    mbtnMode->setMenu(pmWinMode);
    mbtnMode->setPopupMode(QToolButton::InstantPopup);
    mbtnMode->hide();

    btnOverView = new QPushButton(Image);
    btnOverView->setObjectName("btnOverView");
    btnOverView->setToolTip(QString::fromUtf8("单击显示缩略图"));
    btnOverView->setFixedSize(25, 25);
    btnOverView->setIcon(kvld::OverviewGlyph());
    // The thumbnail is of the sheet shown: the button shows while the board
    // paints a sheet (PaintStageDone).
    btnOverView->hide();
    connect(btnOverView, &QPushButton::clicked, this, [this] { btnOverViewClick(); });

    edtBG = new QLineEdit(Image);
    edtBG->setObjectName("edtBG");
    edtBG->hide();
}

void TfrmImage::CreateToolbar()
{
    RzToolbar1 = NewPanel(this, "RzToolbar1");
    RzToolbar1->setFixedHeight(kToolbarHeight);
    RzToolbar1->setFrameShape(QFrame::NoFrame);
    RzToolbar1->hide();
    // The cast holds because NewPanel gives every panel a QHBoxLayout.
    auto* bar = static_cast<QHBoxLayout*>(RzToolbar1->layout());

    pnlLeft = NewPanel(RzToolbar1, "pnlLeft");
    chkShowHint = NewCheckBox(pnlLeft, "chkShowHint", "图形提示");
    chkShowHint->hide();
    cbxIconZoom = NewCheckBox(pnlLeft, "cbxIconZoom", "图标缩放", true);
    cbxIconZoom->hide();
    BlackOrWhite = NewCheckBox(pnlLeft, "BlackOrWhite", "保留CAD原图色彩");
    RzCKHindBluePrint = NewCheckBox(pnlLeft, "RzCKHindBluePrint", "隐藏底图");
    ObjSnap = NewCheckBox(pnlLeft, "ObjSnap", "对象捕捉");
    pnlGridLineLength = NewPanel(pnlLeft, "pnlGridLineLength");
    lbl3 = NewLabel(pnlGridLineLength, "lbl3", "网格精度");
    lbl3->hide();
    lblUnit = NewLabel(pnlGridLineLength, "lblUnit", "mm");
    lblUnit->hide();
    lbl4 = NewLabel(pnlGridLineLength, "lbl4", "楼层 ");
    cbbGridLineLength = new QComboBox(pnlGridLineLength);
    cbbGridLineLength->setObjectName("cbbGridLineLength");
    cbbGridLineLength->hide();
    rzcbbCompfloorlist = new QComboBox(pnlGridLineLength);
    rzcbbCompfloorlist->setObjectName("rzcbbCompfloorlist");
    // The casts give the list one element type; the order of the list is the order from left to
    // right.
    for (QWidget* control : {static_cast<QWidget*>(lbl3), static_cast<QWidget*>(cbbGridLineLength),
                             static_cast<QWidget*>(lblUnit), static_cast<QWidget*>(lbl4),
                             static_cast<QWidget*>(rzcbbCompfloorlist)})
        pnlGridLineLength->layout()->addWidget(control);
    for (QWidget* control : {static_cast<QWidget*>(chkShowHint), static_cast<QWidget*>(cbxIconZoom),
                             static_cast<QWidget*>(BlackOrWhite), static_cast<QWidget*>(RzCKHindBluePrint),
                             static_cast<QWidget*>(ObjSnap), static_cast<QWidget*>(pnlGridLineLength)})
        pnlLeft->layout()->addWidget(control);

    chkPXHint = NewCheckBox(RzToolbar1, "chkPXHint", "偏心标注");
    chkSegmentDimensions = NewCheckBox(RzToolbar1, "chkSegmentDimensions", "分段标注");
    chkVerifyPoint = NewCheckBox(RzToolbar1, "chkVerifyPoint", "顶点定位");

    pmShowCompLabel = new QMenu(this);
    pmShowCompLabel->setObjectName("pmShowCompLabel");
    RzMenuButton1 = new QToolButton(RzToolbar1);
    RzMenuButton1->setObjectName("RzMenuButton1");
    RzMenuButton1->setText(QString::fromUtf8("构件标注"));
    RzMenuButton1->setMenu(pmShowCompLabel);
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);

    pnlScale = NewPanel(RzToolbar1, "pnlScale");
    lbl2 = NewLabel(pnlScale, "lbl2", "缩放比例：");
    lblScaleStatusBar = NewLabel(pnlScale, "lblScaleStatusBar");
    pnlScale->layout()->addWidget(lbl2);
    pnlScale->layout()->addWidget(lblScaleStatusBar);
    pnlCoordinate = NewPanel(RzToolbar1, "pnlCoordinate");
    lbl1 = NewLabel(pnlCoordinate, "lbl1", "坐标：");
    lblPointStatusBar = NewLabel(pnlCoordinate, "lblPointStatusBar");
    pnlCoordinate->layout()->addWidget(lbl1);
    pnlCoordinate->layout()->addWidget(lblPointStatusBar);

    bar->addWidget(pnlLeft);
    bar->addWidget(chkPXHint);
    bar->addWidget(chkSegmentDimensions);
    bar->addWidget(chkVerifyPoint);
    bar->addWidget(RzMenuButton1);
    // The stretch pushes the scale and the coordinates to the right edge.
    bar->addStretch(1);
    bar->addWidget(pnlScale);
    bar->addWidget(pnlCoordinate);
}

// Takes the state of the check boxes from the board's draw setting, so they start as the board
// draws.
void TfrmImage::LoadSettingBoxes()
{
    const TCaDrawSetting& setting = FBoard->GetMediator().GetDrawSetting();
    chkVerifyPoint->setChecked(setting.VerifyPoint);
    // Two boxes show the opposite of their setting. This one keeps the drawing's colours, so it is
    // checked when black-and-white mode is off; the next hides the base drawing, so it is checked
    // when LoadBluePrint is false.
    BlackOrWhite->setChecked(!setting.GraphicsSetting.GetBlackWhiteMode());
    RzCKHindBluePrint->setChecked(!setting.GraphicsSetting.LoadBluePrint);
    ObjSnap->setChecked(setting.AutoSnap.SnapCADObj);
    cbxIconZoom->setChecked(setting.Zoom);
    chkPXHint->setChecked(setting.ShowPxHint);
    chkSegmentDimensions->setChecked(setting.ShowFDBZHint);
}

// Returns whether the board could show the sheet. Sheet may be null, which empties the view and
// the thumbnail.
bool TfrmImage::ShowBluePrint(TCaBluePrint* Sheet)
{
    const bool shown = FBoard->ShowBluePrint(Sheet);
    // The board shows the tool bar once a drawing is on it; a sheet whose
    // drawing is missing, or none, leaves nothing for it to act on.
    if (!shown)
        RzToolbar1->setVisible(false);
    // Depends on Sheet and not on shown: a sheet whose drawing is missing still binds the overview
    // to the board's proxy, and only no sheet at all clears the thumbnail.
    if (FOverview) {
        if (Sheet)
            FOverview->BindView(Image, &FBoard->GetProxy());
        else
            FOverview->ClearThumbnail();
    }
    SetImageCursor(kvld::kCrossHairCursor);
    return shown;
}

// The board decides from the wanted and the current number whether the cursor changes. An empty
// answer leaves both the widget and FImageCursor as they are; otherwise the two change together.
void TfrmImage::SetImageCursor(int Cursor)
{
    if (const std::optional<int> cursor = FBoard->ImageCursorFor(Cursor, FImageCursor)) {
        FImageCursor = *cursor;
        Image->setCursor(kvld::BoardCursor(FImageCursor));
    }
}

void TfrmImage::SetActionsVisible(bool Visible)
{
    // The search stops at direct children, so actions nested deeper under other objects keep their
    // visibility.
    for (QAction* action : ActionList->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        action->setVisible(Visible);
}

// Waits do not nest: SetScreenCursor replaces any earlier override, so a single EndWait ends them
// all.
void TfrmImage::BeginWait() { SetScreenCursor(kvld::kHourGlassCursor); }

void TfrmImage::EndWait() { SetScreenCursor(0); }

void TfrmImage::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // Both buttons are placed by the window's height, tool bar included. At a height of 600 their
    // top is at 520; with the tool bar visible the view ends at 600 - 54 = 546, so the 25 pixel
    // overview button ends at 545, just above it.
    mbtnMode->move(width() - 80, height() - 80);
    btnOverView->move(x() + 18, height() - 80);
}

// What follows for this board alone, opening the navigator's component
// group, is the main window's.
void TfrmImage::ActivateBoard(QWidget*)
{
    // The board may sit in the pane's form host rather than in the pane itself.
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (auto* dock = qobject_cast<QDockWidget*>(parent)) {
            // The dock is shown and then raised, which also brings it to the front among tabbed
            // docks. Only the innermost dock around the board is treated; without one nothing
            // happens.
            dock->show();
            dock->raise();
            return;
        }
}

// Only schedules a repaint. Several calls before the next pass of the event loop end in one paint.
void TfrmImage::InvalidateView() { Image->update(); }

bool TfrmImage::IsViewVisible() { return isVisible(); }

void TfrmImage::FocusView()
{
    // A hidden or disabled view is left alone, so the focus stays where it is.
    if (Image->isEnabled() && Image->isVisible())
        Image->setFocus();
}

void TfrmImage::SetScreenCursor(int Cursor)
{
    // Qt keeps override cursors on a stack, so all of them are taken off before a new one is set.
    // Cursor 0 sets none, and each widget shows its own again.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (Cursor != 0)
        QGuiApplication::setOverrideCursor(kvld::BoardCursor(Cursor));
}

// Adds up the positions from the view to its top-level window, that window included. With the view
// at (0, 0) in the board, the board at (5, 30) in the window and the window at (100, 100), the
// offset is (105, 130).
void TfrmImage::GetScreenOffset(int& Left, int& Top)
{
    Left = Top = 0;
    for (const QWidget* widget = Image; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        Left += widget->x();
        Top += widget->y();
    }
}

void TfrmImage::GetViewSize(int& Width, int& Height)
{
    Width = Image->width();
    Height = Image->height();
}

void TfrmImage::PostBoardMessage(int Message)
{
    // Returns at once; the message is handled when the event loop gets to it, and Qt then deletes
    // the event. Message is added to QEvent::User, which is 1000, so 5 travels as type 1005. It
    // must not be negative, nor bring the sum above 65535.
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(QEvent::User + Message)));
}

// The overview window is handed to the board by the main window; until then
// nothing follows the view.
void TfrmImage::RefreshOverview(bool Redraw)
{
    if (FOverview)
        FOverview->RefreshOverview(Redraw);
}

// The former overview is unbound first, so it no longer refers to this view or the board's proxy.
// Null only detaches; passing the same form again binds it anew.
void TfrmImage::SetOverviewForm(TfrmOverview* Form)
{
    if (FOverview && FOverview != Form)
        FOverview->BindView(nullptr, nullptr);
    FOverview = Form;
    if (FOverview)
        FOverview->BindView(Image, &FBoard->GetProxy());
}

TfrmOverview* TfrmImage::OverviewForm() const { return FOverview.data(); }

void TfrmImage::btnOverViewClick()
{
    if (!FOverview)
        return;
    // Placed over the board's lower left corner, from the positions of the
    // board's parents (not of the board itself).
    int left = 0;
    // With the parents' positions adding up to (100, 80), a board 600 high and an overview 200
    // high, the overview goes to x = 100 + 10 = 110 and y = 80 + 600 - 200 - 45 = 435.
    int top = 0;
    for (const QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        left += parent->x();
        top += parent->y();
    }
    FOverview->move(left + 10, top + height() - FOverview->height() - 45);
    FOverview->show();
    FOverview->raise();
    // Refreshed after it is shown, so the thumbnail matches the view as it stands now.
    FOverview->RefreshOverview(false);
}

// The vertex box is set from the draw setting again on each refresh, so it also follows a change
// made elsewhere than in the box.
void TfrmImage::BoardRefreshed(bool RedrawOverview)
{
    RefreshOverview(RedrawOverview);
    chkVerifyPoint->setChecked(FBoard->GetMediator().GetDrawSetting().VerifyPoint);
}

namespace kvld {

// Waits while the program stays responsive. A negative time returns at once.
void DelayWithMessages(int Milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() <= Milliseconds) {
        // Runs pending input, timers and paints, so other handlers can run before this returns.
        // Callers must not assume that the board's state is unchanged afterwards.
        QCoreApplication::processEvents();
        // Gives the processor up for a millisecond per round instead of spinning.
        QThread::msleep(1);
    }
}

// Turns the board's cursor numbers into Qt cursors. A number not listed, 0 among them, gives the
// arrow.
QCursor BoardCursor(int Cursor)
{
    switch (Cursor) {
    case kCrossHairCursor:
        return Qt::CrossCursor;
    case kHandCursor:
        return Qt::OpenHandCursor;
    case kGrabCursor:
        return Qt::ClosedHandCursor;
    case kNoCursor:
        return Qt::BlankCursor;
    case kvld::kHourGlassCursor:
        return Qt::WaitCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace kvld
