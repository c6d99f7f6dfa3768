/*
 * Supplies the root element, default mode, error texts and a switch for the calculation sheet's
 * column choice to the TSmartLayoutShow constructor. FileIn merely joins path parts and touches no
 * disk.
 */
#include "Library/DataView/unCaSmartLayoutCalcExprShow.h"

KVLD_DEFINE_CLASS(TCaSmartLayoutCalcExprShow, kvld::TSmartLayoutShow, nullptr, {})

namespace {

constexpr kvld::TSmartLayoutFileKind kCalcExprFile{"CompSubTotal", "默认展示", "工程量计算书展示个数文件出错！",
                                                   "保存工程量计算书展示文件出错！", true};

} // namespace

TCaSmartLayoutCalcExprShow::TCaSmartLayoutCalcExprShow() : TSmartLayoutShow(kCalcExprFile) {}

std::filesystem::path TCaSmartLayoutCalcExprShow::FileIn(const std::filesystem::path& ProjectFolder)
{
    return ProjectFolder / "窗体控件数据" / kFileName;
}
