/*
 * Builds the page of calculation settings from two layers: a frame that answers the grid's
 * questions about its cells, and a page that adds the radio buttons of the kinds, the restore
 * action and the editors behind the ellipsis. The grid's handlers turn a grid row into a data row
 * and pass it to FLogic, which decides on editing, buttons, pick lists and changed marks. A click
 * on a radio button selects the kind in the logic. An ellipsis click runs the dialog that belongs
 * to the setting's code, and a changed result is written through the logic's provider, not
 * directly into the setting.
 */
#include "Forms/Settings/fmSteelCalculateSetting.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/fmDistributeSteelConfig.h"
#include "Forms/Settings/fmEditCalExpr.h"
#include "Forms/Settings/fmHoopSteelNumConfig.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kKeyColour(250, 250, 210);
// Light grey behind the value of a disabled setting.
const QColor kBtnFace(240, 240, 240);

} // namespace

// FLogic can be handed to the frame base here because TSteelPageHolder stands first in the list of
// bases: it is constructed before TSteelSettingFrame, which links the grid to the logic's
// provider, and destroyed after it. Swapping the two bases would pass on an object that does not
// exist yet.
TFrmSteelCalculateSettingFrame::TFrmSteelCalculateSettingFrame(QWidget* Parent)
    : TSteelSettingFrame(Parent, FLogic, {{"Index", "序号", 30}, {"Code", "类型名称", 300}, {"Value", "属性值", 310}})
{
    setObjectName("TFrmSteelCalculateSettingFrame");
    Grid().setObjectName("thgCalculateSetting");
    Grid().SetGridViewState(gvTreeGrid);
    Grid().SetDrawExpandCellCol(1);
    if (TThunderColumn* index = Grid().Columns().GetColumn(0))
        index->SetAlignment(taCenter);
    // The handlers below receive grid rows, while FLogic counts data rows, so each one converts
    // ARow before asking.
    Grid().OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic.CanEdit(Grid->GridRowToDataRow(ARow), FieldName);
    };
    Grid().OnGetCellIsReadOnly = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic.IsReadOnly(Grid->GridRowToDataRow(ARow), FieldName);
    };
    Grid().OnGetCellButtonStyle = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                         TThunderButtonStyle& Style) {
        switch (FLogic.ButtonStyle(Grid->GridRowToDataRow(ARow), FieldName)) {
        case kvld::TSettingButton::DropDown: Style = tgbsDropDown; break;
        case kvld::TSettingButton::Ellipsis: Style = tgbsEllipsis; break;
        default: Style = tgbsNone; break;
        }
    };
    Grid().OnPickListGetOption = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                        QStringList& List, unsigned&) {
        // Cleared before the checks, so a row without a setting, or a column other than "Value",
        // ends with an empty list instead of leftover items.
        List.clear();
        const TCaSteelCalcSettingParam* setting = FLogic.Setting(Grid->GridRowToDataRow(ARow));
        if (!setting || FieldName != "Value")
            return;
        for (const std::string& item : kvld::TSteelCalculateSettingPage::PickList(setting->GetCode()))
            List << QString::fromStdString(item);
    };
    Grid().OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        // The shared colours come first, since the lines below only override them for particular
        // cells.
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const int row = Grid->GridRowToDataRow(ARow);
        // Row 0 and below keep the shared colours; the key and value colours are for rows under
        // the title.
        if (ARow <= 0)
            return;
        if (FieldName == "Code") {
            Background = kKeyColour;
            AFont.Color = Qt::black;
        } else if (FieldName == "Value" && FLogic.Setting(row)) {
            if (FLogic.IsDisabled(row)) {
                Background = kBtnFace;
                AFont.Color = Qt::black;
            }
            // Tested after the disabled case and not as its alternative: a setting that is both
            // disabled and changed gets the grey background with blue text, because this colour
            // replaces the black set just above.
            if (FLogic.IsChanged(row))
                AFont.Color = Qt::blue;
        }
    };
}

