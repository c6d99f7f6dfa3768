#include "Forms/AxisNet/fmAxisNetPages.h"

#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "Forms/DrawingBoard/fmDistinguishAbnormityPillar.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr int kRowHeight = 18;
} // namespace

TfrmAxisNetPages::TfrmAxisNetPages(QWidget* Parent) : QWidget(Parent)
{
    setWindowTitle(QString::fromUtf8("图纸"));
    auto* layout = new QVBoxLayout(this);
    lbList = new QListWidget(this);
    lbList->setUniformItemSizes(true);
    layout->addWidget(lbList, 1);
    pnlScale = new QWidget(this);
    auto* row = new QHBoxLayout(pnlScale);
    lbScal = new QLabel(QString::fromUtf8("比例尺："), pnlScale);
    cbbScale = new QComboBox(pnlScale);
    cbbScale->setEditable(true);
    for (const std::string& item : kvld::TAxisNetPages::ScaleItems())
        cbbScale->addItem(kvld::ToQString(item));
    row->addWidget(lbScal);
    row->addWidget(cbbScale, 1);
    layout->addWidget(pnlScale);
    pnlScale->setVisible(false);

    FLogic.OnRepaint = [this] { lbList->viewport()->update(); };
    FLogic.OnInformation = [](const std::string& Text) { kvld::ShowInformation(Text); };
    connect(lbList, &QListWidget::itemPressed, this,
            [this](QListWidgetItem* Item) { lbListMouseDown(lbList->row(Item)); });
    connect(cbbScale, &QComboBox::textActivated, this, [this](const QString& Text) { cbbScaleChange(Text); });
}

void TfrmAxisNetPages::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    RefreshPages();
}

void TfrmAxisNetPages::RefreshPages()
{
    FLogic.RefreshPages();
    ShowState();
}

void TfrmAxisNetPages::ClearPages()
{
    FLogic.ClearPages();
    ShowState();
}

void TfrmAxisNetPages::SetDefinitionDialog(TfrmCreateAxisNet* Dialog)
{
    FLogic.OnLoadProject = [Dialog](TCaProject* Project) { return Dialog && Dialog->LoadProject(Project); };
    FLogic.OnSetBluePrint = [Dialog](TCaBluePrint* Sheet) {
        if (Dialog)
            Dialog->SetBluePrint(Sheet);
    };
}

void TfrmAxisNetPages::SetImageView(QWidget* View)
{
    FImageView = View;
    FLogic.OnForgetRecognition = [this] {
        if (auto* panel = FImageView ? FImageView->findChild<TFrmDistinguishAbnormityPillar*>() : nullptr)
            panel->ForgetExtracted();
    };
}

void TfrmAxisNetPages::ShowState()
{
    FShowing = true;
    lbList->clear();
    for (const std::string& name : FLogic.GetRows()) {
        auto* item = new QListWidgetItem(kvld::ToQString(name), lbList);
        item->setSizeHint(QSize(item->sizeHint().width(), kRowHeight));
    }
    lbList->setCurrentRow(FLogic.GetListRow());
    pnlScale->setVisible(FLogic.IsScaleShown());
    if (FLogic.IsScaleShown())
        cbbScale->setEditText(kvld::ToQString(FLogic.GetScaleText()));
    FShowing = false;
}

void TfrmAxisNetPages::lbListMouseDown(int Row)
{
    if (FShowing)
        return;
    FLogic.ChooseRow(Row);
    pnlScale->setVisible(FLogic.IsScaleShown());
    if (FLogic.IsScaleShown())
        cbbScale->setEditText(kvld::ToQString(FLogic.GetScaleText()));
}

void TfrmAxisNetPages::cbbScaleChange(const QString& Text)
{
    FLogic.ChangeScale(kvld::FromQString(Text));
    cbbScale->setEditText(kvld::ToQString(FLogic.GetScaleText()));
}
