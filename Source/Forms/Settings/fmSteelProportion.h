#pragma once
// "比重设置": the project's steel unit weights by steel kind, chosen with the
// tabs or the toolbar's radio buttons; only the unit weight is typed.
#include "Forms/Navigator/kvldSettingPage.h"
#include "Forms/Settings/fmSteelSettingFrame.h"
#include "Forms/Settings/kvldSteelSettingPages.h"

#include <QWidget>

#include <array>

class QPushButton;
class QRadioButton;
class QTabBar;

class TFrmSteelProportionFrame : private TSteelPageHolder<kvld::TSteelProportionPage>, public TSteelSettingFrame {
public:
    explicit TFrmSteelProportionFrame(QWidget* Parent);
    kvld::TSteelProportionPage& Logic() { return FLogic; }
};

class TFrmSteelProportion : public QWidget, public kvld::ISettingPage {
public:
    explicit TFrmSteelProportion(QWidget* Parent = nullptr);

    void BindList(const std::filesystem::path& File, TCaSteelProportionList* List);
    void RefreshGrid() { FFrame->Logic().RefreshGrid(); }
    TFrmSteelProportionFrame& Frame() const { return *FFrame; }

    // kvld::ISettingPage
    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override { FFrame->Logic().ClearView(); }

    QTabBar* PcSteelProportion;
    std::array<QRadioButton*, 5> rbKinds;
    QPushButton* btnRestoreDefault;

private:
    TFrmSteelProportionFrame* FFrame;
};
