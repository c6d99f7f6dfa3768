#pragma once
// "计算设置" (the navigator's tab "图形计算设置"): the project's quantity
// calculation settings on four grids, chosen with the toolbar's radio
// buttons: base parameters, wall thicknesses, wall-foundation switches and
// the earthwork settings as a tree under their groups.
#include "Forms/Navigator/kvldSettingPage.h"
#include "Forms/Settings/kvldCalcSetting.h"

#include <QWidget>

#include <array>

class QAction;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TCaCalcSettingList;
class TCaCalcSettingParamList;
class TThunderGrid;

class TTFrmCalcSettingFrame : public QWidget {
public:
    explicit TTFrmCalcSettingFrame(QWidget* Parent);
    ~TTFrmCalcSettingFrame() override;

    kvld::TCalcSettingFrame& Logic() { return FLogic; }
    void BindSettings(const std::filesystem::path& File, TCaCalcSettingList* Settings,
                      TCaCalcSettingParamList* Params);
    void ClearBinding() { FLogic.ClearBinding(); }
    // The grids repainted, the first wall thickness selected.
    void RefreshGrids();
    TThunderGrid& Grid(kvld::TCalcSettingFrame::TPage Page) const { return *FGrids[Page]; }
    void CloseEditors();

    void btnOKClick() { FLogic.Save(); }
    void btnCancelClick() { FLogic.Reload(); }
    void btnRestoreDefaultClick() { FLogic.RestoreDefaults(); }
    void actAddExecute();
    void actDelExecute();
    void PcCalcSettingChange(int Page);

    QStackedWidget* PcCalcSetting;
    TThunderGrid* thgBaseParamSetting;
    TThunderGrid* thgWallThickSetting;
    TThunderGrid* thgTabWall;
    TThunderGrid* thgCalcSetting;
    QAction* actAdd;
    QAction* actDel;

private:
    void SetUpGrids();

    kvld::TCalcSettingFrame FLogic;
    std::array<TThunderGrid*, kvld::TCalcSettingFrame::PageCount> FGrids{};
};

class TFrmCalcSetting : public QWidget, public kvld::ISettingPage {
public:
    explicit TFrmCalcSetting(QWidget* Parent = nullptr);

    // The frame bound, "基本参数" shown.
    void BindSettings(const std::filesystem::path& File, TCaCalcSettingList* Settings,
                      TCaCalcSettingParamList* Params);
    TTFrmCalcSettingFrame& Frame() const { return *FrmCalcSettingFrame; }

    // kvld::ISettingPage
    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override { FrmCalcSettingFrame->ClearBinding(); }

    // Handlers of the frame's operations; no control of the page runs them.
    void btnSaveClick() { FrmCalcSettingFrame->btnOKClick(); }
    void btnReloadClick() { FrmCalcSettingFrame->btnCancelClick(); }
    void actAddExecute() { FrmCalcSettingFrame->actAddExecute(); }
    void actDelExecute() { FrmCalcSettingFrame->actDelExecute(); }

    QPushButton* btnRestoreDefault;
    QRadioButton* rbBaseParam;
    QRadioButton* rbTabWall;
    QRadioButton* rbWall;
    QRadioButton* rbEarthWork;

private:
    void ShowPage(int Page);

    TTFrmCalcSettingFrame* FrmCalcSettingFrame;
};
