#pragma once
// "选择箍筋": the limb counts of the B and H sides of a rectangular section,
// one layout picture for each side and the combined section picture. The
// caller prepares it with InitChoice, shows it modally and reads Limbs,
// GetSteelLimbs and the chosen layout numbers.
#include "Forms/Common/kvldChooseHoopSteel.h"

#include <QDialog>

#include <memory>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TCaBaseSteelParameterizeShape;
class TCaParamShapeSteelList;
class TVectorIconViewerGrid;

class TFrmChooseHoopSteel : public QDialog {
public:
    explicit TFrmChooseHoopSteel(QWidget* Parent = nullptr, TCaHoopSteelLimbsDBReader* Reader = nullptr);
    ~TFrmChooseHoopSteel() override;

    void InitChoice(std::string_view Limbs, int BNumber, int HNumber);
    int GetBSideIndex() const { return FLogic.GetBSideIndex(); }
    int GetHSideIndex() const { return FLogic.GetHSideIndex(); }
    std::string GetSteelLimbs() const { return FLogic.GetSteelLimbs(); }
    const std::string& Limbs() const { return FLogic.Limbs(); }
    const kvld::TChooseHoopSteel& Logic() const { return FLogic; }
    TCaParamShapeSteelList* GetShapeSteelList() const { return FShapeSteelList.get(); }
    // Kept for the callers; the dialog does not use it.
    TCaBaseSteelParameterizeShape* SteelParamShape = nullptr;

    QRadioButton* rbB;
    QRadioButton* rbH;
    QComboBox* cbbLimbs;
    QLabel* Image;
    TVectorIconViewerGrid* tvivg1;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void ShowSide(kvld::TChooseHoopSteel::TSide Side);
    void ShowPictures();
    void ShowPreview();

    kvld::TChooseHoopSteel FLogic;
    std::unique_ptr<TCaParamShapeSteelList> FShapeSteelList;
};
