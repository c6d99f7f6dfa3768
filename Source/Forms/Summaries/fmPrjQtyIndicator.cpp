#include "Forms/Summaries/fmPrjQtyIndicator.h"

#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Reports/unCaIndicatorDataView.h"
#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "Forms/Common/kvldExportGridToExcel.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Forms/Summaries/fmModiIndicator.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Library/Rules/unOption.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <vector>

namespace {

using kvld::ToQString;

const kvld::TGridColumn kColumns[] = {
    {"Index", "序号", 30},
    {"DispCode", "分部分项名称", 120},
    {"PrjQty", "工程量", 100, true, tgbsEllipsis, taRightJustify},
    {"Units", "计量单位", 60, true, tgbsDropDown},
    {"PrjQtyIndicator", "工程量指标", 100, true, tgbsNone, taRightJustify},
};

QStringList UnitValues()
{
    QStringList values;
    const TOptionList* options = GetGlobalOptionList();
    if (const TOption* option = options ? options->FindOption("单位列表") : nullptr) {
        std::vector<std::string> codes;
        option->GetCodes(codes);
        for (const std::string& code : codes)
            values << ToQString(code);
    }
    return values;
}

} // namespace

TfrmPrjQtyIndicator::TfrmPrjQtyIndicator(QWidget* Parent)
    : QDialog(Parent),
      FToolBar(new QToolBar(this)),
      FArea(new QLineEdit(this)),
      FGrid(new TThunderGrid(this)),
      FProvider(std::make_unique<TThunderDataProvider>()),
      FOk(new QPushButton(ToQString("确定"), this)),
      FCancel(new QPushButton(ToQString("取消"), this))
{
    setObjectName("frmPrjQtyIndicator");
    setWindowTitle(ToQString("工程量指标"));
    FToolBar->setObjectName("tbTop");
    FArea->setObjectName("edt1");
    FGrid->setObjectName("thgIndicator");
    FOk->setObjectName("btnOk");
    FCancel->setObjectName("btnCancel");

    FExport = FToolBar->addAction(ToQString("导出Excel"));
    FExport->setObjectName("actExportExcel");
    FToolBar->addWidget(new QLabel(ToQString("建筑面积："), FToolBar));
    FToolBar->addWidget(FArea);
    FToolBar->addWidget(new QLabel(ToQString("m2"), FToolBar));
    FRestore = FToolBar->addAction(ToQString("恢复默认"));
    FRestore->setObjectName("actRestoreToDefault");
    // A toolbar command ends a pending cell edit first.
    const auto focusToolBar = [this] {
        FToolBar->setFocus();
        if (FGrid->EditorMode())
            FGrid->SetEditorMode(false);
    };
    connect(FExport, &QAction::triggered, this, [this, focusToolBar] {
        focusToolBar();
        ExportThunderGridToExcel(*FGrid, FLogic.ExportTitle(), GetDrawSetting().GetShowExcel(), true, true, false,
                                 nullptr);
    });
    connect(FRestore, &QAction::triggered, this, [this, focusToolBar] {
        focusToolBar();
        if (FLogic.RestoreToDefault()) {
            FArea->setText(ToQString(FLogic.AreaText()));
            RefreshGrid();
        }
    });
    connect(FArea, &QLineEdit::editingFinished, this, [this] { ApplyArea(); });

    kvld::AddSettingsColumns(*FGrid, *FProvider, kColumns, false);
    kvld::AnswerSettingsTexts(*FProvider, [this](int Row, const std::string& Field) { return FLogic.CellText(Row, Field); });
    // The formula is edited, the result shown.
    FProvider->OnGetProviderEditText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                              std::string& Value, int& HRValue) {
        const TCaIndicatorDataViewItem* row = FLogic.Row(ARow);
        Value = FieldName == "PrjQty" && row ? row->GetPrjQty() : FLogic.CellText(ARow, FieldName);
        HRValue = 0;
    };
    kvld::TakeSettingsEdits(*FProvider, [this](int Row, const std::string& Field, const std::string& Text) {
        if (Field == "PrjQty")
            FLogic.SetPrjQty(Row, Text);
        else if (Field == "Units")
            FLogic.SetUnits(Row, Text);
        FGrid->update();
    });
    FGrid->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = FieldName == "PrjQty" || FieldName == "Units";
    };
    FGrid->OnPickListGetOption = [](TThunderGrid*, int, int, const std::string& FieldName, QStringList& List,
                                    unsigned&) {
        if (FieldName == "Units")
            List = UnitValues();
    };
    FGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                      std::string& Value, bool&) {
        if (FieldName == "PrjQty")
            EditFormula(Grid->GridRowToDataRow(ARow), Value);
    };
    FGrid->OnGetCellParams = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor&) {
        if (FLogic.IsChangedCell(Grid->GridRowToDataRow(ARow), FieldName))
            AFont.Color = Qt::red;
    };

    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FToolBar);
    layout->addWidget(FGrid, 1);
    layout->addLayout(buttons);
    resize(480, 360);
}

TfrmPrjQtyIndicator::~TfrmPrjQtyIndicator() = default;

bool TfrmPrjQtyIndicator::ShowForProject(TCaProject* Project)
{
    if (!FLogic.ShowForProject(Project))
        return false;
    FArea->setText(ToQString(FLogic.AreaText()));
    kvld::BindSettingsGrid(*FGrid, *FProvider, FLogic.View());
    RefreshGrid();
    return true;
}

QAction* TfrmPrjQtyIndicator::Action(const std::string& Name) const
{
    return Name == "actExportExcel" ? FExport : Name == "actRestoreToDefault" ? FRestore : nullptr;
}

void TfrmPrjQtyIndicator::EditFormula(int Row, const std::string& CellText)
{
    const TCaIndicatorDataViewItem* row = FLogic.Row(Row);
    if (!row)
        return;
    TfrmModiIndicator editor(this);
    if (!editor.Prepare(FLogic.GetIndicatorList(), CellText, row->GetPrjQty()))
        return;
    const int result = RunEditor ? RunEditor(editor) : editor.exec();
    if (result != QDialog::Accepted)
        return;
    if (FGrid->EditorMode())
        FGrid->SetEditorMode(false);
    FLogic.SetPrjQty(Row, editor.Result());
    RefreshGrid();
}

void TfrmPrjQtyIndicator::done(int Result)
{
    if (Result == QDialog::Accepted && !ApplyArea())
        return;
    FLogic.Close(Result == QDialog::Accepted);
    QDialog::done(Result);
}

bool TfrmPrjQtyIndicator::ApplyArea()
{
    if (!FLogic.GetIndicatorList())
        return false;
    if (!FLogic.ApplyArea(kvld::FromQString(FArea->text()))) {
        FArea->setText(ToQString(FLogic.AreaText()));
        FArea->setFocus();
        return false;
    }
    FArea->setText(ToQString(FLogic.AreaText()));
    RefreshGrid();
    return true;
}

void TfrmPrjQtyIndicator::RefreshGrid()
{
    FProvider->DataBind();
    FProvider->RefreshView();
}
