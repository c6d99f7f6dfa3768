#pragma once
// "土方基础数据": the earthwork base tables of the open project, one at a time
// as the toolbar's radio buttons choose; the page only shows them.
#include "Forms/Navigator/kvldEarthWorkData.h"
#include "Forms/Navigator/kvldSettingPage.h"

#include <QWidget>

#include <memory>

class QPushButton;
class QRadioButton;
class TCaEarthWorkBaseDataList;
class TCaEarthWorkDataView;
class TEnhancedThunderGrid;
class TPlainDataView;
class TThunderDataProvider;
class TThunderGrid;

class TfrmEarthWorkData : public QWidget, public kvld::ISettingPage {
public:
    explicit TfrmEarthWorkData(QWidget* Parent = nullptr);
    ~TfrmEarthWorkData() override;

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
    TThunderGrid* thgBaseSetting;
    TEnhancedThunderGrid* thgSetSlope;
    TEnhancedThunderGrid* thgSlotConstruct;
    std::unique_ptr<TThunderDataProvider> tdpBaseSetting;
    std::unique_ptr<TThunderDataProvider> tdpSetSolpe;
    std::unique_ptr<TThunderDataProvider> tdpSlotConstruct;

private:
    void ShowCheckedTable();

    std::unique_ptr<TCaEarthWorkDataView> FBaseView;
    std::unique_ptr<TPlainDataView> FSlopeView;
    std::unique_ptr<TPlainDataView> FSlotView;

    TCaEarthWorkBaseDataList* FList = nullptr;
};
