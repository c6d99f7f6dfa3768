#include "Forms/Common/kvldChooseHoopSteel.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaHoopSteelLimbsDBReader.h"
#include "BusiModel/Steel/unCaHoopSteelLimbsDataItem.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

// A count with a "0" before it up to 9, then the first figure "01".
std::string SideLimbsCode(const std::string& Count)
{
    return (Count.size() == 1 ? "0" + Count : Count) + "01";
}

} // namespace

TChooseHoopSteel::TChooseHoopSteel(TCaHoopSteelLimbsDBReader* Reader)
    : FReader(Reader ? *Reader : TCaHoopSteelLimbsDBReader::GetInstance())
{
}

TChooseHoopSteel::~TChooseHoopSteel() = default;

const std::vector<std::string>& TChooseHoopSteel::LimbCounts()
{
    static const std::vector<std::string> counts{"2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return counts;
}

void TChooseHoopSteel::Load(TSide Side)
{
    TItems& items = Items(Side);
    items.clear();
    const std::string prefix = (Side == sdB ? "B" : "H") + TCaHoopSteelLimbsDBReader::LayoutPrefix(Count(Side)).substr(1);
    auto item = MakeObject<TCaHoopSteelLimbsDataItem>();
    for (bool found = FReader.FindFirstLayout(prefix, *item); found; found = FReader.NextLayout(*item)) {
        items.push_back(std::move(item));
        item = MakeObject<TCaHoopSteelLimbsDataItem>();
    }
    FShown = Side;
    FPictures.clear();
    for (const auto& layout : items)
        FPictures.push_back(&layout->Image());
}

void TChooseHoopSteel::InitChoice(std::string_view Limbs, int BNumber, int HNumber)
{
    if (!Limbs.empty()) {
        FLimbs = Limbs;
        const auto star = Limbs.find('*');
        FBCount = Limbs.substr(0, star);
        FHCount = star == std::string_view::npos ? std::string() : std::string(Limbs.substr(star + 1));
    }
    FBIndex = BNumber - 1;
    FHIndex = HNumber - 1;
    Load(sdH);
    Load(sdB);
    UpdatePreview();
}

void TChooseHoopSteel::ShowSide(TSide Side)
{
    Load(Side);
    UpdatePreview();
}

void TChooseHoopSteel::ChooseCount(std::string_view Count)
{
    (FShown == sdB ? FBCount : FHCount) = Count;
    Load(FShown);
    Index(FShown) = 0;
    UpdatePreview();
}

void TChooseHoopSteel::Click(int Position)
{
    Index(FShown) = Position;
    UpdatePreview();
}

int TChooseHoopSteel::SelectedPosition() const
{
    if (FPictures.empty())
        return -1;
    return FShown == sdB ? FBIndex : FHIndex;
}

std::string TChooseHoopSteel::GetSteelLimbs() const
{
    return SideLimbsCode(FBCount) + "/" + SideLimbsCode(FHCount);
}

void TChooseHoopSteel::UpdatePreview()
{
    if (FBItems.empty() || FHItems.empty())
        return;
    FHasCombination = false;
    // One layout is the side's layout, whatever was chosen before.
    const auto pick = [](const TItems& Side, int Position) -> const TCaHoopSteelLimbsDataItem* {
        const int at = Side.size() == 1 ? 0 : Position;
        return at >= 0 && at < static_cast<int>(Side.size()) ? Side[static_cast<std::size_t>(at)].get() : nullptr;
    };
    const auto* b = pick(FBItems, FBIndex);
    const auto* h = pick(FHItems, FHIndex);
    if (!b || !h)
        return;
    FCombination = MakeObject<TCaHoopSteelLimbsDataItem>();
    FHasCombination = FReader.FindCombination(b->GetImageID(), h->GetImageID(), *FCombination);
}

const TBitmap32* TChooseHoopSteel::Combination() const
{
    return FHasCombination ? &FCombination->GetImage() : nullptr;
}

TChooseHoopSteel::TRect TChooseHoopSteel::PreviewRect(int ViewWidth, int ViewHeight, int Width, int Height)
{
    if (Width <= 0 || Height <= 0)
        return {};
    const double scale = std::min(static_cast<double>(ViewHeight) / Height, static_cast<double>(ViewWidth) / Width);
    return {static_cast<int>(std::trunc((ViewWidth - Width * scale) / 2)),
            static_cast<int>(std::trunc((ViewHeight - Height * scale) / 2)), static_cast<int>(std::trunc(Width * scale)),
            static_cast<int>(std::trunc(Height * scale))};
}

} // namespace kvld
