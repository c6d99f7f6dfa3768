/*
 * Connects the sloped-slab commands to the Qt dialogs and to the floating elevation box.
 * InstallSlopeBoardDialogs creates a holder that registers the dialogs with the board's mediator,
 * filters the box's keys and unregisters when the box goes. The two Ask methods run a modal dialog
 * and write to their arguments only when it was accepted. The box methods do nothing, or return an
 * empty answer, when there is no box.
 */
#include "Forms/SlopedSlabs/kvldSlopeBoardDialogs.h"

#include "Forms/SlopedSlabs/fmEditSlopeBoardInfo.h"
#include "Forms/SlopedSlabs/fmInputElevAndCoe.h"
#include "Forms/SlopedSlabs/fmUpliftPointParameter.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include <QKeyEvent>

#include <QLineEdit>

namespace kvld {

namespace {

// Owns the dialogs beside the box and hands the box's Enter and Esc to the
// command that asked for it.
class TSlopeBoxHolder : public QObject {
public:
    // Being a child of the box, the holder is deleted with it. It keeps only a weak reference to
    // the board, so it does not prolong the board's life.
    TSlopeBoxHolder(QWidget* Form, QLineEdit* Box, const std::shared_ptr<TImageBoard>& Board)
        : QObject(Box), FDialogs(Form, Box), FBoard(Board)
    {
        Board->GetMediator().SlopeBoardDialogs = &FDialogs;
        Box->installEventFilter(this);
    }
    ~TSlopeBoxHolder() override
    {
        // The mediator holds a plain pointer to FDialogs, which must be cleared before that member
        // is destroyed. The comparison leaves the pointer alone if another holder has registered
        // its dialogs since.
        if (const std::shared_ptr<TImageBoard> board = FBoard.lock();
            board && board->GetMediator().SlopeBoardDialogs == &FDialogs)
            board->GetMediator().SlopeBoardDialogs = nullptr;
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress)
            return QObject::eventFilter(Watched, Event);
        const int key = static_cast<QKeyEvent*>(Event)->key();
        const std::shared_ptr<TImageBoard> board = FBoard.lock();
        TCaBaseCommand* command = board ? board->GetMediator().GetCurrentCommand() : nullptr;
        // Without a board or a current command, and for every other key, the box handles the key
        // itself.
        if (!command || (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape))
            return QObject::eventFilter(Watched, Event);
        // The command takes character codes: 27 for Esc and 13 for both Enter keys.
        command->KeyPress(key == Qt::Key_Escape ? 27 : 13);
        return true;
    }

private:
    TSlopeBoardDialogs FDialogs;
    std::weak_ptr<TImageBoard> FBoard;
};

} // namespace

void InstallSlopeBoardDialogs(QWidget* Form, QLineEdit* ElevationBox, const std::shared_ptr<TImageBoard>& Board)
{
    // No delete is needed, since the box owns the holder.
    if (ElevationBox && Board)
        new TSlopeBoxHolder(Form, ElevationBox, Board);
}

bool TSlopeBoardDialogs::AskUpliftPoint(TUpliftPointTexts& Texts)
{
    TfrmUpliftPointParameter form(FParent);
    form.SetTexts(Texts);
    if (form.exec() != QDialog::Accepted)
        return false;
    Texts = form.GetTexts();
    return true;
}

bool TSlopeBoardDialogs::AskElevationAndCoefficient(std::string& Elevation, std::string& Coefficient)
{
    TfmInputElevAndCoe form(FParent);
    form.SetTexts(Elevation, Coefficient);
    if (form.exec() != QDialog::Accepted)
        return false;
    // Read from the logic, not the edits: after OK it holds the checked texts, with a ratio such
    // as "1:2" already reduced to 0.5.
    Elevation = form.Logic().Elevation;
    Coefficient = form.Logic().Coefficient;
    return true;
}

void TSlopeBoardDialogs::ShowElevationBox(int X, int Y, const std::string& Text)
{
    if (!FBox)
        return;
    FBox->move(X, Y);
    FBox->setText(QString::fromStdString(Text));
    FBox->show();
    // Selecting the whole text lets the first typed character replace the proposed value.
    FBox->selectAll();
    FBox->setFocus();
}

void TSlopeBoardDialogs::MoveElevationBox(int X, int Y)
{
    if (FBox)
        FBox->move(X, Y);
}

void TSlopeBoardDialogs::HideElevationBox()
{
    if (FBox)
        FBox->hide();
}

// Asks whether the box itself was hidden; isVisible would also be false while a parent window is
// hidden.
bool TSlopeBoardDialogs::IsElevationBoxVisible() { return FBox && !FBox->isHidden(); }

std::string TSlopeBoardDialogs::GetElevationBoxText() { return FBox ? FBox->text().toStdString() : std::string(); }

void TSlopeBoardDialogs::TypeIntoElevationBox(char32_t Key)
{
    if (!FBox)
        return;
    // Both calls act on the selection first: right after ShowElevationBox a backspace clears the
    // whole text and a character replaces it.
    if (Key == 8)
        FBox->backspace();
    else
        FBox->insert(QString::fromUcs4(&Key, 1));
}

// The roof command's edge table.
std::unique_ptr<ICaEditSlopeBoardInfo> TSlopeBoardDialogs::CreateEdgeTable()
{
    // The caller owns the table; FParent is passed only as the anchor to place it over.
    return std::make_unique<TfrmEditSlopeBoardInfo>(FParent);
}

} // namespace kvld
