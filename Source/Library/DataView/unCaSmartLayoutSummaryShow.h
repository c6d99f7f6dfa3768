#pragma once
// The display columns chosen for the civil summary list of a project and the
// display mode that was active when they were written, kept in
// "窗体控件数据\SmartLayoutSummaryShow.xml" (root CompSummary, one SmartLayout
// with SL, one DisplayCol with DC per column, GB2312).
#include "Library/DataView/kvldSmartLayoutShow.h"

class TCaSmartLayoutSummaryShow : public kvld::TSmartLayoutShow {
    KVLD_CLASS(TCaSmartLayoutSummaryShow, kvld::TSmartLayoutShow)

public:
    static constexpr const char* kFileName = "SmartLayoutSummaryShow.xml";
    // The file of a project folder.
    static std::filesystem::path FileIn(const std::filesystem::path& ProjectFolder);

    // A missing file is written with the mode "单个展示"; errors say
    // "构件汇总展示个数文件出错！" and "保存构件汇总展示文件出错！".
    TCaSmartLayoutSummaryShow();
};
