#include "BusiModel/Rules/unCaRuleResultList.h"

#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaBaseRuleResultList, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseRuleResultList>, {})
KVLD_DEFINE_CLASS(TCaQDRuleResultList, TCaBaseRuleResultList, kvld::NewModelObject<TCaQDRuleResultList>, {})
KVLD_DEFINE_CLASS(TCaDERuleResultList, TCaBaseRuleResultList, kvld::NewModelObject<TCaDERuleResultList>, {})

namespace {

std::unique_ptr<TCaRuleItem> CopyOf(const TCaBaseRuleResultList& List, TCaRuleItem& Source, TObject* Owner)
{
    std::unique_ptr<TCaRuleItem> copy = List.CreateItem();
    copy->SetOwner(Owner);
    copy->Assign(&Source);
    return copy;
}

} // namespace

TCaBaseRuleResultList::~TCaBaseRuleResultList() = default;

std::unique_ptr<TCaRuleItem> TCaBaseRuleResultList::CreateItem() const { return kvld::MakeObject<TCaRuleItem>(); }

int TCaBaseRuleResultList::Add(TObject* Item)
{
    auto* item = dynamic_cast<TCaRuleItem*>(Item);
    if (!item)
        return -1;
    FItems.emplace_back(item);
    return Count() - 1;
}

void TCaBaseRuleResultList::AddItem(TObject* Item)
{
    if (auto* item = dynamic_cast<TCaRuleItem*>(Item)) {
        item->SetOwner(this);
        Add(item);
    }
}

void TCaBaseRuleResultList::Insert(int Index, TObject* Item)
{
    auto* item = dynamic_cast<TCaRuleItem*>(Item);
    if (!item)
        return;
    if (Index < 0 || Index > Count())
        FItems.emplace_back(item);
    else
        FItems.emplace(FItems.begin() + Index, item);
}

void TCaBaseRuleResultList::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    FItems.erase(FItems.begin() + Index);
    NotifyChanged();
}

void TCaBaseRuleResultList::NotifyChanged()
{
    for (TObject* owner = GetOwner(); owner;) {
        if (auto* notice = dynamic_cast<kvld::IRuleListChangeNotify*>(owner)) {
            notice->RuleListChanged(this);
            return;
        }
        auto* item = dynamic_cast<TCaBaseItem*>(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
}

int TCaBaseRuleResultList::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    Delete(index);
    return index;
}

std::unique_ptr<TCaRuleItem> TCaBaseRuleResultList::Extract(TObject* Item)
{
    const int index = IndexOf(Item);
    if (index < 0)
        return nullptr;
    std::unique_ptr<TCaRuleItem> item = std::move(FItems[static_cast<std::size_t>(index)]);
    FItems.erase(FItems.begin() + index);
    return item;
}

void TCaBaseRuleResultList::Move(int From, int To)
{
    if (From < 0 || From >= Count() || To < 0 || To >= Count() || From == To)
        return;
    std::unique_ptr<TCaRuleItem> item = std::move(FItems[static_cast<std::size_t>(From)]);
    FItems.erase(FItems.begin() + From);
    FItems.insert(FItems.begin() + To, std::move(item));
}

void TCaBaseRuleResultList::Clear()
{
    while (!FItems.empty()) {
        FItems.pop_back();
        NotifyChanged();
    }
}

int TCaBaseRuleResultList::IndexOf(const TObject* Item) const
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [Item](const auto& own) { return own.get() == Item; });
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

TCaRuleItem* TCaBaseRuleResultList::GetItem(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

void TCaBaseRuleResultList::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaBaseRuleResultList*>(Source);
    if (!source || source == this)
        return;
    FItems.clear();
    for (const auto& item : source->FItems)
        FItems.push_back(CopyOf(*this, *item, this));
}

void TCaBaseRuleResultList::CopyCustomItems(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaBaseRuleResultList*>(Source);
    if (!source || source == this)
        return;
    for (const auto& item : source->FItems)
        if (item->GetIsCustom())
            FItems.push_back(CopyOf(*this, *item, this));
}

void TCaBaseRuleResultList::SaveSelection()
{
    FSelectionMemory.clear();
    for (const auto& item : FItems)
        FSelectionMemory.push_back(CopyOf(*this, *item, nullptr));
}

