/*
 * Puts a search line and a hint around the set tree and turns its clicks into calls to the host.
 * Typing goes straight to the view's search, a click reports the set, and a double-click asks
 * CreateProjectSet for a project set. The result is held in FCreated, from which UpdateActions
 * derives the buttons and the hint. Each host callback may be left unset.
 */
#include "Forms/ComponentSet/fmSelectSysComp.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "Forms/ComponentSet/fmSelCompSetView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSelectSysComp::TfrmSelectSysComp(QWidget* Parent)
    : QWidget(Parent), FView(new TfrmSelCompSetView(this)), FSearch(new QLineEdit(this)),
      FHint(new QLabel("您未选择相应的构件类，请选择。", this)), FOK(new QPushButton("确定", this)),
      FCancel(new QPushButton("取消", this))
{
    setObjectName("frmSelectSysComp");
    setWindowTitle("选择构件");
    FSearch->setObjectName("actSearchWords");
    FHint->setObjectName("lblIfOKHit");
    FOK->setObjectName("btnOK");
    FOK->hide();
    FCancel->hide();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("搜索：", this));
    bottom->addWidget(FSearch, 1);
    bottom->addWidget(FOK);
    bottom->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView, 1);
    layout->addWidget(FHint);
    layout->addLayout(bottom);

    connect(FSearch, &QLineEdit::textChanged, this,
            [this](const QString& Text) { FView->LocateNodeBySearchWord(Text.trimmed().toStdString()); });
    FView->OnSetClicked = [this](TCaSysComponentSet* Set) {
        if (SetSelectedSet)
            SetSelectedSet(Set);
    };
    FView->OnSetDoubleClicked = [this](TCaSysComponentSet* Set) { DoubleClicked(Set); };
    UpdateActions();
}

TfrmSelectSysComp::~TfrmSelectSysComp()
{
    // The frame goes first with its children; it must not call back here.
    FView->OnSetClicked = nullptr;
    FView->OnSetDoubleClicked = nullptr;
}

bool TfrmSelectSysComp::Setup(TCaProject* Project, bool IncludeCustomStore)
{
    FView->Setup(&kvld::SystemComponentStore(), IncludeCustomStore ? &kvld::CustomComponentStore() : nullptr, false,
                 Project);
    // A set made before this call no longer counts, so the actions go back to their state before a
    // double-click.
    FCreated = nullptr;
    if (SetSelectedSet)
        SetSelectedSet(nullptr);
    UpdateActions();
    return true;
}

TCaSysComponentSet* TfrmSelectSysComp::GetSelectedSet() const { return FView->SelectedSet(); }

void TfrmSelectSysComp::DoubleClicked(TCaSysComponentSet* Set)
{
    // Cleared first, so a double-click on a node without a set, or one where the host makes
    // nothing, does not leave the previous result standing.
    FCreated = nullptr;
    if (Set && CreateProjectSet)
        FCreated = CreateProjectSet(Set);
    UpdateActions();
    // Told last, when GetCreatedSet and the buttons already show the new result.
    if (OnCreatedSet)
        OnCreatedSet();
}

void TfrmSelectSysComp::UpdateActions()
{
    FOK->setEnabled(FCreated != nullptr);
    FView->SetNewEnabled(FCreated != nullptr);
    FHint->setVisible(FCreated == nullptr);
}
