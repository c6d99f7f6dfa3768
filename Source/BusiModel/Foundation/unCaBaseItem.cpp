#include "BusiModel/Foundation/unCaBaseItem.h"

#include "BusiModel/Foundation/kvldKeptPaths.h"
#include "BusiModel/Foundation/kvldModelOwnerCheck.h"
#include "BusiModel/Foundation/kvldRegisteredEntry.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Library/BaseItem/kvldOwnerChain.h"
#include "Library/BaseItem/kvldPropAccess.h"
#include "Library/BaseItem/unEProperty.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"
#include "Platform/Core/kvldFastCast.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace kvld {

bool StripIDPathHead(std::string_view Path, std::string_view OwnID, std::string_view& Rest)
{
    if (Path.size() <= OwnID.size() + 1 || Path.substr(0, OwnID.size()) != OwnID || Path[OwnID.size()] != '\\')
        return false;
    Rest = Path.substr(OwnID.size() + 1);
    return true;
}

} // namespace kvld

namespace {

const kvld::TPropInfo kBaseItemProps[] = {
    kvld::Prop<&TCaBaseItem::GetID>("ID"),
    kvld::Prop<&TCaBaseItem::PropIDValue>("IDValue"),
    kvld::Prop<&TCaBaseItem::GetIDPath>("IDPath"),
    kvld::Prop<&TCaBaseItem::GetCode, &TCaBaseItem::SetCode>("Code"),
    kvld::Prop<&TCaBaseItem::GetName, &TCaBaseItem::SetName>("Name"),
    kvld::Prop<&TCaBaseItem::GetSelected, &TCaBaseItem::SetSelected>("Selected"),
    kvld::Prop<&TCaBaseItem::GetTag, &TCaBaseItem::SetTag>("Tag"),
    kvld::Prop<&TCaBaseItem::PropExpanded>("Expanded"),
    kvld::Prop<&TCaBaseItem::GetDispCode, &TCaBaseItem::SetDispCode>("DispCode"),
};

double RoundTo10Decimals(double Value) { return RoundToDigit(Value, -10); }

// Writes the decimal digits of Value so that they end just before End, two at
// a time; answers where they begin.
char* DigitsBefore(char* End, std::uint32_t Value)
{
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "4041424344454647484950515253545556575859606162636465666768697071727374757677787980"
                                     "81828384858687888990919293949596979899";
    for (; Value >= 100; Value /= 100) {
        const std::uint32_t pair = Value % 100 * 2;
        *--End = kPairs[pair + 1];
        *--End = kPairs[pair];
    }
    if (Value >= 10) {
        *--End = kPairs[Value * 2 + 1];
        *--End = kPairs[Value * 2];
    } else {
        *--End = static_cast<char>('0' + Value);
    }
    return End;
}

// Calls Step (leaving the registry or entering it) for every entry that Item
// lists and owns, and for theirs: the items whose paths run through Item's ID.
// Left under their old paths when Item's path changes, their records would
// outlive them, as a freed entry takes away only its path of the time.
void ForOwnedEntries(TCaBaseItem& Item, void (TCaBaseItem::*Step)())
{
    auto* list = kvld::FastCast<IList>(&Item);
    if (!list)
        return;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaBaseItem* entry = kvld::BaseItemOf(list->GetItem(i));
        if (!entry || entry->GetOwner() != &Item)
            continue;
        if (entry->GetIDValue() != 0)
            (entry->*Step)();
        ForOwnedEntries(*entry, Step);
    }
}

} // namespace

KVLD_DEFINE_CLASS(TCaBaseItem, TCaUndoRedoObject, kvld::NewModelObject<TCaBaseItem>, kBaseItemProps)

TCaBaseItem::TCaBaseItem() { InitID(); }

TCaBaseItem::~TCaBaseItem()
{
    if (FID != 0) {
        try {
            UnregisterIDPath();
        } catch (...) {
            // A destructor never raises; a failed unregistration leaves a stale
            // cache entry that lookups verify anyway.
        }
    }
    kvld::NoteKeptPathItemGone(this);
    FOwner = nullptr;
    FOwnerIsItem = false;
    if (!InPages())
        kvld::ForgetUnpagedValues(this);
}

void TCaBaseItem::InitID() { FID = 0; }

