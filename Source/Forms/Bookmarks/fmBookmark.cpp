/*
 * Shows the open project's bookmarks as a list under a toolbar and hands the decisions to the
 * TBookmarkPane it owns. The constructor fills that object's callbacks, through which the logic
 * reads the board's view, saves a picture of it, opens a stored view and asks for the list to be
 * redrawn. Toolbar actions and mouse events call into FLogic; a change there comes back through
 * OnLinesChanged to ShowLines, which rebuilds the list and the enabling of the actions. The
 * selection is held both by the list widget and by FLogic, and a row number doubles as the
 * bookmark's index.
 */
#include "Forms/Bookmarks/fmBookmark.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Project/unCaBookmark.h"
#include "Forms/Bookmarks/fmBookmarkDialogs.h"
#include "Forms/Common/fmInputBox.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The painting and the hit test in OnSnapshotIcon share these sizes, so the drawn icon and the
// span that reacts to a click stay the same.
constexpr int kIconWidth = 16;
constexpr int kIconGap = 2;

QString Qt8(std::string_view Text) { return QString::fromUtf8(Text.data(), static_cast<int>(Text.size())); }

// Selected lines on the highlight colour, others on the window colour; the
// name from 5 pixels after the left edge to 20 before the right, shortened to
// fit; the snapshot icon at the right end of a line that has one.
class TBookmarkLineDelegate : public QStyledItemDelegate {
public:
    TBookmarkLineDelegate(const kvld::TBookmarkPane& Pane, QObject* Parent) : QStyledItemDelegate(Parent), FPane(Pane) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const bool selected = Option.state & QStyle::State_Selected;
        const QPalette& palette = Option.palette;
        Painter->fillRect(Option.rect, selected ? palette.highlight() : palette.base());
        Painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
        // On a line covering pixels 0 to 199 the text takes 5 to 179; the 20 pixels after it hold
        // the icon with a gap of 2 on either side.
        const QRect text = Option.rect.adjusted(5, 0, -20, 0);
        Painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                          Option.fontMetrics.elidedText(Index.data().toString(), Qt::ElideRight, text.width()));
        // The lookup goes to the project's current list, not to the copied lines the rows were
        // filled from, so the result is tested for null.
        const TCaBookmark* bookmark = FPane.Bookmark(Index.row());
        if (bookmark && bookmark->GetHasSnap()) {
            // QRect::right() is the last pixel inside the rectangle, hence the + 1: with right at
            // 199 the icon covers 182 to 197.
            const QRect icon(Option.rect.right() - kIconGap - kIconWidth + 1, Option.rect.top(), kIconWidth,
                             Option.rect.height());
            QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView).paint(Painter, icon);
        }
    }

private:
    const kvld::TBookmarkPane& FPane;
};

} // namespace

