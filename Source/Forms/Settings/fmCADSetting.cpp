/*
 * Shows the recognition options in a grid and lets the user edit, save, discard or reset them.
 * FView supplies the rows from CADSettingList(), filtered by the current tab; tdpCADSetting turns
 * them into cell text and passes each edit to FLogic, which accepts or refuses it. Changing the
 * tab only changes FFilter and refreshes the grid. OK saves and closes, while every other way of
 * closing runs the cancel path, which discards. View, provider and grid point at one another, so
 * they are linked once in BindGrid and unlinked in the destructor.
 */
#include "Forms/Settings/fmCADSetting.h"

#include "BusiModel/CadRecognition/unCADSettingItem.h"
#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <string_view>

namespace {

// Indexed by tab number, so the order must follow the tabs added in BuildControls. FilterRow
// returns before it reads entry 0, which only keeps the positions aligned.
constexpr const char* kGroups[] = {"", "Wall", "Girder", "Pillar"};
const QColor kGroupRow(250, 250, 210);
constexpr std::string_view kUnit = "(mm)";

// A row without children is an option; a row with children is a group heading. A null row is
// neither, so callers can pass the result of RowItem unchecked.
bool IsOptionRow(const TCaCADSettingViewItem* Row) { return Row && Row->GetCount() == 0; }

} // namespace

TfrmCADSetting::TfrmCADSetting(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmCADSetting");
    setWindowTitle("CAD识别选项");
    resize(560, 480);
    BuildControls();
    BindGrid();
    FView.Filter = [this](const TCaCADSettingViewItem& Row) { return FilterRow(Row); };
    FView.SetOwnerObject(kvld::CADSettingList());
    RefreshGrid();
}

// The provider and the view are members and die before the grid, which is a child widget deleted
// later by the QWidget base. Without these calls the grid would be left pointing at a destroyed
// provider.
TfrmCADSetting::~TfrmCADSetting()
{
    thgCADSetting->SetDataProvider(nullptr);
    tdpCADSetting.SetComponentView(nullptr);
    tdpCADSetting.SetDataView(nullptr);
    FView.SetDataProvider(nullptr);
}

void TfrmCADSetting::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    pgcCadSetting = new QTabBar(this);
    pgcCadSetting->setObjectName("pgcCadSetting");
    for (const char* caption : {"公共", "墙", "梁", "柱"})
        pgcCadSetting->addTab(caption);
    // Connected only after the tabs exist: adding the first tab emits currentChanged, and ShowTab
    // would then use thgCADSetting before it is created.
    connect(pgcCadSetting, &QTabBar::currentChanged, this, [this](int Index) { ShowTab(Index); });
    layout->addWidget(pgcCadSetting);
    thgCADSetting = new TThunderGrid(this);
    thgCADSetting->setObjectName("thgCADSetting");
    thgCADSetting->SetMouseDownEnterEditorMode(true);
    layout->addWidget(thgCADSetting, 1);

    auto* bottom = new QHBoxLayout();
    const auto action = [&](const char* Caption, const char* Name, void (TfrmCADSetting::*Handler)()) {
        auto* made = new QAction(Caption, this);
        made->setObjectName(Name);
        connect(made, &QAction::triggered, this, Handler);
        auto* button = new QPushButton(Caption, this);
        // Push buttons in a QDialog are auto-default, so Enter could press one of them while the
        // user is working in the grid.
        button->setAutoDefault(false);
        // The button fires the action rather than the handler, so both routes run the same code.
        connect(button, &QPushButton::clicked, made, &QAction::trigger);
        return std::pair{made, button};
    };
    auto [restore, restoreButton] = action("恢复默认", "actResvertDefault", &TfrmCADSetting::actResvertDefaultExecute);
    auto [cancel, cancelButton] = action("取消", "actCancel", &TfrmCADSetting::actCancelExecute);
    auto [ok, okButton] = action("确定", "actOk", &TfrmCADSetting::actOkExecute);
    actResvertDefault = restore;
    actCancel = cancel;
    actOk = ok;
    bottom->addWidget(restoreButton);
    bottom->addWidget(new QLabel("构件代号可输入多个，用逗号隔开。格式：AZ,GAZ,GYZ", this));
    bottom->addStretch();
    bottom->addWidget(cancelButton);
    bottom->addWidget(okButton);
    layout->addLayout(bottom);
}

