#pragma once
// "轴网定义": the axis-net image frame on the left; on the right the list of
// nets with a net's name, rotation and axis angle, the four sides' spacing
// grid with its toolbar, and the common values with the entry box. What it
// decides lives in kvld::TCreateAxisNet and the frame's logic.
#include "Forms/AxisNet/kvldAxisNetDefinitionClose.h"
#include "Forms/AxisNet/kvldCreateAxisNet.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QMenu;
class TThunderDataProvider;
class TThunderGrid;
class TCaAxisNetList;
class TCaBaseAxisNet;
class TCaBluePrint;
class TCaProject;
class TfrmAxisNetImageFrame;
class TfrmAxisNetInfo;

class TfrmCreateAxisNet : public QWidget {
public:
    explicit TfrmCreateAxisNet(QWidget* Parent = nullptr);
    ~TfrmCreateAxisNet() override;

    // False without a project, or when it has no current sheet.
    bool LoadProject(TCaProject* Project);
    void SetBluePrint(TCaBluePrint* Sheet);
    void UnloadProject();
    // Closing: the running command ends, the first net keeps its insertion
    // offset and, when the nets changed since the sheet was loaded, the
    // project is recalculated once. Nothing when nothing was loaded since.
    void FormCloseQuery();
    // The net list reloaded, the selection kept.
    void RefreshAxisNetList();
    // The edits the definition takes now: axes are added to a current net
    // that is no assistant net while no placing or recognising command runs,
    // and inserted only after a numbered row that is not the last; the
    // rotation only while a drawing is shown with nets and no sheet places
    // components on them; the name only while a net is current. Run whenever
    // the program is idle, too.
    void UpdateEditControls();

    // The new-net handlers: the prompt "新建轴网" (with the axis angle for an
    // oblique net), then the frame's creation command.
    void actNewOrthoAxisNetExecute();
    void actNewHeteroAxisNetExecute();
    void actNewArcAxisNetExecute();
    // The ribbon's handlers whose commands need no prompt.
    void actNewTempAxisNetExecute();
    void actNewAssistantAxisNetExecute();
    void actDelAssAxisNetExecute();
    void actEditAssistantAxisNetExecute();
    void actAxisExtendExecute();
    void actAxisLineClipExecute();
    void actChangeInSertPointExecute();
    void actAxisNetDisposeExecute();
    // "识别轴网": asked first when the project has nets; the recognition then
    // starts in the frame with no net chosen.
    void actAutoAxisNetDistinguishExecute();
    // Delete in the net list: deletes the entry's net as "删除轴网" does.
    void AxisNetListBoxKeyDown();
    void actDelAxisNetExecute();
    // The toolbar's and the entry box's edits.
    void actAddAxisExecute();
    void actInsertAfterExecute();
    void actDelAxisExecute();

    TCaBaseAxisNet* CurrentNet() const;
    int CurrentSide() const;
    // Whether the action of that name may run now (the ribbon's axis-net
    // actions mirror it); nullopt for a name the definition has no rule for.
    std::optional<bool> ActionEnabled(std::string_view Name) const;

    TfrmAxisNetImageFrame* frmAxisNetImageFrame;
    // The right half: the net list, its fields, the sides and their spacings.
    QWidget* pnlRight;
    QListWidget* AxisNetListBox;
    QLineEdit* edtName;
    QLineEdit* edtRotation;
    QLabel* lblAxisAngle;
    QLineEdit* edtAxisAngle;
    QTabBar* pgAxisType;
    // The spacing grid of the chosen side: one row per axis with its number
    // and the spacing after it (none on the last row), fed by
    // tdpAxisProperties; its pop-up menu has "删除".
    TThunderGrid* thgAxisProperties;
    TThunderDataProvider* tdpAxisProperties;
    QMenu* pmAxisProperties;
    // The grid's rows and their texts, as the user sees them.
    int GridRowCount() const;
    std::string GridText(int Row, std::string_view Field) const;
    // The data row of the grid's current row; -1 on none.
    int GridCurrentRow() const;
    void SetGridCurrentRow(int Row);
    QListWidget* InterValListBox;
    QLabel* lblUnit;
    QLineEdit* edtInterVal;
    QPushButton* btnAdd;
    QAction* actAddAxis;
    QAction* actInsertAfter;
    QAction* actDelAxis;

private:
    void FillNetList();
    void ShowNet(TCaBaseAxisNet* Net);
    void ShowSide();
    void FillGrid();
    // A typed cell of the grid: "AxisNo" the row's axis number,
    // "AxisInterExpr" the spacing after it.
    void EditGridCell(int Row, const std::string& Field, const std::string& Text);
    void WireGrid();
    void EnableEdits(bool Enabled);
    int SelectedRow() const;
    bool InsertAllowed() const;
    void AxisNetListBoxClick();
    void PutEntry(bool AfterSuccessor);
    // The new-net prompt shown for this dialog's list and sheet; on OK the
    // nets are deselected and the lower-left answer kept.
    bool AskNewNet(TfrmAxisNetInfo& Prompt);
    // The sheet the definition worked on while the project still holds it
    // (a deleted sheet is compared, never followed); nullptr otherwise.
    TCaBluePrint* LiveSheet() const;

    kvld::TCreateAxisNet FLogic;
    kvld::TAxisNetDefinitionSnapshot FSnapshot;
    TCaProject* FProject = nullptr;
    // The life of the document's project FProject belongs to: a project closed
    // without the definition hearing of it is not read again.
    std::weak_ptr<const void> FProjectLife;
    bool FProjectBound = false;
    TCaAxisNetList* FList = nullptr;
    TCaBluePrint* FSheet = nullptr;
    std::vector<TCaBaseAxisNet*> FEntries;
    bool FFilling = false;
    bool FFillingGrid = false;
    std::unique_ptr<TThunderDataProvider> FAxisProvider;
    // The answer of "轴网起点设置在左下角" of the last new-net prompt.
    bool FStartAtLowerLeft = false;
};
