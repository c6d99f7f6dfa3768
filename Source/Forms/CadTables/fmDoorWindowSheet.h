#pragma once
// "门窗表": the modal editor of the project's door and window definitions.
// It works on the definitions themselves: names, sizes and notes typed into
// the grid are checked and taken at once; definitions are added from the
// library, copied and deleted.
#include "BusiModel/CadTables/unCaDoorWindowSheetView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QPushButton;
class TCaComponentSet;
class TCaComponentSetList;
class TCaProject;
class TThunderGrid;
class TfrmAddDoorWindowSheet;

class TfrmDoorWindowSheet : public QDialog {
public:
    explicit TfrmDoorWindowSheet(QWidget* Parent = nullptr);
    ~TfrmDoorWindowSheet() override;

    // Binds the project's definition list, current cell on row 1, column 1;
    // false (nothing bound) without a project.
    bool Init(TCaProject* Project);

    // The tool bar's operations.
    void AddDefinition();
    void DeleteDefinitions();
    void CopyDefinition();
    void MoveUp();
    void MoveDown();
    void UpdateActions();
    // A click on the title of the column.
    void TitleClicked(int Column);

    TCaComponentSet* RowDefinition(int DataRow) { return FView.GetDefinitionAt(DataRow); }
    TCaDoorWindowSheetView& View() { return FView; }
    TThunderDataProvider& Provider() { return tdpDoorWindow; }

    // Runs the prepared add dialog in place of its modal run (tests);
    // answers the dialog result.
    std::function<int(TfrmAddDoorWindowSheet&)> RunAddDialog;

    TThunderGrid* thgDoorWindow;
    QAction* actAdd;
    QAction* actInsert;
    QAction* actEdit;
    QAction* actDelete;
    QAction* actMoveUp;
    QAction* actMoveDown;
    QAction* actCopy;
    QAction* actExit;
    QAction* actOK;
    QAction* actCancel;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void BuildControls();
    void BindGrid();
    bool CheckValue(int DataRow, const std::string& FieldName, kvld::TVariant& Value);
    void TakeValue(int DataRow, const std::string& FieldName);
    TCaComponentSet* CurrentDefinition();
    TCaComponentSetList* DefinitionList() const;
    void MoveCurrent(int Step);
    void Notify();
    void RememberCurrent();
    // Refreshes the grid and puts the current cell back.
    void Rebuild();

    TCaProject* FProject = nullptr;
    int FCurRow = -1;
    int FCurCol = -1;
    // The row to make current at the next rebuild, when set.
    const TCaComponentSet* FSelectDefinition = nullptr;
    bool FSelectLast = false;
    TCaDoorWindowSheetView FView;
    TThunderDataProvider tdpDoorWindow;
};