TFrmSteelCalculateSetting::TFrmSteelCalculateSetting(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("FrmSteelCalculateSetting");
    setWindowTitle("计算设置");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FFrame = new TFrmSteelCalculateSettingFrame(this);
    QToolBar& toolBar = FFrame->ToolBar();
    toolBar.setObjectName("RzToolbar1");
    auto* kinds = new QButtonGroup(this);
    for (const kvld::TSteelCalcKind& kind : kvld::SteelCalcKinds()) {
        auto* button = new QRadioButton(kind.FCaption, &toolBar);
        button->setObjectName(kind.FControl);
        toolBar.addWidget(button);
        kinds->addButton(button);
        rbKinds.push_back(button);
        // The click handler keeps its own copy of the code, as the loop variable is gone by the
        // time a button is clicked.
        const std::string code = kind.FCode;
        connect(button, &QRadioButton::clicked, this, [this, code] {
            FFrame->Grid().SetGridViewState(gvTreeGrid);
            FFrame->Logic().SelectKind(code);
        });
    }
    // setChecked does not emit clicked, so this marks the first button without calling SelectKind.
    // front() relies on SteelCalcKinds giving at least one kind.
    rbKinds.front()->setChecked(true);
    // The restore button stands on a row of its own below the kinds.
    auto* restoreBar = new QToolBar(this);
    restoreBar->setObjectName("RzToolbar2");
    actRestore = new QAction("恢复为默认设置", this);
    actRestore->setObjectName("actRestore");
    btnRestore = new QToolButton(restoreBar);
    btnRestore->setObjectName("btnRestore");
    btnRestore->setDefaultAction(actRestore);
    restoreBar->addWidget(btnRestore);
    connect(actRestore, &QAction::triggered, this, [this] {
        // The editor is closed first, so that none stays open over a value that the restore
        // replaces.
        FFrame->CloseEditor();
        FFrame->Logic().RestoreDefaults();
    });
    layout->addWidget(restoreBar);
    layout->addWidget(FFrame);
    // Handled by the page and not by its frame, because the dialogs are opened from
    // EditButtonClick with the page as their parent.
    FFrame->Grid().OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                              std::string& Value, bool&) {
        const int row = Grid->GridRowToDataRow(ARow);
        TCaSteelCalcSettingParam* setting = FFrame->Logic().Setting(row);
        if (!setting || FieldName != "Value")
            return;
        // Kept for comparison: a cancelled dialog leaves Value as it was, and then nothing is
        // stored or redrawn.
        const std::string before = Value;
        EditButtonClick(*setting, Value);
        // The dialog took the focus, which closed the cell's editor: the chosen
        // value is stored through the provider here, with the same checks.
        if (Value != before) {
            FFrame->Logic().Provider().SetEditText(row, "Value", Value);
            Grid->RefreshView();
        }
    };
}

void TFrmSteelCalculateSetting::Setup(TCaProject* Project, const std::filesystem::path& File)
{
    FFrame->Logic().Setup(Project, File);
}

// A null List, or an object that is not a TCaProject, makes the cast give null, and Setup is then
// called with a null project. The second list is not used by this page.
void TFrmSteelCalculateSetting::BindList(TObject* List, TObject*, const std::filesystem::path& File)
{
    Setup(dynamic_cast<TCaProject*>(List), File);
}

// Picks the dialog by the setting's code and runs it modally. Value is assigned only after the
// dialog was accepted, so on cancel, on a refused value or for a setting without an editor the
// caller sees its old text and stores nothing.
void TFrmSteelCalculateSetting::EditButtonClick(TCaSteelCalcSettingParam& Setting, std::string& Value)
{
    using kvld::TSettingEditor;
    using Page = kvld::TSteelCalculateSettingPage;
    const kvld::TSettingEditorInfo editor = Page::Editor(Setting.GetCode());
    switch (editor.FEditor) {
    case TSettingEditor::DistributeSteel: {
        TFrmDistributeSteelConfig dialog(this);
        // This dialog starts from the value stored in the setting; the count dialog below starts
        // from the cell's text in Value.
        dialog.Configure(&Setting, Setting.GetValue());
        if (dialog.exec() == QDialog::Accepted)
            Value = Page::DistributeResult(Setting, dialog.rbAll->isChecked(), dialog.DisSteelInfo->text().toStdString(),
                                           dialog.IsModified());
        break;
    }
    // Both counts use the same dialog; only the caption and the hint shown for an unreadable value
    // tell them apart.
    case TSettingEditor::HoopCount:
    case TSettingEditor::RowCount: {
        TfrmHoopSteelNumConfig dialog(this);
        const char* caption = editor.FEditor == TSettingEditor::HoopCount ? "箍筋根数" : "水平钢筋排数";
        dialog.setWindowTitle(caption);
        // LoadValue has to accept the present text before the dialog is run. If it refuses, the
        // user sees the hint for this kind of count, the dialog does not open and Value stays
        // unchanged.
        if (!dialog.LoadValue(Value, caption)) {
            kvld::Notifier().ShowMessage(kvld::TMessageKind::Information,
                                         editor.FEditor == TSettingEditor::HoopCount
                                             ? TfrmHoopSteelNumConfig::HoopCountHint()
                                             : TfrmHoopSteelNumConfig::RowCountHint(),
                                         "提示");
            break;
        }
        if (dialog.exec() == QDialog::Accepted)
            Value = dialog.GetResult();
        break;
    }
    case TSettingEditor::Expression: {
        TFrmEditCalExpr dialog(this);
        // A static call, so the expression type is set on the class and not on this dialog; it is
        // set for each opening, ahead of Configure.
        TFrmEditCalExpr::SelectExprType(editor.FExprType);
        dialog.Configure(editor.FConditionTitle, editor.FValueTitle, FFrame->Logic().List(),
                         Setting.GetEditCalExprList(), editor.FHint);
        if (dialog.exec() == QDialog::Accepted)
            Value = Page::ExpressionResult(Setting, dialog.AnyModified());
        break;
    }
    case TSettingEditor::None: break;
    }
}
