#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/kvldMadeOnFirstUse.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaBluePrintComponent, TCaBasePrjComp, kvld::NewModelObject<TCaBluePrintComponent>, {})

namespace kvld {

std::vector<std::string> PageTexts(const PageVector<PageString>& List)
{
    std::vector<std::string> texts;
    texts.reserve(List.size());
    for (const auto& text : List)
        texts.push_back(text.str());
    return texts;
}

void FillPageTexts(PageVector<PageString>& List, const std::vector<std::string>& Texts)
{
    List.clear();
    for (const std::string& text : Texts)
        List.emplace_back(text);
}

} // namespace kvld

using kvld::FillPageTexts;
using kvld::PageTexts;

namespace {

bool UndoSuspended() { return TCaUndoRedoManager::GetInstance().Suspended(); }

// What the root finds at Path; nullptr without a root lookup.
TObject* ResolveThroughRoot(TCaBaseItem& Item, std::string_view Path)
{
    auto* root = kvld::FastCast<ICaIDItem>(Item.GetRoot());
    if (!root || Item.GetRoot() == &Item || Path.empty())
        return nullptr;
    return root->FindByIDPath(Path);
}

} // namespace

TCaBluePrintComponent::TCaBluePrintComponent()
{
    FSteelShapeManager.SetOwner(this);
}

TCaBluePrintComponent::~TCaBluePrintComponent()
{
    FComponentSet = nullptr;
    FFoundComponentSet = nullptr;
    FTemplate = nullptr;
    FFoundTemplate = nullptr;
    FSectionShapes.reset();
    FQDRules.reset();
    FDERules.reset();
    kvld::ForgetStandIn(&FQDRules);
    kvld::ForgetStandIn(&FDERules);
    FParams.reset();
}

ICaCompParamAccess* TCaBluePrintComponent::GetParamAccess() { return Params(); }

// The lists a sheet component owns are made on first use, outside the undo
// pages (their classes keep heap containers), and held as heap children: a
// component made and undone in one edit, as placing one is, leaves none of
// them behind, and an undo never leaves one dangling.
TCaCompParamList* TCaBluePrintComponent::Params() const
{
    auto* self = const_cast<TCaBluePrintComponent*>(this);
    return kvld::MadeOnFirstUse(self->FParams, self);
}

TCaSectionShapeList* TCaBluePrintComponent::Sections() const
{
    auto* self = const_cast<TCaBluePrintComponent*>(this);
    return kvld::MadeOnFirstUse(self->FSectionShapes, self);
}

TCaResvLenQDRuleList* TCaBluePrintComponent::GetCaCompQDRule() { return kvld::MadeOnFirstUseInAStep(FQDRules, this); }

TCaResvLenRuleList* TCaBluePrintComponent::GetCaCompDERule() { return kvld::MadeOnFirstUseInAStep(FDERules, this); }

void TCaBluePrintComponent::SetOwner(TObject* Owner)
{
    TCaBasePrjComp::SetOwner(Owner);
    if (FSectionShapes)
        FSectionShapes->SetOwner(this);
    if (TCaBaseParameterizeShape* shape = TCaBasePrjComp::GetParameterizeShape())
        shape->SetOwner(this);
    for (int i = 0; i < GetChildCount(); ++i)
        GetChild(i)->SetOwner(this);
}

// ---- Template and definition ----

void TCaBluePrintComponent::InitFromTemplate(TCaTemplateComponent* Template)
{
    if (!Template)
        return;
    SetCode(Template->GetCode());
    FName = Template->GetName();
    SetCompDirect(Template->GetCompDirect());
    SetIsParasitic(Template->GetIsParasitic());
    SetHostSubClassTexts(Template->GetHostSubClassTexts());
    SetTemplateGUID(Template->GetGUID());
    FTemplateIDPath = Template->GetIDPath();
    FTemplate = Template;
    FSteelShapeManager.Assign(&Template->GetSteelShapeManager());
}

