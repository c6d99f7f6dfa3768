#pragma once
// The display columns chosen for the civil summary list of a project and the
// display mode that was active when they were written, kept in
// "窗体控件数据\SmartLayoutSummaryShow.xml" (root CompSummary, one SmartLayout
// with SL, one DisplayCol with DC per column, GB2312).
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaSmartLayoutSummaryShow : public TObject {
    KVLD_CLASS(TCaSmartLayoutSummaryShow, TObject)

public:
    static constexpr const char* kFileName = "SmartLayoutSummaryShow.xml";
    // The file of a project folder.
    static std::filesystem::path FileIn(const std::filesystem::path& ProjectFolder);

    TCaSmartLayoutSummaryShow() = default;

    // The display-mode names; only the first is used.
    std::vector<std::string>& GetSmartLayoutSubTotalList() { return FLayouts; }
    std::vector<std::string>& GetDisplayColList() { return FColumns; }
    // The entry; empty outside the list.
    std::string GetLayout(int Index) const;
    std::string GetColumn(int Index) const;

    // Makes the folder; without the file writes one that holds only the mode
    // "单个展示" (the lists stay empty) and answers -1. Otherwise reads it: every
    // child's SL into the layouts (empty without one), every non-empty DC into
    // the columns; an unreadable file shows "构件汇总展示个数文件出错！" and
    // keeps what was read. Answers 0 when a file was read.
    int LoadFromFile(const std::filesystem::path& Path);
    // An error shows "保存构件汇总展示文件出错！". Answers 0.
    int SaveToFile(const std::filesystem::path& Path) const;
    // Loads the file, takes Columns, makes Mode the layout when the first one
    // differs from it (ASCII case ignored) and saves.
    void SaveChoice(const std::filesystem::path& Path, std::string_view Mode, const std::vector<std::string>& Columns);

private:
    std::vector<std::string> FLayouts;
    std::vector<std::string> FColumns;
};
