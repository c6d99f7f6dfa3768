/*
 * Shows a note's parameters in a grid, with command buttons above and the kind boxes below, and
 * hands the user's actions to FLogic. Binding goes to the logic first; ShowBound then fills the
 * boxes, redraws the grid and sets the buttons from what the logic holds. Questions, messages and
 * further dialogs come back from the logic through callbacks installed in the constructor. The
 * grid's callbacks get grid rows and convert them to data rows before they ask the logic. While
 * code fills the kind boxes FFilling is set, so that their signals are not taken for choices of
 * the user.
 */
#include "Forms/Properties/fmNoteCompProperties.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Common/kvldParamGridPictures.h"
#include "Forms/Properties/fmPropertyDlg.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Settings/fmModiExpr.h"
#include "Forms/Summaries/fmFarCompSelQDDE.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAbstractEventDispatcher>
#include <QColorDialog>
#include <algorithm>
#include <functional>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// The box filled with the names a type-list query gives, showing Text.
void FillBox(QComboBox* Box, const std::function<void(TStrings&)>& Query, const std::string& Text)
{
    // Text must be a string made before clear() empties the box; callers that keep the present
    // choice pass a copy of currentText(). Filling emits change signals, so callers hold FFilling
    // meanwhile.
    TStringList names;
    Query(names);
    Box->clear();
    for (int i = 0; i < names.Count(); ++i)
        Box->addItem(Q(names.Get(i)));
    // An editable box takes text that is not in its list. A fixed one changes just when an entry
    // matches; otherwise it stays on the first entry, which Qt selects when an empty box is
    // filled.
    Box->setCurrentText(Q(Text));
}

} // namespace

