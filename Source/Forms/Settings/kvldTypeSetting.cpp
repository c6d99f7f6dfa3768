#include "Forms/Settings/kvldTypeSetting.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaCompSpecList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <set>
#include <utility>

namespace kvld {

namespace {

constexpr std::string_view kOther = "其它";
constexpr std::string_view kTypeNodeRoot = "Hiberarchy";
constexpr std::string_view kTypeNodeSpec = kLevelSpec;
constexpr std::string_view kTypeNodeCategory = kLevelCategory;
constexpr std::string_view kTypeNodeSubClass = kLevelSubClass;
constexpr const char* kRootName = "类别层次结构";

std::vector<std::string> ToVector(const TStrings& Strings)
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(Strings.Count()));
    for (int i = 0; i < Strings.Count(); ++i)
        names.push_back(Strings.Get(i));
    return names;
}

TTypeNode& AddNode(TTypeNode& Parent, std::string_view Name, std::string_view Kind, TCaBaseItem* Item)
{
    auto node = std::make_unique<TTypeNode>();
    node->FName = Name;
    node->FKind = Kind;
    node->FItem = Item;
    node->FParent = &Parent;
    Parent.FChildren.push_back(std::move(node));
    return *Parent.FChildren.back();
}

// "其它" goes last among its siblings.
void MoveOtherLast(TTypeNode& Parent)
{
    auto& children = Parent.FChildren;
    auto other = std::find_if(children.begin(), children.end(), [](const auto& Node) { return Node->FName == kOther; });
    if (other != children.end())
        std::rotate(other, other + 1, children.end());
}

TCaCompCategory* FindCategoryAnywhere(TCaCompBusiType& Types, std::string_view Category)
{
    TCaCompSpecList& specs = Types.GetCompSpecList();
    for (int i = 0; i < specs.GetCount(); ++i)
        if (TCaCompSpec* discipline = specs.SpecAt(i))
            if (TCaCompCategory* category = discipline->FindCategory(Category))
                return category;
    return nullptr;
}

TCaCompSubClass* FindSubClassAnywhere(TCaCompBusiType& Types, std::string_view Category, std::string_view SubClass)
{
    TCaCompSpecList& specs = Types.GetCompSpecList();
    for (int i = 0; i < specs.GetCount(); ++i)
        if (TCaCompSpec* discipline = specs.SpecAt(i))
            if (TCaCompCategory* category = discipline->FindCategory(Category))
                if (TCaCompSubClass* sub = category->FindSubClass(SubClass))
                    return sub;
    return nullptr;
}

// The names of a level under Parent in a catalogue.
std::vector<std::string> LevelNames(TCaSimpleCompBusiType* Types, std::string_view Parent, std::string_view Level)
{
    if (!Types)
        return {};
    TStringList names;
    Types->GetLevelNames(Parent, Level, names);
    return ToVector(names);
}

TCaSimpleCompBusiType* SystemKinds()
{
    return dynamic_cast<TCaSimpleCompBusiType*>(SystemComponentStore().GetKindTree());
}

std::string ChildKind(std::string_view Kind)
{
    if (Kind == kTypeNodeRoot)
        return std::string(kTypeNodeSpec);
    if (Kind == kTypeNodeSpec)
        return std::string(kTypeNodeCategory);
    if (Kind == kTypeNodeCategory)
        return std::string(kTypeNodeSubClass);
    return {};
}

bool IsKindNode(const TTypeNode* Node)
{
    return Node
        && (Node->FKind == kTypeNodeSpec || Node->FKind == kTypeNodeCategory || Node->FKind == kTypeNodeSubClass);
}

} // namespace

bool TTypeNode::GetExpanded() const { return !FItem || FItem->GetExpanded(); }

void TTypeNode::Expand()
{
    if (FItem)
        FItem->Expand(false);
}

void TTypeNode::Collapse()
{
    if (FItem)
        FItem->Collapse(false);
}

TTypeSetting::TTypeSetting() : FRoot(std::make_unique<TTypeNode>())
{
    FRoot->FName = kRootName;
    FRoot->FKind = kTypeNodeRoot;
}

bool TTypeSetting::SetProject(TCaProject* Project)
{
    FProject = Project;
    DataBind();
    return FProject != nullptr;
}

void TTypeSetting::DataBind()
{
    FRows.clear();
    FRoot->FChildren.clear();
    if (FProject) {
        TCaCompBusiType& types = FProject->GetCompTypeList();
        TStringList specNames;
        types.GetCompSpecNames(specNames);
        for (const std::string& specName : ToVector(specNames)) {
            TTypeNode& specNode = AddNode(*FRoot, specName, kTypeNodeSpec, types.FindCompSpec(specName));
            TStringList categoryNames;
            types.GetCompCategoryNames(specName, categoryNames);
            for (const std::string& categoryName : ToVector(categoryNames)) {
                TTypeNode& categoryNode = AddNode(specNode, categoryName, kTypeNodeCategory,
                                                  FindCategoryAnywhere(types, categoryName));
                TStringList subNames;
                types.GetCompSubClassNames(categoryName, subNames);
                for (const std::string& subName : ToVector(subNames))
                    AddNode(categoryNode, subName, kTypeNodeSubClass,
                            FindSubClassAnywhere(types, categoryName, subName));
                MoveOtherLast(categoryNode);
            }
            MoveOtherLast(specNode);
        }
        MoveOtherLast(*FRoot);
    }
    AddRows(*FRoot);
}

