#include "Forms/MainWindow/unCaDockController.h"

#include "Platform/Ui/kvldDockingManager.h"

#include <QDockWidget>
#include <QStackedLayout>
#include <QWidget>

void TCaDockController::Init(QTabWidget* Ribbon, kvld::TDockingManager* DockingManager, QDockWidget* CentrePane,
                             QWidget* DockingSite)
{
    FRibbon = Ribbon;
    FDockingManager = DockingManager;
    FCentrePane = CentrePane;
    FDockingSite = DockingSite;
}

void TCaDockController::ShowFormInPane(QWidget* Form)
{
    if (!FCentrePane || !Form)
        return;
    QWidget* host = FCentrePane->widget();
    if (!host) {
        host = new QWidget(FCentrePane);
        FCentrePane->setWidget(host);
    }
    // The pane's own holder is already in place: parenting it to itself
    // would make it its own child.
    if (Form == host) {
        host->show();
        return;
    }
    // One form at a time fills the pane; the others keep their state hidden.
    auto* layout = dynamic_cast<QStackedLayout*>(host->layout());
    if (!layout) {
        delete host->layout();
        layout = new QStackedLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    const QList<QWidget*> children = host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        child->setVisible(false);
    for (QWidget* child : children)
        if (!Form->objectName().isEmpty() && child->objectName() == Form->objectName()) {
            layout->setCurrentWidget(child);
            child->setVisible(true);
            return;
        }
    Form->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
    Form->setWindowTitle(QString());
    Form->setParent(host);
    layout->addWidget(Form);
    layout->setCurrentWidget(Form);
    Form->show();
}

void TCaDockController::DockBelow(QDockWidget* Pane, QDockWidget* Target)
{
    if (FDockingManager)
        FDockingManager->DockBelow(Pane, Target ? Target : FCentrePane);
}
