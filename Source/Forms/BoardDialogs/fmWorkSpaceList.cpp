/*
 * Shows the workspaces of a recognition command in a tool window where they can be ticked,
 * renamed, sorted, moved and located on the drawing. Bind attaches the command and mediator, and
 * Unbind detaches both and ends the mediator's current command. In between, the grid reads the
 * list through tdpWorkSpaceList and FView, while FCurrent holds the selected workspace that the
 * actions work on. The window may hide while the user picks on the drawing and stays bound
 * meanwhile; PickedName or ShowList brings it back. OK creates the sheets once the check finds
 * nothing to stop at.
 */
#include "Forms/BoardDialogs/fmWorkSpaceList.h"

#include "BusiModel/Commands/CadRecognition/unCaWorkspaceDistinguishCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// This is the zero-based place of "Located" in kColumns; painting and clicking both rely on it, so
// reordering that table means changing this too.
constexpr int kLocatedColumn = 4;

// The grid whose "定位" cells draw their icon on its painter.
class TLocateGrid final : public TThunderGrid {
public:
    using TThunderGrid::TThunderGrid;
    using TThunderBaseGrid::Canvas;
};

struct TColumnDef {
    const char* Field;
    const char* Caption;
    int Width;
    int DataType;
};

// Each row yields one grid column and one provider field, tied together by the field name, which
// the grid handlers also compare against.
const TColumnDef kColumns[] = {
    {"Index", "序号", 40, tdpInteger},
    {"Selected", "选中", 40, tdpBoolean},
    {"Name", "工作区域名称", 180, tdpString},
    {"RelationFloor", "关联楼层", 90, tdpString},
    {"Located", "定位", 40, tdpNone},
};

} // namespace

TfrmWorkSpaceList::TfrmWorkSpaceList(QWidget* Parent) : QWidget(Parent, Qt::Tool)
{
    setObjectName("frmWorkSpaceList");
    setWindowTitle("工作区域列表");
    resize(460, 360);
    // The controls must exist before BindGrid, which wires the grid created here.
    BuildControls();
    BindGrid();
}

TfrmWorkSpaceList::~TfrmWorkSpaceList()
{
    // The grid is a child widget and is deleted by the QWidget destructor, after this class's own
    // members are gone. The links between grid, provider and view are therefore cut here, while
    // all of them still exist.
    FLogic.SetCommand(nullptr);
    FMediator = nullptr;
    thgWorkSpaceList->SetDataProvider(nullptr);
    tdpWorkSpaceList.SetComponentView(nullptr);
    tdpWorkSpaceList.SetDataView(nullptr);
    FView.SetDataProvider(nullptr);
}

void TfrmWorkSpaceList::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    // Every action runs its handler and then Refresh, so handlers only change the data and leave
    // the redrawing to this wrapper.
    const auto action = [&](const char* Caption, const char* Name, auto Handler) {
        auto* made = new QAction(Caption, this);
        made->setObjectName(Name);
        connect(made, &QAction::triggered, this, [this, Handler] {
            Handler(*this);
            Refresh();
        });
        tools->addAction(made);
        return made;
    };
    actSelectAll = action("全选", "actSelectAll", [](TfrmWorkSpaceList& F) { F.FLogic.SelectAll(true); });
    actInvertSelect = action("反选", "actInvertSelect", [](TfrmWorkSpaceList& F) { F.FLogic.InvertSelection(); });
    actSelectNone = action("全不选", "actSelectNone", [](TfrmWorkSpaceList& F) { F.FLogic.SelectAll(false); });
    // Returns a handler that remembers the sort direction; with no list bound it does nothing.
    const auto sort = [](bool ByRow) {
        return [ByRow](TfrmWorkSpaceList& F) {
            if (TCaWorkspceObjectList* list = F.FLogic.Workspaces())
                ByRow ? list->SortByRow() : list->SortByColumn();
        };
    };
    actSortY = action("横排", "actSortY", sort(true));
    actSortX = action("竖排", "actSortX", sort(false));
    // The offset is in list positions: -1 moves the workspace one row up and 1 one row down. The
    // Refresh that follows keeps it selected in its new row.
    actMoveUp = action("上移", "actMoveUp", [](TfrmWorkSpaceList& F) { F.FLogic.Move(F.FCurrent, -1); });
    actMoveDown = action("下移", "actMoveDown", [](TfrmWorkSpaceList& F) { F.FLogic.Move(F.FCurrent, 1); });
    layout->addWidget(tools);

    thgWorkSpaceList = new TLocateGrid(this);
    thgWorkSpaceList->setObjectName("thgWorkSpaceList");
    thgWorkSpaceList->SetMouseDownEnterEditorMode(true);
    layout->addWidget(thgWorkSpaceList, 1);

    lblHint = new QLabel("提示：未勾选表示不生成该工作区域", this);
    lblHint->setObjectName("lblHint");
    layout->addWidget(lblHint);
    auto* buttons = new QHBoxLayout();
    const auto button = [&](const char* Caption, const char* Name, void (TfrmWorkSpaceList::*Handler)()) {
        auto* made = new QPushButton(Caption, this);
        made->setObjectName(Name);
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, Handler);
        buttons->addWidget(made);
        return made;
    };
    buttons->addStretch();
    btnOk = button("确定", "btnOk", &TfrmWorkSpaceList::btnOkClick);
    btnCancel = button("取消", "btnCancel", &TfrmWorkSpaceList::btnCancelClick);
    btnAddMore = button("继续增加", "btnAddMore", &TfrmWorkSpaceList::btnAddMoreClick);
    layout->addLayout(buttons);
}

