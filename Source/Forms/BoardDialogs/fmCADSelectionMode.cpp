/*
 * Gives a CAD edit command a small modeless window of radio buttons bound to its selection mode.
 * The view comes from the factory registered at start-up; its window is created on the first
 * ShowAt and afterwards hidden and shown again. The mode flows both ways: ShowAt reads it from the
 * command, and a button that becomes checked writes it back.
 */
#include "Forms/BoardDialogs/fmCADSelectionMode.h"

#include "BusiModel/Commands/CadRecognition/unCaCADEditBaseCommand.h"
#include "Forms/BoardDialogs/kvldBoardFormOf.h"
#include "Forms/Common/fmRadio.h"
#include "Forms/DrawingBoard/fmImage.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

namespace {

// The window names the command it serves, for those who look for it.
constexpr const char* kCommandProperty = "kvldCommand";

class TCADSelectionModeView : public ICaCADSelectionModeView {
public:
    explicit TCADSelectionModeView(TCaCADEditBaseCommand& Command) : FCommand(Command) {}
    ~TCADSelectionModeView() override
    {
        // The QPointer is null if a parent window has already deleted the form, and delete then
        // does nothing. Widgets are left alone once the application object is gone.
        if (QApplication::instance())
            delete FForm.data();
    }

    void ShowAt(IImageForm* View) override
    {
        TfrmImage* board = kvld::BoardFormOf(View);
        if (!FForm)
            Create(board ? board->window() : nullptr);
        // setParent() without the flags would turn the tool window into a plain child. It also
        // hides the form, so show() has to come after it.
        if (board && FForm->parentWidget() != board->window())
            FForm->setParent(board->window(), FForm->windowFlags());
        if (board)
            FForm->move(board->Image->mapToGlobal(QPoint(5, 5)));
        FForm->SetItemIndex(FCommand.GetSelectionMode());
        FForm->show();
    }
    void Hide() override
    {
        if (FForm)
            FForm->hide();
    }

private:
    void Create(QWidget* Parent)
    {
        FForm = new TfrmRadio(Parent);
        FForm->setObjectName("frmCADSelectionMode");
        FForm->setWindowTitle(TCaCADEditBaseCommand::kModeCaption);
        // A tool window with its title only: no system menu, no sizing buttons.
        FForm->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        FForm->setModal(false);
        FForm->SetGroupCaption("");
        FForm->rgItems->setFlat(true);
        std::vector<std::string> items(TCaCADEditBaseCommand::kModes.begin(), TCaCADEditBaseCommand::kModes.end());
        FForm->SetItems(items);
        FForm->btnYes->hide();
        FForm->btnNo->hide();
        FForm->setStyleSheet("QDialog { background: white; }");
        FForm->setFixedSize(160, 100);
        // Runs after SetItems so that the buttons exist. A change of mode toggles two buttons, and
        // Checked lets just the newly set one reach the command.
        for (QRadioButton* button : FForm->rgItems->findChildren<QRadioButton*>())
            QObject::connect(button, &QRadioButton::toggled, FForm, [this](bool Checked) {
                if (Checked && FForm)
                    FCommand.SetSelectionMode(FForm->ItemIndex());
            });
        // The address is stored as a number for comparing and is not turned back into a pointer.
        FForm->setProperty(kCommandProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&FCommand)));
    }

    TCaCADEditBaseCommand& FCommand;
    QPointer<TfrmRadio> FForm;
};

} // namespace

void kvld::InstallCADSelectionModeView()
{
    TCaCADEditBaseCommand::SetViewFactory([](TCaCADEditBaseCommand& Command) {
        return std::unique_ptr<ICaCADSelectionModeView>(std::make_unique<TCADSelectionModeView>(Command));
    });
}

TfrmRadio* kvld::CADSelectionModeWindow(const TCaCADEditBaseCommand& Command)
{
    // allWidgets() includes hidden windows, so a window is found while hidden too. One without the
    // property yields 0, which matches no command.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = qobject_cast<TfrmRadio*>(widget);
            window && window->property(kCommandProperty).value<quintptr>() == reinterpret_cast<quintptr>(&Command))
            return window;
    return nullptr;
}
