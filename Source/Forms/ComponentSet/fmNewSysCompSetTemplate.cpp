/*
 * Asks whether an export goes to a new template or to an existing one, and keeps the resulting
 * name. The caller fills the list with SetTemplateNames before showing the dialog. KindChanged
 * enables the input that belongs to the chosen kind, and OKClicked accepts once
 * kvld::CheckExportTarget raises no objection. GetTemplateName is to be read after acceptance.
 */
#include "Forms/ComponentSet/fmNewSysCompSetTemplate.h"

#include "Forms/ComponentSet/kvldTemplateNames.h"
#include "Platform/Core/kvldNotifier.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmNewSysCompSetTemplate::TfrmNewSysCompSetTemplate(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmNewSysCompSetTemplate");
    setWindowTitle(QString::fromUtf8("导出构件模板"));
    rbNew = new QRadioButton(QString::fromUtf8("新建模板(文件名):"), this);
    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName("edtFileName");
    rbExisting = new QRadioButton(QString::fromUtf8("导出到已存在模板:"), this);
    cbbTemplateName = new QComboBox(this);
    cbbTemplateName->setObjectName("cbbTemplateName");
    cbbTemplateName->setEditable(false);
    btnOK = new QPushButton(QString::fromUtf8("确定"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
    auto* grid = new QGridLayout;
    grid->addWidget(rbNew, 0, 0);
    grid->addWidget(edtFileName, 0, 1);
    grid->addWidget(rbExisting, 1, 0);
    grid->addWidget(cbbTemplateName, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
    // The two radio buttons are siblings and exclude each other, so choosing either one toggles
    // rbNew and a single connection covers both.
    connect(rbNew, &QRadioButton::toggled, this, [this] { KindChanged(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    rbNew->setChecked(true);
    KindChanged();
}

void TfrmNewSysCompSetTemplate::SetTemplateNames(const std::vector<std::string>& Names)
{
    // The copy has the same order as the box, so currentIndex fits both.
    FNames = Names;
    cbbTemplateName->clear();
    for (const std::string& name : Names)
        cbbTemplateName->addItem(QString::fromStdString(name));
    // Adding to an empty box makes its first entry current. Index -1 undoes that, so an existing
    // template has to be picked on purpose.
    cbbTemplateName->setCurrentIndex(-1);
}

bool TfrmNewSysCompSetTemplate::IsNewTemplate() const { return rbNew->isChecked(); }

void TfrmNewSysCompSetTemplate::KindChanged()
{
    const bool isNew = rbNew->isChecked();
    edtFileName->setEnabled(isNew);
    cbbTemplateName->setEnabled(!isNew);
    // A name typed earlier is dropped here and does not come back when the user returns to the new
    // template.
    if (!isNew)
        edtFileName->clear();
}

void TfrmNewSysCompSetTemplate::OKClicked()
{
    // An empty text means the target is accepted, and FName is passed along to receive the name.
    // Otherwise the text is shown and the dialog stays open.
    const std::string refusal = kvld::CheckExportTarget(!IsNewTemplate(), edtFileName->text().toStdString(),
                                                        cbbTemplateName->currentIndex(), FNames, FName);
    if (refusal.empty())
        accept();
    else
        kvld::ShowInformation(refusal);
}
