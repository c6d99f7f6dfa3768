/*
 * Holds a constant table of item kinds, built once on first use and read by position or by class
 * name. The pointers handed out stay valid because the vector is not changed after construction.
 */
#include "BusiModel/Statistics/unCaSysBusiItemInfo.h"

#include "Platform/Core/kvldAsciiCase.h"

TCaSysBusiItemInfo::TCaSysBusiItemInfo()
    : FItems{
          {"TCaComponentList", "", "构件列表", "TCaComponent", ""},
          {"TCaComponent", "", "构件", "TCaComponent", ""},
          {"TCaQDDEItemList", "", "清单定额列表", "TCaListing", ""},
          {"TCaListing", "L", "清单", "TCaQuota", ""},
          {"TCaQuota", "Q", "定额", "", ""},
          {"TCaCompQtyStat", "", "构件统计量", "TCaCompQtyStat", ""},
          {"TCaCompQtyStatList", "", "构件统计量列表", "TCaCompQtyStat", ""},
          {"TCaSteelItem", "", "钢筋", "", ""},
          {"TCaCompParam", "", "构件参数", "", ""},
          {"TCaCompSteelParam", "", "钢筋参数", "", ""},
      }
{
}

const TCaSysBusiItemInfo& TCaSysBusiItemInfo::GetInstance()
{
    // A local static is built by the first call, and the language makes that thread-safe.
    static const TCaSysBusiItemInfo instance;
    return instance;
}

const TCaBusiItemInfo* TCaSysBusiItemInfo::GetItem(int Index) const
{
    // The test for a negative index must come before the cast, which would turn it into a huge
    // position.
    return Index >= 0 && Index < GetCount() ? &FItems[static_cast<std::size_t>(Index)] : nullptr;
}

const TCaBusiItemInfo* TCaSysBusiItemInfo::FindByClassName(std::string_view ClassName) const
{
    for (const TCaBusiItemInfo& item : FItems)
        if (kvld::SameText(item.FClsName, ClassName))
            return &item;
    return nullptr;
}