void TfrmWorkSpaceList::BindGrid()
{
    TThunderGrid* grid = thgWorkSpaceList;
    // Provider and view point at each other, as do provider and grid; the destructor undoes these
    // links.
    tdpWorkSpaceList.SetDataView(&FView);
    FView.SetDataProvider(&tdpWorkSpaceList);
    grid->SetDataProvider(&tdpWorkSpaceList);
    tdpWorkSpaceList.SetComponentView(grid);
    for (const TColumnDef& def : kColumns) {
        TThunderColumn* column = grid->Columns().Add();
        column->SetFieldName(def.Field);
        column->Title().SetCaption(def.Caption);
        column->SetWidth(def.Width);
        TThunderProvField* field = tdpWorkSpaceList.AddField();
        field->SetFieldName(def.Field);
        // "Index" and "Located" get no property: the first has its text computed below, the second
        // is painted by OnDrawCell.
        if (def.DataType != tdpNone && std::string_view(def.Field) != "Index")
            field->SetPropName(def.Field);
        field->SetDataType(def.DataType);
    }
    tdpWorkSpaceList.OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                            std::string& Value, int& HRValue) {
        if (FieldName == "Index") {
            // Data rows count from 0, so row 0 shows "1". The number follows the row, not the
            // workspace, and stays consecutive after a sort.
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        }
    };
    tdpWorkSpaceList.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string& FieldName,
                                                          kvld::TVariant& Value, int& HRValue) {
        // An edit that has already failed is left alone, and the tick needs no text check.
        if (HRValue != 0 || FieldName == "Selected")
            return;
        std::string text = Value.AsString();
        // The check is made against FCurrent rather than the row passed in, so the edited row must
        // be the selected one. A refusal sets HRValue to -1; the text as it stands after the check
        // goes back into Value either way.
        if (!FLogic.BeforeSetText(FCurrent, FieldName, text))
            HRValue = -1;
        Value = kvld::TVariant(text);
    };
    grid->OnGetCellButtonStyle = [](TThunderGrid*, int, int, const std::string& FieldName,
                                    TThunderButtonStyle& Style) {
        // The ellipsis on "Name" is what raises OnEditButtonClick below and starts picking a name
        // on the drawing.
        Style = FieldName == "Selected" ? tgbsCheckBox : FieldName == "Name" ? tgbsEllipsis : tgbsNone;
    };
    grid->OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = FieldName == "Located" || FieldName == "Index";
    };
    grid->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = FieldName != "Located" && FieldName != "Index";
    };
    grid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                               TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    grid->OnDrawCell = [this](TThunderGrid* Grid, int ACol, int ARow, const QRect& Rect, TGridDrawState) {
        // Grid row 0 is the title row and keeps its normal drawing.
        if (ACol != kLocatedColumn || ARow < 1)
            return;
        // The cast holds because BuildControls creates this grid as a TLocateGrid, the type that
        // makes Canvas accessible.
        QPainter& canvas = static_cast<TLocateGrid*>(Grid)->Canvas();
        canvas.fillRect(Rect, Qt::white);
        const QPixmap icon = style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(16, 16);
        // Half of the 16-pixel icon is taken off the centre: a cell 40 wide starting at x 0 has
        // its centre at 19, so the icon starts at 11.
        canvas.drawPixmap(Rect.center() - QPoint(8, 8), icon);
    };
    grid->OnSelectCell = [this](TThunderGrid* Grid, int, int ARow, bool&) {
        // Grid rows include the title row, so the row is converted before it is used as an index
        // into the list.
        FRow = Grid->GridRowToDataRow(ARow);
        const TCaWorkspceObjectList* list = FLogic.Workspaces();
        FCurrent = list ? list->GetWorkspace(FRow) : nullptr;
        UpdateActions();
    };
    grid->OnEditButtonClick = [this](TThunderGrid*, int, int, const std::string& FieldName, std::string&, bool&) {
        if (FieldName == "Name")
            PickNameOnDrawing();
    };
    grid->installEventFilter(this);
}