std::string TCaBaseItem::GetCode() const { return FCode.str(); }
void TCaBaseItem::SetCode(std::string_view Value) { FCode = Value; }
std::string TCaBaseItem::GetName() const { return FName.str(); }
void TCaBaseItem::SetName(std::string_view Value)
{
    // A first name is no rename: an item named by the step that made it has
    // no earlier name to give back.
    if (!FName.empty() && FName.view() != Value)
        KeepNameForUndo();
    FName = Value;
}

// The name an item outside the pages had before the transaction renamed it.
class TCaBaseItem::TKeptName final : public kvld::TUnpagedValue {
public:
    explicit TKeptName(TCaBaseItem& Item) : FItem(Item), FName(Item.FName.view()) {}
    void Swap() override
    {
        std::string now = FItem.FName.str();
        FItem.FName = FName;
        FName = std::move(now);
    }
    bool Differs() const override { return FItem.FName.view() != FName; }

private:
    TCaBaseItem& FItem;
    std::string FName;
};

void TCaBaseItem::KeepNameForUndo()
{
    // Kind 0 of what the store keeps of an item outside the pages.
    if (InPages())
        return;
    auto& store = TCaUndoRedoManager::GetInstance();
    if (store.WantsUnpaged(this, 0))
        store.KeepUnpaged(this, 0, std::make_unique<TKeptName>(*this));
}
std::string TCaBaseItem::GetDispCode() const { return GetCode(); }
void TCaBaseItem::SetDispCode(std::string_view Value) { SetCode(Value); }

ICaProject* TCaBaseItem::RootProject() { return ProjectAbove(this); }

ICaProject* TCaBaseItem::ProjectAbove(TCaBaseItem* Item)
{
    TCaBaseItem* root = kvld::BaseItemOf(Item->GetRoot());
    return root ? root->ProjectIntf() : nullptr;
}

void TCaBaseItem::MarkModified()
{
    if (auto* project = RootProject())
        project->SetDirty(true);
}

void TCaBaseItem::RegisterIDPath()
{
    std::string path;
    if (auto* project = ProjectAbove(BuildIDPath(path)))
        project->RegisterIDPath(path, this);
}

void TCaBaseItem::UnregisterIDPath()
{
    std::string path;
    if (auto* project = ProjectAbove(BuildIDPath(path)))
        project->UnregisterIDPath(path);
}

int TCaBaseItem::GetPrecision(std::string_view PrecisionName, std::string_view UnitName)
{
    if (auto* ctrl = kvld::FastCast<ICaPrecisionCtrl>(GetRoot()))
        return ctrl->GetPrecision(this, PrecisionName, UnitName);
    return -2;
}

int TCaBaseItem::GetProjectState()
{
    if (auto* project = RootProject())
        return project->GetOperState();
    return 0;
}

void TCaBaseItem::SetIDValue(std::uint32_t Value)
{
    if (Value == FID)
        return;
    // Readers and undo restore stored IDs after SetOwner registered a fresh
    // one: the registry follows, with the entries below, or it would keep
    // answering the fresh paths with an item that may be freed.
    const bool registered = FID != 0 && FOwner;
    if (registered) {
        UnregisterIDPath();
        ForOwnedEntries(*this, &TCaBaseItem::UnregisterIDPath);
    }
    FID = Value;
    if (registered) {
        if (FID != 0)
            RegisterIDPath();
        ForOwnedEntries(*this, &TCaBaseItem::RegisterIDPath);
    }
}

void TCaBaseItem::SetID(std::string_view Text)
{
    if (std::uint32_t value = 0; kvld::TryStrToUInt32(Text, value))
        SetIDValue(value);
}

std::string TCaBaseItem::GetID() const { return std::to_string(FID); }

std::string TCaBaseItem::GetIDPath() const
{
    std::string path;
    BuildIDPath(path);
    return path;
}

TCaBaseItem* TCaBaseItem::BuildIDPath(std::string& Path) const
{
    // The IDs of the owners that are base items, root first, then this one.
    // Written backwards into a local buffer while the owners are climbed, so
    // that the usual short path takes one append and no heap block (ten
    // digits and a separator per level at most).
    char text[16 * 11];
    char* begin = std::end(text);
    const TCaBaseItem* top = this;
    bool fits = true;
    for (const TCaBaseItem* item = this; item; item = item->OwnerItem()) {
        if (begin - text < 11) {
            fits = false;
            break;
        }
        if (item != this)
            *--begin = '\\';
        begin = DigitsBefore(begin, item->FID);
        top = item;
    }
    if (fits) {
        Path.append(begin, std::end(text));
        // Owners are held through non-const pointers; the walk only read them.
        return const_cast<TCaBaseItem*>(top);
    }
    // A chain too deep for the buffer: its IDs are gathered first.
    std::vector<std::uint32_t> ids;
    for (const TCaBaseItem* item = this; item; item = item->OwnerItem()) {
        ids.push_back(item->FID);
        top = item;
    }
    for (std::size_t i = ids.size(); i-- > 0;) {
        Path += std::to_string(ids[i]);
        if (i > 0)
            Path += '\\';
    }
    return const_cast<TCaBaseItem*>(top);
}

