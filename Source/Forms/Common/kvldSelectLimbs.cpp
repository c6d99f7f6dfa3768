#include "Forms/Common/kvldSelectLimbs.h"

#include "BusiModel/Steel/unCaHoopSteelLimbsDBReader.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaHoopSteelLimbsDataItem.h"

namespace kvld {

TSelectLimbs::TSelectLimbs(TCaHoopSteelLimbsDBReader* Reader)
    : FReader(Reader ? *Reader : TCaHoopSteelLimbsDBReader::GetInstance())
{
}

TSelectLimbs::~TSelectLimbs() = default;

void TSelectLimbs::LoadLayouts(std::string_view Limbs)
{
    FPictures.clear();
    FItems.clear();
    const std::string prefix = TCaHoopSteelLimbsDBReader::LayoutPrefix(Limbs);
    auto item = MakeObject<TCaHoopSteelLimbsDataItem>();
    for (bool found = FReader.FindFirstLayout(prefix, *item); found; found = FReader.NextLayout(*item)) {
        FItems.push_back(std::move(item));
        item = MakeObject<TCaHoopSteelLimbsDataItem>();
    }
    for (const auto& layout : FItems)
        FPictures.push_back(&layout->Image());
}

void TSelectLimbs::ShowLimbLayouts(std::string_view Limbs, int Number)
{
    if (Limbs.empty())
        return;
    LoadLayouts(Limbs);
    FSelected = Number > static_cast<int>(FItems.size()) ? 0 : Number - 1;
}

} // namespace kvld
