#pragma once
// The atlas value editor "图集参数编辑": a one-box window that the parametric
// input form shows over a clicked text of its atlas picture, without being
// modal; hiding it writes the value back into the text.
#include "Forms/ShapeEditor/kvldAtlasEdit.h"

#include <QWidget>

class QLineEdit;
class QObject;

class TfrmAtlasEdit : public QWidget {
    Q_OBJECT

public:
    explicit TfrmAtlasEdit(QWidget* Parent = nullptr);

    kvld::TAtlasEdit& Logic() { return FLogic; }
    // Starts an edit and puts the entity's value into the box; false for an
    // empty text (the editor is then not shown).
    bool BeginEdit(kvld::TAtlasPictureText* Entity, TCaManualInputComp* Component);
    bool CheckValue();
    // A key the owner passes on (Sender: the owner), or one typed into the box.
    void edtValueKeyPress(const QObject* Sender, char Key);

    QLineEdit* edtValue;
    // After a new value was written into the picture text.
    std::function<void(TfrmAtlasEdit* Sender)> OnValueChanged;

protected:
    void hideEvent(QHideEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void edtValueChange();
    void ShowBoxText();

    kvld::TAtlasEdit FLogic;
    bool FSetting = false;
};