void TCaBaseItem::NewID()
{
    FID = 0;
    if (!FOwner)
        return;
    TCaBaseItem* root = kvld::BaseItemOf(GetRoot());
    ICaIDGeneratorOwner* generator = root && root->ProjectIntf() ? root->IDGeneratorIntf() : nullptr;
    if (!generator)
        return;
    FID = generator->NextID();
    if (FID == 0)
        throw kvld::Exception("ID溢出！");
}

void TCaBaseItem::RenewID() { NewID(); }

bool TCaBaseItem::TakeIDAndRegisterInOneClimb()
{
    if (!FOwner) {
        FID = 0;
        return true;
    }
    // The owners' IDs, written backwards while they are climbed, as BuildIDPath
    // writes them; this item's own ID follows once it is known.
    char text[16 * 11];
    char* begin = std::end(text);
    TCaBaseItem* top = this;
    for (TCaBaseItem* owner = OwnerItem(); owner; owner = owner->OwnerItem()) {
        if (begin - text < 11)
            return false;
        if (top != this)
            *--begin = '\\';
        begin = DigitsBefore(begin, owner->FID);
        top = owner;
    }
    // NewID finds the root through this item's GetRoot, RegisterIDPath
    // through the topmost item's: the same root while neither is overridden.
    if (!top->FBaseIDClimb)
        return false;
    FID = 0;
    TCaBaseItem* root = kvld::BaseItemOf(RootAbove(top));
    ICaProject* project = root ? root->ProjectIntf() : nullptr;
    ICaIDGeneratorOwner* generator = project ? root->IDGeneratorIntf() : nullptr;
    if (!generator)
        return true;
    FID = generator->NextID();
    if (FID == 0)
        throw kvld::Exception("ID溢出！");
    char own[10];
    std::string path(begin, std::end(text));
    if (top != this)
        path += '\\';
    path.append(DigitsBefore(std::end(own), FID), std::end(own));
    project->RegisterIDPath(path, this);
    return true;
}

TObject* TCaBaseItem::FindByIDPath(std::string_view Path)
{
    if (Path == GetID())
        return this;
    // Most items a walk passes answer no: their ID does not head the path,
    // which is known before the costlier question whether they are lists.
    std::string_view rest;
    if (!kvld::StripIDPathHead(Path, GetID(), rest))
        return nullptr;
    auto* list = kvld::FastCast<IList>(this);
    if (!list)
        return nullptr;
    if (TCaBaseItem* registered = kvld::RegisteredEntry(*this, *list, rest))
        if (TObject* found = registered->FindByIDPath(rest))
            return found;
    TObject* found = nullptr;
    kvld::FindEntry(*list, [&](TObject* E) {
        auto* entry = kvld::FastCast<TCaBaseItem>(E);
        return entry && (found = entry->FindByIDPath(rest)) != nullptr;
    });
    return found;
}

TObject* TCaBaseItem::FindChildByID(std::string_view ID)
{
    std::uint32_t value = 0;
    if (!kvld::TryStrToUInt32(ID, value) || std::to_string(value) != ID)
        return nullptr;
    return FindChildByIDValue(value);
}

TObject* TCaBaseItem::FindChildByIDValue(std::uint32_t ID)
{
    auto* list = AsIntf<IList>(this);
    if (!list)
        return nullptr;
    return kvld::FindEntry(*list, [&](TObject* E) {
        auto* entry = kvld::FastCast<TCaBaseItem>(E);
        return entry && entry->FID == ID;
    });
}

TObject* TCaBaseItem::FindByID(std::string_view ID)
{
    if (GetID() == ID)
        return this;
    auto* list = AsIntf<IList>(this);
    if (!list)
        return nullptr;
    TObject* found = nullptr;
    kvld::FindEntry(*list, [&](TObject* E) {
        auto* entry = kvld::FastCast<TCaBaseItem>(E);
        return entry && (found = entry->FindByID(ID)) != nullptr;
    });
    return found;
}

