#pragma once
// The deduction-list frame: above, the component's bill or quota quantities
// with the choice between them; below, the increase/decrease lines "增减项目"
// of the chosen quantity with "添加" and "删除". Hosts embed it and bind it
// to one component; what it decides lives in kvld::TDeductionListFrame.
#include "Forms/Summaries/kvldDeductionListFrame.h"

#include <QWidget>

#include <memory>

class IImageForm;
class QButtonGroup;
class QRadioButton;
class QSplitter;
class QToolButton;
class TCaComponent;
class TThunderDataProvider;
class TThunderGrid;

class TfrmDeductionListFrame : public QWidget {
    Q_OBJECT

public:
    explicit TfrmDeductionListFrame(QWidget* Parent = nullptr);
    ~TfrmDeductionListFrame() override;

    kvld::TDeductionListFrame& Logic() { return FLogic; }
    TThunderGrid& thgPrjQuantity() { return *FQuantityGrid; }
    TThunderGrid& thgDeductionList() { return *FLineGrid; }
    QWidget& Panel5() { return *FUpper; }
    QWidget& Panel3() { return *FLower; }
    // "清单工程量" and "定额工程量".
    QRadioButton& RadioButton(int Index) const;
    QToolButton& btnAdd() const { return *FAdd; }
    QToolButton& btnDelete() const { return *FDelete; }

    bool BindComponent(TCaComponent* Component) { return FLogic.BindComponent(Component); }
    void ClearBinding() { FLogic.ClearBinding(); }
    // The host's names for the same: the component shown (nothing for
    // nullptr), both grids emptied, the board that locates the lines.
    void ShowComponent(TCaComponent* Component) { FLogic.BindComponent(Component); }
    void Clear() { FLogic.ClearBinding(); }
    void SetImageForm(std::weak_ptr<IImageForm> Board) { FLogic.SetLocator(std::move(Board)); }
    void SetLocator(std::weak_ptr<IImageForm> Board) { FLogic.SetLocator(std::move(Board)); }

    void AddRuleItemClick() { FLogic.AddRuleItem(); }
    void DeleteRuleItemClick();
    void RadioGroupClick();
    // Both grids shown again from their views.
    void RefreshGrids();
    void CloseLineEditor();

private:
    void BuildQuantityGrid();
    void BuildLineGrid();
    void WireLineGrid();

    kvld::TDeductionListFrame FLogic;
    std::unique_ptr<TThunderDataProvider> FQuantityProvider;
    std::unique_ptr<TThunderDataProvider> FLineProvider;
    QSplitter* FSplitter;
    QWidget* FUpper;
    QWidget* FLower;
    TThunderGrid* FQuantityGrid;
    TThunderGrid* FLineGrid;
    QButtonGroup* FRadioGroup;
    QToolButton* FAdd;
    QToolButton* FDelete;
};
