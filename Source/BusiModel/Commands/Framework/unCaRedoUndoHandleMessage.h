#pragma once
// The captions of undo steps as the user sees them in the batch undo and redo
// lists: a command's executions are captioned from the shipped table
// "系统数据\RedoUndoCommand.txt" (lines "class name=caption"), the drawing
// board's own drawing steps by the draw mode they were made in.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// The captions other parts of the program give their own transactions, in
// the unit's order; the first is the caption of anything the table misses.
inline constexpr std::string_view kRedoUndoCaptions[] = {
    "操作",         "修改构件属性", "修改构件类属性", "绘制",           "新建",
    "删除",         "构件",         "构件类",         "新建构件类",     "删除构件类",
    "删除构件",     "复制粘贴构件类", "新建图纸比例尺", "移动图元",     "整体外扩",
    "单边外扩",     "创建标尺",     "图形操作",       "批量复制",       "新建便签",
    "原位标注修改", "新建便签图形", "应用楼层设置修改", "批量删除勾选的构件分类", "新建便签构件类",
    "增加点",       "增加弧形点",   "删除选择对象",   "新建工程",       "打开工程",
    "延伸底层柱",   "继续数字化",   "扣减面积",       "增加图形",       "移动图纸",
    "框选缩放",     "裁剪新图纸",   "裁剪新图标",     "图纸水平校正",   "镜像复制",
    "手动布置影子图形", "画区域指定影子图形个数", "复制", "框选",       "左旋转",
    "右旋转",       "垂直镜像",     "水平镜像",       "按点旋转",       "构件清单计算规则维护",
    "构件定额计算规则维护"};
inline constexpr std::string_view kDefaultRedoUndoCaption = kRedoUndoCaptions[0];

} // namespace kvld

class TCaRedoUndoHandleMessage {
public:
    // The lines of the caption file; a missing or unreadable file gives an
    // empty table, so that every caption is the default one.
    explicit TCaRedoUndoHandleMessage(const std::filesystem::path& FileName);

    // The value of the first line whose name is CommandName in any letter
    // case; "操作" when no line has it.
    std::string GetCaption(std::string_view CommandName) const;
    // The caption of a drawing step made in the mediator's draw mode.
    static std::string GetCaptionByDrawMode(std::uint8_t Mode);

    // The program data folder + "系统数据" + "RedoUndoCommand.txt".
    static std::filesystem::path GetCaptionFileName();

private:
    std::vector<std::string> FLines;
};

// The program's caption table, read once on first use from the shipped file.
TCaRedoUndoHandleMessage& GetRedoUndoHandleMessage();