bool TCaBaseRuleResultList::GetRememberedSelection(std::string_view IDPath, std::string_view ResultType) const
{
    for (const auto& item : FSelectionMemory)
        if (item->GetIDPathText() == IDPath && item->GetResultType() == ResultType)
            return item->GetIsSelected();
    return true;
}

void TCaBaseRuleResultList::DeleteNonCustom()
{
    for (int i = Count() - 1; i >= 0; --i)
        if (!FItems[static_cast<std::size_t>(i)]->GetIsCustom())
            Delete(i);
}

void TCaBaseRuleResultList::DeleteNonCustomNonOther()
{
    // The notice follows every line looked at, kept or not.
    for (int i = Count() - 1; i >= 0; --i) {
        if (const TCaRuleItem& item = *FItems[static_cast<std::size_t>(i)]; !item.GetIsCustom() && !item.GetIsOther())
            FItems.erase(FItems.begin() + i);
        NotifyChanged();
    }
}

void TCaBaseRuleResultList::DeleteByDCIDPath(std::string_view Text)
{
    if (Text.empty())
        return;
    for (int i = Count() - 1; i >= 0; --i)
        if (const TCaRuleItem& item = *FItems[static_cast<std::size_t>(i)];
            !item.GetIsCustom() && kvld::SameText(item.GetDCIDPath(), Text))
            Delete(i);
}

void TCaBaseRuleResultList::ResetResults()
{
    SaveSelection();
    DeleteNonCustom();
}

double TCaBaseRuleResultList::SumByResultType(std::string_view ResultType) const
{
    double sum = 0;
    for (const auto& item : FItems) {
        double value = 0;
        if (item->GetIsSelected() && kvld::SameText(item->GetResultType(), ResultType)
            && kvld::TryStrToFloat(item->GetDeductionResult(), value))
            sum += value;
    }
    return sum;
}

int TCaBaseRuleResultList::AddGeneratedLine(std::string_view ResultType,
                                            const std::function<int(TCaRuleItem&)>& Builder)
{
    std::unique_ptr<TCaRuleItem> item = CreateItem();
    item->SetOwner(this);
    if (Builder(*item) != 0)
        return 1;
    if (item->GetDeductionResult() == "0")
        return 0;
    item->SetIsSelected(GetRememberedSelection(item->GetIDPathText(), ResultType));
    FItems.push_back(std::move(item));
    return 0;
}

int TCaBaseRuleResultList::Calculate()
{
    if (FCalculated || FInCalc)
        return 0;
    FInCalc = true;
    int result = 0;
    try {
        result = Rebuild();
    } catch (...) {
        FInCalc = false;
        throw;
    }
    if (result == 0)
        FCalculated = true;
    FInCalc = false;
    return result;
}

bool TCaBaseRuleResultList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg == CM_CHANGE)
        FCalculated = false;
    return TCaBaseItemNotify::DispatchMessage(Message);
}

int TCaBaseRuleResultList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = ElementNameOr("QDRuleResult");
    WriteText(Stream, "<" + name + ">");
    for (const auto& item : FItems)
        item->SaveToStream(Stream);
    WriteText(Stream, "</" + name + ">");
    return 0;
}

int TCaBaseRuleResultList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!kvld::SameText(Name, "RuleItem"))
        return saxContinue;
    std::unique_ptr<TCaRuleItem> item = CreateItem();
    item->SetOwner(this);
    TObject* none = nullptr;
    item->StartElement({}, Attributes, none);
    Child = item.get();
    FItems.push_back(std::move(item));
    return saxContinue;
}

int TCaBaseRuleResultList::EndElement(std::string_view Name, int& Action)
{
    if (IsOwnEnd(Name))
        Action = saxActionPop;
    return saxContinue;
}

bool TCaBaseRuleResultList::IsOwnEnd(std::string_view Name) const
{
    return kvld::SameText(Name, "QDRuleResult") || kvld::SameText(Name, "DERuleResult");
}

std::unique_ptr<TCaRuleItem> TCaQDRuleResultList::CreateItem() const { return kvld::MakeObject<TCaQDRuleItem>(); }

bool TCaQDRuleResultList::IsOwnEnd(std::string_view Name) const { return kvld::SameText(Name, "QDRuleResult"); }

std::unique_ptr<TCaRuleItem> TCaDERuleResultList::CreateItem() const { return kvld::MakeObject<TCaDERuleItem>(); }

bool TCaDERuleResultList::IsOwnEnd(std::string_view Name) const { return kvld::SameText(Name, "DERuleResult"); }
