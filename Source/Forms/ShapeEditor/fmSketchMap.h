#pragma once
// The sketch frame: the parameter picture of a section shape fitted into the
// frame, and the edit box in which a clicked parameter note is edited in
// place; and the small tool window the property editor floats it in.
#include "Forms/ShapeEditor/kvldSketchMap.h"

#include <QDialog>
#include <QPoint>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPaintEvent;

namespace kvld {
class TSketchImage;
}

class TframSketchMap : public QWidget {
    Q_OBJECT

public:
    explicit TframSketchMap(QWidget* Parent = nullptr);

    kvld::TSketchMap& Logic() { return FLogic; }
    // The shown shape (not owned), redrawn; true.
    bool SetShape(TCaListParameterizeShape* Shape, bool ReadOnly);
    // The picture fitted anew; a failure keeps the previous one.
    void Redraw();
    // A host may forward its own presses on the picture.
    void imgExampleMouseDown(int X, int Y);

    kvld::TSketchImage* imgExample;
    QLineEdit* edtParam;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The edit box as the logic has it.
    void ShowEditBox();

    kvld::TSketchMap FLogic;
};

// The floating tool window "参数图"; when hidden it keeps its place for the
// next time.
class TCaSketchMapDockForm : public QDialog {
    Q_OBJECT

public:
    explicit TCaSketchMapDockForm(QWidget* Parent = nullptr);

    // The place the last one hidden stood at.
    static QPoint LastPosition();

    std::function<void()> OnDeactivated;

protected:
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;
};