// The order counts: buttons, grid and boxes exist before WireCommands connects them, and the
// callbacks are in place before UpdateButtons first asks the logic for its states.
TfrmNoteCompProperties::TfrmNoteCompProperties(QWidget* Parent, const kvld::TNoteFrameVariant& Variant)
    : QWidget(Parent), FLogic(Variant)
{
    setObjectName("frmNoteCompProperties");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto row = [&](std::initializer_list<std::pair<QPushButton**, std::pair<const char*, const char*>>> Buttons) {
        auto* bar = new QHBoxLayout;
        // Qt lets push buttons in a dialog answer Enter by default. Auto default is turned off
        // here so that Enter pressed in the frame does not start a parameter command.
        for (const auto& [button, names] : Buttons) {
            *button = new QPushButton(QString::fromUtf8(names.second), this);
            (*button)->setObjectName(names.first);
            (*button)->setAutoDefault(false);
            bar->addWidget(*button);
        }
        bar->addStretch();
        layout->addLayout(bar);
    };
    row({{&btnNew, {"btnNew", "新增"}},
         {&btnEdit, {"btnEdit", "编辑"}},
         {&btnInsert, {"btnInsert", "插入"}},
         {&btnDelete, {"btnDelete", "删除"}},
         {&btnExpr, {"btnExpr", "表达式"}}});
    row({{&btnCopy, {"btnCopy", "复制"}},
         {&btnPaste, {"btnPaste", "粘贴"}},
         {&btnUp, {"btnUp", "向上"}},
         {&btnDown, {"btnDown", "向下"}},
         {&btnQDDE, {"btnQDDE", "清单定额"}},
         {&btnSelAtlas, {"btnSelAtlas", "参数输入法"}}});
    BuildGrid();
    layout->addWidget(FGrid, 1);
    gbKinds = new QGroupBox(this);
    gbKinds->setObjectName("gbKinds");
    auto* kinds = new QGridLayout(gbKinds);
    // The array order gives the column: captions in row 0 and boxes in row 1, from the floor in
    // column 0 to the sub-class in column 3.
    const std::pair<const char*, QComboBox**> boxes[] = {
        {"楼层", &cbbFloor}, {"专业类别", &cbbSpec}, {"构件大类", &cbbCategory}, {"构件小类", &cbbSubClass}};
    int at = 0;
    for (const auto& [caption, box] : boxes) {
        kinds->addWidget(new QLabel(QString::fromUtf8(caption), gbKinds), 0, at);
        *box = new QComboBox(gbKinds);
        kinds->addWidget(*box, 1, at++);
    }
    cbbFloor->setObjectName("cbbFloor");
    cbbSpec->setObjectName("cbbSpec");
    cbbCategory->setObjectName("cbbCategory");
    cbbSubClass->setObjectName("cbbSubClass");
    cbbFloor->setEnabled(false);
    // Category and sub-class can be typed freely, so values outside the lists can be shown and
    // entered; the floor and spec boxes are limited to their entries.
    cbbCategory->setEditable(true);
    cbbSubClass->setEditable(true);
    layout->addWidget(gbKinds);
    WireCommands();
    // The callback reaches FGrid through this frame, which is why the destructor clears it.
    FLogic.OnRefreshGrid = [this] { FGrid->RefreshView(); };
    FLogic.OnInfo = [](const std::string& Text) { kvld::ShowInformation(Text); };
    FLogic.OnConfirm = [](const std::string& Text) {
        return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "确认");
    };
    // window() is evaluated when the editor opens, so the editor belongs to the top-level window
    // that holds the frame at that moment.
    FLogic.OnEditExpression = [this](TCaBaseComponent& Component, std::string& Expr) {
        return kvld::RunModiExpr(window(), Component, Expr, Expr, false, Expr);
    };
    FLogic.OnPropertyDialog = [this](TCaCompParam& Param, int Mode, bool QuantityGroupsOnly) {
        TfrmPropertyDlg dialog(window());
        // When Setup does not return 1 the dialog is not shown, and the logic gets the same false
        // as after a cancel.
        if (dialog.Setup(Param, Mode) != 1)
            return false;
        // The loop runs from the end because removeItem moves later entries down. With four groups
        // and the wanted ones at 1 and 3, entry 2 goes, then entry 0; counting upwards would skip
        // the entry that slides into a freed place.
        if (QuantityGroupsOnly)
            for (int i = dialog.cbbGroup->count() - 1; i >= 0; --i) {
                const std::string group = dialog.cbbGroup->itemText(i).toStdString();
                if (!kvld::SameText(group, "清单工程量") && !kvld::SameText(group, "定额工程量"))
                    dialog.cbbGroup->removeItem(i);
            }
        return dialog.exec() == QDialog::Accepted;
    };
    UpdateButtons();
    // aboutToBlock is emitted when the event loop is about to wait, which makes it an idle hook.
    // The template variant has none and keeps the states from UpdateButtons. With this frame as
    // context the connection ends when the frame does.
    if (!Variant.Template)
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { UpdateIdleActions(); });
}

// FLogic, a member, is destroyed before the grid, which is a child widget deleted by the base
// destructor. The links between the two are therefore cut here, while both exist.
TfrmNoteCompProperties::~TfrmNoteCompProperties()
{
    FLogic.OnRefreshGrid = nullptr;
    FGrid->SetDataProvider(nullptr);
}

