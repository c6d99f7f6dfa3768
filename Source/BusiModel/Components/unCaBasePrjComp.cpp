/*
 * Adds to the base component what a component in a project needs: codes and a template GUID, an
 * owned parameterized shape, and ways to push values into its parameters. Many of the operations
 * work on the component and then call themselves on each child of the same class, so one call at
 * the top reaches the tree below. Template values find their component by template GUID, while
 * edits from a parameter view go by name or code. Calculate takes the parameters, then the
 * children, then the shape, and objects that have to wait go to the pool found through the owners.
 */
#include "BusiModel/Components/unCaBasePrjComp.h"

#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Components/unCaParamViewRowsIntf.h"
#include "BusiModel/Components/unCaTemplateParamValuesIntf.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldGuid.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaBasePrjComp, TCaBaseComponent, kvld::NewModelObject<TCaBasePrjComp>, {})

TCaBasePrjComp::~TCaBasePrjComp() = default;

// ---- Equality and copying ------------------------------------------------------

void TCaBasePrjComp::Assign(TObject* Source)
{
    // The base part is copied from whatever Source is; the fields below need a source of this
    // class.
    TCaBaseComponent::Assign(Source);
    auto* source = kvld::FastCast<TCaBasePrjComp>(Source);
    if (!source)
        return;
    // The source's own ID is recorded, not the source ID it carries. If B was copied from A and C
    // is then copied from B, C points to B.
    SetSourceID(source->GetIDValue());
    SetCompCode(source->GetCompCode());
    SetSpecialCode(source->GetSpecialCode());
    SetCompDirect(source->GetCompDirect());
    // The copy keeps the template GUID and so still answers to the same template list, until
    // RenewTemplateGUIDs gives it another. The shape is not copied here; AssignParameterizeShape
    // does that.
    FTemplateGUID = source->GetTemplateGUID();
    FFromSysComp = source->FFromSysComp;
}

bool TCaBasePrjComp::Equals(TObject* Other)
{
    auto* other = kvld::FastCast<TCaBasePrjComp>(Other);
    // The source ID, the template GUID and FFromSysComp are not compared here, so they alone do
    // not make this comparison fail.
    return other && TCaBaseComponent::Equals(other) && GetCompCode() == other->GetCompCode()
           && GetSpecialCode() == other->GetSpecialCode() && GetCompDirect() == other->GetCompDirect();
}

bool TCaBasePrjComp::SameCode(TObject* Other)
{
    auto* other = kvld::FastCast<TCaBasePrjComp>(Other);
    // Compares the same three fields as Equals, but on top of the base's SameCode.
    return other && TCaBaseComponent::SameCode(other) && GetCompCode() == other->GetCompCode()
           && GetSpecialCode() == other->GetSpecialCode() && GetCompDirect() == other->GetCompDirect();
}

void TCaBasePrjComp::RenewTemplateGUIDs()
{
    // Each component in the tree gets a GUID of its own. Template lists that hold the old GUIDs no
    // longer match in ApplyTemplateParamList.
    FTemplateGUID = kvld::NewGuidText();
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = kvld::FastCast<TCaBasePrjComp>(GetChild(i)))
            child->RenewTemplateGUIDs();
}

// The colour is kept as decimal text in a parameter: 255 is stored as "255" and read back as 255.
// Text that is not a plain integer, such as a formula, reads as 0.
std::int32_t TCaBasePrjComp::GetDigitizerColor() { return kvld::StrToIntDef(ParamExprOf("图形颜色"), 0); }

void TCaBasePrjComp::SetDigitizerColor(std::int32_t Value) { SetParamExprOf("图形颜色", std::to_string(Value)); }

void TCaBasePrjComp::ChangeName(std::string_view Value)
{
    if (FName != Value)
        FName = Value;
}

std::string TCaBasePrjComp::GetImageStorePath()
{
    // Walked on each request: a text kept in the component would be written
    // while it is only read.
    auto* store = kvld::FindOwnerIntf<ICaImageStore>(GetOwner());
    // The search starts at the owner, so the component itself is not asked. The path is empty when
    // no owner is an image store.
    return store ? store->GetImageStorePath() : std::string();
}

