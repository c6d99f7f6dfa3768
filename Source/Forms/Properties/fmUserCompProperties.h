#pragma once
// The user component property frame: a template component's parameters in
// its own grid, edited in place, with the commands of its tool bar, its
// pictures, and the floor, discipline, category and sub-class it belongs to,
// as the new component wizard shows its working definition's template on its
// second page. What the grid and the commands decide lives in
// kvld::TUserCompProperties.
#include "Forms/Properties/kvldUserCompProperties.h"

#include <QWidget>

#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QTabWidget;
class TCaCompParamTreeView;
class TCaTemplateComponent;
class TfrmComponentPicture;
class TParamPictureGrid;
class TThunderDataProvider;
class TThunderGrid;

class TfrmUserCompProperties : public QWidget {
    Q_OBJECT

public:
    explicit TfrmUserCompProperties(QWidget* Parent = nullptr);
    ~TfrmUserCompProperties() override;

    // Shows Template with the group box shown or hidden; false (the grid
    // emptied) for nil.
    bool LoadComponent(TCaTemplateComponent* Template, bool ShowGroupBox);
    // The template of its definition, the group box hidden, as the wizard shows it.
    void SetComponent(TCaTemplateComponent* Template) { LoadComponent(Template, false); }
    TCaTemplateComponent* GetComponent() const { return FTemplate; }
    kvld::TUserCompProperties& Logic() { return FLogic; }
    TThunderGrid& thgProperties() const;
    TCaCompParamTreeView& View() const { return *FView; }
    // The grid's current row became the current parameter.
    void RowSelected();

    QAction* actNew = nullptr;
    QAction* actEdit = nullptr;
    QAction* actInsert = nullptr;
    QAction* actDelete = nullptr;
    QAction* actExpr = nullptr;
    QAction* actUp = nullptr;
    QAction* actDown = nullptr;
    QTabWidget* pgcProperties = nullptr;
    QWidget* tsProperties = nullptr;
    QWidget* tsPicture = nullptr;
    TfrmComponentPicture* frmComponentPicture = nullptr;
    QGroupBox* gbComponent = nullptr;
    QComboBox* cbbFloor = nullptr;
    QComboBox* cbbSpec = nullptr;
    QComboBox* cbbCategory = nullptr;
    QComboBox* cbbSubClass = nullptr;

private:
    void BuildGrid();
    void Rebind();
    void UpdateActions();
    void Move(int Delta);
    void FillKinds();
    void ShowPictures();

    kvld::TUserCompProperties FLogic;
    TCaTemplateComponent* FTemplate = nullptr;
    TParamPictureGrid* FGrid = nullptr;
    std::unique_ptr<TThunderDataProvider> FProvider;
    std::unique_ptr<TCaCompParamTreeView> FView;
    bool FFilling = false;
};
