#pragma once
// "CAD识别选项": the recognition options of the program in a grid, one tab
// per option group ("公共" shows them all); edited values are checked, "确定"
// saves the user's file, "取消" reads the file back, "恢复默认" restores the
// defaults. What it decides lives in kvld::TCADSetting.
#include "Forms/Settings/kvldCADSetting.h"
#include "Forms/Settings/unCaCADSettingView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QDialog>

class QAction;
class QLabel;
class QPushButton;
class QTabBar;
class TThunderGrid;

class TfrmCADSetting : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kAskDefaults = "确定恢复默认吗？";

    explicit TfrmCADSetting(QWidget* Parent = nullptr);
    ~TfrmCADSetting() override;

    kvld::TCADSetting& Logic() { return FLogic; }
    TThunderDataProvider& Provider() { return tdpCADSetting; }
    // The tab: 0 "公共", 1 "墙", 2 "梁", 3 "柱".
    void ShowTab(int Index);
    // The row object of a data row; nullptr outside the rows.
    TCaCADSettingViewItem* RowItem(int DataRow);
    void RefreshGrid();

    void actOkExecute();
    void actCancelExecute();
    void actResvertDefaultExecute();

    QTabBar* pgcCadSetting;
    TThunderGrid* thgCADSetting;
    QAction* actOk;
    QAction* actCancel;
    QAction* actResvertDefault;

protected:
    void reject() override;

private:
    void BuildControls();
    void BindGrid();
    bool FilterRow(const TCaCADSettingViewItem& Row) const;

    kvld::TCADSetting FLogic;
    TCaCADSettingView FView;
    TThunderDataProvider tdpCADSetting;
    int FFilter = 0;
    bool FClosing = false;
};
