/*
 * Implements a component template and its memento: it keeps parameters, sub-templates, steel
 * shapes and pictures, hands names and section shapes on to placed instances, and works out
 * default expressions from the floor and the project settings. Category, sub-class, section shape
 * and floor are not stored here but asked of the owning definition, found up the owner chain and
 * cached, so owner changes must pass through SetOwner. Instances read from a file or put back by
 * undo first exist as pending ID paths; the instance methods turn these into objects before they
 * touch the list. Defaults flow from GetInheritedParamExpr to the floor's grade tables or the
 * root's settings, with a fallback where those give nothing. The XML writer and reader share short
 * attribute names and must change together.
 */
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"

#include "BusiModel/ComponentSets/kvldInstancePaths.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateParamList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaMaterialQueryIntf.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldGuid.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaTemplateComponent, TCaBaseComponent, kvld::NewModelObject<TCaTemplateComponent>, {})
KVLD_DEFINE_CLASS(TCaTemplateComponentMemenTo, TCaBaseItemMemoTo, nullptr, {})

TCaTemplateComponent::TCaTemplateComponent()
{
    // Parameter lists live outside the pages; their undo goes through mementos.
    FParams.reset(kvld::MakeUnrecorded<TCaCompParamList>());
    // Both members get this template as owner, which puts them on the owner chain that lookups
    // such as FindOwnerIntf climb.
    FParams->SetOwner(this);
    FSteelShapeManager.SetOwner(this);
}

TCaTemplateComponent::~TCaTemplateComponent() = default;

// Turning the list pointer into the interface pointer needs the full definition of
// TCaCompParamList, which is included above.
ICaCompParamAccess* TCaTemplateComponent::GetParamAccess() { return FParams.get(); }

// ---- Identity and kind ----

void TCaTemplateComponent::NewTemplateGUID()
{
    // The GUID is the key for IsSameTemplate, ApplyTemplateParamList and CreateCopyFor and also
    // the picture file name in GetComponentImage, so after this call none of them match the former
    // identity. The loop recurses, giving each nested sub-template a GUID of its own.
    FTemplateGUID = kvld::NewGuidText();
    for (int i = 0; i < GetSubTemplateCount(); ++i)
        GetSubTemplate(i)->NewTemplateGUID();
}

// A template without an owner also counts as top, because the cast of a null owner gives null.
bool TCaTemplateComponent::IsTopTemplate() const { return !dynamic_cast<TCaBaseComponent*>(GetOwner()); }

TCaComponentSet* TCaTemplateComponent::GetOwnerComponentSet() const
{
    // Only a found definition is really cached: a null cache entry falls through and the search
    // runs again, so a template asked before it is attached finds its definition later.
    if (TCaComponentSet* cached = FDefinition)
        return cached;
    auto* found = kvld::FindOwnerIntf<TCaComponentSet>(this);
    // The method is const for its callers, but filling the cache changes a member, hence the cast.
    const_cast<kvld::TReadCache<TCaComponentSet>&>(FDefinition) = found;
    return found;
}

std::string TCaTemplateComponent::GetCompSpec() const
{
    // Without a definition the answer is an empty string, so comparisons such as the "桩承台" test in
    // SetPileCount just fail and need no null check.
    const TCaComponentSet* definition = GetOwnerComponentSet();
    return definition ? definition->GetCompSpec() : std::string();
}

std::string TCaTemplateComponent::GetCompCategory() const
{
    const TCaComponentSet* definition = GetOwnerComponentSet();
    return definition ? definition->GetCompCategory() : std::string();
}

std::string TCaTemplateComponent::GetCompSubClass()
{
    const TCaComponentSet* definition = GetOwnerComponentSet();
    return definition ? definition->GetCompSubClass() : std::string();
}

void TCaTemplateComponent::SetCompSpec(std::string_view Value)
{
    // A sub-template drops the value silently: its kind is that of the definition it shares with
    // its top template, and only the top one may change it.
    if (TCaComponentSet* definition = GetOwnerComponentSet(); definition && IsTopTemplate())
        definition->SetCompSpec(Value);
}

void TCaTemplateComponent::SetCompCategory(std::string_view Value)
{
    if (TCaComponentSet* definition = GetOwnerComponentSet(); definition && IsTopTemplate())
        definition->SetCompCategory(Value);
}

void TCaTemplateComponent::SetCompSubClass(std::string_view Value)
{
    if (TCaComponentSet* definition = GetOwnerComponentSet(); definition && IsTopTemplate())
        definition->SetCompSubClass(Value);
}

void TCaTemplateComponent::SetName(std::string_view Value)
{
    // The comparison must come before the assignment, or the change could no longer be seen and
    // the instances would keep their former name.
    const bool changed = FName.view() != Value;
    if (changed)
        FName = Value;
    // The definition gets the name even when this template already had it, so the two are brought
    // back in step if they differed.
    if (TCaComponentSet* definition = GetOwnerComponentSet(); definition && IsTopTemplate())
        definition->SetName(Value);
    RenameInstances(changed, Value);
}

