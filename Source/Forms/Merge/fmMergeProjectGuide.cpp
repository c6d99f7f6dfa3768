/*
 * Runs the two-page merge guide on top of FLogic, a TMergeGuide that holds the working data.
 * LoadProjects fills the logic first and then the widgets; user input goes to the logic, and the
 * affected grid is refilled from it instead of being patched cell by cell. FFilling is set while
 * the editable grids are filled, so that their cellChanged signals are not taken for user edits.
 * Next opens the sheet page only when the floor page passes its check, and Finish closes the
 * dialog only when FLogic.Finish reports no error.
 */
#include "Forms/Merge/fmMergeProjectGuide.h"

#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "Forms/Merge/fmMergePrjSelCompSets.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kvld::TMergeElevationBox;
using kvld::TMergeFloorColumn;

namespace {

// The carriage returns in both subtitles are stripped when the labels are made; the line feeds
// alone break the lines.
constexpr const char* kFloorSubtitle =
    " ①、请设置当前工程楼层信息，当前工程需含待合并工程楼层，且相同楼层的层高要一致；其余冲突数据：楼层设置、工程设置数据，"
    "构件布置重叠；\r\n ②、钢筋设置：计算设置、节点设置保留已修改的值，若都修改过则参照“其余冲突数据”的选择处理；\r\n "
    "③、3-9表示3至9标准层；5,7表示5层7层；B1表示地下一层；";
constexpr const char* kSheetSubtitle =
    " ①、“合并”栏未勾选的图纸不予处理，有勾选“合并”但“关联图纸”栏为空的图纸，将直接添加到打开工程(同名图纸会被重命名)；\r\n "
    "②、若宿主构件(墙、板)被删除，则相关寄生构件(板筋除负筋外、门窗洞口、过梁、压顶、构造柱等)也会被删除；\r\n "
    "③、图纸A(打开工程)和图纸B(待合并工程)合并条件：关联楼层一致；A图纸有布置轴网；B图纸轴网布置位置在A图纸工作区域内。\r\n";
// Cells that cannot be edited: light yellow with a black font.
const QColor kReadOnlyBack(0xFA, 0xFA, 0xD2);
// Marks the related sheet of a ticked row whose relation is not valid. The message from
// FLogic.Finish refers to these red cells, so colour and text belong together.
const QColor kInvalidRelation(0xFF, 0x00, 0x00);

// The source sheet grid's columns.
enum { vcRelate, vcName, vcFloor, vcRelateBP, vcCompSets };

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

QTableWidget* MakeGrid(QWidget* Parent, const char* Name, const QStringList& Columns)
{
    auto* grid = new QTableWidget(Parent);
    grid->setObjectName(Name);
    grid->setColumnCount(static_cast<int>(Columns.size()));
    grid->setHorizontalHeaderLabels(Columns);
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

// The item has no owner until setItem gives it to a grid. Shading applies only to read-only cells:
// (false, false) gives a plain read-only cell such as the row number, (false, true) a yellow one,
// and for an editable cell Shaded has no effect.
QTableWidgetItem* Cell(const std::string& Text, bool Editable, bool Shaded)
{
    auto* item = new QTableWidgetItem(Q(Text));
    // A new table item is editable by default, so only the read-only case has to change the flags.
    if (!Editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (!Editable && Shaded) {
        item->setBackground(kReadOnlyBack);
        item->setForeground(Qt::black);
    }
    return item;
}

// The box has no validator and accepts free text; CheckBox tests it when editing ends and
// CheckFloorPage tests it again on Next.
QLineEdit* NumberBox(QWidget* Parent, const char* Name)
{
    auto* box = new QLineEdit(Parent);
    box->setObjectName(Name);
    return box;
}

} // namespace

TfrmMergeProjectGuide::TfrmMergeProjectGuide(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmMergeProjectGuide");
    setWindowTitle("合并工程向导");
    jvwzrdGuide = new QStackedWidget(this);
    jvwzrdGuide->setObjectName("jvwzrdGuide");
    // The order of these two calls fixes the page numbers ShowPage uses: 0 for floors, 1 for
    // sheets.
    jvwzrdGuide->addWidget(MakeFloorPage());
    jvwzrdGuide->addWidget(MakeSheetPage());
    btnBack = new QPushButton("< 上一步", this);
    btnNext = new QPushButton("下一步 >", this);
    btnFinish = new QPushButton("完成", this);
    btnCancel = new QPushButton("取消", this);
    // With auto-default off, Enter in an elevation box can move the focus on without also pressing
    // a wizard button.
    for (QPushButton* button : {btnBack, btnNext, btnFinish, btnCancel})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {btnBack, btnNext, btnFinish, btnCancel})
        buttons->addWidget(button);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(jvwzrdGuide, 1);
    panel->addLayout(buttons);
    resize(900, 600);
    connect(btnBack, &QPushButton::clicked, this, [this] { ShowPage(0); });
    connect(btnNext, &QPushButton::clicked, this, [this] { jvwFloorNextButtonClick(); });
    connect(btnFinish, &QPushButton::clicked, this, [this] { jvwzrdGuideFinishButtonClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The default chooser works on the row's own groups, and the result of exec() is not looked
    // at. The caller refills the grid afterwards in either case.
    ChooseCompSets = [this](TCaBluePrintMergeItem& Row) {
        TfrmMergePrjSelCompSets chooser(this);
        chooser.SetGroups(Row.GetGroups());
        chooser.exec();
    };
    ShowPage(0);
}

TfrmMergeProjectGuide::~TfrmMergeProjectGuide() = default;

// Builds the floor page and connects it. The four edits must be created before the loop over the
// boxes, because BoxEdit returns these member pointers.
QWidget* TfrmMergeProjectGuide::MakeFloorPage()
{
    auto* page = new QWidget(this);
    page->setObjectName("jvwFloor");
    auto* subtitle = new QLabel(QString(kFloorSubtitle).remove('\r'), page);
    subtitle->setWordWrap(true);
    edtswsjdpgb = NumberBox(page, "edtswsjdpgb");
    edtzrdpgb = NumberBox(page, "edtzrdpgb");
    edtyg = NumberBox(page, "edtyg");
    edtmrjcdbg = NumberBox(page, "edtmrjcdbg");
    auto* boxes = new QFormLayout;
    boxes->addRow("室外设计地坪标高(m)：", edtswsjdpgb);
    boxes->addRow("自然地坪标高(m)：", edtzrdpgb);
    boxes->addRow("檐高(m)：", edtyg);
    boxes->addRow("默认基础顶标高(m)：", edtmrjcdbg);
    for (TMergeElevationBox box : {TMergeElevationBox::DesignElevation, TMergeElevationBox::EavesHeight,
                                   TMergeElevationBox::NaturalElevation, TMergeElevationBox::BaseTopElevation}) {
        QLineEdit* edit = BoxEdit(box);
        // textEdited fires for typing but not for setText, so filling the boxes in LoadProjects
        // does not call SetBox and does not mark the project as modified.
        connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& Text) { FLogic.SetBox(box, Text.toStdString()); });
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        // Editing also finishes when the focus moves to Cancel. Without this test a user with a
        // wrong value in the box would get a message while trying to leave.
        connect(edit, &QLineEdit::editingFinished, this, [this, box] {
            if (!btnCancel->hasFocus())
                CheckBox(box);
        });
    }
    auto* conflicts = new QGroupBox("其余冲突数据", page);
    rbKeepCurrent = new QRadioButton("以当前打开工程为准", conflicts);
    rbKeepSource = new QRadioButton("以待合并工程为准", conflicts);
    rzrdgrp1 = new QButtonGroup(conflicts);
    // The button ids are the values GetConflictChoice returns: 0 when the open project prevails, 1
    // when the source project does.
    rzrdgrp1->addButton(rbKeepCurrent, 0);
    rzrdgrp1->addButton(rbKeepSource, 1);
    rbKeepCurrent->setChecked(true);
    auto* conflictRow = new QHBoxLayout(conflicts);
    conflictRow->addWidget(rbKeepCurrent);
    conflictRow->addWidget(rbKeepSource);
    rzckbxManualInput = new QCheckBox("合并单构件", page);

    // The column order is relied on elsewhere: FillFloors writes by these positions and
    // MainFloorChanged maps them through kColumns. Change all three together.
    const QStringList floorColumns{"序号", "楼层", "层高(mm)", "性质", "楼地面标高(m)"};
    thgMainFloor = MakeGrid(page, "thgMainFloor", floorColumns);
    thgViceFloor = MakeGrid(page, "thgViceFloor", floorColumns);
    actAddFloor = new QAction("增加楼层", this);
    actInsertFloor = new QAction("插入楼层", this);
    actDelFloor = new QAction("删除楼层", this);
    auto* tools = new QHBoxLayout;
    for (QAction* action : {actAddFloor, actInsertFloor, actDelFloor}) {
        auto* button = new QToolButton(page);
        // A tool button follows its default action, so enabling or disabling the action is enough
        // to switch the button.
        button->setDefaultAction(action);
        tools->addWidget(button);
    }
    tools->addStretch();
    connect(actAddFloor, &QAction::triggered, this, [this] { actAddFloorExecute(); });
    connect(actInsertFloor, &QAction::triggered, this, [this] { actInsertFloorExecute(); });
    connect(actDelFloor, &QAction::triggered, this, [this] { actDelFloorExecute(); });
    // cellChanged also fires when FillFloors puts items in the grid; MainFloorChanged tells the
    // two apart by FFilling.
    connect(thgMainFloor, &QTableWidget::cellChanged, this, [this](int Row, int Column) { MainFloorChanged(Row, Column); });
    // Keeps the delete action in step with the current row; it is off without a floor and for
    // floors that CanDeleteFloor rules out.
    connect(thgMainFloor, &QTableWidget::currentCellChanged, this, [this] {
        const TCaBaseFloor* floor = SelectedFloor();
        actDelFloor->setEnabled(floor && kvld::TMergeGuide::CanDeleteFloor(*floor));
    });

    auto* targetSide = new QVBoxLayout;
    targetSide->addWidget(new QLabel("当前工程", page));
    targetSide->addLayout(tools);
    targetSide->addWidget(thgMainFloor, 1);
    auto* sourceSide = new QVBoxLayout;
    sourceSide->addWidget(new QLabel("待合并工程", page));
    sourceSide->addWidget(thgViceFloor, 1);
    auto* grids = new QHBoxLayout;
    grids->addLayout(targetSide, 1);
    grids->addLayout(sourceSide, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(subtitle);
    layout->addLayout(boxes);
    layout->addWidget(conflicts);
    layout->addWidget(rzckbxManualInput);
    layout->addLayout(grids, 1);
    return page;
}

// Builds the sheet page. The headings of the source grid must stay in the order of the vc...
// constants, which FillSourceSheets and the signal handlers use as column numbers.
QWidget* TfrmMergeProjectGuide::MakeSheetPage()
{
    auto* page = new QWidget(this);
    page->setObjectName("jvwBluePrint");
    auto* subtitle = new QLabel(QString(kSheetSubtitle).remove('\r'), page);
    subtitle->setWordWrap(true);
    thgMainBluePrints = MakeGrid(page, "thgMainBluePrints", {"序号", "图纸文件", "楼层"});
    thgViceBluePrints = MakeGrid(page, "thgViceBluePrints", {"合并", "图纸文件", "楼层", "关联图纸", "合并构件类"});
    btnLeft = new QPushButton("<", page);
    btnLeft->setToolTip("全部取消关联");
    btnRight = new QPushButton(">", page);
    btnRight->setToolTip("按名称自动关联");
    btnAll = new QPushButton("全选", page);
    btnAllNot = new QPushButton("全不选", page);
    btnOther = new QPushButton("反选", page);
    connect(btnLeft, &QPushButton::clicked, this, [this] {
        FLogic.ClearRelations();
        FillSourceSheets();
    });
    connect(btnRight, &QPushButton::clicked, this, [this] {
        FLogic.RelateByName();
        FillSourceSheets();
    });
    // The slots below copy this lambda, since the local variable is gone once the page is built.
    // The copy holds only the dialog pointer, which stays valid because the dialog owns the
    // buttons.
    const auto mark = [this](kvld::TMarkAll How) {
        kvld::MarkAllRows(FLogic.SourceSheets(), How);
        FillSourceSheets();
    };
    connect(btnAll, &QPushButton::clicked, this, [mark] { mark(kvld::TMarkAll::All); });
    connect(btnAllNot, &QPushButton::clicked, this, [mark] { mark(kvld::TMarkAll::None); });
    connect(btnOther, &QPushButton::clicked, this, [mark] { mark(kvld::TMarkAll::Invert); });
    connect(thgViceBluePrints, &QTableWidget::cellChanged, this, [this](int Row, int Column) { ViceSheetChanged(Row, Column); });
    // A double click opens the set chooser from the component column only; the related sheet is
    // chosen in the combo box lying over its own cell.
    connect(thgViceBluePrints, &QTableWidget::cellDoubleClicked, this, [this](int Row, int Column) {
        if (Column == vcCompSets)
            thgViceBluePrintsEditButtonClick(Row);
    });

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(btnLeft);
    middle->addWidget(btnRight);
    middle->addStretch();
    auto* targetSide = new QVBoxLayout;
    targetSide->addWidget(new QLabel("打开工程", page));
    targetSide->addWidget(thgMainBluePrints, 1);
    auto* marks = new QHBoxLayout;
    marks->addWidget(btnAll);
    marks->addWidget(btnOther);
    marks->addWidget(btnAllNot);
    marks->addStretch();
    auto* sourceSide = new QVBoxLayout;
    sourceSide->addWidget(new QLabel("待合并工程", page));
    sourceSide->addWidget(thgViceBluePrints, 1);
    sourceSide->addLayout(marks);
    auto* grids = new QHBoxLayout;
    grids->addLayout(targetSide, 2);
    grids->addLayout(middle);
    grids->addLayout(sourceSide, 3);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(subtitle);
    layout->addLayout(grids, 1);
    return page;
}

// Page 0 enables Next only, page 1 enables Back and Finish. Finish is thus reachable only after
// Next has passed the floor check, and going back to change floors means passing it again.
void TfrmMergeProjectGuide::ShowPage(int Page)
{
    jvwzrdGuide->setCurrentIndex(Page);
    btnBack->setEnabled(Page > 0);
    btnNext->setEnabled(Page == 0);
    btnFinish->setEnabled(Page == 1);
}

QLineEdit* TfrmMergeProjectGuide::BoxEdit(TMergeElevationBox Box) const
{
    switch (Box) {
    case TMergeElevationBox::DesignElevation: return edtswsjdpgb;
    case TMergeElevationBox::EavesHeight: return edtyg;
    case TMergeElevationBox::NaturalElevation: return edtzrdpgb;
    // The default branch serves BaseTopElevation; a new box kind would land here too unless it
    // gets its own case.
    default: return edtmrjcdbg;
    }
}

// Checks the text held by FLogic, not the widget's; the two agree because textEdited copies each
// keystroke. On an error it shows the message, puts the focus back into the box and returns false.
bool TfrmMergeProjectGuide::CheckBox(TMergeElevationBox Box)
{
    const std::string error = kvld::CheckMergeElevationBox(Box, FLogic.GetBox(Box));
    if (error.empty())
        return true;
    kvld::ShowInformation(error);
    BoxEdit(Box)->setFocus();
    return false;
}

// With either project missing, nothing is changed. FLogic has to load first, because the boxes,
// the grids and the selection below are all read from it.
void TfrmMergeProjectGuide::LoadProjects(TCaProject* Target, TCaProject* Source)
{
    if (!Target || !Source)
        return;
    FLogic.LoadProjects(Target, Source);
    for (TMergeElevationBox box : {TMergeElevationBox::DesignElevation, TMergeElevationBox::EavesHeight,
                                   TMergeElevationBox::NaturalElevation, TMergeElevationBox::BaseTopElevation})
        BoxEdit(box)->setText(Q(FLogic.GetBox(box)));
    FillFloors(thgMainFloor, FLogic.TargetFloors(), true);
    FillFloors(thgViceFloor, FLogic.SourceFloors(), false);
    FillTargetSheets();
    FillSourceSheets();
    // Selecting the first floor also sets the initial state of the delete action.
    SelectFloor(FLogic.TargetFloors().FloorAt(0));
}

// checkedId() is -1 when no button is checked; that case counts as 0, the open project prevails.
int TfrmMergeProjectGuide::GetConflictChoice() const { return rzrdgrp1->checkedId() < 0 ? 0 : rzrdgrp1->checkedId(); }

bool TfrmMergeProjectGuide::GetMergeManualInput() const { return rzckbxManualInput->isChecked(); }

// Returns the rows in view order whether ticked or not, so the caller has to look at GetRelate
// itself. The pointers remain the view's. The const_cast is needed because this method is const
// while the view is reached through a non-const logic object.
std::vector<TCaBluePrintMergeItem*> TfrmMergeProjectGuide::GetSourceItems() const
{
    std::vector<TCaBluePrintMergeItem*> rows;
    auto& view = const_cast<kvld::TMergeGuide&>(FLogic).SourceSheets();
    for (int i = 0; i < view.GetRowCount(); ++i)
        if (TCaBluePrintMergeItem* row = view.Row(i))
            rows.push_back(row);
    return rows;
}

// -- Floor page ---------------------------------------------------------------

void TfrmMergeProjectGuide::FillFloors(QTableWidget* Grid, TCaBuildingFloorList& Floors, bool Editable)
{
    // setItem emits cellChanged for each cell. Without the flag, MainFloorChanged would treat the
    // filling as edits and start another refill from inside this one.
    FFilling = true;
    const std::vector<TCaBaseFloor*> floors = Floors.Floors();
    Grid->setRowCount(static_cast<int>(floors.size()));
    for (int row = 0; row < static_cast<int>(floors.size()); ++row) {
        TCaBaseFloor& floor = *floors[static_cast<std::size_t>(row)];
        // A cell is editable only if the grid allows it and the logic permits this column for this
        // floor; the source grid passes false and is wholly read-only.
        const auto editable = [&](TMergeFloorColumn Column) { return Editable && FLogic.CanEditFloor(floor, Column); };
        auto* index = Cell(std::to_string(row + 1), false, false);
        // Column 0 carries the floor's address, which is how SelectedFloor, SelectFloor and
        // MainFloorChanged get from a row to its floor. Row numbers will not do, since a new floor
        // number can re-sort the list. After adding or deleting a floor, refill the grid so that
        // no row keeps an outdated address.
        index->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(&floor)));
        Grid->setItem(row, 0, index);
        Grid->setItem(row, 1, Cell(floor.GetFloorNo(), editable(TMergeFloorColumn::FloorNo), Editable));
        Grid->setItem(row, 2, Cell(kvld::FloatToStr(floor.GetHeight()), editable(TMergeFloorColumn::Height), Editable));
        // The storey kinds offer no other choice here.
        Grid->setItem(row, 3, Cell(floor.GetFloorType(), false, Editable));
        Grid->setItem(row, 4,
                      Cell(kvld::FloatToStr(floor.GetBotElevation()), editable(TMergeFloorColumn::BotElevation), Editable));
    }
    FFilling = false;
}

