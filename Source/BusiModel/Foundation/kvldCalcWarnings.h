#pragma once
// The calculation's message list: a step of the project's calculation that
// cannot run for a component (no floor map on its sheet, an empty rule table,
// no calculation pool, an object that cannot calculate) says so here instead
// of passing over it silently. A pair of component and step is listed once;
// the project's calculation starts the list afresh.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TObject;

namespace kvld {

struct TCalcWarning {
    std::string FComponent; // the component's name ("" when it has none)
    std::string FStep;      // what could not be done, and why
    bool operator==(const TCalcWarning&) const = default;
    // "构件[KL1]：" followed by the step.
    std::string Text() const;
};

class TCalcWarnings {
public:
    void Add(std::string_view Component, std::string_view Step);
    void Clear() { FItems.clear(); }
    const std::vector<TCalcWarning>& Items() const { return FItems; }

private:
    std::vector<TCalcWarning> FItems;
};

// The steps' own texts.
inline constexpr std::string_view kNoCalcPoolStep = "没有计算池，未完成的计算不能重试";
inline constexpr std::string_view kNoFloorMapStep = "图纸没有楼层对应，楼层图形未重建";
inline constexpr std::string_view kNoCalculationStep = "不能计算，已跳过";
inline constexpr std::string_view kNoLineWidthStep = "线宽为0，平面图形没有面积，工程量为0，请给构件截面或线宽";

// What the user reads once a recalculation has ended: a heading, then one
// line per warning, the first kShownCalcWarnings of them and how many more;
// "" when the list is empty.
inline constexpr std::size_t kShownCalcWarnings = 20;
std::string CalcWarningsMessage(const TCalcWarnings& Warnings);

// The list of the current context.
TCalcWarnings& CalcWarnings();
// Adds the warning under the name of Component (an item of the model), or of
// its class when it has no name.
void AddCalcWarning(const TObject* Component, std::string_view Step);

} // namespace kvld
