/*
 * Keeps the quantities in a tree whose inner nodes carry running subtotals, so reading a value or
 * the total normally needs no summing. PutValue walks a path down from the root, creates what is
 * missing and then adds the leaf's change to the root and the nodes between; RemoveValue takes a
 * subtree's value and leaf count off the same chain. The leaf count of each node (FlagCount) also
 * lets LeafAt find a leaf by number by skipping whole subtrees. A path must start with the root's
 * ID, otherwise writes do nothing and reads give 0 or nullptr. GetTotal sums again only where a
 * Calced flag is off.
 */
#include "BusiModel/Params/unCaQtyValueSet.h"

#include "BusiModel/Params/unCaQtyTag.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <cmath>
#include <cstddef>
#include <deque>
#include <vector>

KVLD_DEFINE_CLASS(TCaQtyValueSet, TCaPersistentBaseItem, kvld::NewModelObject<TCaQtyValueSet>, {})

namespace {

// Changes below this size do not reach the subtotals.
constexpr double kNegligible = 1e-10;

// The parts are views into Path and are valid only as long as its text. A trailing "\" gives an
// empty last part, which PutValue tests for.
std::vector<std::string_view> SplitPath(std::string_view Path) { return kvld::SplitKeepingEmptyParts(Path, '\\'); }

// X rounded to a multiple of 10^Digits, halves to even; scaling by an exact
// power of ten keeps 0.125 at -2 a tie.
double RoundToPower(double X, int Digits)
{
    if (!std::isfinite(X))
        return X;
    const double scale = std::pow(10.0, std::abs(Digits));
    // With Digits -2 the scale is 100: 0.125 becomes 12.5, goes to the even 12 and comes back as
    // 0.12. With Digits 1 the scale is 10: 25 becomes 2.5, then 2, then 20.
    return Digits < 0 ? std::nearbyint(X * scale) / scale : std::nearbyint(X / scale) * scale;
}

} // namespace

TCaQtyValueSet::TCaQtyValueSet() : FRootTag(kvld::MakeObject<TQtyTag>())
{
    FRootTag->SetOwner(this);
    // This ID is the "1" every path is compared with at its first segment.
    FRootTag->SetIDValue(1);
}

TCaQtyValueSet::~TCaQtyValueSet() { FRootTag.reset(); }

void TCaQtyValueSet::SetDataSource(TObject* Source)
{
    // A source without ICaIDItem also drops the one set before, and GetDataSource then gives
    // nullptr.
    FDataSource = dynamic_cast<ICaIDItem*>(Source) ? Source : nullptr;
}

TObject* TCaQtyValueSet::GetDataByPath(std::string_view Path)
{
    const TQtyTag* node = FindNode(Path);
    return node ? node->GetData() : nullptr;
}

// On an empty set, adding 3 at "1\5\7" creates nodes 5 and 7, and the root, 5 and 7 each get value
// 3 and count 1. Setting the same path to 10 afterwards gives a change of 7, which brings all
// three to 10 and leaves the counts alone.
void TCaQtyValueSet::PutValue(std::string_view Path, double X, bool Replace)
{
    const std::vector<std::string_view> segments = SplitPath(Path);
    if (segments.size() < 2 || !kvld::SameText(segments.front(), FRootTag->GetID()))
        return;
    std::vector<TQtyTag*> middle;
    TQtyTag* node = FRootTag.get();
    bool created = false;
    for (std::size_t i = 1; i + 1 < segments.size(); ++i) {
        node = node->FindOrAdd(segments[i], created);
        middle.push_back(node);
    }
    if (segments.back().empty())
        return;
    TQtyTag* leaf = node->FindOrAdd(segments.back(), created);
    double change = X;
    if (created) {
        leaf->SetValue(X);
        leaf->SetCalced(true);
        leaf->SetFlagCount(1);
    } else if (Replace) {
        change = X - leaf->GetValue();
        leaf->SetValue(X);
    } else {
        leaf->SetValue(leaf->GetValue() + X);
    }
    // A tiny change stays in the leaf only. A new leaf passes even with value 0, because the
    // counts above must grow by one or LeafAt would miss it.
    if (!created && std::abs(change) < kNegligible)
        return;
    const int added = created ? 1 : 0;
    FRootTag->SetFlagCount(FRootTag->GetFlagCount() + added);
    FRootTag->SetValue(FRootTag->GetValue() + change);
    // SetValue leaves the root's flag as it stands; while it is off, the next GetTotal sums the
    // root from its children.
    if (!Replace)
        FRootTag->SetCalced(true);
    for (TQtyTag* tag : middle) {
        tag->SetFlagCount(tag->GetFlagCount() + added);
        tag->SetValue(tag->GetValue() + change);
        tag->SetCalced(true);
    }
}

