#pragma once
// The pickers "其他构件参数" of the expression editor: a component on the
// page "构件", one of its parameters on the page "构件参数", and the
// reference to it. TfrmOtherPartSelect lists the open project's components
// and gives an absolute reference; TfrmCompStoreOtherPartSelect (in its own
// unit) lists a system component and its members and gives a reference
// relative to the edited one.
#include <QDialog>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTabWidget;
class QTableWidget;
class TCaBaseComponent;
class TCaCompParamListView;

class TfrmPartParamPicker : public QDialog {
    Q_OBJECT

public:
    ~TfrmPartParamPicker() override;

    // The reference of the last parameter chosen; empty when none.
    virtual std::string GetReference() const { return FReference; }

    QTabWidget& Pages() const { return *FPages; }
    QTableWidget& tdgEstimating() const { return *FComponentGrid; }
    QTableWidget& thgParamExpr() const { return *FParamGrid; }
    // A click on a component row: its parameters shown, the reference cleared.
    void ChooseComponent(int Row);
    // A parameter selected: the reference built (cleared without a parameter).
    void ChooseParam(int Row);
    // A double click: the reference built, and the form closes with OK when
    // there is one.
    void AcceptParam(int Row);

protected:
    TfrmPartParamPicker(QWidget* Parent, QTableWidget* ComponentGrid);
    // The component rows, each with the texts of its columns.
    void ShowComponents(const std::vector<std::pair<TCaBaseComponent*, std::vector<std::string>>>& Rows);
    virtual std::string MakeReference(TCaBaseComponent& Component, std::string_view Code) const = 0;

    std::string FReference;

private:
    QTabWidget* FPages;
    QTableWidget* FComponentGrid;
    QTableWidget* FParamGrid;
    std::unique_ptr<TCaCompParamListView> FParamView;
    std::vector<TCaBaseComponent*> FComponents;
    int FComponentRow = -1;
};

class TfrmOtherPartSelect : public TfrmPartParamPicker {
    Q_OBJECT

public:
    // Lists the components of the open project, the tree fully expanded.
    explicit TfrmOtherPartSelect(QWidget* Parent = nullptr);
    // Only a project component is taken.
    bool SetComponent(TCaBaseComponent* Component);

protected:
    std::string MakeReference(TCaBaseComponent& Component, std::string_view Code) const override;

private:
    TCaBaseComponent* FComponent = nullptr;
};