void TfrmNoteCompProperties::BuildGrid()
{
    // Kept under its own type too, because ToggleLocksOnPress needs it. The cast in OnDrawCell
    // relies on the grid being a TParamPictureGrid.
    auto* lockGrid = new TParamPictureGrid(this);
    FGrid = lockGrid;
    FGrid->setObjectName("thgProperties");
    kvld::AddGridColumns(*FGrid, {{"Code", "属性名", 150, true},
                                  {"ParamResult", "结果", 67, true},
                                  {"Units", "单位", 36, true},
                                  {"AdjTag", "调整值", 60, false},
                                  {"ISLock", "锁定", 40, true},
                                  {"ParamExpr", "表达式", 250, true},
                                  {"Notes", "备注", 100, true}});
    kvld::BindPropertyGrid(*FGrid, FLogic);
    FGrid->OnGetCellButtonStyle = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                         TThunderButtonStyle& Style) {
        Style = FLogic.ButtonStyle(Grid->GridRowToDataRow(ARow), FieldName, Style);
    };
    FGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        // The common colours come first, so that the red for an expression set below is not
        // overwritten.
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        if (FieldName == "ParamExpr" && FLogic.IsExprRed(FLogic.RowParam(Grid->GridRowToDataRow(ARow))))
            AFont.Color = Qt::red;
    };
    FGrid->OnDrawCell = [this](TThunderGrid* Grid, int ACol, int ARow, const QRect& Rect, TGridDrawState) {
        if (ARow < Grid->TitleRows())
            return;
        const int row = Grid->GridRowToDataRow(ARow);
        // A row with an object but no parameter is a group row, and just those get the title
        // painting.
        if (FLogic.RowObject(row) && !FLogic.RowParam(row))
            static_cast<TParamPictureGrid&>(*Grid).PaintGroupTitle(ACol, ARow, Rect);
    };
    // "锁定" is painted as a symbol: fixed, locked or open.
    FGrid->OnDrawCellText = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, std::string& Text) {
        if (FieldName != "ISLock")
            return;
        TCaCompParam* p = FLogic.RowParam(Grid->GridRowToDataRow(ARow));
        // Fixed is tested before locked, so a fixed parameter shows its square whatever its lock
        // says. Group rows have no parameter and stay blank.
        Text = !p ? "" : FLogic.IsFixedParam(p) ? "■" : p->GetISLock() ? "●" : "○";
    };
    FGrid->OnAfterSelectCell = [this](TThunderGrid* Grid, int, int, int, int ARow) {
        // The logic must know the new row before UpdateButtons asks which commands it allows.
        FLogic.SetCurrentRow(Grid->GridRowToDataRow(ARow));
        Grid->RefreshView();
        UpdateButtons();
    };
    // A lock answers every press, also on the cell that is current already.
    lockGrid->ToggleLocksOnPress([this](int Row) {
        // An open cell editor is closed before the lock changes under it.
        FGrid->SetEditorMode(false);
        FLogic.ToggleLock(Row);
        FGrid->RefreshView();
        UpdateButtons();
    });
    FGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                      std::string& Value, bool&) {
        TCaCompParam* p = FLogic.RowParam(Grid->GridRowToDataRow(ARow));
        if (FieldName != "ParamExpr" || !p)
            return;
        // EditExpression and CurrentParam work on the logic's current row, not on p, so the
        // clicked row has to become current first.
        FLogic.SetCurrentRow(Grid->GridRowToDataRow(ARow));
        // The colour parameter gets a colour picker; other parameters go to the expression editor
        // further down.
        if (p->GetCode() == "图形颜色") {
            const QColor chosen = QColorDialog::getColor(
                QColor::fromRgba(kvld::Color32(FLogic.FrameColour())), window(), QString::fromUtf8("颜色"));
            // An invalid colour means that the picker was cancelled; Value and the logic stay as
            // they were.
            if (!chosen.isValid())
                return;
            // The choice goes two ways: to the logic as a colour, and to the cell as the same
            // number in decimal text.
            const kvld::TColor colour = kvld::WinColor(chosen.rgba());
            FLogic.ColourChosen(colour);
            Value = std::to_string(colour);
            Grid->SetEditorMode(false);
            return;
        }
        // The edit changes the parameter itself, so the cell's text is read back from it. After a
        // cancelled edit Value is left alone.
        if (FLogic.EditExpression() && FLogic.CurrentParam())
            Value = FLogic.CurrentParam()->GetParamExpr();
    };
}

