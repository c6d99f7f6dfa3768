#include "Forms/Properties/fmEdtCompSetProp.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Properties/fmCompSetPropShow.h"
#include "Forms/Properties/fmPropertyDlg.h"
#include "Forms/Properties/fmTemplateCompProperties.h"
#include "Forms/Properties/kvldEdtCompSetProp.h"
#include "Forms/Properties/unCaCompSetEditView.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
constexpr int kListWidth = 25 + 178 + 4;
} // namespace

TfrmEdtCompSetProp::TfrmEdtCompSetProp(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmEdtCompSetProp");
    setWindowTitle(QString::fromUtf8("构件类属性"));
    auto* layout = new QVBoxLayout(this);
    FSplit = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(FSplit, 1);
    FList = new TThunderGrid(FSplit);
    FList->setObjectName("thgTemplateComp");
    const std::pair<const char*, const char*> columns[] = {{"Index", "序号"}, {"Name", "名称"}};
    const int widths[] = {25, 178};
    for (int i = 0; i < 2; ++i) {
        TThunderColumn* column = FList->Columns().Add();
        column->SetFieldName(columns[i].first);
        column->Title().SetCaption(columns[i].second);
        column->SetWidth(widths[i]);
    }
    FList->SetTitleRows(1);
    FList->SetDefaultRowHeight(18);
    FFrame = new TfrmTemplateCompProperties(FSplit);
    FSplit->setStretchFactor(0, 0);
    FSplit->setStretchFactor(1, 1);
    FLogic = std::make_unique<kvld::TEdtCompSetProp>(FFrame->Logic());
    FProvider = std::make_unique<TThunderDataProvider>();
    for (const char* name : {"Index", "Name"}) {
        TThunderProvField* field = FProvider->AddField();
        field->SetFieldName(name);
        field->SetPropName(name);
    }
    FProvider->OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName, std::string& Value,
                                      int& HRValue) {
        if (FieldName == "Index") {
            Value = " " + std::to_string(ARow + 1);
            HRValue = 0;
        }
    };
    FLogic->EditView().SetDataProvider(FProvider.get());
    FProvider->SetDataView(&FLogic->EditView());
    FList->SetDataProvider(FProvider.get());
    FList->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    FList->OnAfterSelectCell = [this](TThunderGrid* Grid, int, int AOldRow, int, int ARow) {
        if (ARow != AOldRow)
            FLogic->RowClicked(Grid->GridRowToDataRow(ARow));
    };

    auto* bottom = new QHBoxLayout;
    chkForce = new QCheckBox(QString::fromUtf8("强制覆盖修改"), this);
    chkForce->setObjectName("chkForce");
    RememberTag = new QCheckBox(QString::fromUtf8("记住上次页签"), this);
    RememberTag->setObjectName("RememberTag");
    btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
    btnCancel->setObjectName("btnCancel");
    btnOk = new QPushButton(QString::fromUtf8("确定"), this);
    btnOk->setObjectName("btnOk");
    bottom->addWidget(chkForce);
    bottom->addWidget(RememberTag);
    bottom->addStretch();
    bottom->addWidget(btnCancel);
    bottom->addWidget(btnOk);
    layout->addLayout(bottom);
    RememberTag->setChecked(kvld::ClassDialogRememberPage());
    connect(RememberTag, &QCheckBox::toggled, this, [](bool On) { kvld::ClassDialogRememberPage() = On; });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    FFrame->OnPageChanged = [this] { ApplyWidth(); };
    kvld::TTemplateCompPropertiesFrame& frame = FFrame->Logic();
    frame.OnPropertyDialog = [this](TCaCompParam& Param, int Mode) {
        TfrmPropertyDlg dialog(this);
        return dialog.Setup(Param, Mode) == 1 && dialog.exec() == QDialog::Accepted;
    };
    frame.OnConfirm = [](const std::string& Text) {
        return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "确认");
    };
}

TfrmEdtCompSetProp::~TfrmEdtCompSetProp()
{
    FList->SetDataProvider(nullptr);
    FLogic.reset();
    FProvider.reset();
}

bool TfrmEdtCompSetProp::Setup(TCaComponentSet& Definition)
{
    FLogic->Setup(Definition);
    const bool list = FLogic->ShowsList();
    FList->setVisible(list);
    FList->SetGridViewState(FLogic->HasSubTemplates() ? gvTreeGrid : gvNormal);
    FProvider->DataBind();
    FList->RefreshView();
    ApplyWidth();
    return true;
}

void TfrmEdtCompSetProp::ApplyWidth()
{
    const bool map = FFrame->ActivePageName() == "tsMap";
    const int width = FLogic->ClientWidth(map);
    resize(width, std::max(height(), 520));
    // The list keeps the width of its two columns; the frame takes the rest.
    if (FList->isVisibleTo(this))
        FSplit->setSizes({kListWidth, width - kListWidth});
}

void TfrmEdtCompSetProp::btnOkClick()
{
    bool force = chkForce->isChecked();
    const bool accepted = FLogic->Confirm(FFrame->ActivePageName() == "tsMap", force);
    chkForce->setChecked(force);
    if (accepted)
        accept();
}

void TfrmEdtCompSetProp::showEvent(QShowEvent* Event)
{
    HideMainWindowEditorPopup();
    QDialog::showEvent(Event);
}

void TfrmEdtCompSetProp::done(int Result)
{
    FLogic->Closed(Result == QDialog::Accepted);
    QDialog::done(Result);
}

namespace kvld {

bool ShowEdtCompSetProp(QWidget* Parent, TCaComponentSet& Definition)
{
    TfrmEdtCompSetProp dialog(Parent);
    dialog.Setup(Definition);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kvld
