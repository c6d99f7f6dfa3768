#pragma once
// A project's choice of columns in the civil subtotal window, kept in its
// "窗体控件数据\SmartLayoutSubTotalShow.xml" (GB2312): root CompSubTotal,
// one SmartLayout with SL, the current layout ("单个展示" or "动态列展示"),
// then one DisplayCol with DC per dynamic column, in column order.
#include "Library/DataView/kvldSmartLayoutShow.h"

class TCaSmartLayoutSubTotalShow : public kvld::TSmartLayoutShow {
    KVLD_CLASS(TCaSmartLayoutSubTotalShow, kvld::TSmartLayoutShow)

public:
    static constexpr const char* kFileName = "SmartLayoutSubTotalShow.xml";
    static constexpr const char* kSingleLayout = "单个展示";
    static constexpr const char* kDynamicLayout = "动态列展示";

    // A missing file is written with the layout "单个展示" and read back;
    // errors say "构件小计展示个数文件出错！" and "保存构件小计展示文件出错！".
    TCaSmartLayoutSubTotalShow();

    // Entry 0 is the current layout.
    std::vector<std::string>& SmartLayoutSubTotalList() { return GetSmartLayoutSubTotalList(); }
    std::vector<std::string>& DisplayColList() { return GetDisplayColList(); }
    // Loads the file, takes the columns, and the layout unless entry 0 is
    // already that name (any case), then saves.
    int SaveLayout(const std::filesystem::path& Path, std::string_view LayoutName,
                   const std::vector<std::string>& Columns)
    {
        return SaveChoice(Path, LayoutName, Columns);
    }
};
