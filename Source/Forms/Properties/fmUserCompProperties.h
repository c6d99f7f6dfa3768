#pragma once
// The user component property frame: a template component's parameters in
// the parameter grid, edited in place, with the commands of its tool bar, as
// the new component wizard shows its working definition's template on its
// second page. What the commands decide lives in kvld::TUserCompProperties.
#include "Forms/Properties/kvldUserCompProperties.h"

#include <QWidget>

class QAction;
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
    kvld::TUserCompProperties& Logic() { return FLogic; }
    // The grid's current row became the current parameter.
    void RowSelected();

    TfrmPropEditor* frmPropEditor;
    QAction* actNew = nullptr;
    QAction* actEdit = nullptr;
    QAction* actInsert = nullptr;
    QAction* actDelete = nullptr;
    QAction* actExpr = nullptr;
    QAction* actUp = nullptr;
    QAction* actDown = nullptr;

private:
    void UpdateActions();
    void Move(int Delta);

    kvld::TUserCompProperties FLogic;
    TCaTemplateComponent* FTemplate = nullptr;
};