void TCaQtyValueSet::AddValue(std::string_view Path, double X) { PutValue(Path, X, false); }

void TCaQtyValueSet::SetValue(std::string_view Path, double X) { PutValue(Path, X, true); }

void TCaQtyValueSet::AddValueSet(IValueSet* Other, double Factor)
{
    // Written as a negation so that a NaN factor is turned away too.
    if (!Other || !(Factor > 0))
        return;
    const int count = Other->GetCount();
    for (int i = 0; i < count; ++i)
        AddValue(Other->GetPathByIndex(i), Factor * Other->GetValueByIndex(i));
}

void TCaQtyValueSet::RemoveValue(std::string_view Path)
{
    const std::vector<std::string_view> segments = SplitPath(Path);
    if (segments.size() < 2) {
        if (Path == "*" || kvld::SameText(Path, FRootTag->GetID()))
            Empty();
        return;
    }
    if (!kvld::SameText(segments.front(), FRootTag->GetID()))
        return;
    // The nodes from the root down to the one removed, with each one's index in
    // its parent.
    std::vector<std::pair<TQtyTag*, int>> chain{{FRootTag.get(), 0}};
    for (std::size_t i = 1; i < segments.size(); ++i) {
        // The "*" ends the walk at the node before it, so "1\5\*" removes node 5 with all its
        // leaves, and "1\*" leaves only the root in the chain and empties the set.
        if (i + 1 == segments.size() && segments[i] == "*")
            break;
        int index = 0;
        TQtyTag* child = chain.back().first->Find(segments[i], index);
        if (!child)
            return;
        chain.emplace_back(child, index);
    }
    // Read before anything is changed: the loop below alters this same node and may free it.
    const std::int32_t count = chain.back().first->GetFlagCount();
    const double value = chain.back().first->GetValue();
    FRootTag->SetFlagCount(FRootTag->GetFlagCount() - count);
    // With no leaf left the tree is dropped as a whole, so no remainder from floating-point
    // subtraction stays in the root.
    if (FRootTag->GetFlagCount() <= 0) {
        Empty();
        return;
    }
    FRootTag->SetValue(FRootTag->GetValue() - value);
    // With 3 at "1\5\7" and 4 at "1\5\8", removing "1\5\7" takes the root from 7 to 4 and its
    // count from 2 to 1. Node 5 goes to 4 and 1 likewise, and node 7 falls to count 0 and is
    // freed.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        TQtyTag* parent = chain[i - 1].first;
        TQtyTag* child = chain[i].first;
        parent->SetCalced(true);
        child->SetFlagCount(child->GetFlagCount() - count);
        if (child->GetFlagCount() == 0) {
            // Deleting frees the rest of the chain as well, so the loop must end here. It is the
            // only deletion, which keeps the index noted on the way down valid.
            parent->DeleteChild(chain[i].second);
            return;
        }
        child->SetValue(child->GetValue() - value);
    }
}

void TCaQtyValueSet::Empty()
{
    FRootTag->SetValue(0);
    FRootTag->SetFlagCount(0);
    FRootTag->ClearChildren();
}

void TCaQtyValueSet::Clear()
{
    Empty();
    FRootTag->SetCalced(true);
}

int TCaQtyValueSet::IndexOf(std::string_view) { throw kvld::Exception("未实现：TCaQtyValueSet.IndexOf "); }

TQtyTag* TCaQtyValueSet::FindNode(std::string_view Path) const
{
    const std::vector<std::string_view> segments = SplitPath(Path);
    if (!kvld::SameText(segments.front(), FRootTag->GetID()))
        return nullptr;
    TQtyTag* node = FRootTag.get();
    for (std::size_t i = 1; node && i < segments.size(); ++i) {
        if (i + 1 == segments.size() && segments[i] == "*")
            break;
        int index = 0;
        node = node->Find(segments[i], index);
    }
    return node;
}

