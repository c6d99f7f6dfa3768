#include "BusiModel/Reports/kvldSubTotalTree.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldSubTotalReads.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaSubTotalBaseViewItem, TCaDefaultBaseItemList, nullptr, {})
KVLD_DEFINE_CLASS(kvld::TSubTotalNode, TCaSubTotalBaseViewItem, nullptr, {})
KVLD_DEFINE_CLASS(kvld::TSubTotalTree, TCaSubTotalBaseView, nullptr, {})

namespace kvld {

namespace {

bool HasCheckedNumber(TCaBaseComponent& Component)
{
    const TCaCompParamList* params = Component.GetParamList();
    for (int i = 0; params && i < params->GetCount(); ++i)
        if (const TCaCompParam* param = params->Items(i);
            param && param->GetParamType() == ptNumber && param->GetIsChecked())
            return true;
    return false;
}

} // namespace

// ---- TSubTotalNode ----------------------------------------------------------

TObject* TSubTotalNode::GetCompSummary() const { return FScope.Summary; }

TSubTotalNode* TSubTotalNode::Node(int Index) const { return dynamic_cast<TSubTotalNode*>(GetItem(Index)); }

int TSubTotalNode::MatchingComponentCount() const
{
    if (FScope.Summary)
        return static_cast<int>(FScope.Components().size());
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += Node(i)->MatchingComponentCount();
    return count;
}

int TSubTotalNode::HasFilteredComponent(const TFilterCondList& Filter) const
{
    if (FScope.Summary)
        return FScope.HasFilteredComponent(Filter) ? 1 : 0;
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += Node(i)->HasFilteredComponent(Filter);
    return count;
}

bool TSubTotalNode::ExcludesMaster(TCaBaseComponent& Component) const { return Component.GetIsMultiPolygonMaster(); }

bool TSubTotalNode::PassesOwnTest(TCaBaseComponent& Component) const
{
    const std::string code = GetCode();
    if (code == kLevelSummary)
        return SameText(Component.GetName(), GetName()) && !ExcludesMaster(Component);
    // The node of the floorless components holds those without floor name,
    // whatever name it shows.
    if (code == kLevelFloor)
        return FScope.OtherFloor && !FScope.Floor ? Component.GetFloorName().empty()
                                                  : SameText(Component.GetFloorName(), GetName());
    return false;
}

bool TSubTotalNode::ComponentBelongsToRow(TCaBaseComponent* Component) const
{
    if (!Component || !HasCheckedNumber(*Component))
        return false;
    // The root and the node of the floorless components carry no name and
    // end the walk with what was found so far.
    bool passes = PassesOwnTest(*Component);
    for (const auto* node = dynamic_cast<const TSubTotalNode*>(GetOwner()); passes && node && !node->GetName().empty();
         node = dynamic_cast<const TSubTotalNode*>(node->GetOwner()))
        passes = node->PassesOwnTest(*Component);
    return passes;
}

// ---- TSubTotalTree ----------------------------------------------------------

TSubTotalTree::TSubTotalTree() : FRoot(MakeObject<TSubTotalNode>()), FReads(std::make_unique<TSubTotalReads>()) {}

TSubTotalTree::~TSubTotalTree() { ClearRows(); }

int TSubTotalTree::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

void TSubTotalTree::ClearTree()
{
    ClearRows();
    FReads->Forget();
    FSummaryNames.clear();
    FRoot->Clear();
    FSources.clear();
    FSummaries = nullptr;
    FProject = nullptr;
}

int TSubTotalTree::BindSummaries(TObject* Object)
{
    ClearTree();
    TCaSubTotalBaseView::SetOwnerObject(nullptr);
    auto* summaries = dynamic_cast<TCaCompSummaryList*>(Object);
    if (!summaries)
        return -1;
    if (FLevels.empty() || !HasSettings())
        return 1;
    TCaSubTotalBaseView::SetOwnerObject(Object);
    FSummaries = summaries;
    FProject = dynamic_cast<TCaProject*>(summaries->GetOwner());
    for (const std::string& level : FLevels) {
        if (level == kLevelFloor)
            FSources.push_back(TSource::Floors);
        else if (level == kLevelSummary)
            FSources.push_back(TSource::Summaries);
    }
    BuildNodes(*FRoot, {nullptr, nullptr, false, FReads.get()}, 0);
    return 0;
}

bool TSubTotalTree::SummaryNodeCarries(int Depth, int SourceCount) const { return Depth > 0 || SourceCount == 1; }

TSubTotalNode* TSubTotalTree::AddNode(TSubTotalNode& Parent, std::string_view Code, std::string_view Name,
                                      std::string DisplayName, const TSubTotalScope& Scope)
{
    std::unique_ptr<TSubTotalNode> node(NewNode());
    node->SetCode(Code);
    node->SetName(Name);
    node->SetDisplayName(std::move(DisplayName));
    node->SetScope(Scope);
    node->SetOwner(&Parent);
    Parent.Add(node.get());
    return node.release();
}

void TSubTotalTree::BuildNodes(TSubTotalNode& Parent, const TSubTotalScope& Scope, std::size_t Depth)
{
    if (Depth >= FSources.size())
        return;
    if (FSources[Depth] == TSource::Floors) {
        TCaFloorList* floors = FProject ? FProject->GetFloorList() : nullptr;
        for (TCaBaseFloor* floor : floors ? floors->Floors() : std::vector<TCaBaseFloor*>()) {
            const TSubTotalScope scope{Scope.Summary, floor, Scope.OtherFloor, Scope.Reads};
            const std::string name = floor->GetName();
            TSubTotalNode* node = AddNode(Parent, kLevelFloor, name, FloorDisplayName(name), scope);
            NodeMade(*node, floor);
            BuildNodes(*node, scope, Depth + 1);
        }
        const TSubTotalScope other{Scope.Summary, nullptr, true, Scope.Reads};
        TSubTotalNode* node = AddNode(Parent, kLevelFloor, OtherFloorsName(), std::string(kOtherFloors), other);
        NodeMade(*node, nullptr);
        BuildNodes(*node, other, Depth + 1);
        return;
    }
    if (FSummaryNames.empty()) {
        FSummaryNames.resize(static_cast<std::size_t>(FSummaries->GetCount()));
        for (int i = 0; i < FSummaries->GetCount(); ++i)
            if (auto* summary = dynamic_cast<TCaCompSummary*>(FSummaries->GetItem(i)))
                FSummaryNames[static_cast<std::size_t>(i)] = summary->GetDisplayName();
    }
    for (int i = 0; i < FSummaries->GetCount(); ++i) {
        auto* summary = dynamic_cast<TCaCompSummary*>(FSummaries->GetItem(i));
        if (!summary)
            continue;
        const bool carries = SummaryNodeCarries(static_cast<int>(Depth), static_cast<int>(FSources.size()));
        const TSubTotalScope scope{carries ? summary : nullptr, Scope.Floor, Scope.OtherFloor, Scope.Reads};
        TSubTotalNode* node = AddNode(Parent, kLevelSummary, summary->GetName(),
                                      FSummaryNames[static_cast<std::size_t>(i)], scope);
        NodeMade(*node, summary);
        // Below a summary node every node sums that summary.
        BuildNodes(*node, {summary, Scope.Floor, Scope.OtherFloor, Scope.Reads}, Depth + 1);
    }
}

int TSubTotalTree::DataBind()
{
    ClearRows();
    FReads->Forget();
    if (FLevels.empty() || !HasSettings())
        return 1;
    BeforeRows();
    BuildRows(*FRoot);
    NumberRows(*FRoot, {});
    return 0;
}

void TSubTotalTree::BuildRows(TSubTotalNode& Node)
{
    if (Node.GetCount() == 0 || !Node.GetExpanded())
        return;
    for (int i = 0; i < Node.GetCount(); ++i) {
        TSubTotalNode* child = Node.Node(i);
        bool accept = true;
        if (OnFilterRow)
            OnFilterRow(child, accept);
        if (!accept || child->MatchingComponentCount() <= 0)
            continue;
        FRows.push_back(child);
        child->SetIsBinded(true);
        BuildRows(*child);
    }
}

void TSubTotalTree::NumberRows(TSubTotalNode& Node, const std::string& Prefix)
{
    int counter = 1;
    for (int i = 0; i < Node.GetCount(); ++i) {
        TSubTotalNode* child = Node.Node(i);
        if (child->GetIsBinded())
            child->SetIndex(Prefix.empty() ? std::to_string(counter++) : Prefix + "." + std::to_string(counter++));
        NumberRows(*child, child->GetIndex());
    }
}

} // namespace kvld
