#include "Forms/Properties/fmEstProperties.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Properties/fmCompSetPropShow.h"
#include "Forms/MainWindow/fmMain.h"
#include "Forms/Properties/fmCompProperties.h"
#include "Forms/Properties/fmPropertyDlg.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

TfrmEstProperties::TfrmEstProperties(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmEstProperties");
    setWindowTitle(QString::fromUtf8("构件属性"));
    auto* layout = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName("spl1");
    layout->addWidget(split, 1);
    FList = new TThunderGrid(split);
    FList->setObjectName("tdgEstimating");
    for (const auto& [field, title, width] :
         {std::tuple{"Index", "序号", 25}, std::tuple{"Name", "名称", 178}}) {
        TThunderColumn* column = FList->Columns().Add();
        column->SetFieldName(field);
        column->Title().SetCaption(title);
        column->SetWidth(width);
        column->SetReadOnly(true);
    }
    FList->SetTitleRows(1);
    FList->SetDefaultRowHeight(18);
    FList->setMinimumWidth(153);
    FList->SetDataProvider(&FLogic.ListProvider());
    FList->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    FList->OnAfterSelectCell = [this](TThunderGrid*, int, int OldRow, int, int ARow) {
        if (ARow != OldRow && ARow >= 1) {
            FLogic.RowClicked(ARow);
            FFrame->PagesLoaded();
        }
    };
    FFrame = new TfrmCompProperties(split, FLogic.Frame());
    split->setStretchFactor(1, 1);
    auto* bottom = new QHBoxLayout;
    RememberTag = new QCheckBox(QString::fromUtf8("记住上次页签"), this);
    RememberTag->setObjectName("RememberTag");
    rzchckbxSynParam = new QCheckBox(QString::fromUtf8("应用到本图纸其他楼层"), this);
    rzchckbxSynParam->setObjectName("rzchckbxSynParam");
    btnOk = new QPushButton(QString::fromUtf8("确定"), this);
    btnOk->setObjectName("btnOk");
    btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
    btnCancel->setObjectName("btnCancel");
    bottom->addWidget(RememberTag);
    bottom->addWidget(rzchckbxSynParam);
    bottom->addStretch();
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);
    // The two switches last for the program's run: each dialog opens with them.
    kvld::TCompPropertiesMemory& memory = kvld::CompPropertiesMemory();
    RememberTag->setChecked(memory.FRememberPage);
    rzchckbxSynParam->setChecked(memory.FAllFloors);
    connect(RememberTag, &QCheckBox::toggled, this,
            [](bool On) { kvld::CompPropertiesMemory().FRememberPage = On; });
    connect(rzchckbxSynParam, &QCheckBox::toggled, this,
            [](bool On) { kvld::CompPropertiesMemory().FAllFloors = On; });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        if (FLogic.OnClearQuantityPanels)
            FLogic.OnClearQuantityPanels();
        reject();
    });
    // 确定 and 取消 first empty the main window's quantity and summary panes.
    FLogic.OnClearQuantityPanels = [] {
        if (TfrmMain* main = GetMainForm())
            main->ClearQuantityPanels();
    };
    kvld::TCompPropertiesFrame& frame = FLogic.Frame();
    frame.OnPropertyDialog = [this](TCaCompParam& Param, int Mode) {
        TfrmPropertyDlg dialog(this);
        return dialog.Setup(Param, Mode) == 1 && dialog.exec() == QDialog::Accepted;
    };
    frame.OnConfirm = [](const std::string& Text) {
        return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "确认");
    };
}

TfrmEstProperties::~TfrmEstProperties()
{
    if (!FClosed)
        FLogic.Closed(false);
    FList->SetDataProvider(nullptr);
    // The frame works on the logic's state, which goes before the children do.
    delete FFrame;
}

bool TfrmEstProperties::LoadComponent(TCaComponent& Component, std::string_view IndexText)
{
    const bool loaded = FLogic.LoadComponent(Component, IndexText);
    FList->setVisible(FLogic.IsListMode());
    FList->SetGridViewState(FLogic.HasSegments() ? gvTreeGrid : gvNormal);
    rzchckbxSynParam->setVisible(FLogic.ShowsAllFloorsBox());
    FList->RefreshView();
    if (FLogic.IsListMode())
        FList->MoveCurrentCell(0, FLogic.SelectedRow(), true, true);
    FFrame->PagesLoaded();
    const int listWidth = FLogic.IsListMode() ? FList->minimumWidth() : 0;
    Q_UNUSED(listWidth);
    resize(FLogic.ClientWidth(), std::max(height(), 480));
    return loaded;
}

void TfrmEstProperties::SetLocator(std::weak_ptr<IImageForm> Locator) { FFrame->SetLocator(std::move(Locator)); }

void TfrmEstProperties::btnOkClick()
{
    // The dialog is no observer of the project: every view hears of the change.
    if (FLogic.Confirm(nullptr))
        accept();
}

void TfrmEstProperties::showEvent(QShowEvent* Event)
{
    HideMainWindowEditorPopup();
    QDialog::showEvent(Event);
}

void TfrmEstProperties::changeEvent(QEvent* Event)
{
    // Back from another window: the values may have been changed there.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        FLogic.Frame().Provider().RefreshView();
    QDialog::changeEvent(Event);
}

void TfrmEstProperties::done(int Result)
{
    if (!FClosed) {
        FClosed = true;
        FLogic.Closed(Result == QDialog::Accepted);
    }
    QDialog::done(Result);
}

namespace kvld {

bool ShowEstProperties(QWidget* Parent, TCaComponent& Component, std::string_view IndexText,
                       std::weak_ptr<IImageForm> Locator)
{
    TfrmEstProperties dialog(Parent);
    if (!dialog.LoadComponent(Component, IndexText))
        return false;
    dialog.SetLocator(std::move(Locator));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kvld
