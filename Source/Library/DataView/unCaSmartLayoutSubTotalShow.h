#pragma once
// A project's choice of columns in the civil subtotal window, kept in its
// "窗体控件数据\SmartLayoutSubTotalShow.xml" (GB2312): root CompSubTotal,
// one SmartLayout with SL, the current layout ("单个展示" or "动态列展示"),
// then one DisplayCol with DC per dynamic column, in column order.
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaSmartLayoutSubTotalShow : public TObject {
    KVLD_CLASS(TCaSmartLayoutSubTotalShow, TObject)

public:
    static constexpr const char* kFileName = "SmartLayoutSubTotalShow.xml";
    static constexpr const char* kSingleLayout = "单个展示";
    static constexpr const char* kDynamicLayout = "动态列展示";

    TCaSmartLayoutSubTotalShow() = default;

    // Entry 0 is the current layout.
    std::vector<std::string>& SmartLayoutSubTotalList() { return FLayouts; }
    std::vector<std::string>& DisplayColList() { return FColumns; }
    // The entry; empty outside the list.
    std::string GetLayout(int Index) const;
    std::string GetColumn(int Index) const;

    // Makes the folder; without the file writes one of layout "单个展示" and
    // no columns; then appends what the file holds. An error shows
    // "构件小计展示个数文件出错！" and keeps what was read. 0 when the file
    // exists afterwards, -1 otherwise.
    int LoadFromFile(const std::filesystem::path& Path);
    // The last non-empty layout and the columns; an error shows
    // "保存构件小计展示文件出错！".
    int SaveToFile(const std::filesystem::path& Path) const;
    // Loads the file, takes the columns, and the layout unless entry 0 is
    // already that name (any case), then saves.
    int SaveLayout(const std::filesystem::path& Path, std::string_view LayoutName,
                   const std::vector<std::string>& Columns);

private:
    std::vector<std::string> FLayouts;
    std::vector<std::string> FColumns;
};
