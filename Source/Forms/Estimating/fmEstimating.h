#pragma once
// The docked project component list "构件表": the open project's components
// as a tree grid grouped by the project's hierarchy, with the commands that
// expand, filter, export, add, copy, paste, delete, move, locate and find them. What it decides
// lives in kvld::TEstimating.
#include "Forms/Estimating/kvldEstimating.h"

#include <QWidget>

#include <map>
#include <memory>
#include <string>

class IImageForm;
struct TThunderFont;
class QAction;
class QComboBox;
class QKeySequence;
class QMenu;
class QPainter;
class QRect;
class QToolBar;
class TEstimatingGrid;
class TThunderGrid;

class TfrmEstimating : public QWidget {
    Q_OBJECT

public:
    explicit TfrmEstimating(QWidget* Parent = nullptr, const std::filesystem::path& PresetsFile = {});
    // Saves the grid layout.
    ~TfrmEstimating() override;

    kvld::TEstimating& Logic() { return *FLogic; }
    TThunderGrid& tdgEstimating();
    QComboBox& cbb1() { return *FHiberarchy; }
    QMenu& pmEstimating() { return *FPopup; }
    QMenu& pmHiberachy() { return *FHiberarchyPopup; }
    QAction* Action(const std::string& Name) const;

    void SetProject(TCaProject* Project);
    void ClearList();
    void RebuildList();
    void SetImageForm(std::weak_ptr<IImageForm> Board) { FImageForm = std::move(Board); }
    // The stored layout of the grid: applied only when it is a whole layout
    // of this grid.
    void LoadLayout();
    void SaveLayout();
    // The enabling of the commands, as the action list's update does it.
    void UpdateActions();
    // Visible, and when docked its pane and the pane's site too.
    bool IsShowing() const;

    // The commands of the toolbar and the popup.
    void Filter();
    void Export();
    void SearchDialog();
    void DeleteItems() { FLogic->DeleteItems(); }
    // "编辑": the current component row in "构件属性".
    void EditItem();
    // "层次结构属性": the current component row's kind in "构件类型属性".
    void TypeEdit() { FLogic->TypeEdit(); }

private:
    QAction* AddAction(const char* Name, const char* Caption, bool OnToolBar = true);
    void ShowChoices();
    void ShowRows();
    void SelectGridRow(int GridRow);
    QAction* AddKey(const QKeySequence& Key, QAction* Target);
    void DrawCellParams(int ACol, int ARow, const std::string& FieldName, TThunderFont& AFont, QColor& Background);
    void PaintCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect);
    void PaintLevelValue(QPainter& Canvas, int ACol, int ARow, const QRect& Rect);

    std::unique_ptr<kvld::TEstimating> FLogic;
    QToolBar* FToolBar;
    QComboBox* FHiberarchy;
    TEstimatingGrid* FGrid;
    QMenu* FPopup;
    QMenu* FHiberarchyPopup;
    std::map<std::string, QAction*> FActions;
    std::weak_ptr<IImageForm> FImageForm;
    // While the grid follows the logic's current row, its selection is no click.
    bool FSyncing = false;
};