TfrmBookmark::TfrmBookmark(QWidget* Parent) : QWidget(Parent), FLogic(std::make_unique<kvld::TBookmarkPane>())
{
    setObjectName("frmBookmark");
    setWindowTitle(QString::fromUtf8("书签"));
    FToolBar = new QToolBar(this);
    AddAction("actAdd", "增加", "新建书签");
    AddAction("actDelete", "删除", "删除书签");
    AddAction("actFind", "查找", "查找书签");
    AddAction("actProperty", "属性", "书签属性");
    AddAction("actMoveUp", "上移", "上移");
    AddAction("actMoveDown", "下移", "下移");
    AddAction("actSnapshot", "快照", "快照");
    BookmarkListBox = new QListWidget(this);
    BookmarkListBox->setObjectName("BookmarkListBox");
    // The delegate keeps a reference to the logic object, so FLogic has to exist by now; the
    // initializer list creates it.
    BookmarkListBox->setItemDelegate(new TBookmarkLineDelegate(*FLogic, BookmarkListBox));
    // Without tracking, Qt reports mouse moves only while a button is held, and the icon's tooltip
    // would not appear on hovering.
    BookmarkListBox->setMouseTracking(true);
    // Mouse events of a scroll area arrive at its viewport, so the filter sits there and not on
    // the list itself.
    BookmarkListBox->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FToolBar);
    layout->addWidget(BookmarkListBox);

    connect(Action("actAdd"), &QAction::triggered, this, [this] { Add(); });
    connect(Action("actDelete"), &QAction::triggered, this, [this] { Delete(); });
    connect(Action("actFind"), &QAction::triggered, this, [this] { Find(); });
    connect(Action("actProperty"), &QAction::triggered, this, [this] { Properties(); });
    connect(Action("actMoveUp"), &QAction::triggered, this, [this] { FLogic->MoveSelected(-1); });
    connect(Action("actMoveDown"), &QAction::triggered, this, [this] { FLogic->MoveSelected(1); });
    connect(Action("actSnapshot"), &QAction::triggered, this, [this] { ShowSnapshot(FLogic->GetSelected()); });
    // Row is -1 when no line is current, which SetSelected takes as no selection.
    connect(BookmarkListBox, &QListWidget::currentRowChanged, this, [this](int Row) {
        FLogic->SetSelected(Row);
        UpdateActions();
    });
    // A double click passes true, so a bookmark whose sheet is gone is reported and offered for
    // deletion; Find passes false and then nothing is said.
    connect(BookmarkListBox, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* Item) { FLogic->GoTo(BookmarkListBox->row(Item), true); });

    kvld::TBookmarkPane& logic = *FLogic;
    logic.IsShowing = [this] { return IsShowing(); };
    logic.OnLinesChanged = [this] { ShowLines(); };
    // With no dock set, or once it is destroyed and the QPointer is null, the board counts as
    // visible.
    logic.IsBoardPaneVisible = [this] { return !FImageDock || FImageDock->isVisible(); };
    // Without a board or a current sheet there is no view, and both CanStartAdding and AddBookmark
    // then answer false.
    logic.BoardView = [this]() -> std::optional<kvld::TBookmarkView> {
        const TCaBluePrint* sheet = FBoard ? kvld::TImageBoard::CurrentSheet() : nullptr;
        if (!sheet)
            return std::nullopt;
        const kvld::TImageBoard& board = FBoard->Board();
        return kvld::TBookmarkView{sheet->GetID(), board.GetViewOffsetX(), board.GetViewOffsetY(), board.GetZoom()};
    };
    // A false answer makes AddBookmark discard the new bookmark and report an error.
    logic.SaveSnapshot = [this](const std::filesystem::path& File) {
        if (!FBoard)
            return false;
        kvld::TBitmap32 picture;
        FBoard->RenderViewTo(picture);
        return kvld::SaveJpeg(picture.Image(), File);
    };
    logic.OpenView = [this](const kvld::TBookmarkView& View) {
        if (!FBoard)
            return;
        kvld::TImageBoard& board = FBoard->Board();
        board.GotoBookmark(View.SheetID, View.Zoom, View.OffsetHorz, View.OffsetVert);
        board.RefreshAndNotify();
    };

    // The idle update: whether a drawing is current changes elsewhere.
    auto* idle = new QTimer(this);
    idle->setInterval(300);
    connect(idle, &QTimer::timeout, this, [this] {
        // A hidden pane skips the work; its actions catch up at the first tick after it is shown,
        // at most about 300 ms later.
        if (isVisible())
            UpdateActions();
    });
    idle->start();
    UpdateActions();
}

TfrmBookmark::~TfrmBookmark() = default;

QAction* TfrmBookmark::AddAction(const char* Name, const char* Caption, const char* Hint)
{
    auto* action = FToolBar->addAction(QString::fromUtf8(Caption));
    action->setObjectName(Name);
    action->setToolTip(QString::fromUtf8(Hint));
    FActions[Name] = action;
    return action;
}