void TCaTemplateComponent::SetOwner(TObject* Owner)
{
    TCaBaseComponent::SetOwner(Owner);
    // The cached definition belongs to the former owner chain. It is cleared after the base has
    // set the new owner, and the loop below repeats this for the sub-templates, whose chains run
    // through this template; without it they would go on answering kind and floor from the former
    // definition.
    FDefinition = nullptr;
    for (int i = 0; i < GetSubTemplateCount(); ++i)
        GetSubTemplate(i)->SetOwner(this);
}

TObject* TCaTemplateComponent::FindByIDPath(std::string_view Path)
{
    if (TObject* found = TCaBaseComponent::FindByIDPath(Path))
        return found;
    return Path == GetID() ? this : nullptr;
}

// ---- Parameters, sub-templates and shapes ----

std::string TCaTemplateComponent::GetImageStorePath() const
{
    auto* store = kvld::FindOwnerIntf<ICaImageStore>(this);
    return store ? store->GetImageStorePath() : std::string();
}

std::int32_t TCaTemplateComponent::GetDigitizerColor()
{
    // Zero stands for a missing list, a missing parameter and an expression that is no integer
    // alike, so callers cannot tell these from a stored 0.
    TCaCompParam* colour = GetParamList() ? GetParamList()->FindParamByCode("图形颜色") : nullptr;
    return colour ? kvld::StrToIntDef(colour->GetParamExpr(), 0) : 0;
}

void TCaTemplateComponent::SetDigitizerColor(std::int32_t Value)
{
    if (TCaCompParam* colour = GetParamList() ? GetParamList()->FindParamByCode("图形颜色") : nullptr)
        colour->SetParamExpr(std::to_string(Value));
}

TCaComponentImage& TCaTemplateComponent::GetComponentImage()
{
    // Folder and file name are set afresh on each call, since both the owner and the GUID can
    // change after the image was last used.
    FImage.SetFolder(GetImageStorePath());
    FImage.SetFileName(GetGUID());
    return FImage;
}

TCaTemplateComponent* TCaTemplateComponent::GetSubTemplate(int Index) const
{
    // Gives null for a child of another class. The loops in this class use the result unchecked,
    // so they rely on the children being templates, as AddSubTemplate's parameter type requires.
    return dynamic_cast<TCaTemplateComponent*>(GetChild(Index));
}

int TCaTemplateComponent::AddSubTemplate(TCaTemplateComponent* Template) { return AddChild(Template); }

TCaBaseParameterizeShape* TCaTemplateComponent::GetParameterizeShape() const
{
    const TCaComponentSet* definition = GetOwnerComponentSet();
    return definition ? definition->GetParameterizeShape() : nullptr;
}

ICaScript* TCaTemplateComponent::ResolveObjectPath(std::string_view Path)
{
    // A section shape that is missing or has no script interface gives null here; the inherited
    // lookup is not tried for this name.
    if (kvld::SameText(Path, "参数图"))
        return dynamic_cast<ICaScript*>(GetParameterizeShape());
    return TCaBaseComponent::ResolveObjectPath(Path);
}

void TCaTemplateComponent::SetParameterizeShape(std::unique_ptr<TCaBaseParameterizeShape> Shape)
{
    // Shape is taken by value, so without a definition it is simply destroyed when the method
    // returns.
    if (TCaComponentSet* definition = GetOwnerComponentSet())
        definition->SetParameterizeShape(std::move(Shape));
}

namespace {

// Shared by the parameter setters below: a null list or an unknown code does nothing, so a
// definition can push a value to templates that lack the parameter.
void SetExprIfPresent(TCaCompParamList* Params, std::string_view Code, std::string_view Expr)
{
    if (TCaCompParam* param = Params ? Params->FindParamByCode(Code) : nullptr)
        param->SetParamExpr(Expr);
}

} // namespace

void TCaTemplateComponent::AssignParameterizeShape(TCaBaseParameterizeShape* Shape)
{
    for (TObject* instance : GetInstances())
        if (auto* component = dynamic_cast<TCaBluePrintComponent*>(instance)) {
            // Each instance takes ownership of the shape it is given, so a separate copy is made
            // for every one. Its parameters are marked unchanged before the handover, so the new
            // values do not count as edits made on the instance.
            auto copy = kvld::CopyParameterizeShape(Shape);
            if (copy)
                copy->MarkAllParamsChanged(false);
            component->SetParameterizeShape(std::move(copy));
        }
}

void TCaTemplateComponent::ApplyShapeToInstances(TCaBaseParameterizeShape* Shape)
{
    if (!Shape)
        return;
    for (TObject* instance : GetInstances()) {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(instance);
        if (!component)
            continue;
        TCaBaseParameterizeShape* own = component->GetParameterizeShape();
        // The class descriptors are compared by address, so only exactly the same class matches
        // and a derived shape counts as different. On a match the instance keeps its shape object
        // and takes over the values; otherwise the object is replaced, and pointers to the former
        // one must not be kept.
        if (own && &own->ClassInfo() == &Shape->ClassInfo())
            own->Assign(Shape);
        else
            component->SetParameterizeShape(kvld::CopyParameterizeShape(Shape));
    }
}

void TCaTemplateComponent::SetParamExprEverywhere(std::string_view Expr, std::string_view Code)
{
    SetExprIfPresent(FParams.get(), Code, Expr);
}

