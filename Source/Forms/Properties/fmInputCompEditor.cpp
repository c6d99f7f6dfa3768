/*
 * Stacks three frames in a splitter and binds all of them to the component selected in the input
 * panel. The panel drives it through a posted event that ends in Reload, and a value edited in the
 * parameter grid goes back the other way: the component is notified and calculated, then the panel
 * updates its node and posts the next refresh. The editor keeps no component pointer of its own
 * but asks the panel whenever it needs one, so without a panel it behaves as if nothing were
 * selected.
 */
#include "Forms/Properties/fmInputCompEditor.h"

#include "Forms/Properties/fmInputComp.h"
#include "Forms/Properties/fmNoteCompProperties.h"
#include "Forms/Properties/fmPropEditor.h"
#include "Forms/Properties/kvldPropEditor.h"
#include "Forms/ShapeEditor/fmParametricInput.h"
#include "Forms/Summaries/fmSteelDeductionListFrame.h"

#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Moves Content into a new group box, which becomes its parent and so owns it. This is why the
// frames can be created without a parent in the constructor.
QWidget* Titled(QWidget* Parent, const char* Title, QWidget* Content)
{
    auto* box = new QGroupBox(QString::fromUtf8(Title), Parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    Content->setParent(box);
    layout->addWidget(Content);
    return box;
}

} // namespace

TfrmInputCompEditor::TfrmInputCompEditor(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmInputCompEditor");
    setWindowTitle(QString::fromUtf8("单构件输入编辑"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addStretch();
    btnSelAtlas = new QPushButton(QString::fromUtf8("参数输入法"), this);
    btnSelAtlas->setObjectName("btnSelAtlas");
    top->addWidget(btnSelAtlas);
    layout->addLayout(top);
    auto* split = new QSplitter(Qt::Vertical, this);
    FNoteFrame = new TfrmNoteCompProperties;
    FNoteFrame->Logic().SingleInputMode = true;
    FNoteFrame->gbKinds->setVisible(false);
    FPropEditor = new TfrmPropEditor;
    FPropEditor->SetReadOnly(false);
    FPropEditor->Logic().SetShowTickedRows(true);
    FSteelFrame = new TfrmSteelDeductionListFrame;
    split->addWidget(Titled(split, "土建属性", FNoteFrame));
    split->addWidget(Titled(split, "构件参数", FPropEditor));
    split->addWidget(Titled(split, "钢筋输入", FSteelFrame));
    layout->addWidget(split, 1);
    connect(btnSelAtlas, &QPushButton::clicked, this, [this] { ParametricInput(); });
    connect(FNoteFrame->btnSelAtlas, &QPushButton::clicked, this, [this] { ParametricInput(); });
    // Both atlas buttons start disabled; Reload enables them once a component that uses an atlas
    // is selected.
    FNoteFrame->btnSelAtlas->setEnabled(false);
    btnSelAtlas->setEnabled(false);
    // After the grid's own store step: the component hears of its changed
    // values, is calculated, and its node follows its name.
    TThunderDataProvider& provider = FPropEditor->Logic().Provider();
    // The handler already installed is copied into the capture before the assignment replaces it,
    // so the new handler can run it first and extend it instead of displacing it.
    provider.OnAfterSetProviderEidtText = [this, stored = provider.OnAfterSetProviderEidtText](
                                              TThunderDataProvider* Sender, int ARow, const std::string& FieldName,
                                              kvld::TVariant& Value, int& HRValue) {
        if (stored)
            stored(Sender, ARow, FieldName, Value, HRValue);
        // Looked up at the time of the edit, because the selection differs from one edit to the
        // next.
        TCaManualInputComp* component = FPanel ? FPanel->SelectedComponent() : nullptr;
        if (!component)
            return;
        SendChangeNotify(component, 1, 31);
        component->Calculate();
        // False updates the node in place without rebuilding the tree. The call also posts a
        // refresh, so the frames are bound again after this handler has returned, not in the
        // middle of the grid's edit.
        FPanel->ShowComponent(component, false);
    };
}

bool TfrmInputCompEditor::event(QEvent* Event)
{
    if (Event->type() == static_cast<QEvent::Type>(kvld::kInputCompRefreshEvent)) {
        Reload();
        // True marks the event as handled; other events go on to QWidget.
        return true;
    }
    return QWidget::event(Event);
}

void TfrmInputCompEditor::Clear()
{
    // Each of the three frames is released here, since a frame left bound would still refer to a
    // component that may be deleted next.
    FSteelFrame->LoadComponent(nullptr);
    FNoteFrame->Clear();
    FPropEditor->Logic().BindComponent(nullptr);
    FNoteFrame->btnSelAtlas->setEnabled(false);
    btnSelAtlas->setEnabled(false);
}

void TfrmInputCompEditor::Reload()
{
    TCaManualInputComp* component = FPanel ? FPanel->SelectedComponent() : nullptr;
    FSteelFrame->LoadComponent(component);
    // Without a component the steel frame is emptied and disabled as well, so no bars can be
    // entered for nothing.
    FSteelFrame->setEnabled(component != nullptr);
    const bool atlas = component && component->UsesAtlas();
    if (component)
        FNoteFrame->BindComponent(component, false, 0, true);
    else
        FNoteFrame->Clear();
    FNoteFrame->btnSelAtlas->setEnabled(atlas);
    btnSelAtlas->setEnabled(atlas);
    // Hidden again after the bind, so that the kinds box stays out of sight here whatever binding
    // does to the frame.
    FNoteFrame->gbKinds->setVisible(false);
    FPropEditor->Logic().BindComponent(component);
}

void TfrmInputCompEditor::ParametricInput()
{
    // Fetched before Clear, as the dialog is set up with it afterwards. The atlas test is repeated
    // here because the method is public and can be called without the buttons.
    TCaManualInputComp* component = FPanel ? FPanel->SelectedComponent() : nullptr;
    if (!component || !component->UsesAtlas())
        return;
    // The dialog may delete the shown component: the editor lets go of it
    // until the panel shows the dialog's selection afterwards.
    Clear();
    TfrmParametricInput dialog(window());
    dialog.Setup(component);
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
    // The result of exec is not consulted: however the dialog closes, the tree is rebuilt and the
    // dialog's component selected. The refresh posted by this call binds the frames again and
    // restores the buttons Clear disabled.
    FPanel->ShowComponent(dialog.SelectedComponent(), true);
}
