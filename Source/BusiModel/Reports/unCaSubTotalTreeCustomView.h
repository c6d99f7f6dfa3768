#pragma once
// The civil subtotal tree of the dynamic-column layout ("动态列展示"): the
// floors and component summaries of the single-quantity tree, where every node
// carries one result per summary condition of its summary and answers the
// columns by condition name (see unCaclResultItem.h). Floors show their floor
// names ("0" as "基础层", "3" as "3层"); nodes are made expanded at every bind.
#include "BusiModel/Reports/kvldSubTotalTree.h"
#include "BusiModel/Reports/unCaclResultItem.h"

class TCaSubTotalTreeCustomViewItem : public kvld::TSubTotalNode {
    KVLD_CLASS(TCaSubTotalTreeCustomViewItem, kvld::TSubTotalNode)

public:
    TCaSubTotalTreeCustomViewItem() = default;

    TCaclResultItemList& GetResults() { return FResults; }
    // One result per condition of the node's summary; none without one.
    void MakeResults();
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;

protected:
    // Only a placed component (TCaComponent) that is a multi-polygon master
    // stays out of a summary row.
    bool ExcludesMaster(TCaBaseComponent& Component) const override;

private:
    TCaclResultItemList FResults;
};

class TCaSubTotalTreeCustomView : public kvld::TSubTotalTree {
    KVLD_CLASS(TCaSubTotalTreeCustomView, kvld::TSubTotalTree)

public:
    TCaSubTotalTreeCustomView() = default;

    void ExpandAll(bool Deep) override { GetRoot()->Expand(Deep); }
    void CollapseAll(bool Deep) override { GetRoot()->Collapse(Deep); }

protected:
    kvld::TSubTotalNode* NewNode() const override;
    std::string FloorDisplayName(const std::string& Name) const override;
    std::string OtherFloorsName() const override { return std::string(kvld::kOtherFloors); }
    bool SummaryNodeCarries(int, int) const override { return true; }
    void NodeMade(kvld::TSubTotalNode& Node, TCaBaseItem* Source) override;
    void BeforeRows() override { GetRoot()->Expand(false); }
};
