#pragma once
// "箍筋设置": the limb combinations the project offers for pillar hoops
// (typed, added and deleted here) and beam hoops (shown only); the ellipsis
// shows the hoop figures of a combination.
#include "Forms/Navigator/kvldSettingPage.h"
#include "Forms/Settings/fmSteelSettingFrame.h"
#include "Forms/Settings/kvldSteelSettingPages.h"

#include <QWidget>

class QAction;
class QRadioButton;

class TfrmHoopSettingFrame : private TSteelPageHolder<kvld::THoopSettingPage>,
                             public TSteelSettingFrame,
                             private kvld::IHoopLayoutDialogs {
public:
    explicit TfrmHoopSettingFrame(QWidget* Parent);
    ~TfrmHoopSettingFrame() override;
    kvld::THoopSettingPage& Logic() { return FLogic; }
    // The hoop type chosen: the column title and the add and delete actions follow.
    void ShowHoopType(const char* Type);

    QAction* actAdd;
    QAction* actDel;
    QAction* actRestore;
    QRadioButton* rbPillarHoop;
    QRadioButton* rbGirderHoop;

private:
    // kvld::IHoopLayoutDialogs: the figures shown modally, nothing read back.
    void ChooseHoopSteel(const std::string& Caption, const std::string& Limbs) override;
    void SelectLimbs(const std::string& Limbs) override;
};

class TFrmHoopSetting : public QWidget, public kvld::ISettingPage {
public:
    explicit TFrmHoopSetting(QWidget* Parent = nullptr);

    TfrmHoopSettingFrame& fmHoopSettingFrame() const { return *FFrame; }
    void InitData(const std::filesystem::path& File, TCaHoopSettingList* List) { FFrame->Logic().BindList(File, List); }

    // kvld::ISettingPage
    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override { FFrame->Logic().ClearView(); }

private:
    TfrmHoopSettingFrame* FFrame;
};
