/*
 * Passes the subtotal window's root element, default layout, error texts and switches to the
 * TSmartLayoutShow constructor, and adds no behaviour here.
 */
#include "Library/DataView/unCaSmartLayoutSubTotalShow.h"

KVLD_DEFINE_CLASS(TCaSmartLayoutSubTotalShow, kvld::TSmartLayoutShow, nullptr, {})

namespace {

constexpr kvld::TSmartLayoutFileKind kSubTotalFile{"CompSubTotal", "单个展示", "构件小计展示个数文件出错！",
                                                   "保存构件小计展示文件出错！", true, true, true};

} // namespace

TCaSmartLayoutSubTotalShow::TCaSmartLayoutSubTotalShow() : TSmartLayoutShow(kSubTotalFile) {}