void TfrmNoteCompProperties::WireCommands()
{
    // Common frame for the simple commands: close the cell editor, run the command, then set the
    // buttons, since the command may have changed the rows or the selection.
    const auto run = [this](QPushButton* Button, auto Command) {
        connect(Button, &QPushButton::clicked, this, [this, Command] {
            FGrid->SetEditorMode(false);
            Command();
            UpdateButtons();
        });
    };
    run(btnNew, [this] { FLogic.NewParam(false); });
    run(btnInsert, [this] { FLogic.NewParam(true); });
    run(btnEdit, [this] { FLogic.EditParam(); });
    run(btnDelete, [this] { FLogic.DeleteParam(); });
    run(btnExpr, [this] { FLogic.EditExpression(); });
    run(btnCopy, [this] { FLogic.CopyParams(); });
    // Takes a data row. A negative row means there is nothing to move to, so a MoveParam result
    // below 0 leaves the cell where it is.
    const auto moveTo = [this](int Row) {
        if (Row >= 0)
            FGrid->MoveCurrentCell(FGrid->Col(), FGrid->DataRowToGridRow(Row), true, true);
    };
    // moveTo is captured by value because it is local to WireCommands and gone by the time of a
    // click. The cell moves just when something was pasted.
    run(btnPaste, [this, moveTo] {
        if (FLogic.PasteParams() > 0)
            moveTo(FLogic.CurrentRow());
    });
    run(btnUp, [this, moveTo] { moveTo(FLogic.MoveParam(-1)); });
    run(btnDown, [this, moveTo] { moveTo(FLogic.MoveParam(1)); });
    // "清单定额": the assignment window's own copy over the note's secondary summary.
    connect(btnQDDE, &QPushButton::clicked, this, [this] {
        FGrid->SetEditorMode(false);
        if (TCaFartherCompSummary* farSummary = FLogic.QDDESummary())
            TfrmFarCompSelQDDE::ShowForSummary(window(), *farSummary, *FLogic.GetProject());
    });
    // activated comes from the user alone, unlike currentTextChanged, which the two editable boxes
    // use in order to catch typed text as well.
    connect(cbbSpec, &QComboBox::activated, this, [this] {
        if (FFilling)
            return;
        FLogic.SpecChanged(cbbSpec->currentText().toStdString());
        // Refilling the category box would fire its own handler; the flag keeps that from
        // reporting a category change and refilling the sub-classes. The category shown before is
        // put back as text.
        FFilling = true;
        TCaProject* project = FLogic.GetProject();
        const std::string spec = cbbSpec->currentText().toStdString();
        FillBox(cbbCategory, [&](TStrings& Names) {
            if (project)
                project->GetCompTypeList().GetCompCategoryNames(spec, Names);
        }, cbbCategory->currentText().toStdString());
        FFilling = false;
    });
    connect(cbbCategory, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (FFilling)
            return;
        // Runs for each typed character too, so the logic and the sub-class list follow the text
        // while it is being entered.
        FLogic.CategoryChanged(Text.toStdString());
        FFilling = true;
        TCaProject* project = FLogic.GetProject();
        FillBox(cbbSubClass, [&](TStrings& Names) {
            if (project)
                project->GetCompTypeList().GetCompSubClassNames(Text.toStdString(), Names);
        }, cbbSubClass->currentText().toStdString());
        FFilling = false;
    });
    connect(cbbSubClass, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (!FFilling)
            FLogic.SubClassChanged(Text.toStdString());
    });
}

// The editor is closed before the bind, as it belongs to the rows shown until now. If the logic
// refuses, nothing is redrawn and the caller gets false.
bool TfrmNoteCompProperties::BindComponent(TCaComponent* Component, bool SaveMemento, std::uint8_t HighlightMode,
                                           bool ShowKinds)
{
    FGrid->SetEditorMode(false);
    if (!FLogic.BindComponent(Component, SaveMemento, HighlightMode, ShowKinds))
        return false;
    ShowBound();
    return true;
}

// Separate from BindComponent because the dialog loads through its own logic and then needs just
// this display step.
void TfrmNoteCompProperties::ShowBound()
{
    gbKinds->setVisible(FLogic.GetShowKinds());
    btnQDDE->setVisible(!FLogic.SingleInputMode);
    FillKinds();
    FGrid->RefreshView();
    UpdateButtons();
}