void TCaTemplateComponent::SetSectionForm(std::string_view Form)
{
    SetExprIfPresent(FParams.get(), "截面形式", Form);
    // Only the category "柱" goes on to the area parameter: "矩形" makes its expression displayed,
    // any other form hides it. The form itself is set for every category.
    if (kvld::SameText(GetCompCategory(), "柱"))
        if (TCaCompParam* area = FParams->FindParamByCode("柱断面面积"))
            area->SetDispExprType(Form == "矩形" ? deDisp : deNotDisp);
}

void TCaTemplateComponent::SetSectionSize(std::string_view Text) { SetExprIfPresent(FParams.get(), "截面尺寸", Text); }

void TCaTemplateComponent::SetPileCount(int Count)
{
    // Applies to the sub-class "桩承台" with a section shape only; for other kinds a parameter of the
    // same code stays untouched.
    if (GetCompSubClass() == "桩承台" && GetParameterizeShape())
        SetExprIfPresent(FParams.get(), "桩个数", kvld::IntToStr(Count));
}

void TCaTemplateComponent::SetHoleTopExpr(std::string_view Code)
{
    if (GetCompSubClass() == "洞")
        SetExprIfPresent(FParams.get(), Code, "[底标高]+[参数图!宽]");
}

void TCaTemplateComponent::SetConcreteGrade(std::string_view Grade)
{
    // An equal grade is left alone, so pushing the same grade again does not reach SetParamExpr.
    if (TCaCompParam* param = FParams->FindParamByCode("砼强度等级"); param && param->GetParamExpr() != Grade)
        param->SetParamExpr(Grade);
}

void TCaTemplateComponent::SetNotes(std::string_view Text) { SetExprIfPresent(FParams.get(), "说明", Text); }

void TCaTemplateComponent::SetCompModel(std::string_view Text) { SetExprIfPresent(FParams.get(), "规格型号", Text); }

void TCaTemplateComponent::UpdatePileCount()
{
    TCaBaseParameterizeShape* shape = GetParameterizeShape();
    // The count is the number of outline points of the section shape, so 4 points write "4". A
    // shape without points keeps the present expression instead of setting it to 0.
    if (GetCompSubClass() == "桩承台" && shape && shape->GetOutlinePointCount() > 0)
        SetExprIfPresent(FParams.get(), "桩个数", kvld::IntToStr(shape->GetOutlinePointCount()));
}

void TCaTemplateComponent::ClearParamChangedFlags() { FParams->ClearChangedFlags(); }

bool TCaTemplateComponent::IsSameTemplate(TCaTemplateComponent* Other)
{
    // The cheap tests run first; Equals then walks parameters and sub-templates. The GUID must be
    // tested here because Equals ignores it.
    return Other && Other->FTemplateGUID == FTemplateGUID && Other->GetSubTemplateCount() == GetSubTemplateCount()
        && Equals(Other);
}

void TCaTemplateComponent::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaTemplateComponent*>(Source);
    if (!other)
        return;
    TCaBaseComponent::Assign(Source);
    // The copy shares the source's GUID, which lets the two be matched later. A caller that wants
    // an independent template calls NewTemplateGUID afterwards.
    FTemplateGUID = other->FTemplateGUID;
    // The base took the parasitic flag and the host kinds.
    SetSpecialCode(other->GetSpecialCode());
    SetSteelLimbs(other->GetSteelLimbs());
    SetCompCode(other->GetCompCode());
    SetLocation(other->GetLocation());
    SetCompDirect(other->GetCompDirect());
    FDigitizerType = other->FDigitizerType;
    FFromSystem = other->FFromSystem;
    FParams->Assign(other->FParams.get());
    // The former sub-templates go first, then each source sub-template is rebuilt as a new object
    // by a recursive Assign. No sub-template is shared, and pointers to the former ones do not
    // survive.
    ClearChildren();
    for (int i = 0; i < other->GetSubTemplateCount(); ++i) {
        auto* sub = kvld::NewObject<TCaTemplateComponent>();
        sub->SetOwner(this);
        sub->Assign(other->GetSubTemplate(i));
        AddSubTemplate(sub);
    }
    // Placed instances belong to the source, not to the copy, so resolved ones and pending paths
    // are both dropped; leaving the paths would bring instances back at the next request.
    FInstances.Clear();
    FPendingPaths.clear();
    FImage.AssignFiles(other->FImage, other->GetImageStorePath(), other->GetGUID());
    FSteelShapeManager.Assign(&other->FSteelShapeManager);
}

bool TCaTemplateComponent::Equals(TObject* Other)
{
    // Template GUID, steel limbs, location, pictures and steel shapes play no part. The
    // sub-template counts are compared before the loop, so its index is valid on both sides, and
    // the order of the sub-templates matters.
    auto* other = dynamic_cast<TCaTemplateComponent*>(Other);
    if (!other || other->GetName() != GetName() || other->GetCode() != GetCode()
        || other->GetSpecialCode() != GetSpecialCode() || other->GetCompCode() != GetCompCode()
        || other->GetCompDirect() != GetCompDirect()
        || other->GetSubTemplateCount() != GetSubTemplateCount() || !FParams->IsSame(other->FParams.get()))
        return false;
    for (int i = 0; i < GetSubTemplateCount(); ++i)
        if (!GetSubTemplate(i)->Equals(other->GetSubTemplate(i)))
            return false;
    return true;
}

