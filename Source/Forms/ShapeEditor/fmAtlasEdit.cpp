#include "Forms/ShapeEditor/fmAtlasEdit.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmAtlasEdit::TfrmAtlasEdit(QWidget* Parent)
    : QWidget(Parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("frmAtlasEdit");
    setFixedSize(177, 22);
    setWindowTitle(kvld::ToQString("图集参数编辑"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    edtValue = new QLineEdit(this);
    edtValue->setObjectName("edtValue");
    layout->addWidget(edtValue);
    edtValue->installEventFilter(this);
    connect(edtValue, &QLineEdit::textChanged, this, [this] { edtValueChange(); });
    FLogic.OnValueChanged = [this] {
        if (OnValueChanged)
            OnValueChanged(this);
    };
}

bool TfrmAtlasEdit::BeginEdit(kvld::TAtlasPictureText* Entity, TCaManualInputComp* Component)
{
    const bool shown = FLogic.BeginEdit(Entity, Component);
    ShowBoxText();
    return shown;
}

bool TfrmAtlasEdit::CheckValue()
{
    FLogic.FBoxText = edtValue->text().toStdString();
    return FLogic.CheckValue(isVisible());
}

void TfrmAtlasEdit::ShowBoxText()
{
    FSetting = true;
    edtValue->setText(kvld::ToQString(FLogic.FBoxText));
    FSetting = false;
}

void TfrmAtlasEdit::edtValueChange()
{
    if (FSetting)
        return;
    FLogic.FBoxText = edtValue->text().toStdString();
    FLogic.EditChanged();
    if (kvld::ToQString(FLogic.FBoxText) != edtValue->text()) {
        const int cursor = edtValue->cursorPosition();
        ShowBoxText();
        edtValue->setCursorPosition(cursor);
    }
}

void TfrmAtlasEdit::edtValueKeyPress(const QObject* Sender, char Key)
{
    FLogic.FBoxText = edtValue->text().toStdString();
    const bool fromOwner = Sender && kvld::SameText(Sender->metaObject()->className(), "TfrmParametricInput");
    if (Key == kvld::TAtlasEdit::kEnter) {
        if (FLogic.CheckValue(isVisible()))
            hide();
        return;
    }
    FLogic.KeyPress(Key, fromOwner);
    if (fromOwner)
        ShowBoxText();
}

bool TfrmAtlasEdit::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edtValue && Event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            edtValueKeyPress(edtValue, kvld::TAtlasEdit::kEnter);
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TfrmAtlasEdit::hideEvent(QHideEvent* Event)
{
    FLogic.FBoxText = edtValue->text().toStdString();
    FLogic.Hide();
    QWidget::hideEvent(Event);
}
