/*
 * Holds the project's bill and quota items and keeps the insert and remove hooks, the pairs of
 * matched bill items and the sub-codes in step with them. An item that is read, copied or loaded
 * from the bill database comes in through Add, and each way of removing one drops its pairs before
 * the base list lets go of it. The lookups scan the list in order and give the first hit, so item
 * order decides between equal candidates. Statistics are bound by ID path only after reading,
 * since their items must already be present.
 */
#include "BusiModel/Statistics/unCaQDDEItemList.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaInputParamCondList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaSysBusiItemInfo.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

namespace {

bool IsBillOrQuota(const TObject* Item) { return Item && (Item->Is<TCaListing>() || Item->Is<TCaQuota>()); }

int SubCodeNumber(const TCaListing& Item) { return kvld::StrToIntDef(Item.GetSubCode(), 0); }

} // namespace

KVLD_DEFINE_CLASS(TCaQDDEItemList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaQDDEItemList>, {})

int TCaQDDEItemList::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<QDDELIST";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "SO", FSpecOrders.view());
    WriteText(Stream, text + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "SI");
    WriteText(Stream, "</QDDELIST>");
    return 0;
}

int TCaQDDEItemList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // Comes first, so that elements inside a skipped entry are not taken for the list's own, a
    // nested SI included.
    if (FSkipped.Start(Name, "SI"))
        return saxContinue;
    if (Name.empty() || kvld::SameText(Name, "QDDELIST")) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        RegisterIDPath();
        FSpecOrders = Attributes.GetValueOr("SO", {});
    } else if (kvld::SameText(Name, "SI")) {
        const std::string className = Attributes.GetValueOr("CN", "");
        std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem(className));
        auto* item = dynamic_cast<TCaStatItem*>(made.get());
        if (!item || !IsBillOrQuota(item)) {
            // A damaged or foreign entry must not end the reading of the project.
            kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning,
                                         "清单定额列表中有一项不是清单或定额（类名\"" + className + "\"），已跳过。",
                                         "提示");
            FSkipped.Begin();
            return saxContinue;
        }
        // The owner is set before the item reads its attributes. The empty name tells it that they
        // belong to its own element, as the empty Name test above does for this list.
        item->SetOwner(this);
        TObject* none = nullptr;
        item->StartElement({}, Attributes, none);
        Add(made.release());
        Child = item;
    }
    return saxContinue;
}

int TCaQDDEItemList::EndElement(std::string_view Name, int& Action)
{
    // Ends inside a skipped entry are kept from the base class, because no item was started for
    // them.
    if (FSkipped.End(Name, "SI"))
        return saxContinue;
    return TCaDefaultBaseItemList::EndElement(Name, Action);
}

bool TCaQDDEItemList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaQDDEItemList*>(Other);
    if (!other || other->GetID() != GetID() || other->FSpecOrders != FSpecOrders || other->GetCount() != GetCount())
        return false;
    // Compared place by place: the same items in another order are not equal.
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = dynamic_cast<TCaBaseItem*>(GetItem(i)); !item || !item->Equals(other->GetItem(i)))
            return false;
    return true;
}

std::vector<std::string> TCaQDDEItemList::GetSpecOrders() const { return kvld::SplitCommaText(FSpecOrders.view()); }

void TCaQDDEItemList::SetSpecOrders(const std::vector<std::string>& Orders) { FSpecOrders = kvld::JoinCommaText(Orders); }


TCaQDDEItemList::TCaQDDEItemList()
{
    FCreator.SetOwner(this);
    FListingCompareItemList.SetOwner(this);
    // Without a table entry, or with a class the factory does not know, FHasCreator stays false
    // and GetCreator answers nullptr.
    if (const TCaBusiItemInfo* info = TCaSysBusiItemInfo::GetInstance().FindByClassName("TCaQDDEItemList"))
        if (const kvld::TClassInfo* itemClass = TCaBaseItemFactory::GetInstance().FindClass(info->GetChildClsName())) {
            FCreator.SetItemClass(itemClass);
            FHasCreator = true;
        }
}

void TCaQDDEItemList::SetCreator(TCaItemCreator*) { throw kvld::Exception("不支持设置Creator"); }