// Returns null when there is no current row or the row has no item yet, so callers must test the
// result.
TCaBaseFloor* TfrmMergeProjectGuide::SelectedFloor() const
{
    const int row = thgMainFloor->currentRow();
    const QTableWidgetItem* item = row >= 0 ? thgMainFloor->item(row, 0) : nullptr;
    return item ? static_cast<TCaBaseFloor*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

// Looks for the floor by address without reading through the pointer; if no row matches, the
// current cell stays where it is.
void TfrmMergeProjectGuide::SelectFloor(const TCaBaseFloor* Floor)
{
    for (int row = 0; row < thgMainFloor->rowCount(); ++row)
        if (thgMainFloor->item(row, 0)->data(Qt::UserRole).value<void*>() == Floor) {
            thgMainFloor->setCurrentCell(row, 1);
            break;
        }
    // Set directly as well, because currentCellChanged does not fire when the current cell stays
    // the same although the grid's content has changed.
    const TCaBaseFloor* selected = SelectedFloor();
    actDelFloor->setEnabled(selected && kvld::TMergeGuide::CanDeleteFloor(*selected));
}

void TfrmMergeProjectGuide::MainFloorChanged(int Row, int Column)
{
    // Column 0 is only the running number and never an edit.
    if (FFilling || Column < 1)
        return;
    auto* floor = static_cast<TCaBaseFloor*>(thgMainFloor->item(Row, 0)->data(Qt::UserRole).value<void*>());
    if (!floor)
        return;
    // Indexed by grid column, so column 2 gives Height; the order must match the headings in
    // MakeFloorPage.
    static constexpr TMergeFloorColumn kColumns[] = {TMergeFloorColumn::Index, TMergeFloorColumn::FloorNo,
                                                     TMergeFloorColumn::Height, TMergeFloorColumn::FloorType,
                                                     TMergeFloorColumn::BotElevation};
    std::string error;
    // When the edit ended because Cancel took the focus, the text is dropped without a check or
    // message, and the refill below restores the stored value.
    if (!btnCancel->hasFocus()) {
        error = FLogic.EditFloor(*floor, kColumns[Column], thgMainFloor->item(Row, Column)->text().toStdString());
        if (!error.empty())
            kvld::ShowInformation(error);
    }
    // Refilled after a refused edit too, which puts the stored value back in place of the typed
    // text. After an accepted one, the order of the floors and the bottom elevations of other rows
    // may have changed, so one cell would not be enough. The floor is then selected again by
    // address.
    FillFloors(thgMainFloor, FLogic.TargetFloors(), true);
    SelectFloor(floor);
}

void TfrmMergeProjectGuide::actAddFloorExecute()
{
    TCaBaseFloor* floor = FLogic.AddFloor();
    FillFloors(thgMainFloor, FLogic.TargetFloors(), true);
    SelectFloor(floor);
}

void TfrmMergeProjectGuide::actInsertFloorExecute()
{
    // The new floor's number is derived from the selected one, so without a selection nothing is
    // inserted.
    const TCaBaseFloor* selected = SelectedFloor();
    if (!selected)
        return;
    TCaBaseFloor* floor = FLogic.InsertFloor(*selected);
    FillFloors(thgMainFloor, FLogic.TargetFloors(), true);
    SelectFloor(floor);
    actDelFloor->setEnabled(true);
}

// Floor "0" is refused at once with a warning. For other floors the user confirms first, and only
// then is it checked whether the floor may go; either refusal leaves the list untouched.
void TfrmMergeProjectGuide::actDelFloorExecute()
{
    TCaBaseFloor* floor = SelectedFloor();
    if (!floor)
        return;
    if (floor->GetFloorNo() == "0") {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, FLogic.DeleteFloorRefusal(*floor), "Quelto工程量计算");
        return;
    }
    if (!kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "是否刪除该楼层?", "询问"))
        return;
    if (const std::string refusal = FLogic.DeleteFloorRefusal(*floor); !refusal.empty()) {
        kvld::ShowInformation(refusal);
        return;
    }
    // The row is noted before the refill, so the selection can stay near the deleted floor. Of
    // five rows, deleting row 4 leaves four and selects min(4, 3) = 3; deleting row 1 selects row
    // 1 again, now the floor that followed.
    const int row = thgMainFloor->currentRow();
    FLogic.DeleteFloor(*floor);
    FillFloors(thgMainFloor, FLogic.TargetFloors(), true);
    if (thgMainFloor->rowCount() > 0)
        thgMainFloor->setCurrentCell(std::min(row, thgMainFloor->rowCount() - 1), 1);
    const TCaBaseFloor* selected = SelectedFloor();
    actDelFloor->setEnabled(selected && kvld::TMergeGuide::CanDeleteFloor(*selected));
}

