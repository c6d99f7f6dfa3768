#pragma once
// "CAD表": the confirm step of every CAD table command. The table read from
// the drawing is shown in an editable grid whose first row holds the column
// captions (chosen from the table kind's list, proposed from the header
// texts; "空" drops a column). The user mends red cells, inserts and deletes
// rows and columns, replaces texts in bulk and confirms; on OK the command's
// events check the columns, read the rows and apply them. exec() answers
// Accepted only after the rows were applied.
#include "BusiModel/CadTables/kvldCadSheetConfirm.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QDialog>

#include <set>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class TCaCADSheetData;
class TThunderGrid;

class TfrmCADSheetDistinguishConfirmForm : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCADSheetDistinguishConfirmForm(QWidget* Parent = nullptr);
    ~TfrmCADSheetDistinguishConfirmForm() override;

    void SetProject(TObject* Project) { FProject = Project; }
    TObject* GetProject() const { return FProject; }
    // Shows the sheet data; answers true. The command shows the form afterwards.
    virtual bool Init(const std::string& Caption, int Kind, bool Split, const TCaCADSheetData* Sheet);
    virtual void ValidateRow(TCaWorkRow& Row) { FLogic.ValidateRow(Row); }

    kvld::TCadSheetConfirm& Logic() { return FLogic; }
    TThunderDataProvider& Provider() { return tdpSheetDistinguish; }
    int GetKind() const { return FLogic.GetKind(); }
    bool GetReplaceRunning() const { return FReplaceRunning; }

    // The command's events; unbound ones are skipped.
    kvld::TGetColumnCaptionsEvent& OnGetColumnCaptions() { return FLogic.OnGetColumnCaptions; }
    kvld::TCheckColumnsEvent& OnCheckColumns() { return FLogic.OnCheckColumns; }
    kvld::TReadRowsEvent& OnReadRows() { return FLogic.OnReadRows; }
    kvld::TApplyRowsEvent& OnApplyRows() { return FLogic.OnApplyRows; }
    kvld::TReadPillarRowsEvent& OnReadPillarRows() { return FLogic.OnReadPillarRows; }
    kvld::TApplyPillarRowsEvent& OnApplyPillarRows() { return FLogic.OnApplyPillarRows; }

    // The tool bar's and the buttons' operations.
    void InsertRow();
    void DeleteRows();
    void InsertColumn();
    void DeleteColumns();
    void MatchTitles();
    void ClearTitles();
    void ReplaceAll();
    virtual void Confirm();
    void UpdateActions();
    // A click on a column title; Add keeps the columns selected before.
    void ColumnTitleClicked(int GridColumn, bool Add);

    QToolBar* tbTools;
    TThunderGrid* thgSheetDistinguish;
    QAction* actReplaceAll;
    QAction* actInsertRow;
    QAction* actDelRow;
    QAction* actInsertCol;
    QAction* actDelCols;
    QAction* actMatchTitle;
    QAction* actClearTitle;
    QAction* actOK;
    QAction* actCancel;
    QMenu* pmGrid;
    QLabel* lblNote;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    // Presses on the grid clear selections; the right button opens the pop-up menu.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

protected:
    void EndEditing();
    void Reload();

private:
    void BuildControls();
    void BindGrid();
    void AddSelectedColumn();
    void AddGridColumn(const TCaWorkCol& Col, int Position);
    // The provider's fields in the order of the grid: "Selected", then the columns.
    void RebuildFields();
    std::set<int> GridSelectedRows() const;
    bool Ask(const char* Question) const;

    kvld::TCadSheetConfirm FLogic;
    TPlainDataView FView;
    TThunderDataProvider tdpSheetDistinguish;
    TObject* FProject = nullptr;
    bool FReplaceRunning = false;
};
