#pragma once
// A building-works quota record: it mirrors one quota item of the project in the
// building-works tree. It stores only its ID and the quota's path in the bill
// and quota item list; everything it shows is read from and written to the
// linked quota, whose JZItemWBS names the record in turn.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaQuota;
class TCaStatItem;

namespace kvld {
// Item while it still lies where the path in the item list (of Holder's
// project) names it; nullptr otherwise, without touching a freed item.
TCaStatItem* LiveLinkedItem(TCaBaseItem& Holder, TCaStatItem* Item, std::string_view PathInItemList);
} // namespace kvld

class TCaJZQuota : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaJZQuota, TCaPersistentBaseItem)

public:
    TCaJZQuota() = default;

    std::string GetQuotaPath() const { return FQuotaPath.str(); }
    // The linked quota; nullptr without one (or once it has left its place).
    TCaQuota* GetQuota() const;
    // The previous quota's JZItemWBS is emptied; the new one's becomes this
    // record's ID path and its path in the item list the quota path.
    void LinkQuota(TCaQuota* Quota);

    // Passed through to the linked quota: empty, 0 or False without one,
    // writes ignored.
    std::string GetCode() const override;
    void SetCode(std::string_view Value) override;
    std::string GetName() const override;
    void SetName(std::string_view Value) override;
    std::string GetUnits() const;
    void SetUnits(std::string_view Value);
    double GetQty() const;
    std::string GetConcrete() const;
    void SetConcrete(std::string_view Value);
    std::string GetSpec() const;
    void SetSpec(std::string_view Value);
    bool GetPrintSelect() const;
    void SetPrintSelect(bool Value);
    bool GetConcAdjFirst() const;
    void SetConcAdjFirst(bool Value);

    // The linked quota's JZItemWBS is emptied and the link dropped.
    void BeforeRemove(TObject* Sender) override;
    // From another record: code and name as inherited, the path and the link.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;

    // <TCaJZQuota ID=".." CQID=".."></TCaJZQuota>
    std::string GetElementName() override { return "TCaJZQuota"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    kvld::PageString FQuotaPath;
    TCaQuota* FQuota = nullptr;
};