// ---- Instances ----

int TCaTemplateComponent::AddInstance(TObject* Instance)
{
    // Pending paths are resolved before the search. Otherwise an instance known only by its path
    // would look absent here and could be listed twice.
    ResolveInstancePaths();
    if (!Instance)
        return -1;
    const int index = FInstances.IndexOf(Instance);
    return index >= 0 ? index : FInstances.Add(Instance);
}

int TCaTemplateComponent::RemoveInstance(TObject* Instance)
{
    // Without this step an instance still waiting as a path would not be found, and would appear
    // in the list again after its removal.
    ResolveInstancePaths();
    const int index = FInstances.IndexOf(Instance);
    if (index >= 0)
        FInstances.Delete(index);
    return index;
}

void TCaTemplateComponent::ClearInstances()
{
    // Resolving also empties the pending list, so no path is left that could refill the instances
    // after the clear.
    ResolveInstancePaths();
    FInstances.Clear();
}

int TCaTemplateComponent::GetInstanceCount()
{
    ResolveInstancePaths();
    return FInstances.Count();
}

TObject* TCaTemplateComponent::GetInstance(int Index)
{
    ResolveInstancePaths();
    return FInstances.Get(Index);
}

const TObjectList& TCaTemplateComponent::GetInstances()
{
    ResolveInstancePaths();
    // The reference is to the live list. A loop over it must not add or remove instances on this
    // template.
    return FInstances;
}

void TCaTemplateComponent::AddPendingInstancePath(std::string_view Path) { FPendingPaths.emplace_back(Path); }

void TCaTemplateComponent::ResolveInstancePaths()
{
    // The early exit keeps the instance methods cheap, since each of them calls this first. The
    // list is cleared as a whole below, so a path that leads to no object is given up and not
    // tried again.
    if (FPendingPaths.empty())
        return;
    for (TObject* found : kvld::ResolvePaths(*this, FPendingPaths, FInstances))
        FInstances.Add(found);
    FPendingPaths.clear();
}

void TCaTemplateComponent::RenameInstances(bool Changed, std::string_view Name)
{
    // Leaving here for an unchanged name also avoids GetInstances, which would resolve the pending
    // paths.
    if (!Changed)
        return;
    for (TObject* instance : GetInstances())
        if (auto* item = kvld::BaseItemOf(instance))
            item->SetName(Name);
}

// ---- Input parameters ----

void TCaTemplateComponent::ApplyTemplateParamList(TCaTemplateParamList* List)
{
    if (!List || !List->HasTemplateGUID(GetGUID()))
        return;
    // The list's own expression carries the template name. ChangeName sets only this template's
    // name, not the definition's as SetName would; the instances are renamed at the end.
    ChangeName(List->GetParamExpr());
    for (const auto& input : List->GetInputParams()) {
        if (kvld::SameText(input->GetParamCode(), "截面尺寸"))
            continue;
        TCaCompParam* param = FParams->FindParamByCode(input->GetParamCode());
        // "工程默认" means the project default, so the present expression stays. An equal value is
        // skipped too: with "C30" held, an input of "C30" does nothing and "C35" is set.
        if (param && input->GetParamExpr() != "工程默认" && input->GetParamExpr() != param->GetParamExpr())
            param->SetParamExpr(input->GetParamExpr());
    }
    for (int i = 0; i < GetSubTemplateCount(); ++i) {
        TCaTemplateComponent* sub = GetSubTemplate(i);
        // Sub-lists are matched by GUID, not by position, so a sub-template without a sub-list
        // keeps its values whatever the order.
        if (TCaTemplateParamList* subList = List->FindSubListByGUID(sub->GetGUID()))
            sub->ApplyTemplateParamList(subList);
    }
    for (TObject* instance : GetInstances())
        if (auto* item = kvld::BaseItemOf(instance))
            item->SetName(List->GetParamExpr());
}

// ---- Project defaults ----

bool TCaTemplateComponent::RootIsProject() const
{
    // The cast is there because GetRoot is called on a non-const object; nothing is changed.
    return dynamic_cast<ICaProject*>(const_cast<TCaTemplateComponent*>(this)->GetRoot()) != nullptr;
}

TCaBaseFloor* TCaTemplateComponent::GetFloor() const
{
    // The floor is the one the definition is mapped to. With no definition or no mapping the
    // result is null, which the height and bottom methods turn into 0 and the name into an empty
    // text.
    TCaComponentSet* definition = GetOwnerComponentSet();
    return definition ? definition->GetMappedFloor() : nullptr;
}

std::string TCaTemplateComponent::GetFloorNameText() const
{
    const TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetName() : std::string();
}

double TCaTemplateComponent::GetFloorHeight() const
{
    const TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetHeight() : 0;
}

double TCaTemplateComponent::GetFloorBottom() const
{
    const TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetBotElevation() : 0;
}

