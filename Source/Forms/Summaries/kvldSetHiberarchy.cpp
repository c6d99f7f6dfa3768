#include "Forms/Summaries/kvldSetHiberarchy.h"

#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <utility>

namespace kvld {

namespace {

constexpr std::string_view kFloor = kLevelFloor;
constexpr std::string_view kDiscipline = kLevelSpec;
constexpr std::string_view kCategory = kLevelCategory;
constexpr std::string_view kSubClass = kLevelSubClass;

// Whether Upper may stand directly above Lower: a sub-class never above its
// category or discipline, a category never above its discipline.
bool MayStandAbove(std::string_view Upper, std::string_view Lower)
{
    if (Upper == kSubClass)
        return Lower != kCategory && Lower != kDiscipline;
    if (Upper == kCategory)
        return Lower != kDiscipline;
    return true;
}

} // namespace

const std::vector<std::string>& TSetHiberarchy::AvailableLevels()
{
    static const std::vector<std::string> kLevels{std::string(kFloor), std::string(kDiscipline),
                                                  std::string(kCategory), std::string(kSubClass)};
    return kLevels;
}

void TSetHiberarchy::SetLevels(const std::vector<std::string>& Levels)
{
    FChosen.insert(FChosen.end(), Levels.begin(), Levels.end());
}

bool TSetHiberarchy::IsChosen(std::string_view Level) const
{
    return std::find(FChosen.begin(), FChosen.end(), Level) != FChosen.end();
}

void TSetHiberarchy::InsertBefore(std::string_view Level, std::initializer_list<std::string_view> Anchors)
{
    for (std::string_view anchor : Anchors) {
        auto at = std::find(FChosen.begin(), FChosen.end(), anchor);
        if (at != FChosen.end()) {
            FChosen.insert(at, std::string(Level));
            return;
        }
    }
    FChosen.emplace_back(Level);
}

void TSetHiberarchy::AddLevel(std::string_view Level)
{
    if (IsChosen(Level))
        return;
    if (Level == kDiscipline)
        InsertBefore(Level, {kCategory, kSubClass});
    else if (Level == kCategory)
        InsertBefore(Level, {kSubClass});
    else
        FChosen.emplace_back(Level);
}

void TSetHiberarchy::RemoveSelected()
{
    if (FSelected < 0 || FSelected >= static_cast<int>(FChosen.size()))
        return;
    FChosen.erase(FChosen.begin() + FSelected);
    FSelected = -1;
}

void TSetHiberarchy::MoveUp()
{
    if (FSelected < 1 || FSelected >= static_cast<int>(FChosen.size()))
        return;
    auto index = static_cast<std::size_t>(FSelected);
    if (!MayStandAbove(FChosen[index], FChosen[index - 1]))
        return;
    std::swap(FChosen[index], FChosen[index - 1]);
    --FSelected;
}

void TSetHiberarchy::MoveDown()
{
    if (FSelected < 0 || FSelected + 1 >= static_cast<int>(FChosen.size()))
        return;
    auto index = static_cast<std::size_t>(FSelected);
    if (!MayStandAbove(FChosen[index + 1], FChosen[index]))
        return;
    std::swap(FChosen[index], FChosen[index + 1]);
    ++FSelected;
}

void TSetHiberarchy::SelectAll()
{
    FChosen = AvailableLevels();
    FSelected = -1;
}

void TSetHiberarchy::Clear()
{
    FChosen.clear();
    FSelected = -1;
}

void TSetHiberarchy::Confirm() const
{
    if (FChosen.empty())
        throw Exception("所选层次不能为空");
}

} // namespace kvld