TCaComponentSet* TCaBluePrintComponent::GetComponentSetObj()
{
    if (FComponentSet)
        return FComponentSet;
    if (TCaComponentSet* cached = FFoundComponentSet)
        return cached;
    TObject* found = ResolveThroughRoot(*this, GetComponentSetIDPath());
    auto* definition = found && found->Is<TCaComponentSet>() ? static_cast<TCaComponentSet*>(found) : nullptr;
    FFoundComponentSet = definition;
    return definition;
}

void TCaBluePrintComponent::SetComponentSet(TCaComponentSet* Definition)
{
    if (!Definition) {
        // Editing never unlinks a drawn component by accident; only the
        // unrecorded unlink of a definition move does.
        if (!UndoSuspended())
            return;
        FComponentSet = nullptr;
        FFoundComponentSet = nullptr;
        FComponentSetIDPath = "";
        return;
    }
    FComponentSet = Definition;
    FComponentSetIDPath = Definition->GetIDPath();
}

std::string TCaBluePrintComponent::GetComponentSetIDPath() const
{
    if (const TCaBluePrintComponent* owner = OwnerSheetComponent())
        return owner->GetComponentSetIDPath();
    return FComponentSetIDPath.str();
}

TCaTemplateComponent* TCaBluePrintComponent::GetTemplate()
{
    if (FTemplate)
        return FTemplate;
    if (TCaTemplateComponent* cached = FFoundTemplate)
        return cached;
    TObject* found = ResolveThroughRoot(*this, FTemplateIDPath.view());
    auto* source = found && found->Is<TCaTemplateComponent>() ? static_cast<TCaTemplateComponent*>(found) : nullptr;
    FFoundTemplate = source;
    return source;
}

TCaBaseComponent* TCaBluePrintComponent::GetTempComp() { return GetTemplate(); }

void TCaBluePrintComponent::SetTemplateCompIDPath(std::string_view Path)
{
    if (FTemplateIDPath == Path || (Path.empty() && !UndoSuspended()))
        return;
    FTemplateIDPath = Path;
    FTemplate = nullptr;
    FFoundTemplate = nullptr;
}

void TCaBluePrintComponent::ForgetTemplateCache()
{
    FTemplate = nullptr;
    FFoundTemplate = nullptr;
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = kvld::FastCast<TCaBluePrintComponent>(GetChild(i)))
            child->ForgetTemplateCache();
}

TCaBaseComponent* TCaBluePrintComponent::GetLinkedTemplate() { return GetTemplate(); }

TObject* TCaBluePrintComponent::GetLinkedComponentSet() { return GetComponentSetObj(); }

TCaBluePrintComponent* TCaBluePrintComponent::OwnerSheetComponent() const
{
    TObject* owner = GetOwner();
    return owner && owner->Is<TCaBluePrintComponent>() ? static_cast<TCaBluePrintComponent*>(owner) : nullptr;
}

// ---- Name and kind ----

std::string TCaBluePrintComponent::GetName() const
{
    if (TCaTemplateComponent* known = FTemplate ? FTemplate : FFoundTemplate.Get(); known && !OwnerSheetComponent())
        return known->GetName();
    if (!OwnerSheetComponent() && !FTemplateIDPath.empty()) {
        auto& self = const_cast<TCaBluePrintComponent&>(*this);
        if (TCaTemplateComponent* found = self.GetTemplate())
            return found->GetName();
    }
    return FName.str();
}

std::string TCaBluePrintComponent::GetNamePart() const { return "{" + GetName() + "}" + GetID(); }

std::string TCaBluePrintComponent::GetCompSpec() const
{
    TCaTemplateComponent* found = const_cast<TCaBluePrintComponent&>(*this).GetTemplate();
    return found ? found->GetCompSpec() : std::string();
}

std::string TCaBluePrintComponent::GetCompCategory() const
{
    TCaTemplateComponent* found = const_cast<TCaBluePrintComponent&>(*this).GetTemplate();
    return found ? found->GetCompCategory() : std::string();
}

