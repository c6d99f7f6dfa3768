#pragma once
// "工作区域列表": the workspaces the recognition command found or drew, one
// grid row each, to be ticked, named, bound to floors, ordered, located and
// confirmed; further ones are drawn and names picked on the drawing. What it
// decides lives in kvld::TWorkSpaceList.
#include "BusiModel/BluePrint/unCaWorkspaceObject.h"
#include "Forms/BoardDialogs/kvldWorkSpaceList.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class TCaImageMediator;
class TThunderGrid;

class TfrmWorkSpaceList : public QWidget, public IWorkspaceListForm {
    Q_OBJECT

public:
    static constexpr const char* kNoWorkspaces = "确定不生成工作区域？";

    explicit TfrmWorkSpaceList(QWidget* Parent = nullptr);
    ~TfrmWorkSpaceList() override;

    // False when either is missing; otherwise the form shows the command's
    // workspaces with the name cell of the first row current.
    bool Bind(TCaImageMediator* Mediator, TCaWorkspaceDistinguishCommand* Command);
    // Forgets the workspaces; ends the mediator's current command.
    void Unbind();

    // IWorkspaceListForm
    void PickedName(const std::string& Text) override;
    void HideList() override;
    void ShowList() override;

    kvld::TWorkSpaceList& Logic() { return FLogic; }
    TThunderDataProvider& Provider() { return tdpWorkSpaceList; }
    TWorkspaceObject* GetCurrent() const { return FCurrent; }
    // The grid's current data row, its workspace current.
    void SelectRow(int DataRow, int Column);

    // "确定", "取消" (after asking), "继续增加".
    void btnOkClick();
    void btnCancelClick();
    void btnAddMoreClick();
    // The name column's button: the name is picked on the drawing.
    void PickNameOnDrawing();
    // A click in the "定位" column of the data row.
    void LocateRow(int DataRow);

    // The rectangle's corners in image coordinates, and a flag (always 0).
    std::function<void(double X1, double Y1, double X2, double Y2, int Flag)> OnLocate;

    TThunderGrid* thgWorkSpaceList;
    QLabel* lblHint;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnAddMore;
    QAction* actSelectAll;
    QAction* actInvertSelect;
    QAction* actSelectNone;
    QAction* actSortY;
    QAction* actSortX;
    QAction* actMoveUp;
    QAction* actMoveDown;

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildControls();
    void BindGrid();
    void Refresh();
    void UpdateActions();
    void Locate(const TWorkspaceObject* Workspace);
    bool Ask() const;

    kvld::TWorkSpaceList FLogic;
    TPlainDataView FView;
    TThunderDataProvider tdpWorkSpaceList;
    TCaImageMediator* FMediator = nullptr;
    TWorkspaceObject* FCurrent = nullptr;
    int FRow = 0;
};