void TfrmCADSetting::BindGrid()
{
    TThunderGrid* grid = thgCADSetting;
    tdpCADSetting.SetDataView(&FView);
    FView.SetDataProvider(&tdpCADSetting);
    grid->SetDataProvider(&tdpCADSetting);
    tdpCADSetting.SetComponentView(grid);
    const struct {
        const char* Field;
        const char* Caption;
        int Width;
    } columns[] = {{"Index", "序号", 40}, {"DisplayName", "属性名称", 260}, {"Value", "属性值", 240}};
    for (const auto& def : columns) {
        TThunderColumn* column = grid->Columns().Add();
        column->SetFieldName(def.Field);
        column->Title().SetCaption(def.Caption);
        column->SetWidth(def.Width);
        TThunderProvField* field = tdpCADSetting.AddField();
        field->SetFieldName(def.Field);
        // "Index" has no property behind it; its text is made in OnGetProviderText.
        if (std::string_view(def.Field) != "Index")
            field->SetPropName(def.Field);
        field->SetDataType(tdpString);
    }
    tdpCADSetting.OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                             std::string& Value, int& HRValue) {
        if (FieldName == "Index") {
            // Data rows count from 0 and the shown number from 1, so data row 0 reads "1".
            Value = std::to_string(ARow + 1);
            HRValue = 0;
            return;
        }
        const TCaCADSettingViewItem* row = RowItem(ARow);
        const auto* option = IsOptionRow(row) ? dynamic_cast<const TCaCADSettingItem*>(row->GetSource()) : nullptr;
        // Captions that name their unit already keep it once.
        const std::string caption = row ? row->GetDisplayName() : std::string();
        // Only int options get the unit: a caption "X" is shown as "X(mm)", while "X(mm)" stays as
        // it is. For headings and missing rows option is null and Value is left untouched.
        if (FieldName == "DisplayName" && option && option->GetValueType() == "int" &&
            !caption.ends_with(kUnit))
            Value = caption + std::string(kUnit);
    };
    tdpCADSetting.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                       kvld::TVariant& Value, int& HRValue) {
        TCaCADSettingViewItem* row = RowItem(ARow);
        // An edit that is already refused, another column or a heading row is passed over without
        // a check.
        if (HRValue != 0 || FieldName != "Value" || !IsOptionRow(row))
            return;
        std::string text = Value.AsString();
        std::string message;
        // A refused value sets HRValue to -1 and leaves Value alone; the user sees a message only
        // if SetValue supplied one.
        if (!FLogic.SetValue(*row, text, message)) {
            if (!message.empty())
                kvld::ShowInformation(message);
            HRValue = -1;
            return;
        }
        Value = kvld::TVariant(text);
    };
    // Both handlers below use this one test, so "can edit" and "read only" stay exact opposites. A
    // grid row that maps to a negative data row gives a null item and is not editable.
    const auto editable = [this](TThunderGrid* Grid, int ARow, const std::string& FieldName) {
        return FieldName == "Value" && IsOptionRow(RowItem(Grid->GridRowToDataRow(ARow)));
    };
    grid->OnGetCellCanEdit = [editable](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = editable(Grid, ARow, FieldName);
    };
    grid->OnGetCellIsReadOnly = [editable](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                           bool& Value) { Value = !editable(Grid, ARow, FieldName); };
    grid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                   TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        // The ARow test spares the title row, which has no row object and would otherwise be
        // painted as a heading.
        if (ARow >= 1 && FieldName != "Index" && !IsOptionRow(RowItem(Grid->GridRowToDataRow(ARow)))) {
            Background = kGroupRow;
            AFont.Color = Qt::black;
        }
    };
}

bool TfrmCADSetting::FilterRow(const TCaCADSettingViewItem& Row) const
{
    // The range tests come first because they guard the kGroups index. Tab 2 keeps the rows whose
    // group is "Girder"; 0 or a number outside 1 to 3 lets every row through.
    return FFilter <= 0 || FFilter > 3 || Row.GetGroup() == kGroups[FFilter];
}

TCaCADSettingViewItem* TfrmCADSetting::RowItem(int DataRow)
{
    return DataRow < 0 ? nullptr : dynamic_cast<TCaCADSettingViewItem*>(FView.GetRowObject(DataRow));
}

void TfrmCADSetting::RefreshGrid()
{
    tdpCADSetting.DataBind();
    tdpCADSetting.RefreshView();
    thgCADSetting->InvalidateGrid();
}

void TfrmCADSetting::ShowTab(int Index)
{
    FFilter = Index;
    // A direct call moves the tab bar too, which emits currentChanged and enters ShowTab again. By
    // then the index matches, so the nesting ends there.
    if (pgcCadSetting->currentIndex() != Index)
        pgcCadSetting->setCurrentIndex(Index);
    thgCADSetting->SetEditorMode(false);
    RefreshGrid();
}

void TfrmCADSetting::actOkExecute()
{
    thgCADSetting->SetEditorMode(false);
    // On failure the dialog stays open and FClosing stays false, so the user can try again or
    // cancel.
    if (!FLogic.Save()) {
        kvld::ShowInformation("CAD识别选项文件无法保存：" + FLogic.GetFile().string());
        return;
    }
    FClosing = true;
    accept();
}

void TfrmCADSetting::actCancelExecute()
{
    thgCADSetting->SetEditorMode(false);
    std::string message;
    if (!FLogic.Discard(message))
        kvld::ShowInformation(message);
    // Bound again after the discard so that the grid shows the list as it now stands. This and the
    // closing go ahead even if Discard reported a failure.
    FView.SetOwnerObject(kvld::CADSettingList());
    RefreshGrid();
    FClosing = true;
    // The base version is called by name: FClosing is already true, so this class's own reject()
    // would do nothing and leave the dialog open.
    QDialog::reject();
}

// Esc and the window's close button arrive here and are treated as cancel. Once OK or cancel has
// set FClosing, a further call must not discard again.
void TfrmCADSetting::reject()
{
    if (!FClosing)
        actCancelExecute();
}

void TfrmCADSetting::actResvertDefaultExecute()
{
    if (!kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, kAskDefaults, "提示"))
        return;
    FLogic.RestoreDefaults();
    RefreshGrid();
}
