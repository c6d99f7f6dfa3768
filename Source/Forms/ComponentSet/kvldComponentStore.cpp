/*
 * Runs the component library manager: it turns a library into tree rows, tells which commands a
 * row allows and carries them out. A command takes a data row number, resolves it through RowItem
 * and KindOf, and works on the library object behind that view item. Commands that change the
 * library end in SaveStore, which rebuilds the rows before writing, so a view item fetched earlier
 * must not be used after it. SetStoreKind has to come first, because FStore is null until then;
 * BindStore then fills the view. FLocked is held here and mirrored into the library by SetLocked.
 */
#include "Forms/ComponentSet/kvldComponentStore.h"

#include "Forms/Common/kvldHookScope.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaCompStoreClipBoard.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaCompSpecList.h"
#include "BusiModel/Project/unCaPartsTreeView.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Library/Cipher/kvldPasswordDigest.h"
#include "Library/Text/kvldTextFunc.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

namespace kvld {

namespace {

// The first two are compared with a view item's code to tell set and component rows apart; kOther
// marks the entry that Move and MoveType keep in place.
constexpr std::string_view kSetCode = "构件分类";
constexpr std::string_view kComponentCode = "构件";
constexpr std::string_view kOther = "其它";

// Gives null for a null row and for an object that is no view item, so callers can pass the result
// straight to KindOf.
TCaPartsBaseViewItem* ItemOf(TObject* Row) { return dynamic_cast<TCaPartsBaseViewItem*>(Row); }

// A set row standing alone over its only component.
bool IsSingleSet(const TCaSysComponentSet* Set) { return Set && Set->GetCount() == 1; }

// Takes a reference, so the row must be known to exist; Enabled makes sure of that by testing the
// kind first.
bool HasChildRows(const TCaPartsBaseViewItem& Item) { return Item.GetCount() > 0; }


} // namespace

TComponentStore::TComponentStore()
    : FView(std::make_unique<TCaPartsTreeView>()), FClipBoard(std::make_unique<TCaCompStoreClipBoard>()),
      FBackup(MakeObject<TCaSysComponent>()), FParamBuffer(MakeObject<TCaCompParam>())
{
    // The view asks this filter about each row; HidesRow is static, so the lambda needs nothing
    // from this object.
    FView->OnFilterRow = [](TObject* Row, bool& Hide) { Hide = HidesRow(Row); };
    FClipBoard->OnAfterCopyItemAssign = [](TObject*, TObject*, TObject*) {};
    FClipBoard->OnAfterPasteItemAssign = [](TObject*, TObject*, TObject*, TObject*) {};
    FClipBoard->OnAfterPaste = [](TObject*) {};
}

// Defaulted here and not in the header, because the unique_ptr members point to types the header
// only declares and their deletion needs the full definitions.
TComponentStore::~TComponentStore() = default;

// Any kind other than 1 takes the custom branch, while FKind keeps the number as given. FStore is
// a plain pointer: the library belongs to someone else and must outlive its use here.
void TComponentStore::SetStoreKind(int Kind, TCaComponentStore* Store)
{
    FKind = Kind;
    if (Kind == 1) {
        FStore = Store ? Store : &SystemComponentStore();
        FCaption = "系统构件库";
        FLocked = true;
    } else {
        FStore = Store ? Store : &CustomComponentStore();
        FCaption = "自定义构件库";
        FLocked = false;
    }
    // Must follow the choice of FStore, since this call is what carries the lock state into the
    // chosen library.
    SetLocked(FLocked);
}

void TComponentStore::SetLocked(bool Value)
{
    FLocked = Value;
    if (FStore)
        FStore->SetLocked(Value);
}

void TComponentStore::BindStore()
{
    if (!FStore)
        return;
    // The library and its kind tree are expanded before the bind, so that the rows are built from
    // the expanded state.
    FStore->Expand(true);
    if (auto* kinds = BaseItemOf(FStore->GetKindTree()))
        kinds->Expand(true);
    FView->SetOwnerObject(FStore);
    FView->DataBind();
}

void TComponentStore::Rebind() { FView->DataBind(); }

// Counts the row's children in the view: a set with 1 is hidden, while sets with 0 or with 2 stay
// listed. An empty set thus remains visible as a place to add a component. Null rows are not
// hidden.
bool TComponentStore::HidesRow(TObject* Row)
{
    const TCaPartsBaseViewItem* item = ItemOf(Row);
    return item && KindOf(item) == rkSet && item->GetCount() == 1;
}

// Only a component whose direct owner is a set of one moves up: at layer 4 it is reported at 3,
// the layer its hidden set would have had. KindOf answers rkNone for a null item, so the first
// test also covers a missing row.
int TComponentStore::RowLayer(TObject* Row, int Layer)
{
    const TCaPartsBaseViewItem* item = ItemOf(Row);
    if (KindOf(item) != rkComponent)
        return Layer;
    const auto* component = dynamic_cast<const TCaSysComponent*>(item->GetObject());
    const auto* set = component ? dynamic_cast<const TCaSysComponentSet*>(component->GetOwner()) : nullptr;
    return IsSingleSet(set) ? Layer - 1 : Layer;
}

TCaPartsBaseViewItem* TComponentStore::RowItem(int DataRow) const { return ItemOf(FView->GetRowObject(DataRow)); }

// Sorts rows by their code. Whatever carries neither the set code nor the component code counts as
// a type row, so a new sort of row would be treated as a type unless it is tested for here.
TComponentStore::TRowKind TComponentStore::KindOf(const TCaPartsBaseViewItem* Item)
{
    if (!Item)
        return rkNone;
    if (Item->GetCode() == kSetCode)
        return rkSet;
    if (Item->GetCode() == kComponentCode)
        return rkComponent;
    return rkType;
}

TComponentStore::TEnabled TComponentStore::Enabled(int DataRow) const
{
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    const TRowKind kind = KindOf(item);
    TEnabled enabled;
    // The kind test stands first because item may be null; a kind of rkComponent proves it is not,
    // and only then is it dereferenced. The same order protects the set test for NewItem below.
    enabled.NewSubItem = kind == rkComponent && !HasChildRows(*item) && !FLocked;
    enabled.Properties = kind == rkComponent || kind == rkSet;
    enabled.DeleteType = kind == rkType && !FLocked;
    // Open on type rows, on sets without child rows and also where there is no row at all, so that
    // an empty library can receive its first component.
    enabled.NewItem = kind != rkComponent && !(kind == rkSet && HasChildRows(*item)) && !FLocked;
    return enabled;
}

unsigned TComponentStore::RowColour(int GridRow, bool Focused) const
{
    // Grid rows count from 1 and data rows from 0, so grid row 3 shows data row 2 and, being odd,
    // takes the cyan shade when it is neither focused nor selected.
    const TCaPartsBaseViewItem* item = RowItem(GridRow - 1);
    if (Focused || (item && item->GetSelected()))
        return 0xA9B2CA;
    return GridRow % 2 == 1 ? 0xE8FFFF : 0xFFFFFF;
}

bool TComponentStore::CanCopy(int DataRow) const
{
    const TRowKind kind = KindOf(RowItem(DataRow));
    return !FLocked && (kind == rkSet || kind == rkComponent);
}

std::string TComponentStore::DigitizerText(int DataRow) const
{
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    // The cast runs only for component rows; a missing row, another kind or a different object all
    // end in the empty text.
    auto* component = KindOf(item) == rkComponent ? dynamic_cast<TCaSysComponent*>(item->GetObject()) : nullptr;
    if (!component)
        return {};
    switch (static_cast<int>(component->GetDigitizerType())) {
    case 1: return "点";
    case 2: return "线";
    case 3: return "线段";
    case 4: return "面";
    case 5: return "线式面";
    case 8: return "便签";
    default: return "无";
    }
}

int TComponentStore::DigitizerIcon(int DataRow) const
{
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    auto* component = KindOf(item) == rkComponent ? dynamic_cast<TCaSysComponent*>(item->GetObject()) : nullptr;
    const int type = component ? static_cast<int>(component->GetDigitizerType()) : 0;
    // Types 1 to 3 map to icons 0 to 2, and 4 and 5 share icon 3. Type 8 has a word in
    // DigitizerText but no icon, so it gives -1, as does the 0 used when there is no component.
    return type >= 1 && type <= 3 ? type - 1 : type == 4 || type == 5 ? 3 : -1;
}

// The filter has to be set before Rebind, as the scan runs over the rows that remain. Expanded
// type and set rows are passed over, so the answer falls on a component or on a closed branch.
int TComponentStore::Search(std::string_view Text)
{
    FView->SetFilterText(TrimText(Text));
    Rebind();
    for (int i = 0; i < FView->GetRowCount(); ++i)
        if (const TCaPartsBaseViewItem* item = RowItem(i); KindOf(item) == rkComponent || !item->GetExpanded())
            return i;
    return -1;
}

// The dialog edits the live component, so its earlier state is kept in FBackup and copied back
// unless the dialog ends with OK. A missing OnEditComponent counts as a cancel. There is one
// FBackup for the whole manager, so these edits must not be nested.
bool TComponentStore::EditComponent(TCaSysComponent& Component)
{
    // Its pictures are read from and saved to the library being edited.
    if (FStore)
        Component.GetImage().SetFolder(FStore->GetStoreFolder());
    FBackup->Assign(&Component);
    if (OnEditComponent && OnEditComponent(Component, *FParamBuffer))
        return true;
    Component.Assign(FBackup.get());
    return false;
}

// The rebind replaces the rows, which ends the use of item pointers taken before. The rows are
// refreshed even when there is no library to save.
void TComponentStore::SaveStore()
{
    Rebind();
    if (FStore)
        FStore->Save();
}

// Works only while the custom library (kind 2) is shown. Clashing names are settled by
// AddSystemSets through OnAskSameName.
int TComponentStore::AddFromSysCompStore(TCaComponentStore& System, const std::vector<TCaSysComponentSet*>& Picked)
{
    if (FKind != 2 || !FStore)
        return 0;
    const THookScope hourglass(OnHourglass, true);
    const int added = AddSystemSets(*FStore, System, Picked, OnAskSameName);
    SaveStore();
    return added;
}

void TComponentStore::SaveAll()
{
    if (!FStore)
        return;
    // Each set is marked as modified first, so that the save that follows has every one of them to
    // write.
    for (int i = 0; i < FStore->GetCount(); ++i)
        if (TCaSysComponentSet* set = FStore->GetSet(i))
            set->SetModified(true);
    SaveStore();
}

void TComponentStore::Inform(const std::string& Text) const
{
    if (OnInform)
        OnInform(Text);
}

// A set row is itself the host, a component row lends its owner set, and any other row leads to a
// new set. The new component stays in a unique_ptr until a set takes it over, so leaving the
// dialog without OK adds nothing to the library.
bool TComponentStore::NewItem(int DataRow)
{
    if (FLocked || !FStore)
        return false;
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    TObject* object = item ? item->GetObject() : nullptr;
    auto* host = dynamic_cast<TCaSysComponentSet*>(object);
    if (auto* component = dynamic_cast<TCaSysComponent*>(object))
        host = component->GetOwnerSet();
    auto component = MakeObject<TCaSysComponent>();
    component->GetParamList()->AddDefaultParams();
    std::unique_ptr<TCaSysComponentSet> made;
    // With no host, a provisional set gives the component an owner for the dialog. It knows FStore
    // as its owner but is not yet in the library's list.
    if (!host) {
        made = MakeObject<TCaSysComponentSet>();
        made->SetCompSetSoure(static_cast<TCompSetSoure>(FKind));
        made->SetName(FStore->MakeUniqueSetName("新构件"));
        made->SetOwner(FStore);
        component->SetOwner(made.get());
    } else {
        component->SetOwner(host);
    }
    TCaSysComponentSet* owner = host ? host : made.get();
    // Taken before the dialog opens, because the dialog can change the owner set; for an existing
    // host these are the values to compare with and to restore.
    const std::string name = owner->GetName();
    const std::string spec = owner->GetCompSpec();
    const std::string category = owner->GetCompCategory();
    const std::string subClass = owner->GetCompSubClass();
    if (!EditComponent(*component))
        return false;
    const THookScope hourglass(OnHourglass, true);
    if (host) {
        if (host->GetCompSpec() == spec && host->GetCompCategory() == category && host->GetCompSubClass() == subClass) {
            host->Add(component.release());
        } else {
            // The dialog changed the host's type: the component leaves for a
            // new set of that type, and the host takes its own back.
            made = MakeObject<TCaSysComponentSet>();
            // The copy must come before the host is restored, since it picks up the type just
            // chosen in the dialog. Clear then drops the components copied along, leaving the new
            // set with only the new one.
            made->Assign(host);
            made->Clear();
            made->SetCompSetSoure(static_cast<TCompSetSoure>(FKind));
            made->SetOwner(FStore);
            host->SetName(name);
            host->SetCompSpec(spec);
            host->SetCompCategory(category);
            host->SetCompSubClass(subClass);
        }
    }
    // Reached for both sorts of new set, the provisional one and the one split off the host. The
    // two release calls hand the component to the set and the set to the library.
    if (made) {
        made->Add(component.release());
        FStore->Add(made.release());
    }
    SaveStore();
    return true;
}

// The row's object decides: a component opens the property dialog, a set its picture dialog. The
// latter opens on a locked library too, but is told that it may not edit.
bool TComponentStore::Properties(int DataRow)
{
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    TObject* object = item ? item->GetObject() : nullptr;
    if (auto* component = dynamic_cast<TCaSysComponent*>(object)) {
        if (FStore)
            FStore->SetLocked(FLocked);
        if (!EditComponent(*component))
            return false;
        const THookScope hourglass(OnHourglass, true);
        // The dialog may have given the set a type the library does not list yet, so it is
        // registered before the rows are rebuilt and saved.
        if (FStore)
            FStore->RegisterKinds(component->GetOwnerSet());
        SaveStore();
        return true;
    }
    if (auto* set = dynamic_cast<TCaSysComponentSet*>(object); set && OnEditSet && OnEditSet(*set, !FLocked)) {
        SaveStore();
        return true;
    }
    return false;
}

bool TComponentStore::QDDEGuid(int DataRow)
{
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    auto* component = item ? dynamic_cast<TCaSysComponent*>(item->GetObject()) : nullptr;
    if (!component || !FStore || FLocked || !OnQDDEGuid)
        return false;
    OnQDDEGuid(*FStore, *component);
    // Starts after the guidance dialog has closed, so the hourglass covers the saving and not the
    // user's time in the dialog.
    const THookScope hourglass(OnHourglass, true);
    SaveStore();
    return true;
}

bool TComponentStore::RepairSummary(int DataRow)
{
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    auto* component = item ? dynamic_cast<TCaSysComponent*>(item->GetObject()) : nullptr;
    if (!component || !FStore)
        return false;
    FStore->GetSummaryList().Repair(component);
    SaveStore();
    return true;
}

bool TComponentStore::Copy(int DataRow)
{
    // Emptied before any check, so a refused copy leaves nothing behind that a later paste could
    // pick up.
    FClipBoard->Clear();
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    if (!item || FLocked)
        return false;
    const TRowKind kind = KindOf(item);
    if (kind != rkSet && kind != rkComponent) {
        Inform("请选择构件类别或构件！");
        return false;
    }
    // The clip board answers 0 for success, hence the comparison; Paste reads its result the same
    // way.
    return FClipBoard->Copy({item->GetObject()}) == 0;
}

bool TComponentStore::CanPaste(int DataRow) const
{
    const TRowKind kind = KindOf(RowItem(DataRow));
    if (FLocked || kind == rkNone || FClipBoard->GetCount() == 0)
        return false;
    // Copied sets can be pasted only on a set row. Copied components can go to a set row or to
    // another component.
    if (FClipBoard->GetClipClassName() == "TCaSysComponentSet")
        return kind == rkSet;
    return kind == rkSet || kind == rkComponent;
}

bool TComponentStore::Paste(int DataRow)
{
    if (!CanPaste(DataRow))
        return false;
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    TObject* object = item->GetObject();
    // Stays -1 when no paste is made, for instance when the user cancels the choice, and so makes
    // the method answer false.
    int done = -1;
    if (FClipBoard->GetClipClassName() == "TCaSysComponentSet") {
        done = FClipBoard->Paste(FStore, true, object);
    } else if (KindOf(item) == rkSet) {
        done = FClipBoard->Paste(object, true, nullptr);
    } else {
        // On a component row the user chooses: 0 pastes into the component's owner, beside it, and
        // 1 pastes into the component itself. Without a handler the choice is 0.
        const int choice = OnChoosePaste ? OnChoosePaste() : 0;
        auto* component = dynamic_cast<TCaSysComponent*>(object);
        if (choice == 0 && component)
            done = FClipBoard->Paste(component->GetOwner(), true, component);
        else if (choice == 1)
            done = FClipBoard->Paste(object, true, nullptr);
    }
    SaveStore();
    return done == 0;
}

// Handles three cases: a whole set, a component in a set, and a sub-component of a component. Each
// checks that the owner still lists the object before removing it and answers false otherwise.
bool TComponentStore::DeleteObject(TObject* Object)
{
    const auto deleteFile = [this](TCaSysComponentSet& Set) {
        // A GUID not in its exact form names no file of ours.
        try {
            std::error_code error;
            // The error_code form does not throw when the file cannot be removed, so a set that
            // was never written does not stop the deletion.
            std::filesystem::remove(FStore->GetFileFolder() / GuidFileName(Set.GetGUID()), error);
        } catch (const std::exception&) {
        }
    };
    const auto deleteShape = [this](TCaSysComponent* Component) {
        if (Component && OnDeleteCustomShape && !Component->GetCustomShapeName().empty() &&
            !Component->GetCompCategory().empty())
            OnDeleteCustomShape(Component->GetCustomShapeName(), Component->GetCompCategory());
    };
    if (auto* set = dynamic_cast<TCaSysComponentSet*>(Object)) {
        if (FStore->IndexOf(set) < 0)
            return false;
        // Shapes and file go before Remove, because their names are read from the set and its
        // components.
        for (int i = 0; i < set->GetCount(); ++i)
            deleteShape(set->GetComponent(i));
        deleteFile(*set);
        FStore->Remove(set);
        return true;
    }
    auto* component = dynamic_cast<TCaSysComponent*>(Object);
    if (!component)
        return false;
    if (auto* set = dynamic_cast<TCaSysComponentSet*>(component->GetOwner())) {
        if (set->IndexOf(component) < 0)
            return false;
        deleteShape(component);
        set->Remove(component);
        // A set that loses its last component is deleted with its file, so removing the only
        // component of a folded row leaves no empty set behind.
        if (set->GetCount() == 0 && FStore->IndexOf(set) >= 0) {
            deleteFile(*set);
            FStore->Remove(set);
        }
        return true;
    }
    if (auto* parent = dynamic_cast<TCaSysComponent*>(component->GetOwner()); parent && parent->IndexOfChild(component) >= 0) {
        deleteShape(component);
        parent->RemoveChild(component);
        return true;
    }
    return false;
}

// First collects the rows without touching the library, so the early returns on a bad selection or
// a refused confirmation leave everything as it was. The selected rows and the current row are
// both collected.
bool TComponentStore::DeleteItems(int DataRow)
{
    const TCaPartsBaseViewItem* current = RowItem(DataRow);
    if (FLocked || !current || !FStore)
        return false;
    if (OnConfirm && !OnConfirm("是否要删除构件？"))
        return false;
    std::vector<const TCaPartsBaseViewItem*> gathered;
    const TCaPartsBaseViewItem* root = &FView->GetRoot();
    // Tells whether an ancestor of the row is already collected; such a row goes together with its
    // ancestor and needs no deletion of its own.
    const auto gatheredAbove = [&gathered, root](const TCaPartsBaseViewItem* Item) {
        for (const TCaPartsBaseViewItem* up = ItemOf(Item->GetOwner()); up && up != root; up = ItemOf(up->GetOwner()))
            if (std::find(gathered.begin(), gathered.end(), up) != gathered.end())
                return true;
        return false;
    };
    const auto gather = [&](const TCaPartsBaseViewItem* Item) {
        if (std::find(gathered.begin(), gathered.end(), Item) == gathered.end() && !gatheredAbove(Item))
            gathered.push_back(Item);
    };
    for (int i = 0; i < FView->GetRowCount(); ++i) {
        const TCaPartsBaseViewItem* item = RowItem(i);
        if (!item->GetSelected())
            continue;
        if (KindOf(item) != rkComponent) {
            Inform("多选时请选择构件类型的对象！");
            return false;
        }
        gather(item);
    }
    if (KindOf(current) == rkType) {
        if (!gathered.empty()) {
            Inform("多选时请选择构件类型的对象！");
            return false;
        }
        // Walks down through nested type rows and stops at the first row that is no type. With a
        // category of two sub-classes holding three sets each, six sets are collected and the type
        // rows themselves stay.
        std::function<void(const TCaPartsBaseViewItem&)> below = [&](const TCaPartsBaseViewItem& Item) {
            for (int i = 0; i < Item.GetCount(); ++i) {
                const TCaPartsBaseViewItem* child = Item.Child(i);
                if (KindOf(child) == rkType)
                    below(*child);
                else
                    gather(child);
            }
        };
        below(*current);
    } else {
        gather(current);
    }
    std::vector<TObject*> objects;
    for (const TCaPartsBaseViewItem* item : gathered)
        objects.push_back(item->GetObject());
    // The rows go with the rebind; the objects are looked up again by their owners.
    bool changed = false;
    // DeleteObject must stay on the left of the ||: the other way round, the first success would
    // cut short the expression and the remaining objects would never be deleted.
    for (TObject* object : objects)
        changed = DeleteObject(object) || changed;
    const THookScope hourglass(OnHourglass, true);
    SaveStore();
    return changed;
}

bool TComponentStore::Move(int DataRow, int Delta)
{
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    if (!item || !FStore || item->GetName() == kOther)
        return false;
    TCaSysComponentSet* set = nullptr;
    if (KindOf(item) == rkSet) {
        set = dynamic_cast<TCaSysComponentSet*>(item->GetObject());
    } else if (KindOf(item) == rkComponent) {
        auto* component = dynamic_cast<TCaSysComponent*>(item->GetObject());
        set = component ? dynamic_cast<TCaSysComponentSet*>(component->GetOwner()) : nullptr;
        // A component may move only where it stands for its whole set; one among several in a set
        // has no place of its own in the library's list.
        if (!IsSingleSet(set))
            return false;
    }
    if (KindOf(item) == rkType)
        return MoveType(*item, Delta);
    if (!set)
        return false;
    const int from = FStore->IndexOf(set);
    // Steps over sets of other types, which lie between in the library's flat list but under
    // another type in the tree. The loop ends without a move when no partner is found before
    // either end.
    for (int i = from + Delta; i >= 0 && i < FStore->GetCount(); i += Delta) {
        TCaSysComponentSet* other = FStore->GetSet(i);
        if (other->GetCompSpec() == set->GetCompSpec() && other->GetCompCategory() == set->GetCompCategory() &&
            other->GetCompSubClass() == set->GetCompSubClass() && other->GetName() != item->GetName()) {
            // Two moves make one exchange. With from 2 and i 5, the first puts the set at 5 and
            // slides its partner to 4; the second brings the partner from 4 to 2, and the sets
            // between are back in place. Upwards the partner slides to i + 1 instead.
            FStore->Move(from, i);
            FStore->Move(Delta > 0 ? i - 1 : i + 1, from);
            SaveStore();
            return true;
        }
    }
    return false;
}

bool TComponentStore::NewSubItem(int DataRow)
{
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    auto* parent = KindOf(item) == rkComponent ? dynamic_cast<TCaSysComponent*>(item->GetObject()) : nullptr;
    if (!parent) {
        Inform("请先选择构件！");
        return false;
    }
    if (FLocked)
        return false;
    TCaSysComponent* child = NewObject<TCaSysComponent>();
    child->SetOwner(parent);
    child->GetParamList()->AddDefaultParams();
    child->ChangeName("新子构件");
    // Unlike in NewItem, the child joins its parent before the dialog opens, at the front of the
    // list, so a cancelled dialog has to take it out again.
    parent->InsertChild(0, child);
    if (!EditComponent(*child)) {
        parent->RemoveChild(child);
        return false;
    }
    const THookScope hourglass(OnHourglass, true);
    if (TCaSysComponentSet* set = parent->GetOwnerSet())
        FStore->RegisterKinds(set);
    SaveStore();
    return true;
}

bool TComponentStore::DeleteType(int DataRow)
{
    const TCaPartsBaseViewItem* item = RowItem(DataRow);
    if (FLocked || KindOf(item) != rkType || !FStore)
        return false;
    // Searches the whole branch: any row below that is not a type, at whatever depth, means the
    // type is in use. The lambda captures itself by reference for the recursion, which is why it
    // is a std::function.
    const std::function<bool(const TCaPartsBaseViewItem&)> used = [&used](const TCaPartsBaseViewItem& Item) {
        for (int i = 0; i < Item.GetCount(); ++i)
            if (KindOf(Item.Child(i)) != rkType || used(*Item.Child(i)))
                return true;
        return false;
    };
    if (used(*item)) {
        Inform("该类型存在构件，不能删除，请先删除构件！");
        return false;
    }
    if (OnConfirm && !OnConfirm("是否要删除选中的类型？"))
        return false;
    auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(FStore->GetKindTree());
    if (!kinds)
        return false;
    // The length of the path tells the level: 1 is a specialty, 2 a category, 3 a sub-class. Any
    // other length is refused.
    const std::vector<std::string> path = TypePath(*item);
    if (path.size() == 1)
        kinds->DeleteCompSpec(path[0]);
    else if (path.size() == 2)
        kinds->DeleteCompCategory(path[0], path[1]);
    else if (path.size() == 3) {
        // The clicked row's own specialty: another specialty's sub-class of
        // the same category and name stays, with its sets.
        TCaCompCategory* category = kinds->FindCompCategory(path[0], path[1]);
        if (!category)
            return false;
        category->DeleteSubClass(path[2]);
    } else
        return false;
    SaveStore();
    return true;
}

// The typed text is trimmed before the comparison, and an empty entry counts as a wrong password.
// After each miss the text is cleared and asked for again; without a handler the loop never starts
// and the library stays locked.
bool TComponentStore::Unlock(std::string_view Stored)
{
    std::string typed;
    while (OnAskPassword && OnAskPassword(typed)) {
        const std::string text(TrimText(typed));
        if (!Stored.empty() && !text.empty() && PasswordMatches(Stored, text)) {
            SetLocked(false);
            return true;
        }
        Inform("密码错误，请重新输入！");
        typed.clear();
    }
    return false;
}

// Climbs from the row to the root, putting each name in front, and leaves out the root itself. A
// sub-class row gives three names: specialty, category, sub-class.
std::vector<std::string> TComponentStore::TypePath(const TCaPartsBaseViewItem& Item) const
{
    std::vector<std::string> path;
    for (const TCaPartsBaseViewItem* up = &Item; up && up != &FView->GetRoot(); up = ItemOf(up->GetOwner()))
        path.insert(path.begin(), up->GetName());
    return path;
}

// Finds the list that holds the row's entry, using the names above it to choose between
// specialties, categories and sub-classes. Relies on Move having checked FStore.
bool TComponentStore::MoveType(const TCaPartsBaseViewItem& Item, int Delta)
{
    auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(FStore->GetKindTree());
    const std::vector<std::string> path = TypePath(Item);
    TCaDefaultBaseItemList* list = nullptr;
    if (!kinds)
        return false;
    if (path.size() == 1) {
        list = &kinds->GetCompSpecList();
    } else if (path.size() == 2) {
        if (TCaCompSpec* spec = kinds->FindCompSpec(path[0]))
            list = &spec->GetCategoryList();
    } else if (path.size() == 3) {
        if (TCaCompCategory* category = kinds->FindCompCategory(path[0], path[1]))
            list = &category->GetSubClassList();
    }
    if (!list)
        return false;
    const auto codeAt = [list](int Index) {
        const TCaBaseItem* entry = BaseItemOf(list->GetItem(Index));
        return entry ? entry->GetCode() : std::string();
    };
    // The entry is found by comparing its code with the row's name. The loop condition stops at
    // the first match, and -1 means the entry is not in this list.
    int from = -1;
    for (int i = 0; i < list->GetCount() && from < 0; ++i)
        if (codeAt(i) == Item.GetName())
            from = i;
    // With Delta 1 an entry at 3 goes to 4, unless 4 is past the end or holds the kOther entry,
    // which keeps its place.
    const int to = from + Delta;
    if (from < 0 || to < 0 || to >= list->GetCount() || codeAt(to) == kOther)
        return false;
    list->Move(from, to);
    SaveStore();
    return true;
}

} // namespace kvld
