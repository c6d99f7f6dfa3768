#pragma once
// The steel item list frame of a component: the rows of its steel list view in
// a grid, "插入" and "删除" above it with the total weight "该构件的钢筋总重为：",
// and "复制" and "粘贴" in the grid's menu. Only the user's own bars change;
// without a component the grid and the commands are disabled. What it
// decides lives in kvld::TSteelDeductionList.
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QToolBar;
class TCaBaseComponent;
class TCaSteelPrjQuantityView;
class TFrmSelHoopSteel;
class TThunderDataProvider;
class TThunderGrid;

namespace kvld {
class TFigureGrid;
class TSteelDeductionList;
} // namespace kvld

class TfrmSteelDeductionListFrame : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSteelDeductionListFrame(QWidget* Parent = nullptr);
    ~TfrmSteelDeductionListFrame() override;

    kvld::TSteelDeductionList& Logic() const { return *FLogic; }
    TThunderGrid& thgSteel();
    TThunderGrid& thgSteelList() { return thgSteel(); }
    TCaSteelPrjQuantityView& View();
    QLabel& lbTotalWeight() const { return *FTotalWeight; }
    // "actInsertSteel", "actDelSteel", "actCopySteel", "actPasteSteel".
    QAction* Action(const std::string& Name) const;

    // The component's bars (nullptr: forgets them and disables the grid and
    // the commands); always true.
    bool LoadComponent(TCaBaseComponent* Component);
    // An empty grid.
    void Clear();
    // The steel quantity pane's binding: nothing listed without a component,
    // the commands only while Editable.
    void ShowComponent(TCaBaseComponent* Component, bool Editable = true);

    // The commands; "删除" asks first.
    void InsertSteel();
    void DeleteSteel();
    void CopySteel();
    void PasteSteel();

    // The "..." of "图号": the figure chooser "选择钢筋图形", whose run can be
    // replaced (tests); on OK the cell takes the picked figure's name and the
    // bar's length figures start again from "0".
    std::function<int(TFrmSelHoopSteel&)> RunFigureChooser;

protected:
    // A wheel turn over the grid marks the selection it causes as not chosen.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void WireGrid();
    // The rows read again and the total shown.
    void RowsChanged();
    // Data rows chosen by "序号" or holding the current cell.
    std::vector<int> ChosenRows() const;
    void UpdateActions();

    std::unique_ptr<kvld::TSteelDeductionList> FLogic;
    std::unique_ptr<TThunderDataProvider> FProvider;
    QToolBar* FToolBar;
    QLabel* FTotalWeight;
    kvld::TFigureGrid* FGrid;
    std::map<std::string, QAction*> FActions;
    int FLastSelectedRow = -1;
    bool FWheel = false;
};
