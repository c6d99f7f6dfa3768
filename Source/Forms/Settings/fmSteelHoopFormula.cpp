/*
 * Shows the hoop formulas of one limb combination in a read-only grid and lets the user change the
 * two adjustment lengths below it. Binding a list fills the combo box, hands the list to FLogic
 * and copies its two lengths into the fields. From then on a change in the combo box goes to
 * FLogic.SetLimbs, and a field that is left goes through LeaveLengthField, which checks the text
 * before it is stored. The hint label follows the selected grid column or a click into a length
 * field.
 */
#include "Forms/Settings/fmSteelHoopFormula.h"

#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "Forms/Settings/fmSteelBaseFrames.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

TFrmSteelHoopFormula::TFrmSteelHoopFormula(QWidget* Parent)
    : TSteelSettingFrame(Parent, FLogic,
                         {{"Code", "箍筋编号", 100},
                          {"LineSteelNum", "纵筋数量", 100},
                          {"BSideFormula", "b边长度公式", 250},
                          {"HSideFormula", "h边长度公式", 100},
                          {"CircumferenceFormula", "箍筋总长公式", 150}})
{
    setObjectName("FrmSteelHoopFormula");
    Grid().setObjectName("thgHoopFormula");
    QToolBar& toolBar = ToolBar();
    lbl1 = new QLabel("箍筋肢数：", &toolBar);
    lbl1->setObjectName("lbl1");
    toolBar.addWidget(lbl1);
    cbbLimbs = new QComboBox(&toolBar);
    cbbLimbs->setObjectName("cbbLimbs");
    toolBar.addWidget(cbbLimbs);
    btnRestoreDefault = new QPushButton("恢复为默认设置", &toolBar);
    btnRestoreDefault->setObjectName("btnRestoreDefault");
    toolBar.addWidget(btnRestoreDefault);

    auto* bottom = new QHBoxLayout;
    const auto addLabel = [&](const char* Name, const char* Text) {
        auto* label = new QLabel(Text, this);
        label->setObjectName(Name);
        bottom->addWidget(label);
        return label;
    };
    const auto addEdit = [&](const char* Name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(Name);
        // Without the filter, eventFilter would not see the mouse press that changes the hint.
        edit->installEventFilter(this);
        bottom->addWidget(edit);
        return edit;
    };
    addLabel("lbl2", "双肢箍调整长度L：");
    edtDoubleSteel = addEdit("edtDoubleSteel");
    addLabel("lbl3", "单肢箍调整长度L：");
    edtSingleSteel = addEdit("edtSingleSteel");
    addLabel("Label1", "输入提示：");
    lblHint = addLabel("lblHint", "无");
    bottom->addStretch();
    // The cast relies on the base constructor having installed a QVBoxLayout holding the toolbar
    // and the grid; the row of lengths is appended below them.
    static_cast<QVBoxLayout*>(layout())->addLayout(bottom);

    // No cell accepts typed text, whatever the row or column; whether a cell may be entered at all
    // is decided separately by the handler below.
    Grid().OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string&, bool& Value) { Value = true; };
    Grid().OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic.CanEdit(Grid->GridRowToDataRow(ARow), FieldName);
    };
    KeyColumnColours("Code");
    // Copied after KeyColumnColours has installed its handler and before the next assignment
    // replaces it. The new handler calls this copy first, so the blue of a changed cell wins over
    // the key column's black.
    const auto keyColours = Grid().OnGetCellParams;
    Grid().OnGetCellParams = [this, keyColours](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                                TThunderFont& AFont, QColor& Background) {
        keyColours(Grid, ACol, ARow, FieldName, AFont, Background);
        if (FLogic.IsChanged(Grid->GridRowToDataRow(ARow), FieldName))
            AFont.Color = Qt::blue;
    };
    // The hint follows the column of the cell the mouse (or the keys) made current.
    Grid().OnAfterSelectCell = [this](TThunderGrid*, int, int, int ANewCol, int) {
        // A column without a hint leaves the previous text standing.
        if (const auto hint = kvld::TSteelHoopFormulaPage::ColumnHint(ANewCol))
            lblHint->setText(QString::fromStdString(*hint));
    };
    connect(cbbLimbs, &QComboBox::currentTextChanged, this,
            [this](const QString& Text) { FLogic.SetLimbs(Text.toStdString()); });
    connect(btnRestoreDefault, &QPushButton::clicked, this, [this] {
        CloseEditor();
        // The defaults are read from the shipped file that has the same name as the list's storage
        // file.
        FLogic.RestoreDefaults(SteelDefaultFile(TCaSteelHoopFormulaList::GetStorageFileName()));
    });
    // editingFinished comes on Enter as well as on loss of focus, so both ways run the check.
    for (QLineEdit* edit : {edtDoubleSteel, edtSingleSteel})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { LeaveLengthField(*edit); });
}

// Signals are blocked while the box is refilled; otherwise clearing and adding would each send a
// passing text to FLogic.SetLimbs. The preset choice is index 3, the fourth entry: with four or
// more options it is selected, with three or fewer the index is -1 and the box shows no choice.
// FLogic is not told of this choice from here.
void TFrmSteelHoopFormula::LoadLimbOptions()
{
    const QSignalBlocker blocker(cbbLimbs);
    cbbLimbs->clear();
    for (const std::string& limbs : kvld::TSteelHoopFormulaPage::LimbOptions())
        cbbLimbs->addItem(QString::fromStdString(limbs));
    cbbLimbs->setCurrentIndex(cbbLimbs->count() > 3 ? 3 : -1);
}

// A null list empties both length fields.
void TFrmSteelHoopFormula::BindList(TCaSteelHoopFormulaList* List)
{
    LoadLimbOptions();
    FLogic.BindList(List);
    edtDoubleSteel->setText(QString::fromStdString(List ? List->GetDoubleSteelLength() : std::string()));
    edtSingleSteel->setText(QString::fromStdString(List ? List->GetSingleSteelLength() : std::string()));
}

// An object of another type becomes null in the cast and is bound like a missing list.
void TFrmSteelHoopFormula::BindList(TObject* List, TObject*, const std::filesystem::path&)
{
    BindList(dynamic_cast<TCaSteelHoopFormulaList*>(List));
}

// The check takes the text by reference and may rewrite it, so it is put back into the field in
// either case. A refused text returns the focus and is not stored; an accepted one is stored, with
// true for the double-limb length and false for the single-limb one.
bool TFrmSteelHoopFormula::LeaveLengthField(QLineEdit& Field)
{
    std::string text = Field.text().toStdString();
    const bool valid = kvld::TSteelHoopFormulaPage::LeaveLengthField(text, edtDoubleSteel->text().toStdString(),
                                                                    edtSingleSteel->text().toStdString());
    Field.setText(QString::fromStdString(text));
    if (!valid)
        Field.setFocus();
    else
        FLogic.StoreLength(&Field == edtDoubleSteel, text);
    return valid;
}

// Only watches: the event is passed on to the base, so the click still places the cursor. Entering
// a field with the keyboard does not change the hint.
bool TFrmSteelHoopFormula::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonPress && (Watched == edtDoubleSteel || Watched == edtSingleSteel))
        lblHint->setText("gd-箍筋直径");
    return TSteelSettingFrame::eventFilter(Watched, Event);
}
