#include "Forms/Common/fmHoopSteelSettingFrame.h"

#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Forms/Common/kvldFigureGrid.h"
#include "Forms/SteelFigures/fmSelHoopSteel.h"
#include "Forms/SteelFigures/fmStoreSteelParamEdit.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"
#include "Platform/Ui/unCaMessageShowEx.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TColumn {
    const char* Title;
    const char* Field;
    int Width;
};
constexpr TColumn kColumns[] = {
    {"序号", "Index", 30}, {"箍筋图号", "SteelPicNum", 80}, {"箍筋信息", "SteelInfo", 113}, {"图形", "ImageShape", 220}};

bool AskOnScreen(QWidget* Owner, const QString& Question)
{
    return ShowMessageFormModal(Question.toStdString(), kvld::TMsgDlgType::mtConfirmation,
                                {kvld::TMsgDlgBtn::mbYes, kvld::TMsgDlgBtn::mbNo}, Owner) == kvld::mrYes;
}

bool ChooseOnScreen(QWidget* Owner, std::string& Name, std::string& Formula)
{
    TFrmSelHoopSteel chooser(Owner ? Owner->window() : nullptr);
    if (chooser.exec() != QDialog::Accepted)
        return false;
    chooser.GetSelectedName(Name);
    chooser.GetSelectedFormula(Formula);
    return true;
}

} // namespace

TFrmHoopSteelSettingFrame::TFrmHoopSteelSettingFrame(QWidget* Parent, TCaSteelStore* Store)
    : QWidget(Parent), FLogic(Store), FStore(Store ? *Store : kvld::GetSteelStore())
{
    setObjectName("FrmHoopSteelSettingFrame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    thgHoopSteelSetting = new kvld::TFigureGrid(this);
    thgHoopSteelSetting->setObjectName("thgHoopSteelSetting");
    for (const TColumn& c : kColumns) {
        TThunderColumn* column = thgHoopSteelSetting->Columns().Add();
        column->SetFieldName(c.Field);
        column->Title().SetCaption(c.Title);
        column->SetWidth(c.Width);
    }
    thgHoopSteelSetting->SetTitleRows(1);
    thgHoopSteelSetting->SetDefaultRowHeight(60);
    thgHoopSteelSetting->SetOptions(thgHoopSteelSetting->Options().Include(goEditing));
    layout->addWidget(thgHoopSteelSetting, 1);

    auto* buttons = new QHBoxLayout;
    const auto makeAction = [this](const char* Name, const char* Caption) {
        auto* action = new QAction(Caption, this);
        action->setObjectName(Name);
        QWidget::addAction(action);
        return action;
    };
    const auto addButton = [this, buttons](QAction* Action) {
        auto* button = new QPushButton(Action->text(), this);
        connect(button, &QPushButton::clicked, Action, &QAction::trigger);
        buttons->addWidget(button);
        return button;
    };
    actNew = makeAction("actNew", "新建");
    actDelete = makeAction("actDelete", "删除");
    actCopy = makeAction("actCopy", "复制");
    actOK = makeAction("actOK", "确定");
    btnNew = addButton(actNew);
    btnDelete = addButton(actDelete);
    btnCopy = addButton(actCopy);
    buttons->addStretch();
    layout->addLayout(buttons);

    AskDelete = [this](const QString& Question) { return AskOnScreen(this, Question); };
    ChooseFigure = [this](std::string& Name, std::string& Formula) { return ChooseOnScreen(this, Name, Formula); };

    connect(actNew, &QAction::triggered, this, [this] {
        FLogic.AddNew();
        Refresh();
    });
    connect(actCopy, &QAction::triggered, this, [this] {
        FLogic.Copy(CurrentRow());
        Refresh();
    });
    connect(actDelete, &QAction::triggered, this, [this] {
        const int row = CurrentRow();
        if (row >= 0 && FLogic.Row(row) && AskDelete("是否删除该箍筋类型设置？")) {
            ForgetShownRow();
            SetCurrentRow(FLogic.Delete(row));
        }
        Refresh();
    });
    connect(actOK, &QAction::triggered, this, [this] { FLogic.Apply(FCategory, FSubClass); });

    thgHoopSteelSetting->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = FieldName == "SteelPicNum" || FieldName == "SteelInfo";
    };
    thgHoopSteelSetting->OnGetCellButtonStyle = [](TThunderGrid*, int, int, const std::string& FieldName,
                                                   TThunderButtonStyle& Style) {
        Style = FieldName == "SteelPicNum" ? tgbsEllipsis : tgbsNone;
    };
    thgHoopSteelSetting->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                                    std::string& Value, bool& SetDataChanged) {
        // Row 0 is the title row.
        const int row = ARow > 0 ? Grid->GridRowToDataRow(ARow) : -1;
        std::string name, formula;
        if (FieldName != "SteelPicNum" || !ChooseFigure(name, formula))
            return;
        Value = name;
        SetDataChanged = true;
        FLogic.SetPicture(row, name, formula);
        Refresh();
    };
    thgHoopSteelSetting->OnSelectCell = [this](TThunderGrid*, int ACol, int ARow, bool&) { SelectCell(ACol, ARow); };
    thgHoopSteelSetting->OnDrawCell = [this](TThunderGrid*, int ACol, int ARow, const QRect& Rect, TGridDrawState) {
        DrawFigure(ACol, ARow, Rect);
    };
    tdpHoopSteelSetting.OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                   std::string& Value, int& HRValue) {
        const TCaBaseSteel* row = FLogic.Row(ARow);
        if (!row)
            return;
        HRValue = 0;
        if (FieldName == "Index")
            Value = std::to_string(ARow + 1);
        else if (FieldName == "SteelPicNum")
            Value = row->GetSteelPicNum();
        else if (FieldName == "SteelInfo")
            Value = row->GetSteelInfo();
    };
    tdpHoopSteelSetting.OnGetProviderEditText = tdpHoopSteelSetting.OnGetProviderText;
    tdpHoopSteelSetting.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow,
                                                            const std::string& FieldName, kvld::TVariant& Value,
                                                            int& HRValue) {
        TCaBaseSteel* row = FLogic.Row(ARow);
        if (!row)
            return;
        if (FieldName == "SteelPicNum")
            row->SetSteelPicNum(Value.AsString());
        else if (FieldName == "SteelInfo")
            row->SetSteelInfo(Value.AsString());
        // Written here: the rows publish no properties for the provider.
        HRValue = 1;
    };
    FView.SetDataProvider(&tdpHoopSteelSetting);
    tdpHoopSteelSetting.SetDataView(&FView);
    thgHoopSteelSetting->SetDataProvider(&tdpHoopSteelSetting);
    tdpHoopSteelSetting.SetComponentView(thgHoopSteelSetting);
    SetSteelList(nullptr);
}

