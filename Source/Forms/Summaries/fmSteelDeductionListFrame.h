#pragma once
// The steel list frame of a component: the rows of its steel list view in a
// grid, with the commands that insert, delete and copy bars, all disabled
// while no component is shown.
#include <QWidget>

#include <map>
#include <memory>
#include <string>

class QAction;
class QToolBar;
class TCaBaseComponent;
class TCaSteelPrjQuantityView;
class TThunderDataProvider;
class TThunderGrid;

class TfrmSteelDeductionListFrame : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSteelDeductionListFrame(QWidget* Parent = nullptr);
    ~TfrmSteelDeductionListFrame() override;

    TThunderGrid& thgSteelList() { return *FGrid; }
    TCaSteelPrjQuantityView& View() { return *FView; }
    // "actInsert", "actDelete", "actCopy".
    QAction* Action(const std::string& Name) const;
    // Binds the view to the component's steel list and reloads it; nullptr
    // empties it and disables the grid and the commands.
    void ShowComponent(TCaBaseComponent* Component, bool Editable = true);

private:
    std::unique_ptr<TCaSteelPrjQuantityView> FView;
    std::unique_ptr<TThunderDataProvider> FProvider;
    QToolBar* FToolBar;
    TThunderGrid* FGrid;
    std::map<std::string, QAction*> FActions;
};