// ---- Parameterized shape ---------------------------------------------------------

void TCaBasePrjComp::SetParameterizeShape(std::unique_ptr<TCaBaseParameterizeShape> Shape)
{
    // Takes ownership and replaces the shape held so far; an empty pointer leaves the component
    // without one. The new shape needs this component as its owner.
    FParameterizeShape.reset(std::move(Shape));
    if (FParameterizeShape)
        FParameterizeShape->SetOwner(this);
}

void TCaBasePrjComp::AssignParameterizeShape(TCaBaseParameterizeShape* Shape)
{
    // The caller keeps Shape. When no copy comes back, the present shape stays instead of being
    // cleared.
    if (auto copy = kvld::CopyParameterizeShape(Shape))
        SetParameterizeShape(std::move(copy));
}

// ---- Template values and parameters ---------------------------------------------

TCaBaseComponent::TParamState TCaBasePrjComp::SteelParamStateOf(std::string_view Code)
{
    auto* section = kvld::FastCast<ICaComponentParameterizeShape>(GetParameterizeShape());
    // Without a shape that answers this interface, the result is a default-constructed state.
    return section ? section->GetSteelParamState(Code) : TParamState{};
}

bool TCaBasePrjComp::MayOverwriteChanged(std::string_view Code, bool MaterialsFlag, bool OthersFlag)
{
    static constexpr std::string_view kMaterials[] = {"砼强度等级", "砖强度等级", "砂浆强度等级"};
    // Chooses which of the two permissions counts for a code. With MaterialsFlag false and
    // OthersFlag true, "砖强度等级" may not be overwritten but "桩个数" may. The codes are compared
    // exactly. "保护层厚度" falls under OthersFlag here, while ApplyParamViewItem counts it among the
    // materials.
    return std::ranges::find(kMaterials, Code) != std::end(kMaterials) ? MaterialsFlag : OthersFlag;
}

void TCaBasePrjComp::ApplyTemplateParamList(ICaTemplateParamValues* List)
{
    // This test also ends the recursion: a child whose GUID has no sub-list gets a null list and
    // returns, and its own children are then not visited.
    if (!List || !List->HasTemplateGUID(GetTemplateGUID()))
        return;
    ChangeName(List->GetParamExpr());
    for (int i = 0; i < List->GetInputCount(); ++i) {
        const std::string code = List->GetInputCode(i);
        // The section size is left out of the transfer, whatever the two cover flags say.
        if (kvld::SameText(code, "截面尺寸"))
            continue;
        const TParamState param = ParamStateOf(code);
        if (!param.FExists)
            continue;
        // A parameter that was not changed takes the template's value without asking; the flags
        // matter only for changed ones.
        if (!param.FIsChanged
            || MayOverwriteChanged(code, List->GetIsMaterialCoverComp(), List->GetIsParamListCoverComp()))
            SetParamExprOf(code, List->GetInputExpr(i));
    }
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = kvld::FastCast<TCaBasePrjComp>(GetChild(i)))
            child->ApplyTemplateParamList(List->FindSubListByGUID(child->GetTemplateGUID()));
}

void TCaBasePrjComp::CopyParamQtyFlags(TObject* List)
{
    const auto* params = kvld::FastCast<const TObjectList>(List);
    if (!params)
        return;
    if (ICaCompParamAccess* own = GetParamAccess())
        own->CopyQtyFlagsFrom(*params);
    // The same list goes to every child of this class, even when this component has no parameters
    // of its own.
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = kvld::FastCast<TCaBasePrjComp>(GetChild(i)))
            child->CopyParamQtyFlags(List);
}

