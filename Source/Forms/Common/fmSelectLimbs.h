#pragma once
// "选择箍筋": the pictures of the hoop limb layouts of one limb count in a
// grid of two columns; a click chooses one, "确定" or a double click closes
// with it. The caller shows it modally and reads GetSelectedLayoutNo.
#include "Forms/Common/kvldSelectLimbs.h"

#include <QDialog>

#include <memory>
#include <string_view>

class QGroupBox;
class QPushButton;
class TCaParamShapeSteelList;
class TVectorIconViewerGrid;

class TFrmSelectLimbs : public QDialog {
public:
    explicit TFrmSelectLimbs(QWidget* Parent = nullptr, TCaHoopSteelLimbsDBReader* Reader = nullptr);
    ~TFrmSelectLimbs() override;

    void ShowLimbLayouts(std::string_view Limbs, int Number);
    void LoadLayouts(std::string_view Limbs);
    int GetSelectedLayoutNo() const { return FLogic.GetSelectedLayoutNo(); }
    const kvld::TSelectLimbs& Logic() const { return FLogic; }
    TCaParamShapeSteelList* GetShapeSteelList() const { return FShapeSteelList.get(); }

    QGroupBox* grpLimbs;
    TVectorIconViewerGrid* tvivg1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void ShowPictures();

    kvld::TSelectLimbs FLogic;
    std::unique_ptr<TCaParamShapeSteelList> FShapeSteelList;
};

namespace kvld {
// The modal choice of a layout of the limb count: the chosen layout number
// on OK, Number shown chosen at first.
bool ChooseLimbLayout(std::string_view Limbs, int& Number);
} // namespace kvld
