#pragma once
// The floors-and-drawings frame that the floor settings window "楼层设置"
// hosts: the storey page "层高设置" and the drawing page "图纸楼层设置", each a
// grid over the frame's working copies. What it decides lives in
// kvld::TBluePrintFloorSetting and its pages.
#include "Forms/Settings/kvldBluePrint_FloorSetting.h"
#include "Forms/Settings/kvldPrjBluePrintSetting.h"
#include "Forms/Settings/unCaBuildingFloorView.h"
#include "Library/DataView/unPlainDataView.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QTabWidget;
class QTextEdit;
class TCaBuildingFloor;
class TCaTempBluePrint;
class TThunderDataProvider;
class TThunderGrid;
class TFrmAnchoringFrame;
class TTFrmAntiEearthquakeGradeFrame;
class TfmProtectiveThickSetting;
class TFloorMaterialPages;

class TfrmBluePrint_FloorSetting : public QWidget, public kvld::IFloorSettingFrame {
    Q_OBJECT

public:
    explicit TfrmBluePrint_FloorSetting(QWidget* Parent = nullptr);
    ~TfrmBluePrint_FloorSetting() override;

    kvld::TBluePrintFloorSetting& Logic() { return FLogic; }
    QTabWidget& pgcBluePrint_FloorSetting() const { return *FPages; }
    TThunderGrid& thgFloorHeight() const { return *FFloorGrid; }
    TThunderGrid& thgBluePrintFiles() const { return *FDrawingGrid; }
    TTFrmAntiEearthquakeGradeFrame& fmAntiEearthquakeGradeFrame1() const { return *FSeismicFrame; }
    TFrmAnchoringFrame& fmAnchoringFrame1() const { return *FAnchorageFrame; }
    TfmProtectiveThickSetting& fmProtectiveThickSetting1() const { return *FCoverFrame; }
    TFloorMaterialPages& tsFloor_Material() const { return *FMaterialPages; }
    QLineEdit& Edit(kvld::TFloorSettingEdit Edit) const;
    QAction* actAddBuildingFloor;
    QAction* actInsertBuildingFloor;
    QAction* actDeleteBuildingFloor;
    QAction* actAddBluePrint;
    QAction* actDeleteBluePrint;
    QAction* actCopyAndPasteBluePrint;
    QAction* actMoveUp;
    QAction* actMoveDown;

    // The storey and the drawing on a grid row; nullptr outside the rows.
    TCaBuildingFloor* FloorAtGridRow(int Row) const;
    TCaTempBluePrint* DrawingAtGridRow(int Row) const;
    // "增加图纸": the add-drawings wizard appends to the working drawings; by
    // default TfrmAddPages in target-list mode, shown modally.
    std::function<void(TCaProject&, TCaBluePrintList&)> RunAddPages;

    // Both grids shown again from the working copies.
    void RefreshGrids();
    // The project closed: nothing of it stays shown or kept.
    void UnbindProject();

    // kvld::IFloorSettingFrame
    void LoadProject(TCaProject* Project, const std::string& DrawingFolder) override;
    bool Validate() override { return FLogic.ValidateInputs(); }
    bool HaveModify() const override { return FLogic.GetHaveModify(); }
    void SetHaveModify(bool Value) override { FLogic.SetHaveModify(Value); }
    bool IsLoadingSheet() const override { return FLogic.IsLoadingImages(); }
    void SortFloorList() override { FLogic.SortFloors(); }
    bool CheckBeforeApply() override { return FLogic.ConfirmMissingFloors(); }
    bool ApplyToProject(TCaProject& Project) override;
    void ProjectSaved() override { FLogic.ProjectSaved(); }
    void Refresh() override;
    void SelectSheet(TCaBluePrint* Sheet) override;
    void EndGridEditing() override;
    void DiscardPendingDeletions() override { FLogic.DiscardChanges(); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Every grid of the frame: a press on a data cell lets the next press
    // open the editor, a press elsewhere does not.
    void WatchGridPresses(TThunderGrid& Grid);
    QWidget* BuildFloorPage();
    QWidget* BuildDrawingPage();
    QWidget* BuildSteelBasePage();
    void WireFloorGrid();
    void WireDrawingGrid();
    void ShowEdit(kvld::TFloorSettingEdit Edit);
    void UpdateFloorActions();
    void UpdateDrawingActions();
    void SelectFloor(const TCaBuildingFloor* Storey);
    void AddFloor(bool Insert);
    void DeleteFloor();
    void AddDrawings();
    void CopyDrawing();
    void DeleteDrawing();
    void MoveDrawing(int Step);

    kvld::TBluePrintFloorSetting FLogic;
    // Asked for rows by const members too.
    mutable TCaBuildingFloorView FFloorView;
    mutable TPlainDataView FDrawingView;
    std::unique_ptr<TThunderDataProvider> FFloorProvider;
    std::unique_ptr<TThunderDataProvider> FDrawingProvider;
    QTabWidget* FPages;
    TThunderGrid* FFloorGrid;
    TThunderGrid* FDrawingGrid;
    QLineEdit* FEdits[3];
    QTextEdit* redt1;
    TTFrmAntiEearthquakeGradeFrame* FSeismicFrame;
    TFrmAnchoringFrame* FAnchorageFrame;
    TfmProtectiveThickSetting* FCoverFrame;
    TFloorMaterialPages* FMaterialPages;
    bool FReloadPosted = false;
};
