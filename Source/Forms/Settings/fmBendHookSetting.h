#pragma once
// "弯钩设置": the project's bend hook lengths in bar diameters, for
// non-seismic and seismic work.
#include "Forms/Navigator/kvldSettingPage.h"
#include "Forms/Settings/fmSteelSettingFrame.h"
#include "Forms/Settings/kvldSteelSettingPages.h"

#include <QWidget>

class QToolButton;

class TFrmBendHookSettingFrame : private TSteelPageHolder<kvld::TBendHookSettingPage>, public TSteelSettingFrame {
public:
    explicit TFrmBendHookSettingFrame(QWidget* Parent);
    kvld::TBendHookSettingPage& Logic() { return FLogic; }

    QToolButton* RzToolButton1;
};

class TFrmBendHookSetting : public QWidget, public kvld::ISettingPage {
public:
    explicit TFrmBendHookSetting(QWidget* Parent = nullptr);

    TFrmBendHookSettingFrame& fmBendHookSettingFrame() const { return *FFrame; }

    // kvld::ISettingPage
    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override { FFrame->Logic().ClearView(); }

private:
    TFrmBendHookSettingFrame* FFrame;
};