bool TCaTemplateComponent::GetTemplateVariable(std::string_view Name, double& Value) const
{
    // Value is written only for a known name. A template that is itself named "楼层号" gets false for
    // that name, so the caller has to answer it another way.
    if (Name == "层高")
        Value = GetFloorHeight();
    else if (Name == "板厚")
        Value = 0;
    else if (Name == "楼地面标高")
        Value = GetFloorBottom();
    else if (Name == "楼层号" && Name != FName.view()) {
        const TCaBaseFloor* floor = GetFloor();
        std::int32_t number = 0;
        // The floor number is text: "3" gives 3, while "B1" is no integer and gives 0, as does a
        // missing floor.
        Value = floor && kvld::TryStrToInt(floor->GetFloorNo(), number) ? number : 0;
    } else
        return false;
    return true;
}

std::string TCaTemplateComponent::ConcreteGradeRule(std::string_view Kind, std::string_view Fallback)
{
    TCaBaseFloor* floor = GetFloor();
    const std::string subClass = GetCompSubClass();
    std::string category = GetCompCategory();
    // An empty Kind means the component's own sub-class. For the cushion of a "散水" the grade is
    // looked up under the category "基础工程" with kind "垫层" instead of the component's own category.
    const std::string kindText = Kind.empty() ? subClass : std::string(Kind);
    if (Kind == "垫层" && subClass == "散水")
        category = "基础工程";
    std::string grade;
    if (floor)
        floor->GetConcreteLevel(category, floor->GetFloorNo(), kindText, grade);
    return grade.empty() ? std::string(Fallback) : grade;
}

std::string TCaTemplateComponent::GetInheritedParamExpr(std::string_view Name, std::string_view Fallback)
{
    // The match is on part of the name, so "垫层砼强度等级" comes here as well and is looked up as kind
    // "垫层", while plain "砼强度等级" passes an empty kind. This must stay ahead of the general lookup,
    // which knows only the exact name.
    if (Name.find("砼强度等级") != std::string_view::npos)
        return ConcreteGradeRule(Name.find("垫层") != std::string_view::npos ? "垫层" : "", Fallback);
    return GetDefaultOnFloor(Name, Fallback, GetFloor());
}

std::string TCaTemplateComponent::GetDefaultOnFloor(std::string_view Name, std::string_view Fallback,
                                                    TCaBaseFloor* Floor)
{
    // Stays empty when the name is unknown, the floor is missing or a setting has no value; the
    // last line turns each of these into Fallback. The bend, anchorage and lap branches return
    // directly and never use Fallback.
    std::string grade;
    const std::string category = GetCompCategory();
    const std::string subClass = GetCompSubClass();
    if (Name == "砼强度等级") {
        if (Floor)
            Floor->GetConcreteLevel(category, Floor->GetFloorNo(), subClass, grade);
    } else if (Name == "砖强度等级") {
        if (Floor)
            Floor->GetBrickLevel(category, Floor->GetFloorNo(), subClass, grade);
    } else if (Name == "砂浆强度等级") {
        if (Floor)
            Floor->GetMortarLevel(category, Floor->GetFloorNo(), subClass, grade);
    } else if (Name == "左弯折" || Name == "右弯折") {
        return "0";
    } else if (Name == "分布钢筋") {
        grade = SteelSetting("分布钢筋配置");
    } else if (Name == "单边标注位置") {
        grade = SteelSetting(subClass == "筏板负筋" ? "单边标注支座非贯通筋标注长度位置" : "单边标注支座负筋标注长度位置");
    } else if (Name == "非单边标注含支座") {
        grade = SteelSetting("板中间支座负筋标注是否含支座");
    } else if (Name == "标注长度位置") {
        grade = SteelSetting(subClass == "跨筏板主筋" ? "跨筏板主筋标注长度位置" : "跨板受力筋标注长度位置");
    } else if (Name == "施工方式" || Name == "土壤类别" || Name == "放坡起点" || Name == "工作面宽"
               || Name == "支设挡土板" || Name == "挡板厚度" || Name == "放坡系数") {
        // The parameter name itself serves as the setting code, so these names must match the
        // codes of the calculation settings exactly.
        grade = CalcSetting(Name);
    } else if (Name == "钢筋锚固" || Name == "钢筋锚固2") {
        return GetAnchorDefault(Name);
    } else if (Name == "钢筋搭接" || Name == "钢筋搭接2") {
        return GetLapDefault(Name);
    }
    return grade.empty() ? std::string(Fallback) : grade;
}

namespace {

bool IsRaftSubClass(std::string_view SubClass)
{
    return SubClass == "筏板" || SubClass == "筏板主筋" || SubClass == "筏板负筋" || SubClass == "跨筏板主筋";
}

bool IsSlabSubClass(std::string_view SubClass)
{
    return SubClass == "现浇板" || SubClass == "板受力筋" || SubClass == "板负筋" || SubClass == "跨板受力筋";
}

} // namespace

