#pragma once
// The result columns a project chose for the dynamic display of the quantity
// calculation sheet and its display mode, kept in
// "窗体控件数据\CalcExprSmartLayoutShow.xml" (root CompSubTotal, one
// SmartLayout with SL, one DisplayCol with DC per column, GB2312).
#include "Library/DataView/kvldSmartLayoutShow.h"

class TCaSmartLayoutCalcExprShow : public kvld::TSmartLayoutShow {
    KVLD_CLASS(TCaSmartLayoutCalcExprShow, kvld::TSmartLayoutShow)

public:
    static constexpr const char* kFileName = "CalcExprSmartLayoutShow.xml";
    static std::filesystem::path FileIn(const std::filesystem::path& ProjectFolder);

    // A missing file is written with the mode "默认展示"; an empty column keeps
    // an empty DC; errors say "工程量计算书展示个数文件出错！" and
    // "保存工程量计算书展示文件出错！".
    TCaSmartLayoutCalcExprShow();
};
