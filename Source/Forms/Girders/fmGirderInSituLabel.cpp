/*
 * Hosts the label grid frame in a dockable window and ties it to the panel logic. FLogic reaches
 * the frame and the dock through two callbacks set in the constructor, while label changes in the
 * frame travel the other way, to the project's observers. SetDock must be called before the window
 * can count as shown.
 */
#include "Forms/Girders/fmGirderInSituLabel.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Girders/fmGirderInSituLabelFrame.h"
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QVBoxLayout>

TfrmGirderInSituLabel::TfrmGirderInSituLabel(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmGirderInSituLabel");
    setWindowTitle("原位标注");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FFrame = new TfrmGirderInSituLabelFrame(this);
    layout->addWidget(FFrame);
    FFrame->OnLabelsChanged = [this] { NotifyProjectObservers(); };
    FLogic.ShowBeamLabels = [this](TCaComponent* Beam) { FFrame->ShowBeamLabels(Beam); };
    FLogic.IsShown = [this] {
        // A floating dock counts by its own visibility, while a docked one also needs a visible
        // parent. Without a dock the answer is false.
        return FDock && FDock->isVisible() && (FDock->isFloating() || (FDock->parentWidget() && FDock->parentWidget()->isVisible()));
    };
}

TfrmGirderInSituLabel::~TfrmGirderInSituLabel()
{
    // Both callbacks capture this window, so they are cleared before its parts are torn down.
    FLogic.ShowBeamLabels = nullptr;
    FLogic.IsShown = nullptr;
}

void TfrmGirderInSituLabel::SetDock(QDockWidget* Dock)
{
    FDock = Dock;
    if (!Dock)
        return;
    connect(Dock, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
        if (Visible)
            FLogic.DockShown();
    });
}

void TfrmGirderInSituLabel::SetDrawingView(kvld::TImageBoard* Board) { FFrame->SetDrawingView(Board); }

void TfrmGirderInSituLabel::NotifyProjectObservers()
{
    const kvld::TAppContext* context = kvld::AppContext();
    TCaDocument* document = context ? context->GetDocument() : nullptr;
    // No context, no document or no project simply means that nobody is notified.
    if (TCaProject* project = document ? document->GetProject() : nullptr)
        project->NotifyObservers(&FLogic);
}

void TfrmGirderInSituLabel::closeEvent(QCloseEvent* Event)
{
    FFrame->thgInSituLabel().SetEditorMode(false);
    QWidget::closeEvent(Event);
}
