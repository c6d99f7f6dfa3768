#include "Forms/Summaries/fmCustomShowSubtotal.h"

#include "Forms/Summaries/fmCompSubtotal.h"

#include <QVBoxLayout>

TfrmCustomShowSubtotal::TfrmCustomShowSubtotal(QWidget* Parent) : QDialog(Parent), FLogic(*this)
{
    setObjectName("frmCustomShowSubtotal");
    setWindowTitle("查看工程量");
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    frmCompSubtotal = new TfrmCompSubtotal(this);
    frmCompSubtotal->setObjectName("frmCompSubtotal");
    // The embedded view shows whenever this window does.
    frmCompSubtotal->Logic().IsShowing = [this] { return isVisible(); };
    layout->addWidget(frmCompSubtotal);
}

TfrmCustomShowSubtotal::~TfrmCustomShowSubtotal()
{
    // The view lets go of the summaries before they go.
    frmCompSubtotal->CloseProject();
    FLogic.FormClose();
}

void TfrmCustomShowSubtotal::showEvent(QShowEvent* Event)
{
    frmCompSubtotal->setVisible(true);
    QDialog::showEvent(Event);
}

void TfrmCustomShowSubtotal::done(int Result)
{
    frmCompSubtotal->CloseProject();
    FLogic.FormClose();
    QDialog::done(Result);
}

void TfrmCustomShowSubtotal::ShowSummaries(TCaCompSummaryList& Summaries, TCaProject& Project)
{
    frmCompSubtotal->OpenSummaries(&Project, &Summaries);
}

void TfrmCustomShowSubtotal::Reset() { frmCompSubtotal->CloseProject(); }
