#include "Forms/Placement/fmSetTopPressure.h"

TfrmSetTopPressure::TfrmSetTopPressure(QWidget* Parent) : TfrmWallGenerationBase("自动生成压顶", "压顶", Parent)
{
    setObjectName("frmSetTopPressure");
}