// Moves to the sheet page when all elevation boxes and the floor comparison pass; otherwise it
// shows the first error and stays.
void TfrmMergeProjectGuide::jvwFloorNextButtonClick()
{
    TMergeElevationBox failed = TMergeElevationBox::DesignElevation;
    const std::string error = FLogic.CheckFloorPage(&failed);
    if (error.empty()) {
        ShowPage(1);
        return;
    }
    kvld::ShowInformation(error);
    // CheckFloorPage sets failed only for a box error. When the floors are at fault, failed still
    // names DesignElevation, whose box has passed, so this second check finds no error and the
    // focus is left alone.
    if (!kvld::CheckMergeElevationBox(failed, FLogic.GetBox(failed)).empty())
        BoxEdit(failed)->setFocus();
}

// -- Sheet page ---------------------------------------------------------------

void TfrmMergeProjectGuide::FillTargetSheets()
{
    // No FFilling here: this grid has read-only cells and no cellChanged handler.
    TCaBluePrintMergeView& view = FLogic.TargetSheets();
    thgMainBluePrints->setRowCount(view.GetRowCount());
    for (int row = 0; row < view.GetRowCount(); ++row) {
        const TCaBluePrintMergeItem* item = view.Row(row);
        thgMainBluePrints->setItem(row, 0, Cell(std::to_string(row + 1), false, false));
        thgMainBluePrints->setItem(row, 1, Cell(item->GetName(), false, true));
        thgMainBluePrints->setItem(row, 2, Cell(item->GetFloorNo(), false, true));
    }
}