std::string TCaTemplateComponent::GetLapDefault(std::string_view Name)
{
    if (!RootIsProject() || !GetFloor())
        return "35";
    // The staggered-joint percentage comes from the project's steel settings for
    // raft and slab kinds; other kinds have none, which gives factor 0.
    const std::string subClass = GetCompSubClass();
    std::string percentage;
    // The setting is kept separately for rafts and slabs, so the same code is asked with "JC" or
    // "BAN". A sub-class in neither list leaves the percentage empty.
    if (IsRaftSubClass(subClass))
        percentage = SteelSetting("纵筋搭接接头错开百分率", "JC");
    else if (IsSlabSubClass(subClass))
        percentage = SteelSetting("纵筋搭接接头错开百分率", "BAN");
    const double factor = kvld::LapFactor(percentage);
    double anchorage = 0;
    const std::string anchorText = GetSteelParamExpr(Name == "钢筋搭接" ? "钢筋锚固" : "钢筋锚固2");
    // Text that is not a plain number, such as an expression, counts as 100. An empty text skips
    // this and leaves the anchorage 0.
    if (!anchorText.empty() && !kvld::TryStrToFloat(anchorText, anchorage))
        anchorage = 100;
    // The product is rounded up, so the lap is never shorter than computed: an anchorage of 33
    // with a factor of 1.2 gives 39.6 and thus "40". A product of 0, from either side, becomes
    // "300".
    const auto length = static_cast<long long>(std::ceil(anchorage * factor));
    return length == 0 ? "300" : kvld::IntToStr(length);
}

std::string TCaTemplateComponent::GetAnchorDefault(std::string_view /*Name*/)
{
    // The anchorage table belongs to the project's steel settings, which no
    // template reaches yet.
    return "0";
}

std::string TCaTemplateComponent::GetBendLength()
{
    // Only the category "板" has a bend. Its fallback is an expression, slab thickness minus cover,
    // so the result is not necessarily a number.
    if (GetCompCategory() != "板")
        return "0";
    const std::string length = SteelSetting("负筋/跨板受力筋在板内的弯折长度");
    return length.empty() ? "板厚-保护层" : length;
}

std::string TCaTemplateComponent::SteelSetting(std::string_view Code, std::string_view CalcType)
{
    // Settings are reached through the root object. A template outside a project, or under a root
    // without this interface, gets an empty text, which the callers replace with their own
    // default.
    auto* settings = dynamic_cast<ICaTemplateSettings*>(GetRoot());
    return settings ? settings->GetSteelSetting(Code, CalcType) : std::string();
}

std::string TCaTemplateComponent::CalcSetting(std::string_view Code)
{
    auto* settings = dynamic_cast<ICaTemplateSettings*>(GetRoot());
    return settings ? settings->GetCalcSetting(Code) : std::string();
}

void TCaTemplateComponent::RefreshInheritedDefaults()
{
    // List entries of another class and parameters that do not inherit are passed over, so only
    // values that follow a default are refreshed.
    for (int i = 0; i < FParams->GetCount(); ++i)
        if (auto* param = dynamic_cast<TCaCompParam*>(FParams->GetItem(i)); param && param->IsInheritedParam())
            kvld::RefreshFromTemplate(*param);
}

std::string TCaTemplateComponent::GetSteelParamExpr(std::string_view /*Code*/) const { return {}; }

void TCaTemplateComponent::GetSteelInfoParts(std::string_view Name, std::string& Diameter, std::string& Grade) const
{
    kvld::SteelInfoParts(GetSteelParamExpr("钢筋信息"), Name, Diameter, Grade);
}

// ---- Element COMP ----

int TCaTemplateComponent::SaveToStream(kvld::TStream* Stream)
{
    // GetElementName gives both the opening and the closing tag, so a sub-template is written
    // under its own tag. The attribute names below are those ReadAttributes looks up; a name
    // changed on one side only loses the value on the next load.
    std::string head = "<" + GetElementName();
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "CD", GetCode());
    AppendAttr(head, "NM", GetName());
    AppendAttr(head, "CA", XmlBoolToStr(GetIsCalculated()));
    AppendAttr(head, "SPC", GetSpecialCode());
    AppendAttr(head, "SL", GetSteelLimbs());
    AppendAttr(head, "CCD", GetCompCode());
    AppendAttr(head, "LC", GetLocation());
    AppendAttr(head, "CDir", kvld::IntToStr(GetCompDirect()));
    AppendAttr(head, "TGUID", FTemplateGUID.view());
    AppendAttr(head, "FSC", XmlBoolToStr(FFromSystem));
    AppendAttr(head, "PRST", XmlBoolToStr(GetIsParasitic()));
    AppendAttr(head, "HSC", kvld::JoinCommaText(GetHostSubClassTexts()));
    head += '>';
    WriteText(Stream, head);
    // The children follow the head in a fixed order: parameters, steel shapes, then sub-templates.
    // CreateChild picks them by tag name.
    WriteChild(Stream, FParams.get(), {});
    WriteChild(Stream, &FSteelShapeManager, {});
    for (int i = 0; i < GetSubTemplateCount(); ++i)
        WriteChild(Stream, GetSubTemplate(i), "SUBCOMP");
    // Pending paths are handed over along with the resolved instances, so a template whose
    // instances were never requested keeps them when saved, and saving does not force a resolve.
    WriteText(Stream, kvld::InstanceItems(*this, FPendingPaths, FInstances));
    WriteText(Stream, "</" + GetElementName() + ">");
    // A failed picture copy does not stop the writing.
    FImage.SaveFiles(GetImageStorePath(), GetGUID());
    return 0;
}

