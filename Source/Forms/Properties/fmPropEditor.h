#pragma once
// The embeddable parameter grid frame: the parameters of a definition, a
// placed component or several selected components in the two columns "属性"
// and "属性值". What it decides lives in kvld::TPropEditorFrame; the widget
// shows it and passes the grid's questions on.
#include "Forms/Properties/kvldPropEditor.h"

#include <QWidget>

class TThunderGrid;

class TfrmPropEditor : public QWidget {
    Q_OBJECT

public:
    explicit TfrmPropEditor(QWidget* Parent = nullptr);
    ~TfrmPropEditor() override;

    kvld::TPropEditorFrame& Logic() { return FLogic; }
    TThunderGrid& thgParamList() { return *FGrid; }
    void SetReadOnly(bool Value) { FLogic.SetReadOnly(Value); }

private:
    void ApplyEditing(bool ReadOnly);

    kvld::TPropEditorFrame FLogic;
    TThunderGrid* FGrid;
};