// Null for an unknown name. The constructor and UpdateActions use the result untested, so the
// names there must match those given to AddAction.
QAction* TfrmBookmark::Action(const std::string& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

void TfrmBookmark::SetDrawingBoard(TfrmImage* Board) { FBoard = Board; }

bool TfrmBookmark::Refresh() { return FLogic->Refresh(); }

void TfrmBookmark::Clear() { FLogic->Clear(); }

bool TfrmBookmark::IsShowing() const { return kvld::IsShownWithPane(*this); }

void TfrmBookmark::ShowLines()
{
    // Clearing and refilling would otherwise emit currentRowChanged, and its handler would
    // overwrite the selection in FLogic before it is restored below.
    const QSignalBlocker blocker(BookmarkListBox);
    BookmarkListBox->clear();
    for (const std::string& line : FLogic->Lines())
        BookmarkListBox->addItem(Qt8(line));
    // With signals blocked the handler does not run, so the actions are updated explicitly after
    // this; a selection of -1 leaves no current row.
    BookmarkListBox->setCurrentRow(FLogic->GetSelected());
    UpdateActions();
}

void TfrmBookmark::UpdateActions()
{
    const kvld::TBookmarkPane& logic = *FLogic;
    for (const char* name : {"actDelete", "actFind", "actProperty", "actSnapshot"})
        Action(name)->setEnabled(logic.CanEdit());
    Action("actMoveUp")->setEnabled(logic.CanMoveUp());
    Action("actMoveDown")->setEnabled(logic.CanMoveDown());
    Action("actAdd")->setEnabled(logic.CanAdd());
}

// RunDialog, when set, replaces the modal loop, and its result is treated just like that of
// exec().
int TfrmBookmark::Run(QDialog& Dialog) { return RunDialog ? RunDialog(Dialog) : Dialog.exec(); }

// The conditions are tested before the dialog opens, so nobody types a name in vain. AddBookmark
// reads the board's view again after acceptance, so the bookmark records the view of that moment.
void TfrmBookmark::Add()
{
    kvld::TBookmarkPane& logic = *FLogic;
    if (!logic.CanStartAdding())
        return;
    TfrmBookmarkNew dialog(this);
    dialog.SetLines(logic.Lines());
    if (Run(dialog) == QDialog::Accepted)
        logic.AddBookmark(dialog.Name(), dialog.CreateSnapshot());
}

void TfrmBookmark::Delete() { FLogic->DeleteBookmark(FLogic->GetSelected()); }

void TfrmBookmark::Find()
{
    TfrmBookmarkFind dialog(*FLogic, this);
    // Chosen is read after the dialog has closed but while it still exists; its list keeps the
    // selected row.
    if (Run(dialog) == QDialog::Accepted)
        FLogic->GoTo(dialog.Chosen(), false);
}

void TfrmBookmark::Properties()
{
    // Without a selected bookmark nothing opens, as there is no name to start from.
    const TCaBookmark* bookmark = FLogic->Bookmark(FLogic->GetSelected());
    if (!bookmark)
        return;
    TfrmInputBox dialog(this);
    dialog.Logic().SetKind(kvld::TInputBox::ikText);
    dialog.Setup("修改书签名称", "请输入名称", nullptr, bookmark->GetName());
    if (Run(dialog) == QDialog::Accepted)
        FLogic->RenameBookmark(FLogic->GetSelected(), dialog.Text());
}

void TfrmBookmark::ShowSnapshot(int Index)
{
    // The path is empty when the bookmark has no snapshot or its file is gone; then nothing opens.
    // A file that exists but can't be read as a picture also ends quietly, as LoadPicture answers
    // false.
    const std::filesystem::path file = FLogic->ExistingSnapshot(Index);
    if (file.empty())
        return;
    TfrmBookmarkCapture dialog(this);
    if (dialog.LoadPicture(file))
        Run(dialog);
}

// X is in viewport coordinates. With a viewport 200 wide, right is 198 and the accepted span is
// 182 to 197; a line without a snapshot never matches.
bool TfrmBookmark::OnSnapshotIcon(int Row, int X) const
{
    const TCaBookmark* bookmark = FLogic->Bookmark(Row);
    const int right = BookmarkListBox->viewport()->width() - kIconGap;
    return bookmark && bookmark->GetHasSnap() && X >= right - kIconWidth && X < right;
}

bool TfrmBookmark::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != BookmarkListBox->viewport())
        return QWidget::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
        const int row = BookmarkListBox->indexAt(at).row();
        if (row >= 0 && at.x() >= BookmarkListBox->viewport()->width() - kIconWidth)
            QToolTip::showText(BookmarkListBox->viewport()->mapToGlobal(at), QString::fromUtf8("点击显示便签"));
        else
            QToolTip::hideText();
        break;
    }
    case QEvent::Leave:
        QToolTip::hideText();
        break;
    // The snapshot opens on release rather than on press, and indexAt gives row -1 below the last
    // line, which is ignored.
    case QEvent::MouseButtonRelease: {
        const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
        if (const int row = BookmarkListBox->indexAt(at).row(); row >= 0 && OnSnapshotIcon(row, at.x()))
            ShowSnapshot(row);
        break;
    }
    default:
        break;
    }
    // The event is passed on and not swallowed, so the list still selects lines and reports double
    // clicks.
    return QWidget::eventFilter(Watched, Event);
}
