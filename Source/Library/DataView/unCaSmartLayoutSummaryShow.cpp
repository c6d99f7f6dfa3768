/*
 * Hands the summary list's root element, default mode, error texts and a switch to the
 * TSmartLayoutShow constructor, and composes the file's path under a project folder without
 * touching the disk.
 */
#include "Library/DataView/unCaSmartLayoutSummaryShow.h"

KVLD_DEFINE_CLASS(TCaSmartLayoutSummaryShow, kvld::TSmartLayoutShow, nullptr, {})

namespace {

constexpr kvld::TSmartLayoutFileKind kSummaryFile{"CompSummary", "单个展示", "构件汇总展示个数文件出错！",
                                                  "保存构件汇总展示文件出错！", false};

} // namespace

TCaSmartLayoutSummaryShow::TCaSmartLayoutSummaryShow() : TSmartLayoutShow(kSummaryFile) {}

std::filesystem::path TCaSmartLayoutSummaryShow::FileIn(const std::filesystem::path& ProjectFolder)
{
    return ProjectFolder / "窗体控件数据" / kFileName;
}
