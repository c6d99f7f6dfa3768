#include "Forms/AxisNet/fmAxisNetInfo.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvld {

char32_t TypedKey(QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress)
        return 0;
    auto* key = static_cast<QKeyEvent*>(Event);
    if ((key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        return static_cast<char32_t>(key->key() - Qt::Key_A + 1);
    switch (key->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    default: break;
    }
    const QString text = key->text();
    return text.isEmpty() ? 0 : static_cast<char32_t>(text.toUcs4().value(0));
}

} // namespace kvld

namespace {

using TField = kvld::TAxisNetInfo::TField;

QLineEdit* FieldRow(QWidget* Parent, QLabel*& Label, const char* Caption, const char* Name, int Top)
{
    Label = new QLabel(Caption, Parent);
    Label->setGeometry(16, Top + 3, 80, 16);
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    edit->setGeometry(100, Top, 150, 21);
    return edit;
}

} // namespace

TfrmAxisNetInfo::TfrmAxisNetInfo(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmAxisNetInfo");
    setWindowTitle(QString::fromStdString(FLogic.GetCaption()));
    setFixedSize(280, 160);
    edtName = FieldRow(this, lblName, "轴网名称：", "edtName", 14);
    edtName->setMaxLength(kvld::TAxisNetInfo::kMaxNameLength);
    edtAngle = FieldRow(this, lblAngle, "旋转角度：", "edtAngle", 44);
    edtAngle->installEventFilter(this);
    chkAuotDispose = new QCheckBox("轴网起点设置在左下角", this);
    chkAuotDispose->setObjectName("chkAuotDispose");
    chkAuotDispose->move(16, 100);
    chkAuotDispose->setVisible(false);
    actOK = new QAction("确定", this);
    actCancel = new QAction("取消", this);
    btnOk = new QPushButton("确定", this);
    btnOk->setDefault(true);
    btnOk->setGeometry(100, 126, 75, 24);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setGeometry(185, 126, 75, 24);
    connect(btnOk, &QPushButton::clicked, actOK, &QAction::trigger);
    connect(btnCancel, &QPushButton::clicked, actCancel, &QAction::trigger);
    connect(actOK, &QAction::triggered, this, [this] { actOKExecute(); });
    connect(actCancel, &QAction::triggered, this, &QDialog::reject);
}

void TfrmAxisNetInfo::SetMode(kvld::TAxisNetInfo::TMode Mode)
{
    ReadFields();
    FLogic.SetMode(Mode);
    ShowFields();
}

void TfrmAxisNetInfo::SetNetList(TCaAxisNetList* List)
{
    FLogic.SetNetList(List);
    ShowFields();
}

void TfrmAxisNetInfo::SetStartAtLowerLeft(bool Enabled, bool Ticked)
{
    ReadFields();
    FLogic.SetStartAtLowerLeft(Enabled, Ticked);
    ShowFields();
}

std::string TfrmAxisNetInfo::GetNetName()
{
    ReadFields();
    return FLogic.GetNetName();
}

double TfrmAxisNetInfo::GetRotation()
{
    ReadFields();
    return FLogic.GetRotation();
}

void TfrmAxisNetInfo::ReadFields()
{
    FLogic.SetNameText(edtName->text().toStdString());
    FLogic.SetRotationText(edtAngle->text().toStdString());
    FLogic.SetStartAtLowerLeftTicked(chkAuotDispose->isChecked());
}

void TfrmAxisNetInfo::ShowFields()
{
    setWindowTitle(QString::fromStdString(FLogic.GetCaption()));
    edtName->setText(QString::fromStdString(FLogic.GetNameText()));
    edtAngle->setText(QString::fromStdString(FLogic.GetRotationText()));
    chkAuotDispose->setVisible(FLogic.IsStartAtLowerLeftVisible());
    chkAuotDispose->setEnabled(FLogic.IsStartAtLowerLeftEnabled());
    chkAuotDispose->setChecked(FLogic.IsStartAtLowerLeftTicked());
}

QLineEdit* TfrmAxisNetInfo::FieldEdit(TField Field) const
{
    switch (Field) {
    case TField::Name: return edtName;
    case TField::Rotation: return edtAngle;
    default: return nullptr;
    }
}

void TfrmAxisNetInfo::actOKExecute()
{
    ReadFields();
    if (FLogic.actOKExecute()) {
        accept();
        return;
    }
    if (QLineEdit* edit = FieldEdit(FLogic.GetFocusField()))
        edit->setFocus();
}

bool TfrmAxisNetInfo::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edtAngle && Event->type() == QEvent::KeyPress) {
        const char32_t key = kvld::TypedKey(Event);
        if (key != 0 && !kvld::TAxisNetInfo::edtAngleKeyPress(key))
            return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

TfrmAxisNetInfoWithAxisAngle::TfrmAxisNetInfoWithAxisAngle(QWidget* Parent) : TfrmAxisNetInfo(Parent)
{
    setObjectName("frmAxisNetInfoWithAxisAngle");
    setFixedSize(280, 190);
    edtAxisAngle = FieldRow(this, lblAxisAngle, "轴线夹角：", "edtAxisAngle", 74);
    edtAxisAngle->setText(QString::fromStdString(FLogic.GetAxisAngleText()));
    edtAxisAngle->installEventFilter(this);
    chkAuotDispose->move(16, 130);
    btnOk->move(100, 156);
    btnCancel->move(185, 156);
}

double TfrmAxisNetInfoWithAxisAngle::GetAxisAngle()
{
    ReadFields();
    return FLogic.GetAxisAngle();
}

void TfrmAxisNetInfoWithAxisAngle::ReadFields()
{
    TfrmAxisNetInfo::ReadFields();
    FLogic.SetAxisAngleText(edtAxisAngle->text().toStdString());
}

void TfrmAxisNetInfoWithAxisAngle::ShowFields()
{
    TfrmAxisNetInfo::ShowFields();
    edtAxisAngle->setText(QString::fromStdString(FLogic.GetAxisAngleText()));
}

QLineEdit* TfrmAxisNetInfoWithAxisAngle::FieldEdit(TField Field) const
{
    return Field == TField::AxisAngle ? edtAxisAngle : TfrmAxisNetInfo::FieldEdit(Field);
}

bool TfrmAxisNetInfoWithAxisAngle::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edtAxisAngle && Event->type() == QEvent::KeyPress) {
        const char32_t key = kvld::TypedKey(Event);
        if (key != 0 && !kvld::TAxisNetInfo::edtAxisAngleKeyPress(key))
            return true;
    }
    return TfrmAxisNetInfo::eventFilter(Watched, Event);
}
