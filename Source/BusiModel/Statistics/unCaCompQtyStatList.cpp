/*
 * Keeps one statistic per bill listing, each with a child per quota, and a flag saying whether the
 * figures are up to date. Calculate sets the flag after its pass over the statistics, and a
 * CM_CHANGE message clears it so that the next call works again. Change messages travel on to the
 * owner or down to the statistics, according to their direction. The flag is stored with the list,
 * so a list read back as calculated stays so until something clears it.
 */
#include "BusiModel/Statistics/unCaCompQtyStatList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <exception>
#include <memory>

namespace {

// Writing an expression or script, and removing a statistic, report kind 3.
constexpr int kChangeKind = 3;
constexpr std::string_view kChildClassText = "TCaCompQtyStatList的子项必须是TCaBaseItem或其派生类!";

// A new statistic owned by Owner and added to List.
TCaCompQtyStat* AddNewStat(IList& List, TObject* Owner)
{
    // The unique_ptr frees the statistic if SetOwner or Add throws, and lets go only once the list
    // holds the pointer.
    std::unique_ptr<TCaCompQtyStat> stat(kvld::NewObject<TCaCompQtyStat>());
    stat->SetOwner(Owner);
    List.Add(stat.get());
    return stat.release();
}

} // namespace

KVLD_DEFINE_CLASS(TCaCompQtyStatList, TCaBaseItemNotify, kvld::NewModelObject<TCaCompQtyStatList>, {})

int TCaCompQtyStatList::IndexOfItemCode(std::string_view Code) const
{
    // A statistic without an item is passed over, so it can never match.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaStatItem* item = EntryAt(i)->GetItem(); item && item->GetCode() == Code)
            return i;
    return -1;
}

TCaCompQtyStat* TCaCompQtyStatList::AddListing(TCaListing* Listing)
{
    if (!Listing)
        return nullptr;
    // Duplicates are judged by display code, not by object: a second listing with the same code is
    // refused even when it is another item. A nullptr result therefore means either no listing or
    // one already present.
    const std::string code = Listing->GetDispCode();
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->GetDispCode() == code)
            return nullptr;
    TCaCompQtyStat* stat = AddNewStat(*this, this);
    stat->LinkItem(Listing);
    // The children belong to the new statistic and go into its list, not this one: a listing with
    // three quotas adds one entry here and three below it.
    for (int i = 0; i < Listing->GetCount(); ++i)
        AddNewStat(*stat, stat)->LinkItem(Listing->GetQuota(i));
    return stat;
}

TCaFartherCompSummary* TCaCompQtyStatList::GetFarSummary() const
{
    return dynamic_cast<TCaFartherCompSummary*>(GetOwner());
}

int TCaCompQtyStatList::Calculate()
{
    // Without a secondary summary as owner the flag stays unset, so the list can still be
    // calculated once it gets one.
    if (FCalculated || !GetFarSummary())
        return 0;
    try {
        // The try encloses the whole loop: if the second of five statistics throws, the third to
        // fifth are not reached.
        for (int i = 0; i < GetCount(); ++i)
            EntryAt(i)->Calculate();
    } catch (const std::exception&) {
        // One failing statistic ends this pass; the others wait for the next.
    }
    // Set after a cut-short pass too, so further calls return at once until the flag is cleared.
    FCalculated = true;
    return 0;
}

void TCaCompQtyStatList::SetCreator(TCaItemCreator*) { throw kvld::Exception("不支持设置Creator"); }

int TCaCompQtyStatList::Remove(TObject* Item)
{
    // Checked before the inherited call, so a refused object leaves the list untouched. Extract
    // does the same.
    if (!kvld::BaseItemOf(Item))
        throw kvld::Exception(std::string(kChildClassText));
    return THookedEntryList::Remove(Item);
}

TObject* TCaCompQtyStatList::Extract(TObject* Item)
{
    if (!kvld::BaseItemOf(Item))
        throw kvld::Exception(std::string(kChildClassText));
    return THookedEntryList::Extract(Item);
}

void TCaCompQtyStatList::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    kvld::BeforeRemoveStats(*this, this);
    // Sent last, after the statistics have left their items.
    SendChangeNotify(this, cdUpward, kChangeKind);
}

void TCaCompQtyStatList::Assign(TObject* Source)
{
    TCaBaseItemNotify::Assign(Source);
    auto* source = dynamic_cast<TCaCompQtyStatList*>(Source);
    // A source of another class gets only the inherited copy. The self check must come before
    // ClearEntries, which would otherwise empty the very list being copied.
    if (!source || source == this)
        return;
    ClearEntries();
    for (int i = 0; i < source->GetCount(); ++i) {
        std::unique_ptr<TCaCompQtyStat> stat(kvld::NewObject<TCaCompQtyStat>());
        stat->SetOwner(this);
        stat->Assign(source->EntryAt(i));
        // Ownership passes to FEntries only when the copy is complete; if Assign throws, the
        // unique_ptr frees the half-filled statistic.
        FEntries.Add(stat.release());
    }
    // Reports the change once for the whole copy. FCalculated is not copied here.
    EntriesChanged();
}

bool TCaCompQtyStatList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompQtyStatList*>(Other);
    return other && TCaBaseItemNotify::Equals(Other) && kvld::EntriesEqual(*this, *other);
}

bool TCaCompQtyStatList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    // Cleared before the message is looked at further, so even a change without CalcInfo makes the
    // figures stale.
    FCalculated = false;
    const TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return true;
    const int kind = static_cast<int>(Message.WParam);
    if (info->Direction == cdUpward) {
        // An owner that started the change is not told again, which keeps the notice from
        // returning to its source. The original source is passed on unchanged, so the next
        // receiver can make the same test.
        if (TObject* owner = GetOwner(); owner && owner != info->Source && dynamic_cast<ICaNotify*>(owner))
            ForwardChangeNotify(owner, this, cdUpward, info->Source, kind);
    } else if (info->Direction == cdDownward) {
        kvld::ForwardChangeToStats(*this, this, *info, kind);
    }
    return true;
}

int TCaCompQtyStatList::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<QSL";
    AppendAttr(text, "ID", kvld::IntToStr(GetIDValue()));
    AppendAttr(text, "CA", XmlBoolToStr(FCalculated));
    WriteText(Stream, text + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), "QS");
    WriteText(Stream, "</QSL>");
    return 0;
}

void TCaCompQtyStatList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The ID must be set before RegisterIDPath, which would otherwise run with the previous one.
    SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
    RegisterIDPath();
    FCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
}

void TCaCompQtyStatList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                     TObject*& Child)
{
    // The element name is compared without regard to case; for another name Child and Code stay as
    // they were.
    if (kvld::SameText(Name, "QS"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaCompQtyStat>(); }, &Code);
}
