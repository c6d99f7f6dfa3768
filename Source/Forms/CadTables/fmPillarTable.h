#pragma once
// "柱表": the modal editor of the project's pillar table. Pillars and the
// layers of expanded pillars share one grid; typed values are checked before
// they are taken, and Cancel brings the whole table and the project's modified
// flag back to what they were when the editor opened.
#include "BusiModel/CadTables/unCaPillarTableView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class TCaPillarItem;
class TCaPillarItemList;
class TCaPillarItemListMemenTo;
class TCaProject;
class TFrmChooseHoopSteel;
class TThunderGrid;

class TfrmPillarTable : public QDialog {
public:
    explicit TfrmPillarTable(QWidget* Parent = nullptr);
    ~TfrmPillarTable() override;

    // Binds the project's pillar table and keeps what Cancel restores; false
    // (nothing bound) without a project.
    bool Init(TCaProject* Project);

    // The tool bar's operations.
    void AddPillar();
    void AddPillarLayer();
    void CopyItem();
    void DeleteItems();
    void ExpandAll();
    void CollapseAll();
    void UpdateActions();

    // The item of a data row; nullptr outside the rows.
    TCaPillarItem* RowItem(int DataRow);
    TThunderDataProvider& Provider() { return tdpPillarTable; }
    TCaPillarTableView& View() { return FView; }
    const std::vector<std::string>& ConcreteGrades() const { return FConcreteGrades; }

    // Runs the prepared hoop chooser in place of its modal run (tests);
    // answers the dialog result.
    std::function<int(TFrmChooseHoopSteel&)> RunHoopChooser;

    TThunderGrid* thgPillarTable;
    QAction* actAddPillar;
    QAction* actAddPillarLayer;
    QAction* actCopy;
    QAction* actDelete;
    QAction* actExpand;
    QAction* actCollapse;
    QAction* actOK;
    QAction* actCancel;
    QAction* actExit;
    QMenu* pmGrid;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void done(int Result) override;

private:
    void BuildControls();
    void BindGrid();
    // Whether the typed value may be taken; Value may come back normalised.
    bool CheckValue(TCaPillarItem& Item, int DataRow, const std::string& FieldName, std::string& Value);
    bool CheckDisplayFloorHeight(TCaPillarItem& Item, int DataRow, const std::string& Value);
    bool CellIsLocked(int GridRow, const std::string& FieldName);
    void ChooseHoop(int GridRow, std::string& Value, bool& Changed);
    void RememberCurrent();
    // Refreshes the grid and puts the current cell back.
    void Rebuild();
    void Reload();

    TCaProject* FProject = nullptr;
    TCaPillarItemList* FTable = nullptr;
    std::unique_ptr<TCaPillarItemListMemenTo> FMemento;
    bool FModified = false;
    int FCurRow = -1;
    int FCurCol = -1;
    bool FSelectLast = false;
    // The row to make current at the next rebuild, when set.
    TObject* FSelectItem = nullptr;
    std::vector<std::string> FConcreteGrades;
    TCaPillarTableView FView;
    TThunderDataProvider tdpPillarTable;
};