double TCaQtyValueSet::GetValue(std::string_view Path)
{
    const TQtyTag* node = FindNode(Path);
    return node ? node->GetValue() : 0;
}

TQtyTag* TCaQtyValueSet::LeafAt(int Index, std::string* Path) const
{
    TQtyTag* node = FRootTag.get();
    // An empty set has count 0 and stops here for every Index, so the childless root is never
    // taken for a leaf.
    if (Index < 0 || Index >= node->GetFlagCount())
        return nullptr;
    if (Path)
        *Path = node->GetID();
    while (node->GetCount() > 0) {
        TQtyTag* next = nullptr;
        // Index is counted down to a position inside the chosen child. With children of 3 and 2
        // leaves, Index 4 passes the first, becomes 1 and enters the second.
        for (int i = 0; i < node->GetCount() && !next; ++i) {
            TQtyTag* child = node->GetChild(i);
            if (Index < child->GetFlagCount())
                next = child;
            else
                Index -= child->GetFlagCount();
        }
        // Counts that do not add up name no leaf.
        if (!next)
            return nullptr;
        node = next;
        if (Path)
            *Path += '\\' + node->GetID();
    }
    return node;
}

double TCaQtyValueSet::GetValueByIndex(int Index)
{
    const TQtyTag* leaf = LeafAt(Index, nullptr);
    return leaf ? leaf->GetValue() : 0;
}

std::string TCaQtyValueSet::GetPathByIndex(int Index)
{
    std::string path;
    return LeafAt(Index, &path) ? path : std::string();
}

int TCaQtyValueSet::GetCount() { return FRootTag->GetFlagCount(); }

double TCaQtyValueSet::GetTotal()
{
    // A node flagged as calculated counts with its stored value; nothing below it is looked at.
    if (!FRootTag->GetCalced()) {
        // Post-order over the nodes that are out of date: a node is summed once
        // none of its children is.
        std::vector<TQtyTag*> stack{FRootTag.get()};
        while (!stack.empty()) {
            TQtyTag* node = stack.back();
            bool pending = false;
            for (int i = 0; i < node->GetCount(); ++i)
                if (TQtyTag* child = node->GetChild(i); !child->GetCalced()) {
                    stack.push_back(child);
                    pending = true;
                }
            // The node stays on the stack under its children and is looked at again once they are
            // summed and flagged.
            if (pending)
                continue;
            double sum = 0;
            for (int i = 0; i < node->GetCount(); ++i)
                sum += node->GetChild(i)->GetValue();
            node->SetValue(sum);
            node->SetCalced(true);
            stack.pop_back();
        }
    }
    return FRootTag->GetValue();
}

void TCaQtyValueSet::RoundValues(int Digits)
{
    std::deque<TQtyTag*> queue{FRootTag.get()};
    while (!queue.empty()) {
        TQtyTag* node = queue.front();
        queue.pop_front();
        // Each node is rounded by itself and not summed again, so a subtotal can differ from its
        // parts: at -2, two leaves of 0.004 become 0 while their parent's 0.008 becomes 0.01.
        node->SetValue(RoundToPower(node->GetValue(), Digits));
        for (int i = 0; i < node->GetCount(); ++i)
            queue.push_back(node->GetChild(i));
    }
}

void TCaQtyValueSet::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaQtyValueSet*>(Source);
    if (!source || source == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    // CopyFrom appends, so the old children must go first. That is also why assigning a set to
    // itself has to be stopped above.
    FRootTag->ClearChildren();
    FRootTag->CopyFrom(*source->FRootTag);
}

int TCaQtyValueSet::SaveToStream(kvld::TStream* Stream)
{
    const std::string element = GetElementName();
    WriteText(Stream, "<" + element + ">");
    WriteChild(Stream, FRootTag.get(), "QT");
    WriteText(Stream, "</" + element + ">");
    return 0;
}

int TCaQtyValueSet::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty())
        return saxContinue;
    if (!kvld::SameText(Name, "QT"))
        return -1;
    // The root exists from construction on, so the stored element is read into it, and handing it
    // out as Child sends the nested elements there.
    FRootTag->ReadAttributes(Attributes);
    Child = FRootTag.get();
    return saxContinue;
}