std::string TCaBluePrintComponent::GetCompSubClass()
{
    TCaTemplateComponent* found = GetTemplate();
    return found ? found->GetCompSubClass() : std::string();
}

std::string TCaBluePrintComponent::GetParentID() { RaiseNotImplemented(); }

void TCaBluePrintComponent::SetParentID(std::string_view) { RaiseNotImplemented(); }

TObject* TCaBluePrintComponent::FindByIDPath(std::string_view Path)
{
    if (TObject* found = TCaBasePrjComp::FindByIDPath(Path))
        return found;
    const std::string own = GetIDPath();
    if (Path == own)
        return this;
    if (Path.size() > own.size() + 1 && Path.substr(0, own.size()) == own && Path[own.size()] == '\\')
        return Sections()->FindByIDPath(Path.substr(own.size() + 1));
    // An owner's walk hands on the path from this component's own ID.
    if (std::string_view rest; kvld::StripIDPathHead(Path, GetID(), rest))
        return Sections()->FindByIDPath(rest);
    return nullptr;
}

// ---- Removal ----

void TCaBluePrintComponent::BeforeRemove(TObject* Sender)
{
    TCaBasePrjComp::BeforeRemove(Sender);
    const bool suspended = UndoSuspended();
    if (suspended) {
        const std::string category = GetCompCategory();
        if (category == "墙") {
            while (!FRelatedComps.empty()) {
                const std::string path = FRelatedComps.back().str();
                FRelatedComps.pop_back();
                auto* related = kvld::FastCast<TCaBluePrintComponent>(ResolveThroughRoot(*this, path));
                if (auto* list = related ? kvld::FastCast<IList>(related->GetOwner()) : nullptr)
                    list->Remove(related);
            }
        } else if (GetCompSubClass() == "圈梁" && FRelatedComps.size() == 1) {
            auto* wall = kvld::FastCast<TCaBluePrintComponent>(ResolveThroughRoot(*this, FRelatedComps.front().view()));
            if (wall) {
                const std::string own = GetIDPath();
                std::erase_if(wall->FRelatedComps, [&](const kvld::PageString& Path) { return Path == own; });
            }
        }
    }
    Sections()->BeforeRemove(this);
    LeaveInstanceLists(suspended);
    if (suspended && !OwnerSheetComponent())
        for (TCaComponent* component : GetFloorComponents())
            if (component->GetBluePrintComponentIDPath() == GetIDPath())
                component->SetBluePrintComponentIDPath("");
}

void TCaBluePrintComponent::LeaveInstanceLists(bool ClearPaths)
{
    if (TCaComponentSet* definition = GetComponentSetObj())
        definition->ExtractInstance(this);
    if (TCaTemplateComponent* source = GetTemplate())
        source->RemoveInstance(this);
    if (ClearPaths) {
        FComponentSet = nullptr;
        FFoundComponentSet = nullptr;
        FComponentSetIDPath = "";
        FTemplate = nullptr;
        FFoundTemplate = nullptr;
        FTemplateIDPath = "";
    }
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = kvld::FastCast<TCaBluePrintComponent>(GetChild(i)))
            child->LeaveInstanceLists(ClearPaths);
}

TCaBluePrintComponent* TCaBluePrintComponent::FindByTemplateGUID(std::string_view GUID)
{
    if (GetTemplateGUID() == GUID)
        return this;
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = kvld::FastCast<TCaBluePrintComponent>(GetChild(i)))
            if (TCaBluePrintComponent* found = child->FindByTemplateGUID(GUID))
                return found;
    return nullptr;
}

void TCaBluePrintComponent::UnlinkDefinition(bool Recursive)
{
    if (TCaComponentSet* definition = GetComponentSetObj())
        definition->ExtractInstance(this);
    SetComponentSet(nullptr);
    if (Recursive)
        for (int i = 0; i < GetChildCount(); ++i)
            if (auto* child = kvld::FastCast<TCaBluePrintComponent>(GetChild(i)))
                child->UnlinkDefinition(true);
}