void TfrmNoteCompProperties::Clear()
{
    FGrid->SetEditorMode(false);
    FLogic.Clear();
    // With no item bound this empties the four boxes.
    FillKinds();
    UpdateButtons();
}

void TfrmNoteCompProperties::FillKinds()
{
    // Held over the whole refill, since clear and fill emit currentTextChanged, and the handlers
    // would send half-filled values to the logic. There is no early return, so the flag is reset
    // at the end.
    FFilling = true;
    for (QComboBox* box : {cbbFloor, cbbSpec, cbbCategory, cbbSubClass})
        box->clear();
    TCaBaseComponent* c = FLogic.GetItem();
    TCaProject* project = FLogic.GetProject();
    if (c && project) {
        TCaCompBusiType& types = project->GetCompTypeList();
        // The item is either a template or a component, and each gives its floor name through a
        // different method. An empty name is shown as "其它".
        const std::string floor =
            FLogic.GetTemplate() ? FLogic.GetTemplate()->GetFloorNameText() : FLogic.GetComponent()->GetFloorName();
        FillBox(cbbFloor, [&](TStrings& Names) { types.GetFloorNames(Names); }, floor.empty() ? "其它" : floor);
        FillBox(cbbSpec, [&](TStrings& Names) { types.GetCompSpecNames(Names); }, c->GetCompSpec());
        // The lists depend on each other: categories are asked for the item's spec, sub-classes
        // for its category.
        FillBox(cbbCategory, [&](TStrings& Names) { types.GetCompCategoryNames(c->GetCompSpec(), Names); },
                c->GetCompCategory());
        FillBox(cbbSubClass, [&](TStrings& Names) { types.GetCompSubClassNames(c->GetCompCategory(), Names); },
                c->GetCompSubClass());
    }
    const bool editable = FLogic.KindsEditable();
    // The floor is for display; it stays disabled even when the other three boxes can be edited.
    cbbFloor->setEnabled(false);
    for (QComboBox* box : {cbbSpec, cbbCategory, cbbSubClass})
        box->setEnabled(editable);
    FFilling = false;
}

// Takes the states from the logic, except for btnQDDE, which just needs a bound item. btnSelAtlas
// is not in the table, so its state is left to the host.
void TfrmNoteCompProperties::UpdateButtons()
{
    const kvld::TNoteActions states = FLogic.Actions();
    const std::pair<QPushButton*, bool> buttons[] = {
        {btnNew, states.New},   {btnEdit, states.Edit},   {btnInsert, states.Insert}, {btnDelete, states.Delete},
        {btnExpr, states.Expr}, {btnCopy, states.Copy},   {btnPaste, states.Paste},   {btnUp, states.Up},
        {btnDown, states.Down}, {btnQDDE, FLogic.GetItem() != nullptr}};
    for (const auto& [button, enabled] : buttons)
        button->setEnabled(enabled);
}

// Compares with the last idle state because it runs very often. The flag starts true: an item
// bound before the first idle changes nothing, so the finer states from UpdateButtons stay. With
// no item at the first idle, the ten buttons are disabled.
void TfrmNoteCompProperties::UpdateIdleActions()
{
    const bool bound = FLogic.GetItem() != nullptr;
    if (bound == FActionsEnabled)
        return;
    FActionsEnabled = bound;
    for (QPushButton* button :
         {btnNew, btnEdit, btnInsert, btnDelete, btnExpr, btnCopy, btnPaste, btnUp, btnDown, btnQDDE})
        button->setEnabled(bound);
}

// Hides the base method of the same name and does not override it, as neither is virtual. A call
// through a TfrmNoteCompProperties pointer reaches the component version. The steps are the same,
// with BindTemplate as the bind.
bool TfrmNoteTempProperties::BindComponent(TCaTemplateComponent* Template, bool SaveMemento, std::uint8_t HighlightMode,
                                           bool ShowKinds)
{
    thgProperties().SetEditorMode(false);
    if (!Logic().BindTemplate(Template, SaveMemento, HighlightMode, ShowKinds))
        return false;
    ShowBound();
    return true;
}