void TCaTemplateComponent::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetID(kvld::RequiredIDAttr(Attributes));
    // The ID must be set first, as it is part of the path registered here.
    RegisterIDPath();
    SetCode(Attributes.GetValueFromName("CD"));
    // The name is written directly, not through SetName, which would rename the definition and
    // resolve instance paths in the middle of loading.
    FName = Attributes.GetValueFromName("NM");
    SetIsCalculated(XmlStrToBool(Attributes.GetValueOr("CA", "T")));
    SetSpecialCode(Attributes.GetValueOr("SPC", ""));
    SetSteelLimbs(Attributes.GetValueOr("SL", ""));
    SetCompCode(Attributes.GetValueFromName("CCD"));
    SetLocation(Attributes.GetValueOr("LC", ""));
    // Any number other than cdVertical is read as horizontal, so the direction is always one of
    // the two. Without the attribute the present direction stays.
    if (std::string direction; Attributes.TryGetValue("CDir", direction))
        SetCompDirect(kvld::StrToInt(direction) == cdVertical ? cdVertical : cdHorizontal);
    if (std::string guid; Attributes.TryGetValue("TGUID", guid))
        FTemplateGUID = guid;
    // A missing "FSC" or "PRST" reads as false, while a missing "CA" above reads as true.
    FFromSystem = XmlStrToBool(Attributes.GetValueOr("FSC", "F"));
    SetIsParasitic(XmlStrToBool(Attributes.GetValueOr("PRST", "F")));
    if (std::string hosts; Attributes.TryGetValue("HSC", hosts))
        SetHostSubClassTexts(kvld::SplitCommaText(hosts));
}

void TCaTemplateComponent::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                       TObject*& Child)
{
    TObject* none = nullptr;
    if (kvld::SameText(Name, "CPLIST")) {
        // Replacing the parameters while reading is loading, not an edit, so undo recording is
        // held off while the list is cleared and started.
        kvld::TUndoSuspendScope suspended;
        FParams->Clear();
        FParams->StartElement({}, Attributes, none);
        Child = FParams.get();
    } else if (kvld::SameText(Name, "SSM")) {
        FSteelShapeManager.StartElement({}, Attributes, none);
        Child = &FSteelShapeManager;
    } else if (kvld::SameText(Name, "SUBCOMP")) {
        auto* sub = kvld::NewObject<TCaTemplateComponent>();
        sub->SetXmlTag("SUBCOMP");
        // The sub-template gets its owner and its place in the list before StartElement, because
        // reading attributes registers an ID path, which depends on where the object sits.
        sub->SetOwner(this);
        AddSubTemplate(sub);
        sub->StartElement({}, Attributes, none);
        Child = sub;
    } else if (kvld::SameText(Name, "Item")) {
        // Only the path is noted and Child stays unset, as the instance it names may not have been
        // read yet. The first request for instances resolves it.
        AddPendingInstancePath(Attributes.GetValueOr("IDPATH", ""));
    }
}

int TCaTemplateComponent::EndElement(std::string_view Name, int& Action)
{
    // Runs when the element closes, after its parameters have been read. The base method is called
    // by its qualified name because the override would only return FDigitizerType, the very field
    // being set. Other tag names leave Action alone.
    if (kvld::SameText(Name, "COMP") || kvld::SameText(Name, "SUBCOMP") || kvld::SameText(Name, "CombinTempComp")) {
        // The file keeps no kind of digitizing: a template read back draws
        // as its parameter "数字化类型" says.
        FDigitizerType = TCaBaseComponent::GetDigitizerType();
        Action = saxActionPop;
    }
    return saxContinue;
}

// ---- Helpers ----

namespace kvld {

// For "2C25" the digit run "2" is stored first and then replaced by "25", while "C" becomes the
// grade: the bar count in front is overwritten by the diameter. This relies on the diameter being
// the last number, so the caller cuts off the spacing beforehand.
void ParseBarText(std::string_view Text, std::string& Diameter, std::string& Grade)
{
    std::size_t i = 0;
    while (i < Text.size()) {
        const char c = Text[i];
        std::size_t end = i;
        if (c >= '0' && c <= '9') {
            while (end < Text.size() && Text[end] >= '0' && Text[end] <= '9')
                ++end;
            double value = 0;
            if (TryStrToFloat(Text.substr(i, end - i), value))
                Diameter = FloatToStr(value);
        } else if (c >= 'A' && c <= 'Z') {
            while (end < Text.size() && Text[end] >= 'A' && Text[end] <= 'Z')
                ++end;
            Grade = std::string(Text.substr(i, end - i));
        } else {
            // Stepping over one character keeps the loop moving; in the other two branches the run
            // holds at least one.
            end = i + 1;
        }
        i = end;
    }
}

void SteelInfoParts(std::string_view SteelInfo, std::string_view Name, std::string& Diameter, std::string& Grade)
{
    // The defaults are set before parsing, since ParseBarText leaves alone what it does not find:
    // "A@200" gives grade "A" and keeps diameter "12".
    Diameter = "12";
    Grade = "B";
    const std::size_t at = SteelInfo.find('@');
    if (at == std::string_view::npos)
        return;
    std::string_view part = SteelInfo.substr(0, at);
    // With "C25/C20@100", the part before "@" is "C25/C20". "钢筋锚固2" and "钢筋搭接2" read "C20", giving
    // 20 and C; other names read "C25". Without a slash all names share the whole part.
    if (const std::size_t slash = part.find('/'); slash != std::string_view::npos)
        part = (Name == "钢筋锚固2" || Name == "钢筋搭接2") ? part.substr(slash + 1) : part.substr(0, slash);
    ParseBarText(part, Diameter, Grade);
}

void RefreshFromTemplate(TCaCompParam& Param) { Param.RefreshFromTemplate(); }

} // namespace kvld