void TCaBluePrintComponent::UnlinkTemplate(bool Recursive)
{
    if (TCaTemplateComponent* source = GetTemplate())
        source->RemoveInstance(this);
    SetTemplateCompIDPath("");
    if (Recursive)
        for (int i = 0; i < GetChildCount(); ++i)
            if (auto* child = kvld::FastCast<TCaBluePrintComponent>(GetChild(i)))
                child->UnlinkTemplate(true);
}

// ---- Sheets and related components ----

std::vector<std::string> TCaBluePrintComponent::GetBluePrintIDPathList() const
{
    if (const TCaBluePrintComponent* owner = OwnerSheetComponent())
        return owner->GetBluePrintIDPathList();
    return PageTexts(FBluePrintIDPaths);
}

void TCaBluePrintComponent::RestoreBluePrintIDPathList(const std::vector<std::string>& Paths)
{
    if (TCaBluePrintComponent* owner = OwnerSheetComponent())
        owner->RestoreBluePrintIDPathList(Paths);
    else
        SetBluePrintIDPaths(Paths);
}

void TCaBluePrintComponent::SetBluePrintIDPath(std::string_view Path) { SetBluePrintIDPaths({std::string(Path)}); }

void TCaBluePrintComponent::SetBluePrintIDPaths(const std::vector<std::string>& Paths)
{
    FillPageTexts(FBluePrintIDPaths, Paths);
}

TCaBluePrint* TCaBluePrintComponent::GetBluePrint()
{
    // Looked up on each request: a sheet removed meanwhile is never reached
    // through a kept pointer.
    for (const std::string& path : GetBluePrintIDPathList()) {
        TObject* found = ResolveThroughRoot(*this, path);
        if (found && found->Is<TCaBluePrint>())
            return static_cast<TCaBluePrint*>(found);
    }
    return nullptr;
}

std::string TCaBluePrintComponent::GetBluePrintNameStr()
{
    std::vector<std::string> names;
    for (const std::string& path : GetBluePrintIDPathList())
        if (auto* sheet = kvld::FastCast<TCaBaseItem>(ResolveThroughRoot(*this, path)))
            names.push_back(sheet->GetName());
    return kvld::JoinCommaText(names);
}

std::vector<std::string> TCaBluePrintComponent::GetRelatedCompList() const { return PageTexts(FRelatedComps); }

void TCaBluePrintComponent::SetRelatedCompList(const std::vector<std::string>& Paths) { FillPageTexts(FRelatedComps, Paths); }

void TCaBluePrintComponent::SetICD(bool Value)
{
    if (FICD == Value)
        return;
    FICD = Value;
    if (!Value)
        Params()->ClearChangedFlags();
}

// ---- Copying and comparing ----

void TCaBluePrintComponent::AssignCommon(TCaBluePrintComponent& Source)
{
    TCaBasePrjComp::Assign(&Source);
    SetSourceID(Source.GetIDValue());
    FComponentSet = nullptr;
    FFoundComponentSet = nullptr;
    FTemplate = nullptr;
    FFoundTemplate = nullptr;
    FLocationModified = Source.FLocationModified;
    FComponentSetIDPath = Source.FComponentSetIDPath;
    FTemplateIDPath = Source.FTemplateIDPath;
    FIsMultiPolygonSub = Source.FIsMultiPolygonSub;
    FIsMultiPolygonMaster = Source.FIsMultiPolygonMaster;
    FPolygonID = Source.FPolygonID;
    FISPComp = Source.FISPComp;
    FICSP = Source.FICSP;
    FIURE = Source.FIURE;
    FISOS = Source.FISOS;
    FBBB = Source.FBBB;
    FBluePrintIDPaths = Source.FBluePrintIDPaths;
    FICD = Source.FICD;
    Params()->AssignAllFrom(Source.Params());
    TCaBaseParameterizeShape* own = TCaBasePrjComp::GetParameterizeShape();
    TCaBaseParameterizeShape* other = Source.TCaBasePrjComp::GetParameterizeShape();
    if (!other)
        TCaBasePrjComp::SetParameterizeShape(nullptr);
    else if (!own || !own->Equals(other))
        TCaBasePrjComp::SetParameterizeShape(kvld::CopyParameterizeShape(other));
    RebuildChildrenFrom(Source);
    if (Source.FSpanShapes)
        GetSpanShapeList()->Assign(Source.FSpanShapes.get());
    else if (FSpanShapes)
        FSpanShapes->Clear();
    FSteelShapeManager.Assign(&Source.FSteelShapeManager);
}