bool TfrmWorkSpaceList::eventFilter(QObject* Watched, QEvent* Event)
{
    // The located cells are read-only and react to the mouse release instead. The event is passed
    // on afterwards, so the grid still does its own handling.
    if (Watched == thgWorkSpaceList && Event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
        const TGridCoord cell = thgWorkSpaceList->CellAtPoint(at.x(), at.y());
        if (cell.X == kLocatedColumn && cell.Y >= 1)
            LocateRow(thgWorkSpaceList->GridRowToDataRow(cell.Y));
    }
    return QWidget::eventFilter(Watched, Event);
}

bool TfrmWorkSpaceList::Bind(TCaImageMediator* Mediator, TCaWorkspaceDistinguishCommand* Command)
{
    // If either pointer is null, nothing is changed and an existing binding stays as it was.
    if (!Mediator || !Command)
        return false;
    FMediator = Mediator;
    FLogic.SetCommand(Command);
    // The command gets a pointer back to this form, which Unbind must clear again.
    Command->SetListForm(this);
    FView.SetOwnerObject(Command->GetWorkspaces());
    Refresh();
    SelectRow(0, kvld::TWorkSpaceList::kNameColumn);
    return true;
}

void TfrmWorkSpaceList::Unbind()
{
    // The editor is closed while its row is still bound; only then is the view emptied and the
    // grid refreshed to show no rows.
    thgWorkSpaceList->SetEditorMode(false);
    FView.SetOwnerObject(nullptr);
    tdpWorkSpaceList.DataBind();
    tdpWorkSpaceList.RefreshView();
    FCurrent = nullptr;
    // The command's pointer to this form is cleared before the mediator ends the current command,
    // so the command no longer refers to the form by then.
    if (TCaWorkspaceDistinguishCommand* command = FLogic.GetCommand())
        command->SetListForm(nullptr);
    FLogic.SetCommand(nullptr);
    if (TCaImageMediator* mediator = FMediator; mediator && mediator->GetCurrentCommand())
        mediator->EndCurrentCommand();
    // With command and mediator both null, a second Unbind ends nothing, as when the window is
    // closed after Cancel.
    FMediator = nullptr;
}

void TfrmWorkSpaceList::Refresh()
{
    const TCaWorkspceObjectList* list = FLogic.Workspaces();
    FView.SetOwnerObject(const_cast<TCaWorkspceObjectList*>(list));
    tdpWorkSpaceList.DataBind();
    tdpWorkSpaceList.RefreshView();
    thgWorkSpaceList->InvalidateGrid();
    // The selection follows the workspace, not the row number: if a move takes it from row 2 to
    // row 1, IndexOf gives 1 and row 1 is selected. The current column is kept if it is above 0,
    // else the name column is used.
    if (list && FCurrent) {
        const int index = list->IndexOf(FCurrent);
        if (index >= 0)
            SelectRow(index, thgWorkSpaceList->Col() > 0 ? thgWorkSpaceList->Col() : kvld::TWorkSpaceList::kNameColumn);
    }
    UpdateActions();
}

void TfrmWorkSpaceList::SelectRow(int DataRow, int Column)
{
    const TCaWorkspceObjectList* list = FLogic.Workspaces();
    FRow = DataRow;
    FCurrent = list ? list->GetWorkspace(DataRow) : nullptr;
    // Without a workspace at that row the grid's cursor stays where it is, but FRow and the
    // actions are still updated.
    if (FCurrent) {
        thgWorkSpaceList->SetRow(thgWorkSpaceList->DataRowToGridRow(DataRow));
        thgWorkSpaceList->SetCol(Column);
    }
    UpdateActions();
}

