#pragma once
// The set picker "选择构件": the frame of the store sets with the search box
// "搜索：". A click tells the host which store set its "新建" menu works on;
// a double-click asks the host to make a project set of it. Embedded by the
// quick-add window, which keeps its "确定" and "取消" hidden.
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TCaComponentSet;
class TCaProject;
class TCaSysComponentSet;
class TfrmSelCompSetView;

class TfrmSelectSysComp : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSelectSysComp(QWidget* Parent = nullptr);
    ~TfrmSelectSysComp() override;

    TfrmSelCompSetView& frmSelCompSetView() { return *FView; }
    QLineEdit& actSearchWords() { return *FSearch; }
    QLabel& lblIfOKHit() { return *FHint; }
    QPushButton& btnOK() { return *FOK; }

    // Binds the frame to the system store, the custom store when asked, and
    // the project; the host hears of no selected set. True.
    bool Setup(TCaProject* Project, bool IncludeCustomStore);
    TCaSysComponentSet* GetSelectedSet() const;
    // The project set the last double-click made, nil when it made none.
    TCaComponentSet* GetCreatedSet() const { return FCreated; }

    // Set by the host: a clicked node's store set (nil for other nodes); the
    // project set made from a store set (nil: none made); told after every
    // double-click.
    std::function<void(TCaSysComponentSet* Set)> SetSelectedSet;
    std::function<TCaComponentSet*(TCaSysComponentSet* Set)> CreateProjectSet;
    std::function<void()> OnCreatedSet;

    // The idle update: "确定", the frame's "新增" and the hint follow the last
    // double-click.
    void UpdateActions();

private:
    void DoubleClicked(TCaSysComponentSet* Set);

    TfrmSelCompSetView* FView;
    QLineEdit* FSearch;
    QLabel* FHint;
    QPushButton* FOK;
    QPushButton* FCancel;
    TCaComponentSet* FCreated = nullptr;
};