// ---- Memento ----

TCaTemplateComponentMemenTo::TCaTemplateComponentMemenTo() = default;
TCaTemplateComponentMemenTo::~TCaTemplateComponentMemenTo() = default;

// Object must be a template; for anything else the method leaves before the base saves, so no
// half-filled state arises.
void TCaTemplateComponentMemenTo::SaveState(TObject* Object)
{
    auto* t = dynamic_cast<TCaTemplateComponent*>(Object);
    if (!t)
        return;
    TCaBaseItemMemoTo::SaveState(Object);
    FCalculated = t->GetIsCalculated();
    FUserFlag = t->FUserFlag;
    FFromSystem = t->FFromSystem;
    FParasitic = t->GetIsParasitic();
    FTemplateGUID = t->FTemplateGUID.str();
    FDirection = t->GetCompDirect();
    auto params = std::make_unique<TCaCompParamListMemenTo>();
    params->SaveState(t->FParams.get());
    FParams = std::move(params);
    FSteelShapes.SaveState(&t->FSteelShapeManager);
    // Cleared first, so that a memento used a second time does not gather paths from both states.
    // The paths still pending are saved ahead of those of the resolved instances.
    FPendingPaths.clear();
    for (const kvld::PageString& path : t->FPendingPaths)
        FPendingPaths.push_back(path.str());
    // Instances are kept by ID path: one freed meanwhile is not found again.
    for (TObject* instance : t->FInstances)
        if (auto* item = kvld::BaseItemOf(instance))
            FPendingPaths.push_back(item->GetIDPath());
    FChildren.clear();
    for (int i = 0; i < t->GetSubTemplateCount(); ++i) {
        // Each sub-template gets a memento of its own, so the whole tree is saved by recursion.
        auto child = std::make_unique<TCaTemplateComponentMemenTo>();
        child->SetOwner(this);
        child->SaveState(t->GetSubTemplate(i));
        FChildren.push_back(std::move(child));
    }
}

void TCaTemplateComponentMemenTo::RestoreState(TObject* Object)
{
    auto* t = dynamic_cast<TCaTemplateComponent*>(Object);
    if (!t)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    t->FUserFlag = FUserFlag;
    t->SetIsCalculated(FCalculated);
    t->FTemplateGUID = FTemplateGUID;
    t->FFromSystem = FFromSystem;
    // Null when SaveState never ran on this memento; the parameters then stay as they are.
    if (FParams)
        FParams->RestoreState(t->FParams.get());
    t->SetCompDirect(FDirection);
    t->SetIsParasitic(FParasitic);
    // Instances drop what they cached from the template while the list still names them; once it
    // is cleared below, they could no longer be reached from here.
    for (TObject* instance : t->FInstances)
        if (auto* component = dynamic_cast<TCaBluePrintComponent*>(instance))
            component->ForgetTemplateCache();
    FSteelShapes.RestoreState(&t->FSteelShapeManager);
    // The saved instances come back as pending paths, resolved through the
    // project on the next request.
    t->FInstances.Clear();
    // Paths waiting on the template belong to the state being replaced. Left in place, they would
    // add instances that the saved state did not have.
    t->FPendingPaths.clear();
    for (const std::string& path : FPendingPaths)
        t->AddPendingInstancePath(path);
    // Sub-templates are built anew from the child mementos, not updated in place, so pointers to
    // them do not outlive an undo. Each gets its owner before its state and joins the list once
    // restored.
    t->ClearChildren();
    for (const auto& child : FChildren) {
        auto* sub = kvld::NewObject<TCaTemplateComponent>();
        sub->SetOwner(t);
        child->RestoreState(sub);
        t->AddSubTemplate(sub);
    }
}

TObject* TCaTemplateComponent::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    // A template makes copies only of itself; a request for an item inside it is answered with
    // null.
    if (Item)
        return nullptr;
    // A copy registered earlier is returned as it is, so repeated calls give the same object and
    // the definition is not asked again.
    if (TObject* copied = FindCopyIn(TargetProject))
        return copied;
    TCaComponentSet* definition = GetOwnerComponentSet();
    // The template is not copied on its own: the definition is asked for its counterpart in the
    // target, and the matching template is then looked up there by GUID. Null results when there
    // is no definition, no counterpart or no template with this GUID.
    auto* counterpart = definition ? dynamic_cast<TCaComponentSet*>(definition->CreateCopyFor(TargetProject, Context, nullptr))
                                   : nullptr;
    if (!counterpart)
        return nullptr;
    for (int i = 0; i < counterpart->GetTemplateCount(); ++i)
        if (TCaTemplateComponent* candidate = counterpart->GetTemplate(i); candidate && candidate->GetGUID() == GetGUID()) {
            // Registering the match lets the next call end at FindCopyIn above.
            RegisterCopyIn(TargetProject, candidate);
            return candidate;
        }
    return nullptr;
}