void TfrmWorkSpaceList::UpdateActions()
{
    actMoveUp->setEnabled(FLogic.CanMoveUp(FCurrent));
    actMoveDown->setEnabled(FLogic.CanMoveDown(FCurrent));
}

void TfrmWorkSpaceList::PickedName(const std::string& Text)
{
    // This is the return from PickNameOnDrawing, which hid the window; FCurrent still names the
    // workspace being renamed because the form stayed bound.
    if (isHidden())
        show();
    FLogic.PickedName(FCurrent, Text);
    Refresh();
    // The editor opens after Refresh has rebound the rows, so the user can go on editing the
    // picked name.
    thgWorkSpaceList->SetEditorMode(true);
}

void TfrmWorkSpaceList::HideList()
{
    if (isVisible())
        hide();
}

void TfrmWorkSpaceList::ShowList()
{
    if (isHidden())
        show();
    Refresh();
    // Unlike Refresh alone, this drops the earlier selection and goes to the first row.
    SelectRow(0, kvld::TWorkSpaceList::kNameColumn);
}

bool TfrmWorkSpaceList::Ask() const
{
    // True means that the user agrees to leave; both callers stop on false.
    return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, kNoWorkspaces, "提示");
}

void TfrmWorkSpaceList::closeEvent(QCloseEvent* Event)
{
    // The question is asked only while a command is bound, so closing after OK or Cancel goes
    // through without it.
    if (FLogic.GetCommand() && !Ask()) {
        Event->ignore();
        return;
    }
    Unbind();
    Event->accept();
}

void TfrmWorkSpaceList::btnCancelClick()
{
    if (!Ask())
        return;
    Unbind();
    // hide sends no close event, so the user is not asked a second time.
    hide();
}

void TfrmWorkSpaceList::btnAddMoreClick()
{
    if (TCaWorkspaceDistinguishCommand* command = FLogic.GetCommand()) {
        // The command is switched to picking rectangles and the window only hides, without Unbind,
        // so the areas listed so far stay with the command.
        command->Picking = true;
        command->RectangleMode = true;
        command->NameMode = false;
    }
    hide();
}

void TfrmWorkSpaceList::PickNameOnDrawing()
{
    TCaWorkspaceDistinguishCommand* command = FLogic.GetCommand();
    if (!FCurrent || !command)
        return;
    // The command is told which workspace gets the name, then switched from rectangle to name
    // picking; the answer comes back through PickedName.
    command->SetRenameTarget(FCurrent);
    command->Picking = true;
    command->NameMode = true;
    command->RectangleMode = false;
    thgWorkSpaceList->SetEditorMode(false);
    hide();
    // FCurrent is still valid here because hiding does not unbind; its area is located so that the
    // user can find the name there.
    Locate(FCurrent);
}

void TfrmWorkSpaceList::LocateRow(int DataRow)
{
    const TCaWorkspceObjectList* list = FLogic.Workspaces();
    Locate(list ? list->GetWorkspace(DataRow) : nullptr);
}

void TfrmWorkSpaceList::Locate(const TWorkspaceObject* Workspace)
{
    // A missing workspace, or no handler in OnLocate, makes locating do nothing.
    if (!Workspace || !OnLocate)
        return;
    const TCaWorkspaceData& area = Workspace->GetWorkspaceData();
    OnLocate(area.BeginPoint().X, area.BeginPoint().Y, area.EndPoint().X, area.EndPoint().Y, 0);
}

void TfrmWorkSpaceList::btnOkClick()
{
    thgWorkSpaceList->SetEditorMode(false);
    kvld::TWorkSpaceList::TStop stop = FLogic.CheckSelected();
    // An index of 0 or more names the row and column that stopped the check: the cursor goes to
    // that cell and the window stays open and bound. A negative index lets OK proceed.
    if (stop.Index >= 0) {
        SelectRow(stop.Index, stop.Column);
        return;
    }
    hide();
    // The sheets must be created before Unbind, which drops the command from FLogic and ends the
    // mediator's current command.
    if (TCaWorkspaceDistinguishCommand* command = FLogic.GetCommand())
        command->CreateSheets();
    Unbind();
}
