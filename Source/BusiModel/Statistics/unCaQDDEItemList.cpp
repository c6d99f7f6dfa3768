#include "BusiModel/Statistics/unCaQDDEItemList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/unCaStatItem.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

KVLD_DEFINE_CLASS(TCaQDDEItemList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaQDDEItemList>, {})

int TCaQDDEItemList::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<QDDELIST";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "SO", FSpecOrders.view());
    WriteText(Stream, text + "></QDDELIST>");
    return 0;
}

int TCaQDDEItemList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (Name.empty() || kvld::SameText(Name, "QDDELIST")) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        RegisterIDPath();
        FSpecOrders = Attributes.GetValueOr("SO", {});
    }
    return saxContinue;
}

bool TCaQDDEItemList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaQDDEItemList*>(Other);
    return other && other->GetID() == GetID() && other->FSpecOrders == FSpecOrders;
}

std::vector<std::string> TCaQDDEItemList::GetSpecOrders() const { return kvld::SplitCommaText(FSpecOrders.view()); }

void TCaQDDEItemList::SetSpecOrders(const std::vector<std::string>& Orders) { FSpecOrders = kvld::JoinCommaText(Orders); }

namespace {

bool IsBillOrQuota(const TObject* Item) { return Item && (Item->Is<TCaListing>() || Item->Is<TCaQuota>()); }

int SubCodeNumber(const TCaListing& Item) { return kvld::StrToIntDef(Item.GetSubCode(), 0); }

std::string ThreeDigits(int Number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", Number);
    return text;
}

} // namespace

int TCaQDDEItemList::Add(TObject* Item) { return IsBillOrQuota(Item) ? TCaDefaultBaseItemList::Add(Item) : -1; }

void TCaQDDEItemList::Insert(int Index, TObject* Item)
{
    if (IsBillOrQuota(Item))
        TCaDefaultBaseItemList::Insert(Index < 0 || Index > GetCount() ? GetCount() : Index, Item);
}

int TCaQDDEItemList::IndexOfCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = dynamic_cast<TCaStatItem*>(GetItem(i)); item && kvld::SameText(item->GetCode(), Code))
            return i;
    return -1;
}

void TCaQDDEItemList::SortAndRegenerateSubCodes()
{
    struct TEntry {
        TCaStatItem* FItem;
        std::string FCode;
        std::string FSubCode;
        int FPlace;
    };
    std::vector<TEntry> entries;
    for (int i = 0; i < GetCount(); ++i) {
        auto* item = dynamic_cast<TCaStatItem*>(GetItem(i));
        auto* listing = dynamic_cast<TCaListing*>(item);
        entries.push_back({item, item->GetCode(), listing ? listing->GetSubCode() : std::string(), i});
    }
    std::sort(entries.begin(), entries.end(), [](const TEntry& A, const TEntry& B) {
        return std::tie(A.FCode, A.FSubCode, A.FPlace) < std::tie(B.FCode, B.FSubCode, B.FPlace);
    });
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        Move(IndexOf(entries[static_cast<std::size_t>(i)].FItem), i);
    // Quota items take no sub-code and do not break the numbering of the bill items.
    const TCaListing* previous = nullptr;
    for (const TEntry& entry : entries) {
        auto* listing = dynamic_cast<TCaListing*>(entry.FItem);
        if (!listing)
            continue;
        const int number = previous && kvld::SameText(previous->GetCode(), listing->GetCode()) ? SubCodeNumber(*previous) + 1 : 1;
        if (SubCodeNumber(*listing) != number)
            listing->SetSubCode(ThreeDigits(number));
        previous = listing;
    }
}
