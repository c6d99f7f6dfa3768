/*
 * Asks for a new template name and closes as accepted once kvld::CheckTemplateRename returns an
 * empty refusal text. Setup fills both the box and FOtherNames, the list OKClicked checks against,
 * so a caller runs Setup, shows the dialog and reads GetNewName after acceptance. Without Setup
 * the check would see no other names.
 */
#include "Forms/ComponentSet/fmRenameTemp.h"

#include "Forms/ComponentSet/kvldTemplateNames.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmRenameTemp::TfrmRenameTemp(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmRenameTemp");
    setWindowTitle(QString::fromUtf8("模板重命名"));
    setWindowFlag(Qt::Tool);
    edtPageName = new QLineEdit(this);
    edtPageName->setObjectName("edtPageName");
    btnOK = new QPushButton(QString::fromUtf8("确定"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QString::fromUtf8("名称："), this));
    row->addWidget(edtPageName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRenameTemp::Setup(std::string_view CurrentName, const std::vector<std::string>& AllNames)
{
    edtPageName->setText(QString::fromStdString(std::string(TrimText(CurrentName))));
    FOtherNames.clear();
    // The present name is left out so that it does not count as taken: with CurrentName "A" and
    // the names A, B, C the list becomes B, C. The comparison is exact and uses CurrentName as
    // passed, before trimming.
    std::copy_if(AllNames.begin(), AllNames.end(), std::back_inserter(FOtherNames),
                 [&](const std::string& Name) { return Name != CurrentName; });
}

std::string TfrmRenameTemp::GetNewName() const { return std::string(TrimText(edtPageName->text().toStdString())); }

void TfrmRenameTemp::OKClicked()
{
    const std::string refusal = kvld::CheckTemplateRename(edtPageName->text().toStdString(), FOtherNames);
    if (refusal.empty()) {
        accept();
        return;
    }
    // A refusal leaves the dialog open with the typed text in place for correction.
    kvld::ShowInformation(refusal);
    edtPageName->setFocus();
}