void TCaBluePrintComponent::Assign(TObject* Source)
{
    auto* other = kvld::FastCast<TCaBluePrintComponent>(Source);
    if (!other || other == this)
        return;
    AssignCommon(*other);
    Sections()->Assign(other->Sections());
}

void TCaBluePrintComponent::AssignAsSub(TObject* Source)
{
    auto* other = kvld::FastCast<TCaBluePrintComponent>(Source);
    if (!other || other == this)
        return;
    AssignCommon(*other);
}

void TCaBluePrintComponent::RebuildChildrenFrom(TCaBluePrintComponent& Source)
{
    // Children drawn from a top template of their own stay: they are
    // components of their own definition.
    for (int i = GetChildCount() - 1; i >= 0; --i) {
        auto* child = kvld::FastCast<TCaBluePrintComponent>(GetChild(i));
        TCaTemplateComponent* source = child ? child->GetTemplate() : nullptr;
        if (!source || !source->IsTopTemplate())
            DeleteChild(i);
    }
    for (int i = 0; i < Source.GetChildCount(); ++i) {
        auto* from = kvld::FastCast<TCaBluePrintComponent>(Source.GetChild(i));
        if (!from)
            continue;
        auto* made = kvld::NewObject<TCaBluePrintComponent>();
        made->SetOwner(this);
        made->AssignAsSub(from);
        AppendChildWithoutHooks(made);
    }
}

bool TCaBluePrintComponent::Equals(TObject* Other)
{
    auto* other = kvld::FastCast<TCaBluePrintComponent>(Other);
    if (!other || !TCaBasePrjComp::Equals(other) || GetCompCode() != other->GetCompCode()
        || !Sections()->Equals(other->Sections()) || GetCompDirect() != other->GetCompDirect()
        || GetComponentSetIDPath() != other->GetComponentSetIDPath())
        return false;
    return SameChildren(*other, [](TCaBaseComponent& Mine, TCaBaseComponent* Theirs) { return Mine.Equals(Theirs); });
}

// ---- Steel ----

void TCaBluePrintComponent::OnSteelParamChanged(std::string_view Code, std::string_view Text)
{
    if (!FSteelLayout)
        return;
    if (Code == "箍筋") {
        FSteelShapeManager.SetHoopNotation(Text);
        FSteelShapeManager.ApplyHoopNotation();
    } else if (Code == "截面编辑") {
        FSectionEdited = true;
        FSteelShapeManager.SetParamHoopsEnabled(true);
    } else if (TCaComponentSet* definition = Code == "全部纵筋" ? GetComponentSetObj() : nullptr) {
        const std::string subClass = definition->GetCompSubClass();
        if (definition->GetCompCategory() == "柱" || subClass == "构造柱" || subClass == "暗柱" || subClass == "端柱") {
            FSteelShapeManager.SetParamHoopsEnabled(true);
            FSteelShapeManager.SetHoopsChanged(true);
            FSteelShapeManager.SetLayoutHoopsEnabled(false);
            FSteelShapeManager.SetCrossBarsFromNotation(false);
            FSteelShapeManager.SetAutoGenerated(true);
        }
    }
}
