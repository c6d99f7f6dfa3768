#include "Forms/Settings/fmFormula.h"

#include "Forms/Common/kvldPlainTables.h"
#include "Forms/Settings/kvldFormulaLibrary.h"
#include "Forms/Settings/unFormula.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using kvld::ToQString;

constexpr int kValueColumn = 3;

QLineEdit* NewReadOnlyBox(const char* Name, QWidget* Parent)
{
    auto* box = new QLineEdit(Parent);
    box->setObjectName(Name);
    box->setReadOnly(true);
    return box;
}

} // namespace

TfrmFormula::TfrmFormula(QWidget* Parent)
    : QDialog(Parent),
      FCode(NewReadOnlyBox("tedCode", this)),
      FName(NewReadOnlyBox("mmoFormulaStr", this)),
      FFormulaStr(NewReadOnlyBox("ThdProviderMemo1", this)),
      FExpr(NewReadOnlyBox("mmoExpr", this)),
      FParams(kvld::NewPlainTable("thgParam", {"序号", "参数", "说明", "值"}, this))
{
    setObjectName("frmFormula");
    setWindowTitle(ToQString("公式输入"));
    FParams->setSelectionBehavior(QAbstractItemView::SelectItems);
    FParams->setColumnWidth(0, 40);
    resize(480, 380);
    FParams->setEditTriggers(QAbstractItemView::AllEditTriggers);
    auto* info = new QFormLayout;
    info->addRow(ToQString("公式代号"), FCode);
    info->addRow(ToQString("公式说明"), FName);
    info->addRow(ToQString("公式"), FFormulaStr);
    info->addRow(ToQString("输入参数"), FParams);
    info->addRow(ToQString("生成表达式"), FExpr);
    QHBoxLayout* buttons = kvld::NewOkCancelRow(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(info);
    layout->addLayout(buttons);
    connect(FParams, &QTableWidget::cellChanged, this, &TfrmFormula::ValueEdited);
}

TfrmFormula::~TfrmFormula() = default;

void TfrmFormula::SetFormulaRow(const kvld::TFormulaRow* Row, const kvld::TFormulaLibrary* Library)
{
    if (!Row)
        return;
    FFormula = kvld::MakeFormula(*Row, Library);
    ShowFormula();
    if (FParams->rowCount() > 0)
        FParams->setCurrentCell(0, kValueColumn);
}

std::string TfrmFormula::GetExpression() const { return FFormula ? FFormula->GetExpr() : std::string(); }

void TfrmFormula::ShowFormula()
{
    FShowing = true;
    FCode->setText(ToQString(FFormula ? FFormula->GetCode() : ""));
    FName->setText(ToQString(FFormula ? FFormula->GetName() : ""));
    FFormulaStr->setText(ToQString(FFormula ? FFormula->GetFormulaStr() : ""));
    const int count = FFormula ? FFormula->GetCount() : 0;
    auto* duplicate = dynamic_cast<TDuplicateFormula*>(FFormula.get());
    FParams->setRowCount(count + (duplicate ? 1 : 0));
    for (int i = 0; i < count; ++i)
        if (TFormulaParam* param = FFormula->Param(i))
            kvld::SetPlainTableRow(*FParams, i, {std::to_string(i + 1), param->GetCode(), param->GetName(), param->GetVal()});
    // The creator row offers the first parameter again, without a value.
    if (duplicate) {
        TFormulaParam* first = duplicate->Param(0);
        kvld::SetPlainTableRow(*FParams, count, {"", first ? first->GetCode() : "", first ? first->GetName() : "", ""});
    }
    for (int row = 0; row < FParams->rowCount(); ++row)
        for (int column = 0; column < kValueColumn; ++column)
            if (QTableWidgetItem* item = FParams->item(row, column))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    FExpr->setText(ToQString(GetExpression()));
    FShowing = false;
}

void TfrmFormula::ValueEdited(int Row, int Column)
{
    if (FShowing || !FFormula || Column != kValueColumn)
        return;
    const std::string value = kvld::FromQString(FParams->item(Row, Column)->text());
    if (TFormulaParam* param = FFormula->Param(Row)) {
        param->SetVal(value);
        FExpr->setText(ToQString(GetExpression()));
        return;
    }
    auto* duplicate = dynamic_cast<TDuplicateFormula*>(FFormula.get());
    if (!duplicate)
        return;
    duplicate->AddValue(value);
    // The rows are made again once the table has finished with the edited cell.
    QTimer::singleShot(0, this, [this, Row] {
        ShowFormula();
        FParams->setCurrentCell(Row + 1 < FParams->rowCount() ? Row + 1 : Row, kValueColumn);
    });
}
