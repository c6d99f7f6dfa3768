#include "BusiModel/Steel/unCaWallRelaCompInfoList.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"

#include <exception>

double TCaWallRelaCompInfo::GetLength() const { return GetPointDistance(StartPoint, EndPoint); }

void TCaWallRelaCompInfo::SetRelatedComp(int Slot, TObject* Component)
{
    if (Slot < 0 || Slot > 2)
        return;
    auto* item = dynamic_cast<TCaBaseItem*>(Component);
    FRelated[static_cast<std::size_t>(Slot)] = item ? item->GetIDPath() : std::string();
}

TObject* TCaWallRelaCompInfo::GetRelatedComp(int Slot, TCaBaseItem& Root) const
{
    if (Slot < 0 || Slot > 2 || FRelated[static_cast<std::size_t>(Slot)].empty())
        return nullptr;
    auto* root = dynamic_cast<ICaIDItem*>(Root.GetRoot());
    try {
        return root ? root->FindByIDPath(FRelated[static_cast<std::size_t>(Slot)].view()) : nullptr;
    } catch (const std::exception&) {
        return nullptr; // a path that no longer resolves names a component that is gone
    }
}

bool TCaWallRelaCompInfoList::FillFrom(const std::vector<TWallRelaRecord>& Records)
{
    FItems.clear();
    for (const TWallRelaRecord& record : Records) {
        TCaWallRelaCompInfo& info = FItems.emplace_back();
        info.StartPoint = record.FStart;
        info.EndPoint = record.FEnd;
        info.SetRelatedComp(0, record.FUpper);
        info.SetRelatedComp(1, record.FLower);
        info.SetRelatedComp(2, record.FTop);
    }
    return true;
}

const TCaWallRelaCompInfo* TCaWallRelaCompInfoList::GetItem(int Index) const
{
    return Index >= 0 && Index < GetCount() ? &FItems[static_cast<std::size_t>(Index)] : nullptr;
}
