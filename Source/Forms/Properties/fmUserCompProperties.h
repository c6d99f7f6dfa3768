#pragma once
// The user component property frame: a template component's parameters in
// the parameter grid, edited in place, as the new component wizard shows
// its working definition's template on its second page.
#include <QWidget>

class TCaTemplateComponent;
class TfrmPropEditor;

class TfrmUserCompProperties : public QWidget {
    Q_OBJECT

public:
    explicit TfrmUserCompProperties(QWidget* Parent = nullptr);

    // Shows the template of its definition (the definition's current one);
    // nil empties the grid.
    void SetComponent(TCaTemplateComponent* Template);
    TCaTemplateComponent* GetComponent() const { return FTemplate; }

    TfrmPropEditor* frmPropEditor;

private:
    TCaTemplateComponent* FTemplate = nullptr;
};