void TCaBasePrjComp::ApplyParamViewItem(TObject* ViewItem, bool OverwriteChanged, bool OverwriteMaterials, bool)
{
    static constexpr std::string_view kMaterials[] = {"砼强度等级", "砖强度等级", "砂浆强度等级", "保护层厚度"};
    auto* rows = kvld::FastCast<ICaParamViewRows>(ViewItem);
    ICaCompParamAccess* params = GetParamAccess();
    if (!rows || !params)
        return;
    for (int i = 0; i < rows->GetParamRowCount(); ++i) {
        const TCaBaseItem* row = rows->GetParamRow(i);
        TObject* data = rows->GetParamRowData(i);
        if (!row)
            continue;
        switch (rows->GetParamRowState(i)) {
        case ICaParamViewRows::kRowEdited: {
            if (!data)
                break;
            // The row's name is tried as the code first, and its code only when no parameter
            // answers to the name. The code that matched is then used for the materials test and
            // the changed state.
            std::string code = row->GetName();
            if (!params->FindCompParam(code))
                code = row->GetCode();
            TCaCompParam* own = params->FindCompParam(code);
            if (!own)
                break;
            const bool materials = std::ranges::find(kMaterials, code) != std::end(kMaterials);
            // A changed "保护层厚度" is replaced only with OverwriteMaterials, other changed codes
            // outside kMaterials only with OverwriteChanged. Unchanged parameters are always
            // replaced.
            if (!ParamStateOf(code).FIsChanged || (materials ? OverwriteMaterials : OverwriteChanged))
                params->TakeParamFrom(own, data);
            break;
        }
        case ICaParamViewRows::kRowDeleted:
            // Removal needs no row data and does not ask the overwrite flags, so a changed
            // parameter goes too.
            params->RemoveParamOfCode(row->GetCode());
            break;
        case ICaParamViewRows::kRowAdded:
            if (data)
                params->AppendParamCopy(data);
            break;
        default:
            break;
        }
    }
}

void TCaBasePrjComp::SetPileCount(int Count)
{
    // Other subclasses, and a component that holds no shape itself, ignore the count.
    if (kvld::SameText(GetCompSubClass(), "桩承台") && FParameterizeShape)
        SetParamExprOf("桩个数", std::to_string(Count));
}

void TCaBasePrjComp::SetChildrenParamExpr(std::string_view Code, std::string_view Text)
{
    if (Code.empty())
        return;
    // Reaches the direct children only, neither this component nor deeper levels. An empty Text is
    // still written; only an empty Code stops the call.
    for (int i = 0; i < GetChildCount(); ++i)
        if (ICaCompParamAccess* params = GetChild(i)->GetParamAccess())
            params->SetParamExprOfCode(Code, Text);
}

void TCaBasePrjComp::SetQtyParamByDigitizerType()
{
    ICaCompParamAccess* params = GetParamAccess();
    if (!params || !ParamStateOf("工程量").FExists)
        return;
    // The quantity becomes a reference to the parameter that measures the drawn kind. For DtArea
    // the source is "面积", so "工程量" gets the expression "[面积]" and the units of "面积".
    std::string_view source;
    switch (GetDigitizerType()) {
    case DtPoint: source = "顶点数"; break;
    case DtLines:
    case DtSegment: source = "总线长"; break;
    case DtArea: source = "面积"; break;
    default: return;
    }
    const TParamState from = ParamStateOf(source);
    // Checked before anything is written, so a missing source leaves both the units and the
    // expression of the quantity alone.
    if (!from.FExists)
        return;
    params->SetParamUnitsOfCode("工程量", from.FUnits);
    params->SetParamExprOfCode("工程量", "[" + std::string(source) + "]");
}

// ---- Steel limbs -------------------------------------------------------------------

void TCaBasePrjComp::ApplySteelLimbs(std::string_view Code)
{
    // An empty code means no choice and keeps the present limbs, in ApplySteelLimbsToAll as well.
    if (!Code.empty())
        SetSteelLimbs(Code);
}

void TCaBasePrjComp::ApplySteelLimbsToAll(int Kind, std::string_view Code)
{
    ApplySteelLimbs(Code);
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = kvld::FastCast<TCaBasePrjComp>(GetChild(i)))
            child->ApplySteelLimbsToAll(Kind, Code);
}

// ---- Hosts -----------------------------------------------------------------------

