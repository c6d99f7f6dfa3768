/*
 * Asks for a project name in a small modal form that closes with OK only when JobNameError has no
 * objection. AskJobName fills the edit, runs the form and returns the trimmed text. The OK button
 * and Enter in the edit both lead to btn1Click, which makes the check.
 */
#include "Forms/Project/fmUnZipJob.h"

#include "BusiModel/Project/kvldProjectArchive.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmUnZipJob::TfrmUnZipJob(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmUnZipJob");
    setWindowTitle(kvld::ToQString("工程名称"));
    auto* box = new QGroupBox(this);
    JobNameEdt = new QLineEdit(box);
    JobNameEdt->setObjectName("JobNameEdt");
    JobNameEdt->setMinimumWidth(220);
    auto* row = new QHBoxLayout(box);
    row->addWidget(new QLabel(kvld::ToQString("工程名称："), box));
    row->addWidget(JobNameEdt, 1);
    btn1 = new QPushButton(kvld::ToQString("确定"), this);
    btn1->setObjectName("btn1");
    btn2 = new QPushButton(kvld::ToQString("取消"), this);
    btn2->setObjectName("btn2");
    btn1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn1);
    buttons->addWidget(btn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);
    connect(btn1, &QPushButton::clicked, this, &TfrmUnZipJob::btn1Click);
    connect(btn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(JobNameEdt, &QLineEdit::returnPressed, this, &TfrmUnZipJob::btn1Click);
}

void TfrmUnZipJob::btn1Click()
{
    // An empty string means the name passed; anything else is the message to show. The edit keeps
    // its text after a failure, so the user can correct it.
    const std::string error = kvld::JobNameError(JobNameEdt->text().toStdString());
    if (error.empty()) {
        accept();
        return;
    }
    kvld::ShowInformation(error);
    JobNameEdt->setFocus();
}

std::optional<std::string> TfrmUnZipJob::AskJobName(QWidget* Parent, const std::string& Name)
{
    TfrmUnZipJob dialog(Parent);
    dialog.JobNameEdt->setText(kvld::ToQString(Name));
    // Escape and closing the window count as cancelling too.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The form is hidden by now but still exists, so its edit can be read. Trimming happens here
    // because btn1Click leaves the edit as typed.
    return kvld::TrimJobName(dialog.JobNameEdt->text().toStdString());
}