int TCaQDDEItemList::Add(TObject* Item)
{
    if (!IsBillOrQuota(Item))
        return -1;
    const int index = GetCount();
    TCaDefaultBaseItemList::Insert(index, Item);
    return index;
}

void TCaQDDEItemList::Insert(int Index, TObject* Item)
{
    // With three items, an index of -1 or 7 becomes 3 and appends. A refused item is not taken
    // over and remains the caller's.
    if (IsBillOrQuota(Item))
        TCaDefaultBaseItemList::Insert(Index < 0 || Index > GetCount() ? GetCount() : Index, Item);
}

namespace {

TCaBaseItem& AsListItem(TObject* Item)
{
    auto* item = dynamic_cast<TCaBaseItem*>(Item);
    if (!item)
        kvld::RaiseListItemClassError("TCaQDDEItemList", "TCaBaseItem");
    return *item;
}

} // namespace

void TCaQDDEItemList::Delete(int Index)
{
    // The hook and the pairs are dealt with while the item still exists; after the base Delete the
    // pairs would point to a removed item.
    if (auto* item = dynamic_cast<TCaBaseItem*>(GetItem(Index))) {
        item->BeforeRemove(this);
        FListingCompareItemList.ForgetItem(item);
    }
    TCaDefaultBaseItemList::Delete(Index);
}

int TCaQDDEItemList::Remove(TObject* Item)
{
    TCaBaseItem& item = AsListItem(Item);
    if (IndexOf(Item) < 0)
        return -1;
    item.BeforeRemove(this);
    FListingCompareItemList.ForgetItem(Item);
    return TCaDefaultBaseItemList::Remove(Item);
}

TObject* TCaQDDEItemList::Extract(TObject* Item)
{
    TCaBaseItem& item = AsListItem(Item);
    if (IndexOf(Item) < 0)
        return nullptr;
    // The item lives on with the caller, but its pairs go all the same, because the list no longer
    // knows when it is freed.
    item.BeforeRemove(this);
    FListingCompareItemList.ForgetItem(Item);
    return TCaDefaultBaseItemList::Extract(Item);
}

void TCaQDDEItemList::Clear()
{
    // Uses this class's Delete so that each item gets its remove hook; going backwards keeps the
    // remaining indices valid.
    for (int i = GetCount() - 1; i >= 0; --i)
        Delete(i);
    FListingCompareItemList.Clear();
    MarkModified();
}

void TCaQDDEItemList::Assign(TObject* Source)
{
    // Copying from itself has to stop here, since Clear below would remove the very items to be
    // copied.
    auto* source = dynamic_cast<TCaQDDEItemList*>(Source);
    if (!source || source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    FCopySrcID = source->GetIDValue();
    // Comes after the base Assign, so that only the copies made below are in the list at the end.
    Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        TObject* from = source->GetItem(i);
        std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem(from->ClassName()));
        auto* item = dynamic_cast<TCaStatItem*>(made.get());
        if (!item)
            continue;
        // The copy is owned and in the list before it takes over the contents, so its insert hooks
        // run without them.
        item->SetOwner(this);
        Add(made.release());
        item->Assign(from);
    }
}

int TCaQDDEItemList::IndexOfCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = dynamic_cast<TCaStatItem*>(GetItem(i)); item && kvld::SameText(item->GetCode(), Code))
            return i;
    return -1;
}

TCaListing* TCaQDDEItemList::AddListingFromSystemDB(std::string_view Code)
{
    auto* project = AsIntf<ICaProject>(GetOwner());
    if (!project)
        return nullptr;
    const std::optional<std::filesystem::path> file = kvld::BillDatabaseFile(project->GetQDLibName());
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error))
        return nullptr;
    auto listing = kvld::MakeObject<TCaListing>();
    listing->LoadFromListingDB(file->string(), Code, project->GetQDLibName());
    listing->SetOwner(this);
    Add(listing.get());
    return listing.release();
}

