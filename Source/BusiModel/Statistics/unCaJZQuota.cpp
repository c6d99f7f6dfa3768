/*
 * Keeps a quota record tied to one quota item elsewhere in the project by holding a raw pointer
 * together with the path at which that item was linked. The accessors go through GetQuota, which
 * resolves the path again on each call and hands the pointer out only if the same object still
 * lies there. LinkQuota sets pointer and path and writes the record's ID path into the quota's
 * JZItemWBS; BeforeRemove empties that field again. Saving keeps the ID and the path but not the
 * pointer, so a freshly read record shows empty values until it is linked again.
 */
#include "BusiModel/Statistics/unCaJZQuota.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

// Qty is registered with a getter only, so it can be read by name but not written.
const kvld::TPropInfo kJZQuotaProps[] = {
    kvld::Prop<&TCaJZQuota::GetUnits, &TCaJZQuota::SetUnits>("Units"),
    kvld::Prop<&TCaJZQuota::GetQty>("Qty"),
    kvld::Prop<&TCaJZQuota::GetConcrete, &TCaJZQuota::SetConcrete>("Concrete"),
    kvld::Prop<&TCaJZQuota::GetSpec, &TCaJZQuota::SetSpec>("Spec"),
    kvld::Prop<&TCaJZQuota::GetPrintSelect, &TCaJZQuota::SetPrintSelect>("PrintSelect"),
    kvld::Prop<&TCaJZQuota::GetConcAdjFirst, &TCaJZQuota::SetConcAdjFirst>("ConcAdjFirst"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaJZQuota, TCaPersistentBaseItem, kvld::NewModelObject<TCaJZQuota>, kJZQuotaProps)

TCaStatItem* kvld::LiveLinkedItem(TCaBaseItem& Holder, TCaStatItem* Item, std::string_view PathInItemList)
{
    if (!Item || PathInItemList.empty())
        return nullptr;
    // The item list lies directly below the project: its items' paths in the
    // project are the project's ID followed by their paths in the list.
    TCaBaseItem* root = BaseItemOf(Holder.GetRoot());
    // A holder that is itself the root has no project above it in which the path could be looked
    // up.
    if (!root || root == &Holder)
        return nullptr;
    // With project ID "1" and stored path "5" the text looked up is "1\5".
    const std::string path = root->GetID() + "\\" + std::string(PathInItemList);
    // Only addresses are compared, so a different item that now lies at the path also gives
    // nullptr.
    return root->FindByIDPath(path) == static_cast<TObject*>(Item) ? Item : nullptr;
}

TCaQuota* TCaJZQuota::GetQuota() const
{
    auto* self = const_cast<TCaJZQuota*>(this);
    // The downcast holds because FQuota is only ever set from a TCaQuota pointer, and the call
    // returns that same pointer or nullptr.
    return static_cast<TCaQuota*>(kvld::LiveLinkedItem(*self, FQuota, FQuotaPath.view()));
}

void TCaJZQuota::LinkQuota(TCaQuota* Quota)
{
    if (Quota != FQuota) {
        // The old quota must be released before the two fields change, because GetQuota needs the
        // old pointer and the old path to find it. Passing nullptr stops after this step with both
        // fields cleared.
        if (TCaQuota* old = GetQuota())
            old->SetJZItemWBS({});
        FQuota = Quota;
        FQuotaPath = Quota ? Quota->GetIDPathInItemList() : std::string();
        if (Quota)
            Quota->SetJZItemWBS(GetIDPath());
    } else if (Quota && Quota->GetJZItemWBS() != GetIDPath()) {
        // Linking the same quota again refreshes its back reference when the record's own ID path
        // has changed.
        Quota->SetJZItemWBS(GetIDPath());
    }
}

std::string TCaJZQuota::GetCode() const
{
    const TCaQuota* quota = GetQuota();
    return quota ? quota->GetCode() : std::string();
}

void TCaJZQuota::SetCode(std::string_view Value)
{
    if (TCaQuota* quota = GetQuota())
        quota->SetCode(Value);
}

std::string TCaJZQuota::GetName() const
{
    const TCaQuota* quota = GetQuota();
    return quota ? quota->GetName() : std::string();
}

void TCaJZQuota::SetName(std::string_view Value)
{
    if (TCaQuota* quota = GetQuota())
        quota->SetName(Value);
}

std::string TCaJZQuota::GetUnits() const
{
    const TCaQuota* quota = GetQuota();
    return quota ? quota->GetUnits() : std::string();
}

void TCaJZQuota::SetUnits(std::string_view Value)
{
    if (TCaQuota* quota = GetQuota())
        quota->SetUnits(Value);
}

double TCaJZQuota::GetQty() const
{
    TCaQuota* quota = GetQuota();
    return quota ? quota->GetQty() : 0;
}

std::string TCaJZQuota::GetConcrete() const
{
    const TCaQuota* quota = GetQuota();
    return quota ? quota->GetConcrete() : std::string();
}

void TCaJZQuota::SetConcrete(std::string_view Value)
{
    if (TCaQuota* quota = GetQuota())
        quota->SetConcrete(Value);
}

std::string TCaJZQuota::GetSpec() const
{
    const TCaQuota* quota = GetQuota();
    return quota ? quota->GetSpec() : std::string();
}

void TCaJZQuota::SetSpec(std::string_view Value)
{
    if (TCaQuota* quota = GetQuota())
        quota->SetSpec(Value);
}

bool TCaJZQuota::GetPrintSelect() const
{
    const TCaQuota* quota = GetQuota();
    return quota && quota->GetPrintSelect();
}

void TCaJZQuota::SetPrintSelect(bool Value)
{
    if (TCaQuota* quota = GetQuota())
        quota->SetPrintSelect(Value);
}

bool TCaJZQuota::GetConcAdjFirst() const
{
    const TCaQuota* quota = GetQuota();
    return quota && quota->GetConcAdjFirst();
}

void TCaJZQuota::SetConcAdjFirst(bool Value)
{
    if (TCaQuota* quota = GetQuota())
        quota->SetConcAdjFirst(Value);
}

void TCaJZQuota::BeforeRemove(TObject* Sender)
{
    TCaPersistentBaseItem::BeforeRemove(Sender);
    // Runs while the record still hangs in the project, since GetQuota reaches the quota through
    // the root.
    if (TCaQuota* quota = GetQuota())
        quota->SetJZItemWBS({});
    // The path is kept; with a null pointer GetQuota answers nullptr whatever the path says.
    FQuota = nullptr;
}

void TCaJZQuota::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    if (auto* source = dynamic_cast<TCaJZQuota*>(Source); source && source != this) {
        // The quota's JZItemWBS is not rewritten here. LinkQuota with the same quota makes it name
        // this record.
        FQuotaPath = source->FQuotaPath.view();
        FQuota = source->FQuota;
    }
}

bool TCaJZQuota::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaJZQuota*>(Other);
    return other && TCaPersistentBaseItem::Equals(Other) && FQuotaPath.view() == other->FQuotaPath.view() &&
           FQuota == other->FQuota;
}

int TCaJZQuota::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<TCaJZQuota";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "CQID", FQuotaPath.view());
    WriteText(Stream, text + "></TCaJZQuota>");
    return 0;
}

void TCaJZQuota::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
    RegisterIDPath();
    FQuotaPath = Attributes.GetValueFromName("CQID");
}

void TCaJZQuota::CreateChild(std::string_view, const TCaSAXAttributes&, int& Code, TObject*&) { Code = -1; }
