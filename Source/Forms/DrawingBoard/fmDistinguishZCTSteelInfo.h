#pragma once
// The small modeless form "点选识别桩承台" of the pile-cap recognition by
// point: name, top elevation, height, steel layout and bars of the pile cap.
// Each box is checked when the user leaves it, silently while the pointer
// rests on "取消". The decisions are kvld::TDistinguishZCTSteelInfo's.
#include "Forms/DrawingBoard/kvldDistinguishZCTSteelInfo.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string_view>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TfrmDistinguishZCTSteelInfo : public QWidget {
    Q_OBJECT

public:
    using TBox = kvld::TDistinguishZCTSteelInfo::TBox;

    explicit TfrmDistinguishZCTSteelInfo(QWidget* Parent = nullptr);

    kvld::TDistinguishZCTSteelInfo& Logic() { return FLogic; }
    void SetCommand(kvld::IZCTSteelInfoCommand* Command) { FCommand = Command; }
    // The limb dialog "选择箍筋" for the limb count, the layout number shown
    // chosen at first; the program's modal dialog unless replaced.
    std::function<bool(std::string_view Limbs, int& Number)> OnChooseLimbLayout;

    // The boxes take the logic's texts, and back.
    void ShowTexts();
    void ReadTexts();
    bool ValidateInput();

    void btnOKClick();
    void btnCancelClick();
    void btnNumButtonClick();
    void btnNumExit() { BoxExit(TBox::bxNum); }
    void ComBoxReinforcementChange();
    // The exit check of a box, with its message and focus.
    void BoxExit(TBox Box);
    QWidget* BoxWidget(TBox Box) const;

    QGroupBox* grpCommon;
    QGroupBox* grpBoard;
    QGroupBox* grpGirder;
    QLineEdit* edtName;
    QComboBox* ComBoxDing;
    QComboBox* ComBoxHeight;
    QComboBox* ComBoxReinforcement;
    QComboBox* ComBoxSideBar;
    QComboBox* ComBoxCrosswise;
    QComboBox* ComBoxLengthwise;
    QComboBox* ComBoxTop;
    QComboBox* ComBoxBottom;
    QComboBox* ComBoxHoop;
    QComboBox* ComBoxTieBar;
    QLineEdit* btnNum;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // The pointer rests on the control named "btnCancel".
    static bool PointerOnCancel();
    QComboBox* Combo(TBox Box) const;

    kvld::TDistinguishZCTSteelInfo FLogic;
    kvld::IZCTSteelInfoCommand* FCommand = nullptr;
    std::array<QComboBox*, kvld::TDistinguishZCTSteelInfo::bxCount> FCombos{};
};