void TTypeSetting::AddRows(TTypeNode& Node)
{
    FRows.push_back(&Node);
    if (!Node.GetExpanded())
        return;
    for (const auto& child : Node.FChildren)
        AddRows(*child);
}

TTypeNode* TTypeSetting::FindNode(const std::vector<std::string>& Names) const
{
    TTypeNode* node = FRoot.get();
    for (const std::string& name : Names) {
        auto at = std::find_if(node->FChildren.begin(), node->FChildren.end(),
                               [&](const auto& Child) { return Child->FName == name; });
        if (at == node->FChildren.end())
            return nullptr;
        node = at->get();
    }
    return node;
}

bool TTypeSetting::CanAddItem(const TTypeNode* Current) { return IsKindNode(Current); }

bool TTypeSetting::CanAddChild(const TTypeNode* Current)
{
    return Current && Current->FKind != kTypeNodeSubClass;
}

std::optional<TTypeSetting::TAddRequest> TTypeSetting::PrepareAdd(const TTypeNode* Current, bool AsChild) const
{
    if (!FProject || (AsChild ? !CanAddChild(Current) : !CanAddItem(Current)))
        return std::nullopt;
    const TTypeNode* parent = AsChild ? Current : Current->FParent;
    TAddRequest request;
    request.FKind = AsChild ? ChildKind(Current->FKind) : Current->FKind;
    request.FCaption = AsChild ? "新增子项" : "新增项";
    request.FParentKind = parent->FKind;
    request.FParentName = parent->FName;
    if (parent->FParent) {
        request.FGrandParentKind = parent->FParent->FKind;
        request.FGrandParentName = parent->FParent->FName;
    }
    // Disciplines are offered whatever the parent.
    const std::string parentName = request.FKind == kTypeNodeSpec ? std::string() : parent->FName;
    request.FSuggestions = LevelNames(SystemKinds(), parentName, request.FKind);
    request.FExisting = LevelNames(&FProject->GetCompTypeList(), parentName, request.FKind);
    return request;
}

void TTypeSetting::CommitAdd(const TAddRequest& Request, std::string_view Name)
{
    if (!FProject)
        return;
    TCaCompBusiType& types = FProject->GetCompTypeList();
    if (Request.FKind == kTypeNodeSpec) {
        if (!types.FindCompSpec(Name))
            types.AddCompSpec(Name);
    } else if (Request.FKind == kTypeNodeCategory) {
        const std::string_view discipline = Request.FParentKind == kTypeNodeSpec ? Request.FParentName : kOther;
        types.AddCompCategory(discipline, Name);
    } else if (Request.FKind == kTypeNodeSubClass) {
        const std::string_view category = Request.FParentKind == kTypeNodeCategory ? Request.FParentName : kOther;
        const std::string_view discipline =
            Request.FGrandParentKind == kTypeNodeSpec ? Request.FGrandParentName : kOther;
        types.AddCompSubClass(discipline, category, Name);
    } else {
        return;
    }
    DataBind();
    FProject->SetDirty(true);
}

bool TTypeSetting::Delete(const TTypeNode* Current, const std::vector<const TTypeNode*>& Selected)
{
    if (!FProject || !Current)
        return false;
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "是否要删除选中的类别？", "询问"))
        return false;
    // Names are taken before the nodes go with the rebinding.
    std::set<std::pair<std::string, std::string>> subClasses;
    std::set<std::pair<std::string, std::string>> categories;
    std::set<std::string> specs;
    std::vector<const TTypeNode*> nodes{Current};
    nodes.insert(nodes.end(), Selected.begin(), Selected.end());
    for (const TTypeNode* node : nodes) {
        if (!node)
            continue;
        const std::string parent = node->FParent ? node->FParent->FName : std::string();
        if (node->FKind == kTypeNodeSubClass)
            subClasses.emplace(parent, node->FName);
        else if (node->FKind == kTypeNodeCategory)
            categories.emplace(parent, node->FName);
        else if (node->FKind == kTypeNodeSpec)
            specs.insert(node->FName);
    }
    TCaCompBusiType& types = FProject->GetCompTypeList();
    for (const auto& [category, sub] : subClasses)
        types.DeleteCompSubClass(category, sub);
    for (const auto& [discipline, category] : categories)
        types.DeleteCompCategory(discipline, category);
    for (const std::string& discipline : specs)
        types.DeleteCompSpec(discipline);
    DataBind();
    FProject->SetDirty(true);
    FChanged = true;
    return true;
}

void TAddItem::Setup(std::vector<std::string> Suggestions, std::string_view KindText,
                     std::vector<std::string> Existing, std::string_view Caption)
{
    FSuggestions = std::move(Suggestions);
    FKindText = KindText;
    FExisting = std::move(Existing);
    FCaption = Caption;
}

bool TAddItem::btnOKClick(std::string_view Name) const
{
    const std::string_view name = TrimText(Name);
    if (name.empty()) {
        ShowInformation(FKindText + "名称不能为空！");
        return false;
    }
    if (std::any_of(FExisting.begin(), FExisting.end(), [&](const std::string& E) { return SameText(E, name); })) {
        ShowInformation("该" + FKindText + "已存在！请重新输入！");
        return false;
    }
    return true;
}

} // namespace kvld
