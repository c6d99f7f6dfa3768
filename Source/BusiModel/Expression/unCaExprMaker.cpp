/*
 * Gathers quantity expressions as distinct terms and writes them as one sum. AddComponent reads a
 * component and passes its data to AddQuantity, which raises the count of a known term or lets
 * AddEntry create one. BuildText then sorts the terms and has Term add brackets and factors.
 * FIndex points at objects FEntries owns, so both must be filled and cleared together.
 */
#include "BusiModel/Expression/unCaExprMaker.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace {

// The key of the one term that every scaffolding bill entity shares.
constexpr std::string_view kSingleKey = "Single";

std::string Term(const TExpressionInfo& Entry)
{
    const bool oneComponent = Entry.Count == 1;
    const bool oneFloor = Entry.FloorCount == 1;
    if (oneComponent && oneFloor)
        return Entry.Expr;
    std::string text = kvld::RemarkExprNeedsBrackets(Entry.Expr) ? "(" + Entry.Expr + ")" : Entry.Expr;
    const std::string count = "×" + kvld::IntToStr(Entry.Count) + "<个数>";
    const std::string floors = "×" + kvld::IntToStr(Entry.FloorCount) + "<楼层数>";
    if (Entry.Count > 1 && oneFloor)
        return text + count;
    if (oneComponent && Entry.FloorCount > 1)
        return text + floors;
    // With both factors, "A+B" from 2 components on 3 floors becomes "(A+B)×2<个数>×3<楼层数>". A floor
    // count below 1 also ends here, and then even a count of 1 is written.
    return text + count + floors;
}

} // namespace

void TCaExprMaker::Clear()
{
    FIndex.clear();
    FEntries.clear();
}

TExpressionInfo& TCaExprMaker::AddEntry(std::string_view Key, std::string_view Expr, std::int32_t FloorCount)
{
    auto entry = std::make_unique<TExpressionInfo>();
    entry->Expr = Expr;
    entry->FloorCount = FloorCount;
    // The entry lives on the heap, so this pointer survives growth of the vector and the sort in
    // BuildText.
    FIndex.emplace(kvld::UpperCase(Key), entry.get());
    FEntries.push_back(std::move(entry));
    return *FEntries.back();
}

void TCaExprMaker::AddComponent(TObject* Object, std::string_view QuantityName)
{
    auto* component = dynamic_cast<TCaBaseComponent*>(Object);
    if (!component)
        return;
    if (IsScaffoldingBillEntity(QuantityName)) {
        // Further scaffolding entities do not raise the count, so the term stays a plain "1". The
        // key cannot meet one from AddQuantity, since those start with a number.
        if (!FIndex.contains(kvld::UpperCase(kSingleKey)))
            AddEntry(kSingleKey, "1", 1);
        return;
    }
    const std::string expr = component->GetQtyExprWithAdjust(QuantityName);
    if (expr.empty())
        return;
    std::int32_t precision = 0;
    std::string qtyText;
    component->GetQtyText(QuantityName, precision, qtyText);
    AddQuantity(expr, qtyText, component->GetFloorNum());
}

void TCaExprMaker::AddQuantity(std::string_view Expr, std::string_view QtyText, std::int32_t FloorCount)
{
    // The number only serves as a test; a quantity of "0" still counts.
    double quantity = 0;
    if (Expr.empty() || !kvld::TryStrToFloat(QtyText, quantity))
        return;
    // "L*B" on 2 floors gets the key "2L*B". A later "l*b" on 2 floors raises the same count, and
    // the first spelling is the one shown.
    const std::string key = kvld::IntToStr(FloorCount) + std::string(Expr);
    if (auto found = FIndex.find(kvld::UpperCase(key)); found != FIndex.end())
        ++found->second->Count;
    else
        AddEntry(key, Expr, FloorCount);
}

std::string TCaExprMaker::BuildText()
{
    // Any order of equal floor counts will do.
    std::ranges::stable_sort(FEntries, {}, [](const auto& Entry) { return Entry->FloorCount; });
    std::string text;
    for (const auto& entry : FEntries) {
        if (!text.empty())
            text += "＋";
        text += Term(*entry);
    }
    return text;
}

bool kvld::RemarkExprNeedsBrackets(std::string_view Expr)
{
    // The last character is not examined; the scan stops at the first "#".
    const std::size_t end = Utf8Prev(Expr, Expr.size());
    // "A+B" gives true, "A#+B" stops at the "#" and gives false, and "A-" gives false because its
    // sign is the last character.
    for (std::size_t at = 0; at < end; at = Utf8Next(Expr, at)) {
        const char c = Expr[at];
        if (c == '#')
            return false;
        if (c == '+' || c == '-')
            return true;
    }
    return false;
}
