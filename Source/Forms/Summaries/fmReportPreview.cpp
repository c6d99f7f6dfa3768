#include "Forms/Summaries/fmReportPreview.h"

#include "BusiModel/Project/unCaProject.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmReportPreview::TfrmReportPreview(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmReportPreview");
    setWindowTitle("打印预览");
    FTitle = new QLabel(this);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(FTitle);
    resize(800, 600);
}

void TfrmReportPreview::SetProject(TCaProject* Project)
{
    FProject = Project;
    FTitle->setText(Project ? QString::fromStdString(Project->GetName()) : QString());
}