bool TCaBasePrjComp::IsListedHostKind(TCaBaseComponent* Component) const
{
    if (!Component)
        return false;
    const auto& kinds = GetHostSubClassList();
    const std::string spec = Component->GetCompSpec();
    const std::string category = Component->GetCompCategory();
    const std::string subClass = Component->GetCompSubClass();
    // The list is flat, three texts to a kind: spec, category, subclass. All three must match
    // exactly. The bound skips an incomplete last group: with 7 texts, the groups at 0 and 3 are
    // compared and the seventh text is ignored.
    for (std::size_t i = 0; i + 2 < kinds.size(); i += 3)
        if (kinds[i] == spec && kinds[i + 1] == category && kinds[i + 2] == subClass)
            return true;
    return false;
}

bool TCaBasePrjComp::MatchesHostSubClass(TCaBaseComponent* Component)
{
    // A listed kind is not enough; the host must also be drawn as DtLines.
    return Component && Component->GetDigitizerType() == DtLines && IsListedHostKind(Component);
}

// ---- Paths and calculation -----------------------------------------------------------

ICaScript* TCaBasePrjComp::ResolveObjectPath(std::string_view Path)
{
    if (!kvld::SameText(Path, "参数图"))
        return TCaBaseComponent::ResolveObjectPath(Path);
    // The component's shape as it answers it: a per-floor component keeps
    // none of its own and answers its sheet component's.
    TCaBaseParameterizeShape* shape = GetParameterizeShape();
    if (!shape)
        if (auto* top = kvld::FastCast<TCaBasePrjComp>(GetTopComponent()))
            shape = top->GetParameterizeShape();
    return kvld::FastCast<ICaScript>(shape);
}

ICaScript* TCaBasePrjComp::FindChildByNamePath(std::string_view Path)
{
    // The component answers to its own name only when the path is that single name. A path with a
    // backslash goes to the base unchanged.
    if (Path.find('\\') == std::string_view::npos && kvld::SameText(GetName(), Path))
        return this;
    return TCaBaseComponent::FindChildByNamePath(Path);
}

bool TCaBasePrjComp::IsTopComponent() const
{
    TObject* owner = GetOwner();
    // An owner that is not of this class, such as a component list, still leaves the component at
    // the top.
    return !owner || !kvld::FastCast<TCaBasePrjComp>(owner);
}

int TCaBasePrjComp::Calculate()
{
    // The second test answers a call that comes back to this component while it is still
    // calculating; without it, components that depend on each other could call one another without
    // end.
    if (GetIsCalculated() || GetInCalculate())
        return 0;
    TCalculateScope busy(*this);
    // AddToCalcPool keeps the pool it has found, so each run begins without the one from before.
    ForgetCalcPool();
    // A code other than 0 ends the run at once and is passed up. The calculated flag is then not
    // set here, so a later call tries again.
    if (const int code = CalculateParams())
        return code;
    if (const int code = CalculateChildren())
        return code;
    if (FParameterizeShape)
        if (const int code = FParameterizeShape->Calculate())
            return code;
    SetIsCalculated(true);
    return 0;
}

ICaCalcPool* TCaBasePrjComp::GetCalcPool() const { return kvld::FindOwnerCalcPool(this); }

int TCaBasePrjComp::AddToCalcPool(TObject* Object)
{
    if (!Object)
        return -1;
    // The owners are searched once and the result is kept for further calls.
    if (!FCalcPool)
        FCalcPool = GetCalcPool();
    if (FCalcPool)
        return FCalcPool->AddToCalcPool(Object);
    // With no pool above it, the object is not parked; the warning and the -1 report this. A null
    // Object gets -1 without a warning.
    kvld::AddCalcWarning(this, kvld::kNoCalcPoolStep);
    return -1;
}

// ---- Change message 2026 -----------------------------------------------------------

void TCaBasePrjComp::HandleChangeNotify(TMessage& Message)
{
    // Only the low byte of WParam is the kind: 0x0106 gives 6 and 0x0100 gives 0, and for both the
    // last argument of PassChangeOn is true.
    const int kind = static_cast<int>(Message.WParam & 0xFF);
    PassChangeOn(Message, FParameterizeShape.get(), kind == 0 || kind == 6);
}
