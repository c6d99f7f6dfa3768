#pragma once
// "搭接设置": the project's lap and splice settings under one group row per
// steel grade group; the connection kinds are picked, diameter ranges and
// stock lengths typed (letters are dropped, "-" becomes "~").
#include "Forms/Navigator/kvldSettingPage.h"
#include "Forms/Settings/fmSteelSettingFrame.h"
#include "Forms/Settings/kvldSteelSettingPages.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

class TFrmConnectSettingFrame : private TSteelPageHolder<kvld::TConnectSettingPage>, public TSteelSettingFrame {
public:
    explicit TFrmConnectSettingFrame(QWidget* Parent);
    kvld::TConnectSettingPage& Logic() { return FLogic; }
    void BindList(const std::filesystem::path& File, TCaConnectSettingList* List);

    QPushButton* btnRestoreDefault;
    QCheckBox* CountLength;
};

class TFrmConnectSetting : public QWidget, public kvld::ISettingPage {
public:
    explicit TFrmConnectSetting(QWidget* Parent = nullptr);

    TFrmConnectSettingFrame& fmConnectSettingFrame() const { return *FFrame; }
    void RefreshGrid() { FFrame->Logic().RefreshGrid(); }

    // kvld::ISettingPage
    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override { FFrame->Logic().ClearView(); }

private:
    TFrmConnectSettingFrame* FFrame;
};