void TCaBaseItem::BeforeInsert(TObject* Sender, int)
{
    kvld::Assert(Sender == FOwner, "插入操作的Sender不是对象的Owner");
}

void TCaBaseItem::AfterInsert(TObject*, int) {}

void TCaBaseItem::BeforeRemove(TObject* Sender)
{
    kvld::Assert(Sender == FOwner, "删除操作的Sender不是对象的Owner");
}

void TCaBaseItem::Assign(TObject* Source)
{
    if (auto* source = kvld::BaseItemOf(Source)) {
        FCode = source->FCode.view();
        if (!FName.empty() && FName.view() != source->FName.view())
            KeepNameForUndo();
        FName = source->FName.view();
        FSelected = source->FSelected;
    }
}

bool TCaBaseItem::Equals(TObject* Other)
{
    auto* other = kvld::FastCast<TCaBaseItem>(Other);
    return other && other->FCode == FCode && other->FName == FName;
}

bool TCaBaseItem::SameCode(TObject* Other)
{
    auto* other = kvld::FastCast<TCaBaseItem>(Other);
    return other && other->FCode == FCode;
}

TObject* TCaBaseItem::GetRoot()
{
    // Model owners are climbed through their class record and their field
    // (GetOwner is final here); only other owners need the interface cast.
    TCaBaseItem* top = this;
    while (TCaBaseItem* owner = top->OwnerItem())
        top = owner;
    return RootAbove(top);
}

TObject* TCaBaseItem::RootAbove(TCaBaseItem* Top)
{
    // The top is a base item: its owner is read without asking its class.
    TObject* current = Top;
    for (TObject* owner = Top->FOwner; owner;) {
        current = owner;
        if (TCaBaseItem* item = kvld::BaseItemOf(current))
            owner = item->FOwner;
        else if (auto* other = kvld::FastCast<IBaseItem>(current))
            owner = other->GetOwner();
        else
            owner = nullptr;
    }
    return current;
}

void TCaBaseItem::CheckOwner(TObject* Owner, bool IsItem) const
{
    if (!IsItem) {
        kvld::CheckModelOwner(this, Owner);
        return;
    }
    // Up the model's owners by their marks, then on through whatever owns the top.
    const TCaBaseItem* item = static_cast<TCaBaseItem*>(Owner);
    for (; item != this; item = item->OwnerItem())
        if (!item->FOwnerIsItem) {
            kvld::CheckModelOwner(this, item->FOwner);
            return;
        }
    kvld::RaiseOwnerLoop();
}

void TCaBaseItem::SetOwner(TObject* Owner)
{
    const bool isItem = kvld::BaseItemOf(Owner) != nullptr;
    CheckOwner(Owner, isItem);
    // The old path leaves the project's registry before the item takes a new one;
    // otherwise the cache would keep answering the old path with this item. An
    // item that leaves a project's tree takes its entries' paths along; one
    // attached for the first time has none registered.
    const bool moving = FOwner && ProjectAbove(this);
    if (FID != 0)
        UnregisterIDPath();
    if (moving)
        ForOwnedEntries(*this, &TCaBaseItem::UnregisterIDPath);
    FOwner = Owner;
    FOwnerIsItem = isItem;
    if (!FBaseIDClimb || !TakeIDAndRegisterInOneClimb()) {
        NewID();
        if (FID != 0)
            RegisterIDPath();
    }
    if (moving)
        ForOwnedEntries(*this, &TCaBaseItem::RegisterIDPath);
}

void TCaBaseItem::RecordOwner(TObject* Owner)
{
    const bool isItem = kvld::BaseItemOf(Owner) != nullptr;
    CheckOwner(Owner, isItem);
    FOwner = Owner;
    FOwnerIsItem = isItem;
}

int TCaBaseItem::GetLevel()
{
    int level = 0;
    TObject* current = FOwner;
    while (auto* item = kvld::FastCast<IBaseItem>(current)) {
        ++level;
        current = item->GetOwner();
    }
    return level;
}

void TCaBaseItem::Expand(bool Recursive) { SetExpandedTree(true, Recursive); }

void TCaBaseItem::Collapse(bool Recursive) { SetExpandedTree(false, Recursive); }

void TCaBaseItem::SetExpandedTree(bool Expanded, bool Recursive)
{
    FExpanded = Expanded;
    if (!Recursive)
        return;
    if (auto* list = AsIntf<IList>(this))
        kvld::ForEachEntry(*list, [&](TObject* E) {
            if (auto* entry = kvld::FastCast<IBaseItem>(E))
                Expanded ? entry->Expand(true) : entry->Collapse(true);
        });
}

