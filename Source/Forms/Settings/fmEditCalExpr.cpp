/*
 * Edits a list of conditions and their values in a three-column grid. Configure passes the lists
 * to the page logic, then copies the hint and the two column titles from it to the widgets and
 * refreshes the grid. The logic works on the rows while the dialog is open, so reject has to
 * restore them, whereas OK only closes the editor and accepts.
 */
#include "Forms/Settings/fmEditCalExpr.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/fmDialogButtons.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderInplaceEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

// While the tie-bar column is edited a typed "-" is written as "@".
class TEditCalExprGrid : public TThunderGrid {
public:
    using TThunderGrid::TThunderGrid;

    // The column is recognised by its caption, which Configure sets, so renaming that title turns
    // the replacement off. Typing "A6-250" there gives "A6@250". The key is cleared in any case,
    // so a "-" typed with no open editor is dropped.
    void KeyPress(QChar& Key) override
    {
        const TThunderColumn* column = Columns().GetColumn(Col());
        if (Key == QChar('-') && column && column->Title().Caption() == "拉筋信息") {
            Key = QChar();
            if (TThunderInplaceEdit* editor = InplaceEditor(); editor && EditorMode())
                editor->insert(QStringLiteral("@"));
            return;
        }
        TThunderGrid::KeyPress(Key);
    }
};

} // namespace

// The page holder is the first base class, so FLogic is already built when the frame base receives
// it and is destroyed only after that base.
TFrmEditCalExprFrame::TFrmEditCalExprFrame(QWidget* Parent)
    : TSteelSettingFrame(Parent, FLogic, {{"Index", "序号", 30}, {"Code", "", 150}, {"Value", "", 150}},
                         new TEditCalExprGrid(nullptr))
{
    setObjectName("frmEditCalExprFrame");
    Grid().setObjectName("thgEditCalExpr");
    ToolBar().hide();
    // Whether a cell can be edited depends on its column alone, not on its row.
    Grid().OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = kvld::TEditCalExprPage::CanEdit(FieldName);
    };
    Grid().OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string&, bool& Value) { Value = false; };
    Grid().OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        // The shared colours go first, because they receive the same font and could otherwise
        // overwrite the blue that marks a changed value.
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        if (FieldName == "Value" && FLogic.IsChanged(Grid->GridRowToDataRow(ARow)))
            AFont.Color = Qt::blue;
    };
}

TFrmEditCalExpr::TFrmEditCalExpr(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("FrmEditCalExpr");
    setWindowTitle("编辑计算设置表达式");
    auto* layout = new QVBoxLayout(this);
    Info = new QLabel("提示信息：", this);
    Info->setObjectName("Info");
    FFrame = new TFrmEditCalExprFrame(this);
    layout->addWidget(FFrame);
    layout->addWidget(Info);
    std::tie(Ok, Cancel) = kvld::AddOkCancelRow(this, *layout, "Ok", "Cancel");
    connect(Ok, &QPushButton::clicked, this, [this] {
        FFrame->CloseEditor();
        accept();
    });
    connect(Cancel, &QPushButton::clicked, this, &TFrmEditCalExpr::reject);
    resize(380, 300);
}

void TFrmEditCalExpr::Configure(std::string_view ConditionTitle, std::string_view ValueTitle,
                                TCaSteelCalcSettingParamList* Settings, TCaEditCalExprList* List, std::string_view Hint)
{
    kvld::TEditCalExprPage& logic = FFrame->Logic();
    logic.Configure(ConditionTitle, ValueTitle, Settings, List, Hint);
    Info->setText(QString::fromStdString(logic.Info()));
    TThunderGrid& grid = FFrame->Grid();
    // Column 0 is the row number. Columns 1 and 2 were created with empty captions and get their
    // titles here, so Configure should run before the dialog is shown.
    grid.Columns().GetColumn(1)->Title().SetCaption(logic.ConditionTitle());
    grid.Columns().GetColumn(2)->Title().SetCaption(logic.ValueTitle());
    logic.RefreshGrid();
}

void TFrmEditCalExpr::reject()
{
    // The editor closes before Restore, so a half-typed cell cannot land in a row that has just
    // been brought back.
    FFrame->CloseEditor();
    FFrame->Logic().Restore();
    QDialog::reject();
}
