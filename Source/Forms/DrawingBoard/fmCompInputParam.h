#pragma once
// The frame listing the placement parameters of the component being placed
// (such as eccentricities) in a two-column grid. What it decides lives in
// kvld::TCompInputParamFrame; the widget shows it.
#include "BusiModel/Project/kvldCompInputParamFrame.h"

#include <QWidget>

class TThunderGrid;

class TfrmCompInputParam : public QWidget {
    Q_OBJECT

public:
    explicit TfrmCompInputParam(QWidget* Parent = nullptr);
    ~TfrmCompInputParam() override;

    kvld::TCompInputParamFrame& Logic() { return FLogic; }
    TThunderGrid& thgParamExpr() { return *FGrid; }

    // See TCompInputParamFrame::SetComponent.
    bool SetComponent(TObject* Component) { return FLogic.SetComponent(Component); }
    // Editing is switched off (on) at the next refresh.
    void SetReadOnly(bool Value) { FLogic.SetReadOnly(Value); }
    // The editing option, the editor closed, the rows bound anew.
    void RefreshGrid() { FLogic.Refresh(); }

private:
    void ApplyGridState();

    kvld::TCompInputParamFrame FLogic;
    TThunderGrid* FGrid;
};
