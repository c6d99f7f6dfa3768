#include "Forms/Summaries/fmCustomShowSubtotal.h"

#include "Forms/Summaries/fmCompSubtotal.h"

#include <QVBoxLayout>

TfrmCustomShowSubtotal::TfrmCustomShowSubtotal(QWidget* Parent)
    : QDialog(Parent), FSubtotal(TfrmCompSubtotal::CreateEmbedded(this)), FLogic(*this)
{
    setObjectName("frmCustomShowSubtotal");
    setWindowTitle("查看工程量");
    resize(800, 500);
}

TfrmCustomShowSubtotal::~TfrmCustomShowSubtotal()
{
    // The embedded view lets go of the summaries before they go.
    FSubtotal->CloseProject();
}

void TfrmCustomShowSubtotal::ShowShapes(TCaProject* Project, const std::vector<TCaDigitizerShape*>& Shapes)
{
    FLogic.ShowShapes(Project, Shapes);
}

void TfrmCustomShowSubtotal::ShowSummaries(TCaCompSummaryList& Summaries, TCaProject& Project)
{
    FSubtotal->SetSummaryList(&Summaries, &Project);
    FSubtotal->show();
}

void TfrmCustomShowSubtotal::Reset() { FSubtotal->CloseProject(); }

void TfrmCustomShowSubtotal::done(int Result)
{
    // Closing: the view first forgets the summaries that are then emptied.
    FSubtotal->CloseProject();
    FLogic.FormClose();
    QDialog::done(Result);
}
