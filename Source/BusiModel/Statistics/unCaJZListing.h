#pragma once
// A building-works bill record: it mirrors one bill item and owns the quota
// records of its quota items. Like the quota record it stores only its ID and
// the bill item's path; the values it shows are the linked item's.
#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/Statistics/unCaJZQuota.h"

#include <string>
#include <string_view>

class TCaJZListing : public TCaPersistentBaseItem, public kvld::THookedEntryList<TCaJZQuota> {
    KVLD_CLASS(TCaJZListing, TCaPersistentBaseItem)

public:
    TCaJZListing() = default;
    ~TCaJZListing() override { ClearEntries(); }

    TCaJZQuota* GetQuotaRecord(int Index) const { return EntryAt(Index); }
    std::string GetListingPath() const { return FListingPath.str(); }
    // The linked item; nullptr without one (or once it has left its place).
    // The quota records by index, beside the linked item.
    using kvld::THookedEntryList<TCaJZQuota>::GetItem;
    TCaStatItem* GetItem() const;
    // Links the bill item the record stands for, as the quota record links
    // its quota: the item's JZItemWBS names the record.
    void LinkItem(TCaStatItem* Item);

    // Remove and Extract raise for an object that is no quota record.
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;

    // Read from the linked item (empty without one); writes go to its Code and
    // Name.
    std::string GetCode() const override;
    void SetCode(std::string_view Value) override;
    std::string GetName() const override;
    void SetName(std::string_view Value) override;
    std::string GetDispCode() const override;
    void SetDispCode(std::string_view Value) override { SetCode(Value); }
    std::string GetUnits() const;
    void SetUnits(std::string_view Value);
    double GetQty() const;
    std::string GetConcrete() const;
    void SetConcrete(std::string_view Value);
    bool GetPrintSelect() const;
    void SetPrintSelect(bool Value);

    // "DispCode" answers the code, "Name" the bill item's stored name.
    int ReadProp(std::string_view Name, kvld::TVariant& Value) override;

    // The linked item's JZItemWBS is emptied, the link dropped and the quota
    // records cleared (each clearing its quota's).
    void BeforeRemove(TObject* Sender) override;
    // The path, the link and copies of the other's quota records.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;

    // <TCaJZListing ID CLID> one TCaJZQuota per record </TCaJZListing>
    std::string GetElementName() override { return "TCaJZListing"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }

private:
    kvld::PageString FListingPath;
    TCaStatItem* FItem = nullptr;
};
