#pragma once
// The docked panel "图纸": the project's sheets by floor, with the definitions
// drawn on expanded sheets, the floor box and the sheet actions. The project
// drawing list of the navigator is the same panel listing sheets only.
#include "Forms/Sheets/kvldSheetOperations.h"
#include "Forms/Sheets/kvldSheetPanel.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class QAction;
class TCaCustomHint;
class QComboBox;
class QListWidget;
class QMenu;
class QToolBar;

class TfrmPages : public QWidget {
    Q_OBJECT

public:
    explicit TfrmPages(QWidget* Parent = nullptr, kvld::TSheetPanel::TKind Kind = kvld::TSheetPanel::TKind::Pages);

    kvld::TSheetPanel& Logic() { return FLogic; }
    kvld::TSheetOperations& Operations() { return FOperations; }
    void SetHost(kvld::ISheetPanelHost* Host) { FLogic.SetHost(Host); }
    // The rows and the floor box shown again from the logic.
    void ShowRows();
    void UpdateActions();
    // The context menu's entries for the row under the pointer.
    void PageListPopupPopup(int Row);
    // The full name of a sheet that does not fit its row, over the row.
    void lbListMouseMove(const QPoint& At);
    // The add-sheets, batch-delete and sheet-properties dialogs of the panel.
    kvld::TSheetOperations::TAddPagesDialog AddPagesDialog;
    kvld::TSheetOperations::TDeleteBatchDialog DeleteBatchDialog;
    kvld::TSheetOperations::TRenameDialog RenameDialog;
    // "导出图纸": the export dialog over the work-directory settings file.
    std::function<void()> ExportDialog;
    std::filesystem::path WorkSettingsFile;

    QToolBar* RzToolbar1;
    QComboBox* ComboBox1;
    QListWidget* lbList;
    QMenu* PageListPopup;
    TCaCustomHint* FHint;
    QAction* actPageAdd;
    QAction* actPageDelete;
    QAction* actDeleteBatchOfBluePrint;
    QAction* actCopyPaste;
    QAction* actPageProperty;
    QAction* actPageExport;
    QAction* actMoveUp;
    QAction* actMoveDown;
    QAction* actExpandAll;
    QAction* actCollapseAll;
    QAction* actBluePrint;
    QAction* actDeleteSection;
    // "Export To Exel": the dialog "Export Digitizer Items", which only closes.
    QAction* ExportToCSVAction;
    // "调整图纸顺序": the page-order dialog, which only closes.
    QAction* actAdjustPageOrder;
    // "增加面积", "增加线", "增加线段", "增加点": the board's new-shape wizard
    // for the digitizer kind 4, 2, 3 or 1 (the submenu "增加数字化项").
    QAction* actAreaNew;
    QAction* actLinearNew;
    QAction* actSegmentNew;
    QAction* actCountNew;
    QMenu* NewDigitizerMenu;
    // "构件工程量": the board's action of that name.
    QAction* actGotoItem;
    // "楼层关系", "按名称排序", "应用当前图纸的比例尺到所有图纸", "显示图示":
    // entries without effect.
    QAction* actFloor;
    QAction* actSortByName;
    QAction* actApplyScaleToAllPage;
    QAction* actShowLegend;
    // The overlay entries (listed in the context menu, never shown) and the
    // layer entry: named, without caption or effect.
    QAction* actOverlayNew;
    QAction* actOverlayAlign;
    QAction* actOverlayDelete;
    QAction* actLayers;
    // Runs an action of the drawing board by name; false when it has none.
    std::function<bool(std::string_view Action)> RunBoardAction;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    QAction* AddAction(const char* Caption, std::function<void()> Run);
    // An action known by its name only, off the toolbar, with no effect.
    QAction* AddInertAction(const char* Name);
    // An action of the board run through RunBoardAction, off the toolbar.
    QAction* AddBoardAction(const char* Caption, std::string Action);
    // Runs an operation or a logic step, then shows the rows again.
    void Then(const std::function<void()>& Run);

    kvld::TSheetPanel FLogic;
    kvld::TSheetOperations FOperations{FLogic};
};
