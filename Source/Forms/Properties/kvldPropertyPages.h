#pragma once
// What the placed-component and the template property frames share in their
// pages: the page tabs, the parameter commands of "属性" and their states,
// the lock column's press, the parameter grid's buttons and keys, the page
// "参数图" (the sketch beside the section's value and result grids), and the
// tabs shown as the frame's logic says after loading.
#include "Forms/Common/kvldParamGridPictures.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QChar>
#include <QTabWidget>

#include <functional>
#include <span>
#include <string>
#include <utility>

class QSplitter;
class QToolBar;
class QWidget;
class TframSketchMap;

namespace kvld {

// A page's object name and caption.
using TPropertyPage = std::pair<const char*, const char*>;
// The tab widget "pgcProperties" filling Frame, one empty page per entry.
QTabWidget* AddPropertyPages(QWidget& Frame, std::span<const TPropertyPage> Pages);

// The frame's "新增", "编辑", "插入", "删除" and "表达式" on the tool bar.
template <class TForm> void AddParamActions(QToolBar& Tools, TForm& Form)
{
    Form.actNewProperties = AddToolAction(Tools, "actNewProperties", "新增");
    Form.actEditProperties = AddToolAction(Tools, "actEditProperties", "编辑");
    Form.actInsertProperties = AddToolAction(Tools, "actInsertProperties", "插入");
    Form.actDelProperties = AddToolAction(Tools, "actDelProperties", "删除");
    Form.actExprProperties = AddToolAction(Tools, "actExprProperties", "表达式");
}
// Those commands enabled as the logic's action states say.
template <class TForm, class TStates> void EnableParamActions(TForm& Form, const TStates& States)
{
    Form.actNewProperties->setEnabled(States.New);
    Form.actEditProperties->setEnabled(States.Edit);
    Form.actInsertProperties->setEnabled(States.Insert);
    Form.actDelProperties->setEnabled(States.Delete);
    Form.actExprProperties->setEnabled(States.Expr);
}

// The parameter grid's rules from the logic: its cells' buttons, the lock
// that answers every press (also on the cell that is current already, then
// Changed), and "*", which is no character of the long bars "全部纵筋".
template <class TLogic>
void HookParamGrid(TParamPictureGrid& Grid, TLogic& Logic, std::function<void()> Changed)
{
    Grid.OnGetCellButtonStyle = [&Logic](TThunderGrid* Sender, int, int ARow, const std::string& FieldName,
                                         TThunderButtonStyle& Style) {
        Style = Logic.ButtonStyle(Sender->GridRowToDataRow(ARow), FieldName, Style);
    };
    Grid.ToggleLocksOnPress([&Grid, &Logic, Changed = std::move(Changed)](int Row) {
        Grid.SetEditorMode(false);
        Logic.ToggleLock(Row);
        Grid.RefreshView();
        Changed();
    });
    Grid.OnGetCanEditAcceptKey = [&Logic](TThunderGrid* Sender, int, int ARow, const std::string& FieldName, QChar Key,
                                          bool& CanAccept) {
        const auto* p = Logic.RowParam(Sender->GridRowToDataRow(ARow));
        if (p && FieldName == "ParamExpr" && Key == QChar('*') && p->GetCode() == "全部纵筋")
            CanAccept = false;
    };
}

// The text of Grid's open cell editor, else Expr: "编辑表达式" starts on it.
std::string ShownExpression(TThunderGrid& Grid, const std::string& Expr);

// The page "参数图" of a frame: the sketch on the left and, on the right, the
// grid of the section's values ("thgParamList", editable) above that of its
// results ("thgParamResultList"); neither side shrinks to 10 pixels or less.
struct TMapPageWidgets {
    QSplitter* Split;
    TframSketchMap* Sketch;
    TThunderGrid* ParamGrid;
    TThunderGrid* ResultGrid;
};
TMapPageWidgets BuildMapPageWidgets(QWidget& Page, const char* SplitterName);

// After loading: the tabs the logic shows (no page change is told meanwhile,
// Loading being set) and its active page.
template <class TLogic> void ShowLogicPages(QTabWidget& Pages, const TLogic& Logic, int PageCount, bool& Loading)
{
    Loading = true;
    for (int page = 0; page < PageCount; ++page)
        Pages.setTabVisible(page, Logic.IsPageVisible(page));
    Pages.setCurrentIndex(Logic.ActivePage());
    Loading = false;
}

} // namespace kvld
