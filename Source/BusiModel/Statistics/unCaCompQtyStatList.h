#pragma once
// The quantity statistics of one secondary summary: its bill statistics, each
// with its quota statistics below it. Calculated only while a secondary summary
// owns it. Stored as the element "QSL".
#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCreatorSupportIntf.h"

#include <string_view>

class TCaFartherCompSummary;
class TCaListing;

class TCaCompQtyStatList : public TCaBaseItemNotify,
                           public kvld::THookedEntryList<TCaCompQtyStat>,
                           public ICaCalculable,
                           public ICaCreatorSupport {
    KVLD_CLASS(TCaCompQtyStatList, TCaBaseItemNotify)

public:
    TCaCompQtyStatList() = default;
    ~TCaCompQtyStatList() override { ClearEntries(); }

    // The index of the first statistic whose item's code is Code (exact);
    // -1 when none.
    int IndexOfItemCode(std::string_view Code) const;
    // nullptr when a statistic of the bill item's display code is listed;
    // otherwise a new statistic linked to it, with one child per quota item.
    TCaCompQtyStat* AddListing(TCaListing* Listing);
    // The owner when it is a secondary summary.
    TCaFartherCompSummary* GetFarSummary() const;

    // Nothing (0) when calculated or not owned by a secondary summary; each
    // statistic in order (an exception ends the pass and is swallowed); then
    // calculated.
    bool GetIsCalculated() override { return FCalculated; }
    int Calculate() override;
    void SetIsCalculated(bool Value) override { FCalculated = Value; }

    TCaItemCreator* GetCreator() override { return nullptr; }
    ICaItemCreator* GetCreatorIntf() override { return nullptr; }
    // Raises "不支持设置Creator".
    void SetCreator(TCaItemCreator* Creator) override;

    // Anything that is no model item raises.
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;

    // Every statistic last first leaves its item; then a change goes upwards.
    void BeforeRemove(TObject* Sender) override;
    // The inherited copy; the own statistics are freed without their removal
    // and copies of the other's appended directly.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "QSL"; }
    // <QSL ID CA> one QS per statistic </QSL>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    bool DispatchMessage(TMessage& Message) override;
    void EntriesChanged() override { MarkModified(); }

private:
    bool FCalculated = false;
};
