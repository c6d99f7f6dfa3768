/*
 * Runs a dialog with a component tree on the left, the chosen component's drawing on the right and
 * a popup that edits a value clicked in the drawing. A new choice passes through FLogic.Choose,
 * then LoadDrawing, then FillDrawingTexts, which works on the image just loaded. A left click
 * starts a pick and opens the popup, and a changed value comes back through AfterValueChanged.
 * Saving, rejecting and closing all lead to actSaveAndExitExecute, the latter two only while
 * FLogic is not done. While the popup shows, an event filter on the application sends the dialog's
 * keys to it.
 */
#include "Forms/ShapeEditor/fmParametricInput.h"

#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Properties/fmInputCompFrame.h"
#include "Forms/ShapeEditor/fmAtlas.h"
#include "Forms/ShapeEditor/fmAtlasEdit.h"
#include "Forms/Sheets/fmCADImgViewer.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>
#include <system_error>

using kvld::ToQString;

namespace {

constexpr int kTreeWidth = 185;

// The node keeps its object as a bare void pointer, so it must have been stored as a TObject
// pointer for the cast back to hold. The result is null for no node, for a node without data and
// for an object of another class.
TCaManualInputComp* ComponentOf(const QTreeWidgetItem* Node)
{
    return Node ? dynamic_cast<TCaManualInputComp*>(
                      static_cast<TObject*>(Node->data(0, Qt::UserRole).value<void*>()))
                : nullptr;
}

// The keys the dialog passes on to a shown popup: Backspace, "-", ".", the
// digits and the Latin letters.
bool IsTypingKey(char Key)
{
    return Key == '\b' || Key == '-' || Key == '.' || (Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z') ||
           (Key >= 'a' && Key <= 'z');
}

} // namespace

TfrmParametricInput::TfrmParametricInput(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("TfrmParametricInput");
    setWindowTitle(ToQString("参数输入"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    InputToolBar = new QToolBar(this);
    InputToolBar->setObjectName("InputToolBar");
    const auto action = [&](const char* Name, const char* Caption) {
        QAction* made = InputToolBar->addAction(ToQString(Caption));
        made->setObjectName(Name);
        return made;
    };
    // The tree frame's own commands, enabled by the dialog.
    frmInputCompFrame = new TfrmInputCompFrame;
    frmInputCompFrame->ParametricInput = this;
    // These are the frame's own action objects, so enabling or disabling them in UpdateActions
    // also affects the frame's use of them.
    actAddComp = frmInputCompFrame->actAddComp;
    actDelComp = frmInputCompFrame->actDelComp;
    actCopyComp = frmInputCompFrame->actCopyComp;
    InputToolBar->addActions({actAddComp, actDelComp, actCopyComp});
    actSelAtlas = action("actSelAtlas", "选择图集");
    actSaveAndExit = action("actSaveAndExit", "保存并退出");
    layout->addWidget(InputToolBar);
    auto* body = new QHBoxLayout;
    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFixedWidth(kTreeWidth);
    auto* left = new QVBoxLayout(Panel2);
    left->setContentsMargins(0, 0, 0, 0);
    // The frame was created without a parent; from here on Panel2 owns and deletes it.
    frmInputCompFrame->setParent(Panel2);
    left->addWidget(frmInputCompFrame);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* right = new QVBoxLayout(Panel1);
    right->setContentsMargins(0, 0, 0, 0);
    CADViewer = new TCADViewerFrame(Panel1);
    CADViewer->setObjectName("CADViewer");
    right->addWidget(CADViewer);
    body->addWidget(Panel2);
    body->addWidget(Panel1, 1);
    layout->addLayout(body, 1);

    CADViewer->SetOnMouseUp([this](Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
        ViewerMouseUp(Button, X, Y);
    });
    CADViewer->SetOnMouseDown([this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ViewerMouseDown(); });
    FAtlasEdit = new TfrmAtlasEdit(this);
    FAtlasEdit->OnValueChanged = [this](TfrmAtlasEdit*) { AfterValueChanged(); };

    connect(actSelAtlas, &QAction::triggered, this, [this] { actSelAtlasExecute(); });
    connect(actSaveAndExit, &QAction::triggered, this, [this] { actSaveAndExitExecute(); });
    // A click on the node that is already current does not emit currentItemChanged, so itemClicked
    // is connected to the same handler. A click that changes the node runs the handler for both
    // signals, and Choose decides each time whether the drawing is reloaded.
    connect(&frmInputCompFrame->tvComponent(), &QTreeWidget::currentItemChanged, this,
            [this] { frmInputCompFrametvComponentClick(); });
    connect(&frmInputCompFrame->tvComponent(), &QTreeWidget::itemClicked, this,
            [this] { frmInputCompFrametvComponentClick(); });
    // The dialog sees the keys before its controls do.
    qApp->installEventFilter(this);
    UpdateActions();
}

// The application outlives the dialog, so the filter set in the constructor is taken off again.
TfrmParametricInput::~TfrmParametricInput() { qApp->removeEventFilter(this); }

// Binds the tree to the current project's list and, if given, preselects a component. It loads no
// drawing: that is left to the first showEvent, so call this before the dialog is shown. Without a
// current project it does nothing.
void TfrmParametricInput::Setup(TCaManualInputComp* Component)
{
    auto* project = dynamic_cast<TCaProject*>(kvld::CurrentProject());
    if (!project)
        return;
    {
        // Filling the tree can change its current item, which would run the click handler in the
        // middle of the binding.
        const QSignalBlocker quiet(&frmInputCompFrame->tvComponent());
        frmInputCompFrame->BindList(project->GetManualInputCompList());
    }
    if (Component) {
        SelectComponentNode(Component);
        // SelectComponentNode moves the cursor with signals blocked, so the click handler does not
        // run and FLogic has to be told here.
        FLogic.SetCurrent(Component);
    }
    UpdateActions();
}

TCaManualInputComp* TfrmParametricInput::SelectedComponent() const
{
    return ComponentOf(frmInputCompFrame->tvComponent().currentItem());
}

// Looks only at the children of the top-level nodes. A component that is not found leaves the
// selection as it was.
void TfrmParametricInput::SelectComponentNode(TCaManualInputComp* Component)
{
    QTreeWidget& tree = frmInputCompFrame->tvComponent();
    for (int c = 0; c < tree.topLevelItemCount(); ++c)
        for (int i = 0; i < tree.topLevelItem(c)->childCount(); ++i)
            if (ComponentOf(tree.topLevelItem(c)->child(i)) == Component) {
                const QSignalBlocker quiet(&tree);
                tree.setCurrentItem(tree.topLevelItem(c)->child(i));
                return;
            }
}

void TfrmParametricInput::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // Only the first showing loads the drawing; showing the dialog again keeps the drawing and the
    // texts in it.
    if (FActivated)
        return;
    FActivated = true;
    LoadDrawing();
    FillDrawingTexts();
}

void TfrmParametricInput::ClearViewer()
{
    CADViewer->CloseDrawing();
    CADViewer->Refresh();
}

// Without a current component the viewer is left untouched. An empty path clears it silently, a
// missing file clears it after a message, and a file that fails to load clears it before the error
// is shown, so no drawing of an earlier component remains.
void TfrmParametricInput::LoadDrawing()
{
    if (!FLogic.GetCurrent())
        return;
    const std::filesystem::path file = FLogic.DrawingFile();
    if (file.empty()) {
        ClearViewer();
        return;
    }
    // With an error code the test does not throw: a path that cannot be examined counts as a
    // missing file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        kvld::ShowInformation("图形文件丢失");
        ClearViewer();
        return;
    }
    try {
        CADViewer->LoadDrawing(file);
    } catch (const std::exception& Error) {
        ClearViewer();
        kvld::ShowError(Error.what());
    }
}

void TfrmParametricInput::FillDrawingTexts()
{
    if (!FLogic.GetCurrent())
        return;
    FLogic.FillDrawingTexts(CADViewer->GetCadImage());
    CADViewer->Refresh();
}

// Ends the edit without offering the typed text to CheckValue. A caller that wants to keep the
// value runs CheckValue first, as actSaveAndExitExecute does.
void TfrmParametricInput::HidePopup()
{
    FAtlasEdit->Logic().CancelEdit();
    FAtlasEdit->hide();
}

void TfrmParametricInput::frmInputCompFrametvComponentClick()
{
    // The image passed in is still the one shown before this choice, since LoadDrawing comes
    // later. If Choose returns true and no component is current, the viewer is emptied.
    if (FLogic.Choose(SelectedComponent(), CADViewer->GetCadImage())) {
        if (FLogic.GetCurrent()) {
            LoadDrawing();
            FillDrawingTexts();
        } else {
            ClearViewer();
        }
    }
    HidePopup();
    UpdateActions();
}

void TfrmParametricInput::ViewerMouseDown()
{
    // Pressing a mouse button in the drawing tries to finish the open edit; a value that fails the
    // check keeps the popup open.
    if (FAtlasEdit->CheckValue())
        FAtlasEdit->hide();
}

void TfrmParametricInput::ViewerMouseUp(Qt::MouseButton Button, int X, int Y)
{
    if (Button != Qt::LeftButton)
        return;
    if (TCaCadGraphic* graphic = CADViewer->GetCadImage()) {
        // The same mouse position is needed twice: in drawing coordinates to find the entity, and
        // further down in screen coordinates to place the popup.
        const kvld::cad::TCadPoint at = CADViewer->Navigator().DrawingPointAt(X, Y);
        if (const auto hit = graphic->EntityAt(at.X, at.Y)) {
            // The pick begun here is the one TakePicked completes in AfterValueChanged. The popup
            // opens only if BeginPick gives a text and BeginEdit accepts it.
            kvld::TAtlasPictureText* text = FLogic.BeginPick(*graphic, hit->Index);
            if (text && FAtlasEdit->BeginEdit(text, FLogic.GetCurrent())) {
                FAtlasEdit->move(CADViewer->Navigator().mapToGlobal(QPoint(X, Y)));
                FAtlasEdit->show();
            }
        }
    }
    // Runs after each left click, hit or not, so the click leaves no entity selected in the
    // viewer.
    CADViewer->Selection().Clear();
}

void TfrmParametricInput::AfterValueChanged()
{
    if (TCaCadGraphic* graphic = CADViewer->GetCadImage())
        FLogic.TakePicked(*graphic);
    CADViewer->Refresh();
}

void TfrmParametricInput::actSelAtlasExecute()
{
    HidePopup();
    TCaManualInputComp* component = FLogic.GetCurrent();
    if (!component)
        return;
    TfrmAtlas chooser(this);
    chooser.LoadForComponent(component);
    if (chooser.exec() != QDialog::Accepted)
        return;
    // The drawing is loaded again first, because AtlasChosen is given the image in the viewer and
    // has to get the one for the new choice. A cancelled chooser returns before this and changes
    // nothing here.
    LoadDrawing();
    FLogic.AtlasChosen(CADViewer->GetCadImage());
    UpdateActions();
}

void TfrmParametricInput::actSaveAndExitExecute()
{
    // A value still in the popup is kept when it passes; the popup then goes
    // without writing, so that nothing reaches the drawing after the store.
    if (FAtlasEdit->CheckValue())
        FAtlasEdit->hide();
    HidePopup();
    // Store is given the viewer's image, so it runs while the drawing is still loaded; the
    // project's observers are told only after the dialog has been accepted.
    FLogic.Store(CADViewer->GetCadImage());
    QDialog::accept();
    if (auto* project = dynamic_cast<TCaProject*>(kvld::CurrentProject()))
        project->NotifyObservers(nullptr);
}

void TfrmParametricInput::reject()
{
    // There is no leaving without storing.
    if (!FLogic.IsDone())
        actSaveAndExitExecute();
}

void TfrmParametricInput::closeEvent(QCloseEvent* Event)
{
    // The IsDone test keeps a close that follows a finished save from storing a second time.
    if (!FLogic.IsDone())
        actSaveAndExitExecute();
    Event->accept();
}

// Nothing calls this by itself: each path that changes the current component or its atlas has to
// call it afterwards.
void TfrmParametricInput::UpdateActions()
{
    TCaManualInputComp* current = FLogic.GetCurrent();
    actSelAtlas->setEnabled(current && current->UsesAtlas());
    actCopyComp->setEnabled(current != nullptr);
    actDelComp->setEnabled(current != nullptr);
    actAddComp->setEnabled(true);
}

bool TfrmParametricInput::eventFilter(QObject* Watched, QEvent* Event)
{
    // The filter sits on the application and sees the events of every window, so anything but a
    // key press while the popup shows is passed on at once; the window test below then drops other
    // windows.
    if (Event->type() != QEvent::KeyPress || !FAtlasEdit->isVisible())
        return QDialog::eventFilter(Watched, Event);
    auto* widget = qobject_cast<QWidget*>(Watched);
    // Keys typed into the popup's own box are its own.
    if (!widget || widget->window() != this || widget == FAtlasEdit->edtValue)
        return QDialog::eventFilter(Watched, Event);
    const auto* key = static_cast<QKeyEvent*>(Event);
    // Enter is swallowed even when the check fails, so it cannot press a button of the dialog
    // while the popup stays open.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (FAtlasEdit->CheckValue())
            FAtlasEdit->hide();
        return true;
    }
    // Escape goes to the popup alone. Passed on, it would reach reject, which stores and leaves.
    if (key->key() == Qt::Key_Escape) {
        FAtlasEdit->edtValueKeyPress(this, kvld::TAtlasEdit::kEscape);
        return true;
    }
    // Backspace is recognised by its key code, other keys by their single character. The key 7
    // gives '7' and goes to the popup; a function key has no text, gives '\0', fails IsTypingKey
    // and continues to its control.
    const char typed = key->key() == Qt::Key_Backspace ? '\b'
                       : key->text().size() == 1      ? key->text().at(0).toLatin1()
                                                      : '\0';
    if (!IsTypingKey(typed))
        return QDialog::eventFilter(Watched, Event);
    FAtlasEdit->edtValueKeyPress(this, typed);
    return true;
}