void TfrmMergeProjectGuide::FillSourceSheets()
{
    // Setting the tick boxes and texts emits cellChanged; the flag keeps ViceSheetChanged from
    // writing these values back and queuing another refill.
    FFilling = true;
    TCaBluePrintMergeView& view = FLogic.SourceSheets();
    thgViceBluePrints->setRowCount(view.GetRowCount());
    for (int row = 0; row < view.GetRowCount(); ++row) {
        TCaBluePrintMergeItem* item = view.Row(row);
        auto* relate = new QTableWidgetItem;
        // The tick box can be switched but its text cannot be edited; a switch arrives as
        // cellChanged in column vcRelate.
        relate->setFlags((relate->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        relate->setCheckState(item->GetRelate() ? Qt::Checked : Qt::Unchecked);
        thgViceBluePrints->setItem(row, vcRelate, relate);
        thgViceBluePrints->setItem(row, vcName, Cell(item->GetName(), false, true));
        thgViceBluePrints->setItem(row, vcFloor, Cell(item->GetFloorNo(), false, true));
        // Rows that are not ticked are shaded as inactive. In a ticked row the related sheet stays
        // unshaded, or turns red when the relation is not valid.
        auto* related = Cell(item->GetRelateBP(), false, !item->GetRelate());
        if (item->GetRelate() && !kvld::IsMergeRelationValid(item))
            related->setBackground(kInvalidRelation);
        thgViceBluePrints->setItem(row, vcRelateBP, related);
        thgViceBluePrints->setItem(row, vcCompSets, Cell(item->GetCompSets(), false, !item->GetRelate()));
        QComboBox* choices = nullptr;
        if (item->GetRelate()) {
            choices = new QComboBox(thgViceBluePrints);
            for (const std::string& option : FLogic.RelatedSheetOptions(*item))
                choices->addItem(Q(option));
            // The box is not editable, so setCurrentText only selects an entry that exists; with
            // no match the first entry, kNoSheet, stays current.
            choices->setCurrentText(Q(item->GetRelateBP().empty() ? kvld::TMergeGuide::kNoSheet : item->GetRelateBP()));
            // The slot may keep the row number because each change of a tick or relation refills
            // the grid and creates new combo boxes with current numbers.
            connect(choices, &QComboBox::activated, this,
                    [this, row, choices](int) { ChooseRelatedSheet(row, choices->currentText().toStdString()); });
        }
        // For a row that is not ticked choices is null, which removes a combo box left over from
        // an earlier filling.
        thgViceBluePrints->setCellWidget(row, vcRelateBP, choices);
    }
    FFilling = false;
}

void TfrmMergeProjectGuide::ViceSheetChanged(int Row, int Column)
{
    if (FFilling || Column != vcRelate)
        return;
    if (TCaBluePrintMergeItem* item = FLogic.SourceSheets().Row(Row))
        item->SetRelate(thgViceBluePrints->item(Row, Column)->checkState() == Qt::Checked);
    // Queued because the refill replaces the very item whose change is being reported; it has to
    // wait until the grid has finished handling this signal.
    QMetaObject::invokeMethod(this, [this] { FillSourceSheets(); }, Qt::QueuedConnection);
}

void TfrmMergeProjectGuide::ChooseRelatedSheet(int Row, const std::string& Name)
{
    TCaBluePrintMergeItem* item = FLogic.SourceSheets().Row(Row);
    if (!item || !item->GetRelate())
        return;
    FLogic.ChooseRelatedSheet(item, Name);
    // The call comes from the combo box in this row, and the refill replaces that box. Queuing
    // lets its signal return before it is removed.
    QMetaObject::invokeMethod(this, [this] { FillSourceSheets(); }, Qt::QueuedConnection);
}

void TfrmMergeProjectGuide::thgViceBluePrintsEditButtonClick(int Row)
{
    TCaBluePrintMergeItem* item = FLogic.SourceSheets().Row(Row);
    // Component sets can be chosen only for a ticked row. ChooseCompSets is replaceable and may be
    // empty, and calling an empty std::function would throw.
    if (!item || !item->GetRelate() || !ChooseCompSets)
        return;
    ChooseCompSets(*item);
    FillSourceSheets();
}

// An error keeps the dialog open on the sheet page. An empty result means the logic has already
// written any changes to the open project, so accept() comes last.
void TfrmMergeProjectGuide::jvwzrdGuideFinishButtonClick()
{
    if (const std::string error = FLogic.Finish(); !error.empty()) {
        kvld::ShowInformation(error);
        return;
    }
    accept();
}