bool TCaBaseItem::HasChildren()
{
    auto* list = AsIntf<IList>(this);
    return list && list->GetCount() > 0;
}

TObject* TCaBaseItem::GetLastChild()
{
    auto* list = AsIntf<IList>(this);
    if (!list || list->GetCount() == 0)
        return nullptr;
    return list->GetItem(list->GetCount() - 1);
}

bool TCaBaseItem::CollectByClassName(std::string_view ClassName, std::vector<TObject*>& List)
{
    if (kvld::SameText(this->ClassName(), ClassName)) {
        List.push_back(this);
        return true;
    }
    bool found = false;
    if (auto* list = AsIntf<IList>(this))
        kvld::ForEachEntry(*list, [&](TObject* E) {
            if (auto* entry = kvld::FastCast<ICaBaseItem>(E))
                found = entry->CollectByClassName(ClassName, List) || found;
        });
    return found;
}

void TCaBaseItem::GetPropInfo(std::string_view Name, TFieldInfo& Info) { kvld::FillFieldInfo(*this, Name, Info); }

bool TCaBaseItem::HasProp(std::string_view Name) { return ClassInfo().FindProp(Name) != nullptr; }

int TCaBaseItem::GetPropList(TEPropertyList& List) { return kvld::BuildPropList(*this, List); }

int TCaBaseItem::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    return kvld::ReadPublishedProp(*this, Name, Value, &RoundTo10Decimals);
}

int TCaBaseItem::ReadProp(std::string_view Name, kvld::TVariant& Value) { return GetProp(Name, Value); }

int TCaBaseItem::SetProp(std::string_view Name, const kvld::TVariant& Value)
{
    const int result = kvld::WritePublishedProp(*this, Name, Value);
    if (result == 0)
        MarkModified();
    return result;
}

TObject* TCaBaseItem::GetNextRelative(TObject*) { return nullptr; }

TObject* TCaBaseItem::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    if (!kvld::FastCast<TCaBaseItem>(Item))
        return nullptr;
    if (auto* owner = AsIntf<ICaCopyPaste>(FOwner))
        return owner->CreateCopyFor(TargetProject, Context, Item);
    return nullptr;
}

void TCaBaseItem::LinkRelative(TObject*) {}

void TCaBaseItem::AddRelativeToProject(TObject* TargetProject, TObject* Context, TObject* After, TObject* NewItem,
                                       TObject* SourceItem)
{
    // Each class walks its relatives from the object it was reached from
    // (a shape from itself to its section, a section on to its component).
    if (auto* source = AsIntf<ICaCopyPaste>(SourceItem)) {
        for (TObject* rel = source->GetNextRelative(After); rel; rel = source->GetNextRelative(rel)) {
            auto* relative = AsIntf<ICaCopyPaste>(rel);
            if (!relative)
                continue;
            TObject* copy = relative->CreateCopyFor(TargetProject, Context, nullptr);
            auto* target = AsIntf<ICaCopyPaste>(NewItem);
            if (!copy || !target)
                throw kvld::Exception(std::string("AddRelativeToProject Err: NewItem(")
                                      + (NewItem ? NewItem->ClassName() : "nil") + ")");
            target->LinkRelative(copy);
            AddRelativeToProject(TargetProject, Context, SourceItem, copy, rel);
        }
    }
    auto* sourceList = AsIntf<IList>(SourceItem);
    auto* newList = AsIntf<IList>(NewItem);
    if (!sourceList || !newList || sourceList->GetCount() != newList->GetCount())
        return;
    for (int i = 0; i < sourceList->GetCount(); ++i) {
        TObject* entry = sourceList->GetItem(i);
        if (!entry || !kvld::SameText(entry->ClassName(), SourceItem->ClassName()))
            break;
        AddRelativeToProject(TargetProject, Context, entry, newList->GetItem(i), entry);
    }
}

TObject* TCaBaseItem::FindCopyIn(TObject* Project)
{
    auto* map = AsIntf<ICaCopyMap>(Project);
    return map ? map->FindCopy(this) : nullptr;
}

void TCaBaseItem::RegisterCopyIn(TObject* Project, TObject* Copy)
{
    if (auto* map = AsIntf<ICaCopyMap>(Project))
        map->RegisterCopy(this, Copy);
}