TFrmHoopSteelSettingFrame::~TFrmHoopSteelSettingFrame()
{
    FreeParamEditForm();
    thgHoopSteelSetting->SetDataProvider(nullptr);
}

void TFrmHoopSteelSettingFrame::CreateParamEditForm()
{
    if (!StoreSteelParamEditForm)
        StoreSteelParamEditForm = new TFrmStoreSteelParamEdit(this, &FStore);
}

void TFrmHoopSteelSettingFrame::FreeParamEditForm()
{
    delete StoreSteelParamEditForm;
    StoreSteelParamEditForm = nullptr;
}

void TFrmHoopSteelSettingFrame::ForgetShownRow()
{
    if (StoreSteelParamEditForm)
        StoreSteelParamEditForm->Forget();
}

void TFrmHoopSteelSettingFrame::SelectCell(int Col, int Row)
{
    if (!StoreSteelParamEditForm)
        return;
    const TThunderColumn* column =
        Col >= 0 && Col < thgHoopSteelSetting->Columns().Count() ? thgHoopSteelSetting->Columns().GetColumn(Col) : nullptr;
    TCaBaseSteel* row = Row > 0 ? FLogic.Row(thgHoopSteelSetting->GridRowToDataRow(Row)) : nullptr;
    if (column && column->FieldName() == "ImageShape" && row)
        StoreSteelParamEditForm->ShowFor(row);
    else
        StoreSteelParamEditForm->hide();
}

void TFrmHoopSteelSettingFrame::SetSteelList(TCaBaseSteelList* Source)
{
    ForgetShownRow();
    FLogic.SetSteelList(Source);
    FView.SetOwnerObject(FLogic.BaseSteelList()->GetSelfObject());
    Refresh();
}

void TFrmHoopSteelSettingFrame::Refresh()
{
    const bool rows = FLogic.RowCount() > 0;
    actDelete->setEnabled(rows);
    actCopy->setEnabled(rows);
    btnDelete->setEnabled(rows);
    btnCopy->setEnabled(rows);
    thgHoopSteelSetting->setEnabled(rows);
    tdpHoopSteelSetting.DataBind();
    thgHoopSteelSetting->RefreshView();
}

int TFrmHoopSteelSettingFrame::CurrentRow() const
{
    const int row = thgHoopSteelSetting->GridRowToDataRow(thgHoopSteelSetting->Row());
    return row >= 0 && row < FLogic.RowCount() ? row : -1;
}

void TFrmHoopSteelSettingFrame::SetCurrentRow(int Row)
{
    if (Row >= 0)
        thgHoopSteelSetting->SetRow(thgHoopSteelSetting->DataRowToGridRow(Row));
}

void TFrmHoopSteelSettingFrame::DrawFigure(int Col, int Row, const QRect& Rect)
{
    if (Col < 0 || Col >= thgHoopSteelSetting->Columns().Count() ||
        thgHoopSteelSetting->Columns().GetColumn(Col)->FieldName() != "ImageShape")
        return;
    const TCaBaseSteel* row = FLogic.Row(thgHoopSteelSetting->GridRowToDataRow(Row));
    TCaSysStoreSteel* figure = row ? FStore.FindByCode(row->GetSteelPicNum()) : nullptr;
    static_cast<kvld::TFigureGrid*>(thgHoopSteelSetting)->DrawFigure(figure, Rect);
}