TCaStatItem* TCaQDDEItemList::FindItemForConditions(std::string_view Code, TCaInputParamCondList* Grades,
                                                    TCaInputParamCondList* Conds)
{
    const auto* project = AsIntf<ICaProject>(GetRoot());
    const std::string year = project ? project->GetQDYear() : std::string("2008");
    // In a 2013 project "010405001" is not the slab code, so it skips the grade search and is
    // matched by Conds alone.
    const std::string_view slabCode = year == "2013" ? "010505001" : "010405001";
    // The grade search does not look at Conds, and its hit wins over an earlier item that would
    // match them; without a hit the search goes on below.
    if (Code == slabCode && Grades) {
        TCaInputParamCond* grade = Grades->FindByName("砼强度等级");
        for (int i = 0; i < GetCount(); ++i)
            if (auto* item = dynamic_cast<TCaStatItem*>(GetItem(i)); item && item->HasInputParamCond(Code, grade))
                return item;
    }
    if (!Conds)
        return nullptr;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = dynamic_cast<TCaStatItem*>(GetItem(i)); item && item->MatchesInputParamConds(Code, Conds))
            return item;
    return nullptr;
}

TCaListing* TCaQDDEItemList::FindProjectUniqueListing(std::string_view Code) const
{
    const TOptionList* options = GetGlobalOptionList();
    const TOption* unique = options ? options->FindOption("工程唯一性清单") : nullptr;
    if (!unique || unique->IndexOfCode(Code) < 0)
        return nullptr;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* listing = dynamic_cast<TCaListing*>(GetItem(i)); listing && kvld::SameText(listing->GetCode(), Code))
            return listing;
    return nullptr;
}

void TCaQDDEItemList::BindQtyStats(TCaCompQtyStat* Stat)
{
    if (!Stat)
        return;
    // The reference is set first, because PushValue works on the bound item.
    if (auto* item = dynamic_cast<TCaStatItem*>(FindByIDPath(Stat->GetItemPath()))) {
        Stat->SetItemRef(item);
        Stat->PushValue(Stat->GetQty());
    }
    // Stands outside the test above, so the children of an unbound statistic are still tried; a
    // null entry ends in the check at the top.
    for (int i = 0; i < Stat->GetCount(); ++i)
        BindQtyStats(Stat->EntryAt(i));
}

namespace kvld {

void BindSummaryQtyStats(TCaQDDEItemList& Items, TCaFartherCompSummaryList& Summaries)
{
    for (int i = 0; i < Summaries.GetCount(); ++i)
        if (TCaFartherCompSummary* summary = Summaries.EntryAt(i)) {
            TCaCompQtyStatList& stats = summary->GetQtyStatList();
            for (int j = 0; j < stats.GetCount(); ++j)
                Items.BindQtyStats(stats.EntryAt(j));
        }
}

} // namespace kvld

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
    // Sub-codes compare as text, so "10" comes before "9" while "009" comes before "010". Quota
    // items, with an empty one, come before the numbered bill items of their code. std::sort is
    // not stable, so the old place settles ties.
    std::sort(entries.begin(), entries.end(), [](const TEntry& A, const TEntry& B) {
        return std::tie(A.FCode, A.FSubCode, A.FPlace) < std::tie(B.FCode, B.FSubCode, B.FPlace);
    });
    // Places below i are already final. For C, A, B the steps give A, C, B and then A, B, C;
    // IndexOf is asked each time since earlier moves shift the rest.
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        Move(IndexOf(entries[static_cast<std::size_t>(i)].FItem), i);
    // Quota items take no sub-code and do not break the numbering of the bill items.
    const TCaListing* previous = nullptr;
    for (const TEntry& entry : entries) {
        auto* listing = dynamic_cast<TCaListing*>(entry.FItem);
        if (!listing)
            continue;
        // The previous item already has its new number here: three bill items of one code holding
        // 1, 1 and 5 become 1, 2 and 3, and the next code starts at 1 again.
        const int number = previous && kvld::SameText(previous->GetCode(), listing->GetCode()) ? SubCodeNumber(*previous) + 1 : 1;
        // An item whose number is right is left alone, whatever the form of its sub-code text.
        if (SubCodeNumber(*listing) != number)
            listing->SetSubCode(kvld::SubCodeText(number));
        previous = listing;
    }
}
