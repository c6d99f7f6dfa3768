#pragma once
// The section-shape parameter frame of the new-definition wizard: the input
// parameters of the definition's templates in the upper tree grid, the
// section sketch on the left below, the shape's parameters and results with
// their add and delete buttons on the right. What it decides lives in
// kvld::TCompSetPropertiesFrame.
#include "Forms/Properties/kvldCompSetProperties.h"

#include <QWidget>

#include <memory>

class QAction;
class QSplitter;
class QToolBar;
class TThunderGrid;
class TframSketchMap;
namespace kvld {
class IPropEditorDialogs;
}

class TfrmCompSetProperties : public QWidget {
public:
    explicit TfrmCompSetProperties(QWidget* Parent = nullptr);
    ~TfrmCompSetProperties() override;

    kvld::TCompSetPropertiesFrame& Logic() { return FLogic; }
    TThunderGrid& thgParamExpr() const { return *FExprGrid; }
    TThunderGrid& thgParamList() const { return *FParamGrid; }
    TThunderGrid& thgParamResultList() const { return *FResultGrid; }
    TframSketchMap& framSketchMap() const { return *FSketch; }
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QAction* AddParam = nullptr;
    QAction* DeleteParam = nullptr;
    QAction* AddParamResult = nullptr;
    QAction* DeleteParamResult = nullptr;

    // The wizard's calls, in this order.
    void SetReadOnly(bool Value) { FLogic.SetReadOnly(Value); }
    bool SetComponentSet(TCaComponentSet* Definition);
    void RebuildView();
    std::string GetTemplateName() const { return FLogic.GetTemplateName(); }
    TCaTemplateParamList* TemplateParamList() const { return FLogic.TemplateParamList(); }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void ApplyLayout();
    void StretchLastColumn();

    kvld::TCompSetPropertiesFrame FLogic;
    std::unique_ptr<kvld::IPropEditorDialogs> FDialogs;
    TThunderGrid* FExprGrid = nullptr;
    TThunderGrid* FParamGrid = nullptr;
    TThunderGrid* FResultGrid = nullptr;
    TframSketchMap* FSketch = nullptr;
    QSplitter* FSplitter1 = nullptr;
    int FSketchWidth = 350;
};
