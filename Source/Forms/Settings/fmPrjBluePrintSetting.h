#pragma once
// The non-modal window "楼层设置" that hosts the floor settings frame, applies
// its changes to the project and keeps it in step with the sheet panels.
#include "Forms/Settings/kvldPrjBluePrintSetting.h"

#include <QDialog>

class QPushButton;

class TfrmPrjBluePrintSetting : public QDialog {
    Q_OBJECT

public:
    // The frame's widget, when it has one, is placed above the buttons.
    TfrmPrjBluePrintSetting(kvld::IFloorSettingFrame& Frame, kvld::ISheetPanelHost* Host, QWidget* FrameWidget = nullptr,
                            QWidget* Parent = nullptr);

    kvld::TPrjBluePrintSetting& Logic() { return FLogic; }
    // "应用" follows the frame's modified flag.
    void UpdateActions();

    QPushButton* btnOK1;
    QPushButton* btnOKAndQuit;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    kvld::TPrjBluePrintSetting FLogic;
};
