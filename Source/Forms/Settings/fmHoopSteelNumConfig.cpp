#include "Forms/Settings/fmHoopSteelNumConfig.h"

#include "Forms/Settings/fmDialogButtons.h"
#include "Platform/Core/kvldNotifier.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

TfrmHoopSteelNumConfig::TfrmHoopSteelNumConfig(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmHoopSteelNumConfig");
    setWindowTitle("箍筋根数");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    rbCount = new QRadioButton("按指定根数排布", this);
    rbCount->setObjectName("rbCount");
    rbDistance = new QRadioButton("按指定间距排布", this);
    rbDistance->setObjectName("rbDistance");
    edtCount = new QLineEdit(this);
    edtCount->setObjectName("edtCount");
    edtDistance = new QLineEdit(this);
    edtDistance->setObjectName("edtDistance");
    auto* fields = new QGridLayout;
    fields->addWidget(rbCount, 0, 0);
    fields->addWidget(edtCount, 0, 1);
    fields->addWidget(rbDistance, 1, 0);
    fields->addWidget(edtDistance, 1, 1);
    layout->addLayout(fields);
    std::tie(btnOk, btnCancel) = kvld::AddOkCancelRow(this, *layout, "btnOk", "btnCancel");
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ToWidgets();
}

void TfrmHoopSteelNumConfig::ToWidgets()
{
    rbCount->setChecked(FLogic.FCountMode);
    rbDistance->setChecked(!FLogic.FCountMode);
    edtCount->setText(QString::fromStdString(FLogic.FCount));
    edtDistance->setText(QString::fromStdString(FLogic.FDistance));
}

void TfrmHoopSteelNumConfig::FromWidgets()
{
    FLogic.FCountMode = rbCount->isChecked();
    FLogic.FCount = edtCount->text().toStdString();
    FLogic.FDistance = edtDistance->text().toStdString();
}

bool TfrmHoopSteelNumConfig::LoadValue(std::string_view Value, std::string_view Caption)
{
    FromWidgets();
    if (!FLogic.LoadValue(Value, Caption))
        return false;
    ToWidgets();
    return true;
}

std::string TfrmHoopSteelNumConfig::GetResult() const
{
    if (rbCount->isChecked())
        return edtCount->text().toStdString();
    return rbDistance->isChecked() ? edtDistance->text().toStdString() : std::string();
}

void TfrmHoopSteelNumConfig::btnOkClick()
{
    FromWidgets();
    if (!FLogic.Accept()) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, FLogic.Hint(), "提示");
        return;
    }
    ToWidgets();
    accept();
}
