#pragma once
// The enumerations of component parameters and the display names the grids and
// dialogs show for them (index = ordinal), with the standard group names and the
// digitizer-type names. The names are constant tables: nothing to create at
// start-up or free at exit.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Type of a parameter's value.
enum TCaParamType : std::int32_t {
    ptNone = 0,
    ptNumber = 1,
    ptText = 2,
};

// Editor kind of a parameter.
enum TCaParamEditType : std::int32_t {
    etEditBox = 0,
    etCanEditItem = 1,
    etReadOnlyItem = 2,
    etPopuWindow = 3,
};

// Input kind of a parameter.
enum TCaParamInputType : std::int32_t {
    pitCommon = 0,
    pitInput = 1,
    pitDispose = 2,
};

// Which side of the work a parameter belongs to.
enum TCaSoftwareType : std::int32_t {
    stCivilWork = 0,
    stSteelWork = 1,
    stShare = 2,
    stStudy = 3,
};

// Whether display shows the value or the translated expression.
enum TCaDispExprType : std::int32_t {
    deDefDisp = 0,
    deNotDisp = 1,
    deDisp = 2,
};

// Manual or automatic reception of a value.
enum TCaParamReceiveType : std::int32_t {
    rcManual = 0,
    rcAutomatic = 1,
};

// Edit state of a parameter in an editing session.
enum TStateType : std::int32_t {
    stNone = 0,
    stDel = 1,
    stAdd = 2,
    stEdit = 3,
};

// How a parameter is kept in step with its component definition.
enum TSynType : std::int32_t {
    stSetted = 0,
    stLocal = 1,
    stGlobal = 2,
};

// System or custom origin.
enum TSource : std::int32_t {
    sSystem = 0,
    sCustom = 1,
};

namespace kvld {

inline constexpr std::array<std::string_view, 3> kParamTypeNames{"无", "数字", "文本"};
inline constexpr std::array<std::string_view, 4> kParamEditTypeNames{"编辑框", "可编辑选项", "只读选项", "弹出窗体型"};
inline constexpr std::array<std::string_view, 3> kParamInputTypeNames{"一般输入参数", "构件输入参数", "构件布置参数"};
// stStudy has no name.
inline constexpr std::array<std::string_view, 3> kParamBelongNames{"土建", "钢筋", "公用"};
inline constexpr std::array<std::string_view, 7> kParamGroupNames{"常用属性", "砖基础信息", "基本信息", "几何信息",
                                                                  "计算参数", "清单工程量", "定额工程量"};
inline constexpr std::array<std::string_view, 6> kDigitizerTypeNames{"无", "点", "线", "面", "线式面", "便签"};

// The quantity groups: parameters in them are the component's bill and quota
// quantities.
inline constexpr std::string_view kGroupBillQty = "清单工程量";
inline constexpr std::string_view kGroupQuotaQty = "定额工程量";

// The display name of an ordinal; "未知" when the ordinal is outside the table.
std::string OrdinalName(std::span<const std::string_view> Names, std::int32_t Ordinal);
// The ordinal of a display name (exact text); -1 when the table has none.
std::int32_t NameOrdinal(std::span<const std::string_view> Names, std::string_view Name);

} // namespace kvld
