#pragma once
// "土方基础数据": the earthwork base tables of the open project, one at a time
// as the toolbar's radio buttons choose; the page only shows them.
#include "Forms/Navigator/kvldEarthWorkData.h"
#include "Forms/Navigator/kvldSettingPage.h"

#include <QWidget>

class QPushButton;
class QRadioButton;
class QTableWidget;
class TCaEarthWorkBaseDataList;

class TfrmEarthWorkData : public QWidget, public kvld::ISettingPage {
public:
    explicit TfrmEarthWorkData(QWidget* Parent = nullptr);

    // The list kept and the checked table shown (nullptr: every grid empty).
    void BindData(TCaEarthWorkBaseDataList* List);
    void RefreshGrids() { ShowCheckedTable(); }
    kvld::TEarthTable CheckedTable() const;

    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override;

    QRadioButton* rbEarth;
    QRadioButton* rbSetSlope;
    QRadioButton* rbBaseConstruct;
    QRadioButton* rbSlotConstruct;
    QPushButton* btnRestoreDefault;
    QTableWidget* thgBaseSetting;
    QTableWidget* thgSetSlope;
    QTableWidget* thgSlotConstruct;

private:
    void ShowCheckedTable();

    TCaEarthWorkBaseDataList* FList = nullptr;
};
