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

#include <map>

namespace {

// The windows by command, for the tests and the board that look for them.
std::map<const TCaCADEditBaseCommand*, QPointer<TfrmRadio>>& Windows()
{
    static std::map<const TCaCADEditBaseCommand*, QPointer<TfrmRadio>> windows;
    return windows;
}

class TCADSelectionModeView : public ICaCADSelectionModeView {
public:
    explicit TCADSelectionModeView(TCaCADEditBaseCommand& Command) : FCommand(Command) {}
    ~TCADSelectionModeView() override
    {
        Windows().erase(&FCommand);
        if (QApplication::instance())
            delete FForm.data();
    }

    void ShowAt(IImageForm* View) override
    {
        TfrmImage* board = kvld::BoardFormOf(View);
        if (!FForm)
            Create(board ? board->window() : nullptr);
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
        for (QRadioButton* button : FForm->rgItems->findChildren<QRadioButton*>())
            QObject::connect(button, &QRadioButton::toggled, FForm, [this](bool Checked) {
                if (Checked && FForm)
                    FCommand.SetSelectionMode(FForm->ItemIndex());
            });
        Windows()[&FCommand] = FForm;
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
    const auto found = Windows().find(&Command);
    return found == Windows().end() ? nullptr : found->second.data();
}
