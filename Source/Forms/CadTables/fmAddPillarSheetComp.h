#pragma once
// "从柱表添加构件类": chooses the pillar layers of the project's pillar table
// that stand on the current sheet's floors, or (door/window mode) the door and
// window definitions of one library kind. The dialog only chooses; the caller
// makes the definitions from GetSelectedItems after OK.
#include "BusiModel/CadTables/unCaAddPillarSheetCompSetView.h"
#include "BusiModel/CadTables/unCaDoorWindowSheetView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QDialog>

#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class TCaProject;
class TObject;
class TThunderGrid;

class TfrmAddPillarSheetComp : public QDialog {
public:
    enum TMode { PillarMode = 0, DoorWindowMode = 1 };

    explicit TfrmAddPillarSheetComp(QWidget* Parent = nullptr);
    ~TfrmAddPillarSheetComp() override;

    // Rebinds the grid to the mode's view when the mode changes.
    void SetMode(int Mode);
    int GetMode() const { return FMode; }
    // Door/window mode lists only definitions of this category and sub-class.
    void SetFilter(std::string_view Category, std::string_view SubClass);
    // False without a project, without a current sheet, or in pillar mode
    // without a pillar table; else lists the rows, all ticked.
    bool Init(TCaProject* Project);
    // Pillar mode: the layers of the ticked rows; door/window mode: the ticked
    // rows of the door/window view. Rebuilt at each call, owned by the dialog.
    const std::vector<TObject*>& GetSelectedItems();
    const std::string& GetFloorText() const { return FFloorText; }
    int RowCount();
    // The tick of a data row.
    bool IsTicked(int Row);
    void SetTicked(int Row, bool Value);

    TThunderGrid* thgCompList;
    QAction* actSelectAll;
    QAction* actSelectNone;
    QAction* actInvert;
    QLabel* lblNote1;
    QLabel* lblNote2;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void BuildControls();
    void BindGrid();
    void ShowModeColumns();
    TBaseDataView& CurrentView();
    TCaBaseItem* RowItem(int Row);
    template <typename F> void ForEachRow(F Change);
    void OkClicked();

    TCaProject* FProject = nullptr;
    std::string FFloorText;
    int FMode = PillarMode;
    std::string FCategory;
    std::string FSubClass;
    TCaAddPillarSheetCompSetView FPillarView;
    TCaDoorWindowSheetView FDoorWindowView;
    TThunderDataProvider tdpCompList;
    std::vector<TObject*> FSelected;
};
