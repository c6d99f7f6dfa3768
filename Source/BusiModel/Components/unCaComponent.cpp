/*
 * Implements a building component that can own a parameter list, a parameterized shape, steel and
 * a tree of sub-components. Kind, colour and visibility come largely from the template and
 * definition linked by a sheet component, found through an ID path; the floor is found the same
 * way. The getters climb to the top component for both paths, so a sub-component follows its top
 * one. A change clears the calculated mark down the tree, and Calculate then evaluates parameters,
 * children and, where there are children, the parameters again. The assign methods share helpers
 * but differ in what they carry over, so a new field has to be weighed for each of them.
 */
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/kvldComponentInsertUndo.h"
#include "BusiModel/Components/kvldMadeOnFirstUse.h"
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Components/unCaParamViewRowsIntf.h"
#include "BusiModel/Components/unCaComponentTemplateLinkIntf.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/kvldKeptPaths.h"
#include "BusiModel/Foundation/kvldBillStandard.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kvld {
// unCaComponentProps.cpp
std::span<const TPropInfo> ComponentProps();
} // namespace kvld

KVLD_DEFINE_CLASS(TCaComponent, TCaBasePrjComp, kvld::NewModelObject<TCaComponent>, kvld::ComponentProps())

TCaComponent::TCaComponent()
{
    // The list's class lies above the components; it is made by its name
    // (outside the undo pages: lists are undone through mementos).
    TObject* list = TCaBaseItemFactory::GetInstance().CreateItem("TCaCompParamList");
    // FParamAccess and FParams are two views of one object: the interface for questions, the list
    // item for ownership. If the factory's object lacks the interface, it is deleted and the
    // component goes on without parameters, which is why later methods test both pointers before
    // use.
    FParamAccess = dynamic_cast<ICaCompParamAccess*>(list);
    if (!FParamAccess) {
        delete list;
        return;
    }
    FParams = FParamAccess->GetParamListItem();
    FParams->SetOwner(this);
}

TCaComponent::~TCaComponent()
{
    // The sub-components leave while their owner is still whole.
    ClearChildren();
    // The interface pointer goes first, so that anything asking GetParamList while the list is
    // being deleted gets null instead of a half-destroyed object. FParams is the pointer that
    // owns.
    FParamAccess = nullptr;
    delete FParams;
    kvld::ForgetStandIn(&FCompQDRule);
    kvld::ForgetStandIn(&FCompDERule);
}

// Null when the constructor could not get a usable list, so callers have to test the answer.
TCaCompParamList* TCaComponent::GetParamList() { return FParamAccess ? FParamAccess->GetCompParamList() : nullptr; }

// ---- What a project component answers of the base ------------------------------------

void TCaComponent::ApplyParamViewItem(TObject* ViewItem, bool OverwriteChanged, bool OverwriteMaterials, bool Unused)
{
    // The base applies the item to this component before the changed flag is worked out again, so
    // the flag reflects the new parameter values.
    TCaBasePrjComp::ApplyParamViewItem(ViewItem, OverwriteChanged, OverwriteMaterials, Unused);
    // Only the field: clearing through SetIsChanged would also clear the
    // parameters' own marks.
    RefreshIsChanged();
    // Only an item that offers the rows interface goes on to the sub-components. A child that is
    // itself a TCaComponent repeats this method, so such an item travels down the whole subtree.
    if (!dynamic_cast<ICaParamViewRows*>(ViewItem))
        return;
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = dynamic_cast<TCaBasePrjComp*>(GetChild(i)))
            child->ApplyParamViewItem(ViewItem, OverwriteChanged, OverwriteMaterials, Unused);
}

ICaComponentImage& TCaComponent::GetComponentImage()
{
    // Folder and file name are set again on each call, so the image follows the component's
    // present GUID and store path.
    ICaComponentImage& image = TCaBaseComponent::GetComponentImage();
    image.SetFolder(GetImageStorePath());
    image.SetFileName(GetGUID());
    return image;
}

// A component named KZ1 with the ID 7 gives "{KZ1}7".
std::string TCaComponent::GetNamePart() const { return "{" + GetName() + "}" + GetID(); }

void TCaComponent::ChangeName(std::string_view Value)
{
    // Setting the same name again must not throw away calculated quantities. A real change
    // invalidates them, and only after the base has stored the new name.
    if (GetName() == Value)
        return;
    TCaBasePrjComp::ChangeName(Value);
    InvalidateQty(this, nullptr);
}


std::string TCaComponent::GetLocation()
{
    // A text that was set explicitly wins over the computed one, and an empty computed text is
    // shown as "-". A component without a location of its own passes the question to its owner,
    // which may pass it further up; without a component as owner the answer is empty.
    if (HasOwnLocation()) {
        if (FLocationModified)
            return TCaBasePrjComp::GetLocation();
        std::string computed = CalcLocationText();
        return computed.empty() ? "-" : computed;
    }
    auto* owner = dynamic_cast<TCaBasePrjComp*>(GetOwner());
    return owner ? owner->GetLocation() : std::string();
}

void TCaComponent::SetLocation(std::string_view Value)
{
    TCaBasePrjComp::SetLocation(Value);
    // Any text set here counts as explicit, even an empty one, and stops GetLocation from
    // computing. Going back to the computed text therefore has to bypass this method, as
    // DispatchMessage does.
    FLocationModified = true;
}

bool TCaComponent::IsMainComponent()
{
    // A sub-component also counts as main when its template is a top template, that is, a template
    // component not owned by another component.
    if (IsTopComponent())
        return true;
    TCaBaseComponent* templ = GetTempComp();
    return templ != this && IsTopTemplate(templ);
}

bool TCaComponent::IsTopTemplate(TCaBaseComponent* Template)
{
    return Template && Template->ClassInfo().InheritsFrom("TCaTemplateComponent")
           && !dynamic_cast<TCaBaseComponent*>(Template->GetOwner());
}

bool TCaComponent::MatchesHostSubClass(TCaBaseComponent* Component) { return IsListedHostKind(Component); }

int TCaComponent::Calculate()
{
    // A component already being calculated answers 0 as well, which ends a chain of calls that
    // comes back to it. In that case 0 does not mean that its results are ready.
    if (GetIsCalculated() || GetInCalculate())
        return 0;
    TCalculateScope busy(*this);
    // The pool is emptied before each run, so a shape left from an earlier run is not mistaken for
    // one still open. A shape that is not calculated after its turn is put into the pool below.
    ForgetCalcPool();
    // The drawing-sheet component calculates the shapes it holds itself.
    if (TCaBaseParameterizeShape* shape = GetOwnParameterizeShape()) {
        shape->Calculate();
        if (!shape->GetCalculated())
            AddToCalcPool(shape);
    }
    if (const int code = CalculateParams())
        return code;
    // The children come after the first evaluation of the parameters, so that values they inherit
    // from this component are already there. Any code other than 0 ends the run at once.
    if (const int code = CalculateChildren())
        return code;
    if (GetChildCount() > 0) {
        // Parameters may depend on results of the sub-components, which did not exist at the first
        // evaluation. The list is told of the change first, and then evaluated a second time.
        ForwardChangeNotify(ParamListObject(), this, cdDownward, nullptr, 3);
        // The second evaluation fails the run like the first one: a failure
        // must not be reported as success.
        if (const int code = CalculateParams())
            return code;
    }
    // Reached only when every step answered 0. After a failure the component stays uncalculated
    // and keeps its record of changed kinds, so the next call tries again.
    SetIsCalculated(true);
    FChangedKinds.reset();
    return 0;
}

int TCaComponent::RecalcParams()
{
    // Works from the deepest sub-components upwards, so each component evaluates its parameters
    // after those below it. Unlike Calculate, this method does not test the calculated mark, so it
    // also runs on a component that is already calculated.
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = dynamic_cast<TCaComponent*>(GetChild(i)))
            child->RecalcParams();
    return CalculateParams();
}

std::string TCaComponent::GetInheritedParamExpr(std::string_view Code, std::string_view Default)
{
    // Two codes are answered from the component's own geometry before any inheritance, but only
    // for their own sub-class. The same code on another sub-class goes the ordinary way below.
    const std::string subClass = GetCompSubClass();
    if (Code == "模板长度" && subClass == "过梁")
        return GetLintelFormworkLength();
    if (Code == "随墙厚" && subClass == "构造柱")
        return IsConstructPillarOnWall();
    // A top component asks its definition, which also receives the floor. A sub-component asks the
    // top component and takes the evaluated result, not the expression. Default is the answer when
    // there is no definition, no other top component or no such parameter there.
    if (IsTopComponent()) {
        auto* definition = dynamic_cast<ICaComponentSetAccess*>(GetComponentSetObj());
        return definition ? definition->GetInheritedParamExpr(Code, Default, GetFloor()) : std::string(Default);
    }
    if (auto* top = dynamic_cast<TCaComponent*>(GetTopComponent()); top && top != this)
        if (const TParamState param = top->ParamStateOf(Code); param.FExists)
            return param.FResult;
    return std::string(Default);
}

std::string TCaComponent::IsConstructPillarOnWall()
{
    auto* shape = dynamic_cast<ICaComponentParameterizeShape*>(GetParameterizeShape());
    // The expression is compared as text: "h" must be exactly the reference to the host's wall
    // thickness. A plain number that happens to equal that thickness answers "否", and so does a
    // component without such a shape.
    return shape && shape->GetShapeParamExpr("h") == "[宿主!墙体厚度]" ? "是" : "否";
}

void TCaComponent::NotifyChangedDown(TMessage& Message)
{
    // The mark is cleared before the message goes further, since Calculate does nothing while it
    // is set. The low byte of WParam carries the kind of change, and each TCaComponent below gets
    // the same message, so the whole subtree becomes due.
    SetIsCalculated(false);
    const TCalcInfo* info = Message.CalcInfo;
    ForwardChangeNotify(ParamListObject(), this, cdDownward, info ? info->Source : nullptr,
                        static_cast<int>(Message.WParam & 0xFF));
    PropagateArcChange();
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = dynamic_cast<TCaComponent*>(GetChild(i)))
            child->NotifyChangedDown(Message);
}

// ---- Kind ---------------------------------------------------------------------------

namespace {

// The template when the component has one that is a template component.
TCaBaseComponent* TemplateOf(TCaComponent& Component, TCaBaseComponent* Templ)
{
    // Answers null when there is no template, when the component would be its own template, or
    // when the object is of another class. The test against itself keeps the kind getters and
    // setters from calling themselves without end.
    return Templ && Templ != &Component && Templ->ClassInfo().InheritsFrom("TCaTemplateComponent") ? Templ : nullptr;
}

TCaBaseComponent* TemplateOf(TCaComponent& Component) { return TemplateOf(Component, Component.GetTempComp()); }

// The template the sheet component links (GetTempComp's answer for it).
TCaBaseComponent* LinkedTemplateOf(TObject* Sheet)
{
    auto* link = kvld::FastCast<ICaComponentTemplateLink>(Sheet);
    return link ? link->GetLinkedTemplate() : nullptr;
}

} // namespace

std::string TCaComponent::GetCompSpec() const
{
    TCaBaseComponent* templ = TemplateOf(const_cast<TCaComponent&>(*this));
    // The component keeps no spec of its own: without a template the answer is empty, and
    // SetCompSpec changes nothing.
    return templ ? templ->GetCompSpec() : std::string();
}

std::string TCaComponent::GetCompCategory() const
{
    return TCaComponent::CompCategoryOf(const_cast<TCaComponent&>(*this).GetBluePrintComponentObj());
}

std::string TCaComponent::GetCompSubClass() { return TCaComponent::CompSubClassOf(GetBluePrintComponentObj()); }

std::string TCaComponent::CompCategoryOf(TObject* Sheet) const
{
    // The template's category wins, and the component's own field is used only when there is no
    // template or its text is empty. CompSubClassOf follows the same rule. Both take the sheet as
    // an argument, so a caller that already has it need not look it up again.
    if (TCaBaseComponent* templ = TemplateOf(const_cast<TCaComponent&>(*this), LinkedTemplateOf(Sheet)))
        if (std::string category = templ->GetCompCategory(); !category.empty())
            return category;
    return FOwnCompCategory.str();
}

std::string TCaComponent::CompSubClassOf(TObject* Sheet)
{
    if (TCaBaseComponent* templ = TemplateOf(*this, LinkedTemplateOf(Sheet)))
        if (std::string subClass = templ->GetCompSubClass(); !subClass.empty())
            return subClass;
    return FOwnCompSubClass.str();
}

void TCaComponent::SetCompSpec(std::string_view Value)
{
    if (TCaBaseComponent* templ = TemplateOf(*this))
        templ->SetCompSpec(Value);
}

void TCaComponent::SetCompCategory(std::string_view Value)
{
    // The old category and sub-class are read before anything is written, because both getters
    // look at the template that the next step changes. FollowKindChange needs the earlier values
    // to see what has changed.
    const std::string category = GetCompCategory();
    const std::string subClass = GetCompSubClass();
    if (TCaBaseComponent* templ = TemplateOf(*this))
        templ->SetCompCategory(Value);
    // The own field is written even when a template took the value, so the component still has its
    // category if the template can no longer be reached.
    FOwnCompCategory = Value;
    FollowKindChange(category, subClass);
}

void TCaComponent::SetCompSubClass(std::string_view Value)
{
    const std::string category = GetCompCategory();
    const std::string subClass = GetCompSubClass();
    if (TCaBaseComponent* templ = TemplateOf(*this))
        templ->SetCompSubClass(Value);
    FOwnCompSubClass = Value;
    FollowKindChange(category, subClass);
}

TObject* TCaComponent::GetBluePrintComponentObj()
{
    // A sub-component uses the sheet of its top component, whatever path it stores itself. The
    // test against this keeps a component that is its own top from recursing endlessly.
    if (!IsTopComponent())
        if (auto* top = kvld::FastCast<TCaComponent>(GetTopComponent()); top && top != this)
            return top->GetBluePrintComponentObj();
    return GetOwnBluePrintComponentObj();
}

TObject* TCaComponent::GetOwnBluePrintComponentObj()
{
    // Asked on every parameter question: the path's field is the asker, whose
    // last answer is checked again rather than searched for.
    if (FBluePrintComponentIDPath.empty())
        return nullptr;
    TObject* root = GetRoot();
    // The path is resolved from the root of the tree. A component that is its own root stands in
    // no project tree, so there is nothing to search and the answer is null.
    return root != this ? kvld::FindByIDPathFor(&FBluePrintComponentIDPath, root, FBluePrintComponentIDPath.view())
                        : nullptr;
}

TCaBaseComponent* TCaComponent::GetTempComp() { return LinkedTemplateOf(GetBluePrintComponentObj()); }

TObject* TCaComponent::GetComponentSetObj()
{
    // Sheet, template and definition hang on one link: without a sheet, both GetTempComp and this
    // method answer null, and the getters below fall back to their defaults.
    auto* link = kvld::FastCast<ICaComponentTemplateLink>(GetBluePrintComponentObj());
    return link ? link->GetLinkedComponentSet() : nullptr;
}

std::string TCaComponent::GetDigitizerShapeClassName()
{
    static constexpr std::string_view kClasses[] = {"TCaShapeNone", "TCaShapePoint", "TCaShapeLine",
                                                    "TCaShapeSegment", "TCaShapeArea", "TCaShapeLineArea"};
    // The digitizer type is the index into the table, so the order of the names matters: type 4
    // gives "TCaShapeArea". A negative type, or one past the end, gives an empty text.
    const int type = GetDigitizerType();
    return type >= 0 && type < static_cast<int>(std::size(kClasses)) ? std::string(kClasses[type]) : std::string();
}

bool TCaComponent::IsSameComponentSet(TObject* Other)
{
    auto* other = dynamic_cast<TCaComponent*>(Other);
    return other && other->GetComponentSetObj() == GetComponentSetObj();
}

namespace {

ICaComponentSetAccess* DefinitionOf(TCaComponent& Component)
{
    return dynamic_cast<ICaComponentSetAccess*>(Component.GetComponentSetObj());
}

} // namespace

TCompSetSoure TCaComponent::GetCompSetSoure() const
{
    const ICaComponentSetAccess* definition = DefinitionOf(const_cast<TCaComponent&>(*this));
    // Without a definition the component counts as belonging to the project.
    return definition ? definition->GetCompSetSoure() : ctProject;
}

std::int32_t TCaComponent::GetDigitizerColor()
{
    const ICaComponentSetAccess* definition = DefinitionOf(*this);
    return definition ? static_cast<std::int32_t>(definition->GetColor()) : 0;
}

void TCaComponent::SetDigitizerColor(std::int32_t Value)
{
    // The colour is kept in the definition, so setting it here shows on every component linked to
    // the same one. Without a definition the value is dropped and the colour reads 0. SetVisible
    // works in the same way.
    if (ICaComponentSetAccess* definition = DefinitionOf(*this))
        definition->SetColor(static_cast<std::uint32_t>(Value));
}

bool TCaComponent::GetVisible()
{
    const ICaComponentSetAccess* definition = DefinitionOf(*this);
    // Visible unless a definition says otherwise, so a component without a definition is not
    // hidden.
    return !definition || definition->GetVisible();
}

void TCaComponent::SetVisible(bool Value)
{
    if (ICaComponentSetAccess* definition = DefinitionOf(*this))
        definition->SetVisible(Value);
}

bool TCaComponent::IsRectSection()
{
    const TParamState form = ParamStateOf("截面形式");
    // Compares the expression as it was entered, not the evaluated result. A missing parameter
    // means the section is not taken as rectangular.
    return form.FExists && form.FExpr == "矩形";
}

namespace {

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::ranges::find(Texts, Text) != Texts.end();
}

constexpr std::string_view kFoundationWorks = "基础工程";

} // namespace

bool TCaComponent::IsDoorWindow() const
{
    return GetCompCategory() == "门窗洞口"
           && IsOneOf(const_cast<TCaComponent*>(this)->GetCompSubClass(), {"门", "窗", "连窗门"});
}

bool TCaComponent::IsPillarKind() const
{
    // Foundations of the listed sub-classes are treated like pillars. IsBeamWallKind does the same
    // for "基础梁", so the category "基础工程" alone does not decide which group a component falls into.
    const std::string category = GetCompCategory();
    return category == "柱"
           || (category == kFoundationWorks
               && IsOneOf(const_cast<TCaComponent*>(this)->GetCompSubClass(), {"独立基础", "设备基础", "桩承台"}));
}

bool TCaComponent::IsBeamWallKind() const
{
    const std::string category = GetCompCategory();
    return category == "梁" || category == "墙"
           || (category == kFoundationWorks && const_cast<TCaComponent*>(this)->GetCompSubClass() == "基础梁");
}

bool TCaComponent::IsPileCap() const
{
    return kvld::SameText(GetCompCategory(), kFoundationWorks)
           && kvld::SameText(const_cast<TCaComponent*>(this)->GetCompSubClass(), "桩承台");
}

namespace {

bool IsPolygonSub(TCaBaseComponent* Child)
{
    auto* component = dynamic_cast<TCaComponent*>(Child);
    return component && component->GetIsMultiPolygonSub();
}

} // namespace

bool TCaComponent::IsQtySummed(std::string_view QuantityName)
{
    // This exception comes before the master test: under the 2008 standard these two quantities
    // are not summed, even for a polygon master.
    if (kvld::GetBillStandardVersion() == "2008"
        && (kvld::SameText(QuantityName, "清单垫层模板") || kvld::SameText(QuantityName, "清单模板")))
        return false;
    if (FIsMultiPolygonMaster)
        return true;
    // Only polygons share out a component's quantities: one whose children are
    // sub-components in their own right keeps its own value, which summing
    // over no polygon would make 0.
    for (int i = 0; i < GetChildCount(); ++i)
        if (IsPolygonSub(GetChild(i)))
            return true;
    return false;
}

// ---- Floor --------------------------------------------------------------------------

std::string TCaComponent::GetCompFloorIDPath() const
{
    // Climbs the owners, so only the path of the topmost component counts. GetFloor walks the same
    // way, and the two must stay in step.
    if (auto* owner = kvld::FastCast<TCaComponent>(GetOwner()))
        return owner->GetCompFloorIDPath();
    return FCompFloorIDPath.str();
}

void TCaComponent::SetCompFloorIDPath(std::string_view Path)
{
    FCompFloorIDPath = Path;
    // The whole subtree gets the path, although the getters read only the top one, so a
    // sub-component's own field agrees with it. Quantities are invalidated after the children have
    // the new path.
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = dynamic_cast<TCaComponent*>(GetChild(i)))
            child->SetCompFloorIDPath(Path);
    InvalidateQty(this, nullptr);
}

TCaBaseFloor* TCaComponent::GetFloor()
{
    // Resolved through the project's ID paths on every call, so that a floor
    // that was freed is never reached through a kept pointer.
    // The path is read where GetCompFloorIDPath reads it, the top component's
    // own field, without a copy: a calculation asks for floors very often.
    TObject* root = GetRoot();
    const TCaComponent* top = this;
    while (auto* owner = kvld::FastCast<TCaComponent>(top->GetOwner()))
        top = owner;
    const std::string_view path = top->FCompFloorIDPath.view();
    if (root == this || path.empty())
        return nullptr;
    // The lookup is keyed by the top component's field and not by this component's, so a whole
    // component tree shares one remembered answer. An object of another class at that path gives
    // null.
    return kvld::FastCast<TCaBaseFloor>(kvld::FindByIDPathFor(&top->FCompFloorIDPath, root, path));
}

std::string TCaComponent::GetFloorName()
{
    const TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetName() : std::string();
}

std::string TCaComponent::GetFloorNo()
{
    const TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetFloorNo() : std::string();
}

std::int32_t TCaComponent::GetFloorNum()
{
    const TCaBaseFloor* floor = GetFloor();
    // Without a floor the number is 1 and not 0, while height and elevation fall back to 0.
    return floor ? floor->GetNum() : 1;
}

std::string TCaComponent::GetCompFloorType()
{
    const TCaBaseFloor* floor = GetFloor();
    if (!floor)
        return {};
    const std::string floorNo = floor->GetFloorNo();
    // A floor number containing a capital B, or exactly "0", is below ground: "B1" gives "地下" and
    // "3" gives "地上". Without a floor the answer is empty, so callers have three cases to handle.
    return floorNo.find('B') != std::string::npos || floorNo == "0" ? "地下" : "地上";
}

double TCaComponent::GetFloorHeight()
{
    const TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetHeight() : 0;
}

double TCaComponent::GetFloorBotElevation()
{
    const TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetBotElevation() : 0;
}

bool TCaComponent::GetFloorRange(const std::vector<std::string>& FloorTexts, double& Lowest, double& Highest)
{
    double lowest = 1.7e308;
    double highest = -1.7e308;
    bool found = false;
    for (const std::string& text : FloorTexts) {
        // The foundation floor skips the conversion and keeps this 0. With "基础层" and floors that
        // convert to 2 and 5, Lowest becomes 0 and Highest 5. A text that is no number is passed
        // over.
        std::int32_t number = 0;
        // The foundation floor counts as floor 0 wherever it stands in the list.
        if (text != "基础层" && !kvld::TryStrToInt(FloorNoToNumberText(text), number))
            continue;
        found = true;
        if (number < lowest)
            Lowest = lowest = number;
        if (number > highest)
            Highest = highest = number;
    }
    // If no text could be used, Lowest and Highest are left as the caller set them, so they may be
    // read only after a true answer.
    return found;
}

// ---- Elevations -------------------------------------------------------------------------

bool TCaComponent::ParamValueIn(std::string_view Code, std::string_view Units, double& Value)
{
    const TParamState param = ParamStateOf(Code);
    // Value is written only when the parameter exists, so a caller's starting value survives a
    // false answer.
    if (!param.FExists)
        return false;
    Value = ConvertUnitValue(param.FUnits, Units, param.FValue);
    return true;
}

bool TCaComponent::GetTopBottomElevation(double& Top, double& Bottom, bool& Stale)
{
    // Asked for every neighbour a deduction meets: the two values are read in
    // one question, without the texts of the parameters' state.
    static constexpr std::string_view kCodes[] = {"顶标高", "底标高"};
    std::array<TParamState, 2> states;
    if (ICaCompParamAccess* params = GetParamAccess())
        params->GetParamValueStates(kCodes, states);
    Stale = false;
    auto read = [&](const TParamState& Param, double& Value) {
        Value = 0;
        if (!Param.FExists)
            return;
        // Both elevations are answered in mm whatever unit the parameter uses. The common case of
        // mm skips the factor lookup.
        Value = kvld::SameText(Param.FUnits, "mm") ? Param.FValue
                                                    : Param.FValue * UnitConversionFactor(Param.FUnits, "mm");
        Stale = Param.FIsStale;
    };
    read(states[0], Top);
    read(states[1], Bottom);
    // A missing elevation was read as 0, so if both are missing the comparison is 0 > 0 and the
    // answer is false. The answer is true only when the top lies strictly above the bottom.
    return Top > Bottom;
}

double TCaComponent::GetCushionThickness()
{
    const TParamState param = ParamStateOf("垫层厚度");
    return param.FExists ? param.FValue : 0;
}

int TCaComponent::GetOverHeightFormworkCount()
{
    double start = 0;
    double support = 0;
    // Both heights are taken in metres, and a missing one means a single layer.
    if (!ParamValueIn("超高模板起算高度", "m", start) || !ParamValueIn("模板支撑高度", "m", support))
        return 1;
    // Each started metre above the starting height counts as a whole one: 5.2 against 3.6 leaves
    // 1.6 and gives 2. A support height at or below the start gives 1, never 0.
    return support > start ? static_cast<int>(std::ceil(support - start)) : 1;
}

namespace {

// A value the parameterized shape answers; 0 when it has none.
double ShapeValue(TCaBaseParameterizeShape* Shape, std::string_view Name)
{
    auto* script = dynamic_cast<ICaScript*>(Shape);
    double value = 0;
    std::string unit;
    return script && script->GetVarValue(Name, value, unit) ? value : 0;
}

} // namespace

double TCaComponent::GetWinDoorHeight()
{
    TCaBaseParameterizeShape* shape = GetParameterizeShape();
    // With a shape the opening comes from the section, otherwise from the parameter. The distance
    // from the floor is added in either case, so this is the height of the upper edge: 2100 and
    // 900 give 2.1 + 0.9 = 3.
    double opening = shape ? ShapeValue(shape, "a") : ParamStateOf("洞口高度").FValue;
    // The shipped openings' sections have no "a": their height is their "高".
    if (shape && opening == 0)
        opening = ShapeValue(shape, "高");
    return opening / 1000 + ParamStateOf("离地高度").FValue / 1000;
}

double TCaComponent::GetWinDoorWidth()
{
    // As soon as there is a shape it alone decides, and for "连窗门" the width of the door part is
    // read. Without a shape only "飘窗" has a width, taken from its parameter in metres.
    if (TCaBaseParameterizeShape* shape = GetParameterizeShape())
        return ShapeValue(shape, GetCompSubClass() == "连窗门" ? "门宽" : "宽") / 1000;
    double width = 0;
    if (kvld::SameText(GetCompSubClass(), "飘窗") && ParamValueIn("洞口宽度", "m", width))
        return width;
    return 0;
}

// ---- Polygon sub-components ----------------------------------------------------------

int TCaComponent::GetMultiPolygonSubCount() const
{
    if (!FIsMultiPolygonMaster)
        return 0;
    int count = 0;
    for (int i = 0; i < GetChildCount(); ++i)
        count += IsPolygonSub(GetChild(i)) ? 1 : 0;
    return count;
}

bool TCaComponent::SetMultiPolygonSubCount(int Count)
{
    const int number = GetChildCount();
    auto refill = [&](int Index) {
        if (auto* child = dynamic_cast<TCaComponent*>(GetChild(Index))) {
            // The order matters: the assignment also copies the two polygon flags of this
            // component, so they have to be set for a sub-component afterwards.
            child->AssignAsPolygonSub(this);
            child->SetIsMultiPolygonSub(true);
            child->SetIsMultiPolygonMaster(false);
        }
    };
    // A floor instance and its sub-components lie outside the undo pages,
    // while the spans naming them lie inside: a sub-component the count
    // drops, or adds, goes and comes back with the step that did it, so that
    // undoing a recalculation finds every sub-component its spans name.
    auto deletePolygonSubsFrom = [&](int First) {
        // Goes from the last child to the first, so a removal does not shift the children still to
        // be visited. Children that are not polygon sub-components stay.
        for (int i = GetChildCount() - 1; i >= First; --i)
            if (IsPolygonSub(GetChild(i))) {
                auto* sub = dynamic_cast<TCaComponent*>(GetChild(i));
                // DeleteChild is only for a child the undo record does not take over; one that it
                // took must not be deleted here as well.
                if (!sub || !kvld::RemoveForUndo(*sub))
                    DeleteChild(i);
            }
        FIsMultiPolygonMaster = false;
    };
    // A count of 1 leaves no polygon sub-component at all.
    if (Count == 1) {
        deletePolygonSubsFrom(0);
    } else if (Count < number) {
        for (int i = 0; i < number - Count; ++i)
            refill(i);
        deletePolygonSubsFrom(std::max(Count, 0));
    } else if (Count > number) {
        for (int i = 0; i < number; ++i)
            refill(i);
        // Existing children were refilled above and only the difference is created: with one child
        // and a count of 4, three are added.
        for (int i = number; i < Count; ++i) {
            auto child = kvld::MakeObject<TCaComponent>();
            child->SetOwner(this);
            child->AssignWithoutChildren(this);
            child->ClearChildren();
            child->SetIsMultiPolygonSub(true);
            child->SetIsMultiPolygonMaster(false);
            // The reference is taken before release() empties the holder, because the new child
            // still has to be recorded for undo after it has been added.
            TCaComponent& added = *child;
            AddChild(child.release());
            kvld::KeepInsertedForUndo(added);
        }
    }
    return true;
}

TCaComponent* TCaComponent::FindPolygonChild(std::int32_t PolygonID) const
{
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = dynamic_cast<TCaComponent*>(GetChild(i)); child && child->GetPolygonID() == PolygonID)
            return child;
    return nullptr;
}

TObject* TCaComponent::FindChildByID(std::string_view ID)
{
    // Direct children come first, and steel is searched only when none of them has the ID. Upper
    // and lower case are not told apart.
    for (int i = 0; i < GetChildCount(); ++i)
        if (TCaBaseComponent* child = GetChild(i); kvld::SameText(child->GetID(), ID))
            return child;
    return FindSteelByID(ID);
}

// ---- Copying and comparing --------------------------------------------------------------

void TCaComponent::RemoveChildren(bool KeepPolygonSubs)
{
    // Walks backwards because each deletion moves the later children down by one.
    for (int i = GetChildCount() - 1; i >= 0; --i)
        if (!KeepPolygonSubs || !IsPolygonSub(GetChild(i)))
            DeleteChild(i);
}

TCaComponent* TCaComponent::AppendNewChild()
{
    auto child = kvld::MakeObject<TCaComponent>();
    // The owner is set before the child is filled, so what the assign methods ask of it can
    // already reach the top component and the root.
    child->SetOwner(this);
    TCaComponent* added = child.get();
    AppendChildWithoutHooks(child.release());
    return added;
}

void TCaComponent::AssignParams(TCaComponent& Source)
{
    // If either side has no list, the component keeps the parameters it has.
    if (FParams && Source.FParams)
        FParams->Assign(Source.FParams);
}

void TCaComponent::AssignDefinitionFields(TCaComponent& Source)
{
    SetCompCode(Source.GetCompCode());
    FLocationModified = Source.FLocationModified;
    FTieInType = Source.FTieInType.view();
    FNoteText = Source.FNoteText.view();
    FIsPrjBondVal = Source.FIsPrjBondVal;
    SetSteelLimbs(Source.GetSteelLimbs());
}

void TCaComponent::AssignFlags(TCaComponent& Source)
{
    FIsChanged = Source.FIsChanged;
    FRegenConstructPillars = Source.FRegenConstructPillars;
    FRegenLintels = Source.FRegenLintels;
    FIfSizeChange = Source.FIfSizeChange;
    FIfSpanBPComp = Source.FIfSpanBPComp;
}

void TCaComponent::AssignShapeFrom(TCaComponent& Source)
{
    TCaBaseParameterizeShape* mine = GetOwnParameterizeShape();
    TCaBaseParameterizeShape* theirs = Source.GetOwnParameterizeShape();
    // An equal shape is kept, so the object is not replaced without need. Otherwise the component
    // receives a copy, so that two components do not hold the same shape.
    if (mine && theirs && mine->Equals(theirs))
        return;
    if (!mine && !theirs)
        return;
    SetParameterizeShape(kvld::CopyParameterizeShape(theirs));
}

void TCaComponent::AssignCommon(TCaComponent& Source, bool WithParams)
{
    TCaBasePrjComp::Assign(&Source);
    AssignDefinitionFields(Source);
    if (WithParams)
        AssignParams(Source);
    AssignSteel(Source);
    FPIDList = Source.FPIDList;
    FCompSummaryIDPath = Source.FCompSummaryIDPath.view();
    SetCompDirect(Source.GetCompDirect());
    SetTemplateGUID(Source.GetTemplateGUID());
    FIsMainEquipment = Source.FIsMainEquipment;
    FBluePrintComponentIDPath = Source.FBluePrintComponentIDPath.view();
    FCompFloorIDPath = Source.FCompFloorIDPath.view();
    FIsMultiPolygonSub = Source.FIsMultiPolygonSub;
    FIsMultiPolygonMaster = Source.FIsMultiPolygonMaster;
    FPolygonID = Source.FPolygonID;
    FIsBreakByBoard = Source.FIsBreakByBoard;
    AssignImageFrom(Source);
    const bool spans = FIfSpanBPComp;
    AssignFlags(Source);
    // The span flag goes with the shape, which only Assign copies.
    FIfSpanBPComp = spans;
}

void TCaComponent::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaComponent*>(Source);
    if (!source || source == this)
        return;
    // AssignCommon leaves out the shape and the span flag, so both are added here. The children
    // are then rebuilt from the source and not matched one by one, so pointers to the old ones
    // must not be kept across this call.
    AssignCommon(*source, true);
    AssignShapeFrom(*source);
    FIfSpanBPComp = source->FIfSpanBPComp;
    RemoveChildren(false);
    for (int i = 0; i < source->GetChildCount(); ++i)
        AppendNewChild()->AssignForCopy(source->GetChild(i));
}

void TCaComponent::AssignForCopy(TObject* Source)
{
    auto* source = dynamic_cast<TCaComponent*>(Source);
    if (!source || source == this)
        return;
    // Unlike AssignCommon, this takes over the floors text but not the path to the sheet
    // component. A copied sub-component does not need that path, since it asks its top component
    // for the sheet.
    TCaBasePrjComp::Assign(source);
    SetCompCode(source->GetCompCode());
    FFloorsText = source->FFloorsText.view();
    SetSteelLimbs(source->GetSteelLimbs());
    FTieInType = source->FTieInType.view();
    FNoteText = source->FNoteText.view();
    FIsPrjBondVal = source->FIsPrjBondVal;
    AssignParams(*source);
    AssignSteel(*source);
    SetTemplateGUID(source->GetTemplateGUID());
    FIsMainEquipment = source->FIsMainEquipment;
    FIsMultiPolygonSub = source->FIsMultiPolygonSub;
    FIsMultiPolygonMaster = source->FIsMultiPolygonMaster;
    FPolygonID = source->FPolygonID;
    FIsBreakByBoard = source->FIsBreakByBoard;
    FCompFloorIDPath = source->FCompFloorIDPath.view();
    AssignShapeFrom(*source);
    AssignImageFrom(*source);
    for (const auto& entry : source->FPIDList)
        FPIDList.emplace_back(entry.view());
    AssignFlags(*source);
    RemoveChildren(false);
    for (int i = 0; i < source->GetChildCount(); ++i)
        AppendNewChild()->AssignForCopy(source->GetChild(i));
}

void TCaComponent::AssignWithoutChildren(TObject* Source)
{
    auto* source = dynamic_cast<TCaComponent*>(Source);
    if (!source || source == this)
        return;
    AssignCommon(*source, true);
    // AssignCommon leaves the children alone, so the old ones are removed here and none of the
    // source's are taken over.
    RemoveChildren(false);
}

void TCaComponent::AssignAsPolygonSub(TObject* Source)
{
    auto* source = dynamic_cast<TCaComponent*>(Source);
    if (!source || source == this)
        return;
    // Compared before anything is copied: if the parameters are already equal, the list is left
    // untouched while everything else is still assigned.
    const bool sameParams = FParams && source->FParams && FParams->Equals(source->FParams);
    AssignCommon(*source, !sameParams);
    RemoveChildren(false);
}

void TCaComponent::AssignFromTemplate(TCaBaseComponent* Template)
{
    if (!Template || !Template->ClassInfo().InheritsFrom("TCaTemplateComponent"))
        return;
    TCaBasePrjComp::Assign(Template);
    SetCompCode(Template->GetCompCode());
    FNoteText = Template->GetNotes();
    // A template's list is reached through its access interface; the data is then assigned into
    // this component's own list, which stays the same object.
    if (FParams)
        if (ICaCompParamAccess* params = Template->GetParamAccess())
            FParams->Assign(params->GetParamListItem());
    SetSteelLimbs(Template->GetSteelLimbs());
    SetCompDirect(Template->GetCompDirect());
    // The component records the template's own GUID here. AssignCommon and AssignForCopy instead
    // hand on the GUID that the source had recorded.
    SetTemplateGUID(Template->GetGUID());
    // Polygon sub-components belong to this component's drawing and not to the template, so they
    // stay. The children made from the template are appended after them.
    RemoveChildren(true);
    for (int i = 0; i < Template->GetChildCount(); ++i)
        AppendNewChild()->AssignFromTemplate(Template->GetChild(i));
}

void TCaComponent::AssignDefinitionData(TObject* Source)
{
    auto* source = dynamic_cast<TCaComponent*>(Source);
    if (!source || source == this)
        return;
    TCaBasePrjComp::Assign(source);
    AssignDefinitionFields(*source);
    // The source's parameters are merged into the existing list instead of replacing it, unlike in
    // the other assign methods.
    if (FParamAccess && source->FParams)
        FParamAccess->MergeParamListFrom(source->FParams);
    AssignSteel(*source);
    AssignFlags(*source);
    RemoveChildren(false);
    for (int i = 0; i < source->GetChildCount(); ++i)
        if (!IsPolygonSub(source->GetChild(i)))
            AppendNewChild()->AssignDefinitionData(source->GetChild(i));
}

void TCaComponent::AssignKeepName(TObject* Source)
{
    auto* source = dynamic_cast<TCaComponent*>(Source);
    if (!source || source == this)
        return;
    // The name is saved first because AssignParams overwrites the whole list, including "构件名称". It
    // is written back right after that.
    const std::string name = GetName();
    SetCompCode(source->GetCompCode());
    SetSpecialCode(source->GetSpecialCode());
    SetFromSysComp(source->GetFromSysComp());
    SetIsParasitic(source->GetIsParasitic());
    SetHostSubClassTexts(source->GetHostSubClassTexts());
    AssignDefinitionFields(*source);
    AssignParams(*source);
    if (FParamAccess)
        FParamAccess->SetParamExprOfCode("构件名称", name);
    AssignSteel(*source);
    SetCompDirect(source->GetCompDirect());
    FIsMainEquipment = source->FIsMainEquipment;
    FIsMultiPolygonSub = source->FIsMultiPolygonSub;
    FIsMultiPolygonMaster = source->FIsMultiPolygonMaster;
    FIsBreakByBoard = source->FIsBreakByBoard;
    AssignShapeFrom(*source);
    AssignImageFrom(*source);
    AssignFlags(*source);
    AssignRuleResults(*source);
    // Children are matched by index and only as far as both sides have them: with 3 here and 2 in
    // the source, the third stays as it is. None is added or removed.
    for (int i = 0; i < GetChildCount() && i < source->GetChildCount(); ++i)
        if (auto* child = dynamic_cast<TCaComponent*>(GetChild(i)))
            child->AssignKeepName(source->GetChild(i));
}

bool TCaComponent::SameDefinition(TObject* Other)
{
    auto* other = dynamic_cast<TCaComponent*>(Other);
    // Components without a parameter list are never the same here, even if both lack one.
    return other && FNoteText == other->FNoteText && FIsPrjBondVal == other->FIsPrjBondVal
           && FTieInType == other->FTieInType && FParams && other->FParams && FParams->SameCode(other->FParams);
}

bool TCaComponent::SameDefinitionParams(TObject* Other)
{
    auto* other = dynamic_cast<TCaComponent*>(Other);
    return other && FNoteText == other->FNoteText && FIsPrjBondVal == other->FIsPrjBondVal
           && FTieInType == other->FTieInType && FParamAccess && FParamAccess->IsSameChangedParamList(other->FParams);
}

bool TCaComponent::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaComponent*>(Other);
    // This override adds the texts, the bond flag and the summary path to the base's comparison.
    // It does not look at parameters, shape or sub-components itself.
    return other && TCaBasePrjComp::Equals(other) && FFloorsText == other->FFloorsText
           && FNoteText == other->FNoteText && FIsPrjBondVal == other->FIsPrjBondVal
           && FTieInType == other->FTieInType && FCompSummaryIDPath == other->FCompSummaryIDPath;
}

// ---- Flags -------------------------------------------------------------------------------

void TCaComponent::SetIsChanged(bool Value)
{
    if (FIsChanged == Value)
        return;
    FIsChanged = Value;
    // Setting the flag touches only this field. Clearing it also clears the marks of the shape and
    // of the parameters, but only when the flag was set before, because an equal value returns
    // early.
    if (Value)
        return;
    if (TCaBaseParameterizeShape* shape = GetOwnParameterizeShape())
        shape->MarkAllParamsChanged(false);
    if (FParamAccess)
        FParamAccess->ClearParamChangedFlags();
}

void TCaComponent::SetDigCalc(bool Value)
{
    if (FDigCalc == Value)
        return;
    FDigCalc = Value;
    // A real change of the flag also sets the pending mark to the same value. RequestDigCalc
    // raises all three marks, even if some are already set.
    FDigCalcPending = Value;
}

void TCaComponent::RequestDigCalc() { FDigCalc = FMainDigCalc = FDigCalcPending = true; }

void TCaComponent::ClearChangedKind(int Kind)
{
    // A kind outside 0 to kChangeKinds - 1 is ignored.
    if (Kind >= 0 && Kind < kChangeKinds)
        FChangedKinds.reset(Kind);
}

void TCaComponent::SetPIDList(std::string_view Text)
{
    // The list is replaced by a single entry holding the whole text, which is not split.
    FPIDList.clear();
    FPIDList.emplace_back(Text);
}

// ---- Change messages ------------------------------------------------------------------------

namespace {
constexpr std::uint32_t kDragMessage = 2027;
constexpr std::uint32_t kResetLocationMessage = 2028;
} // namespace

bool TCaComponent::DispatchMessage(TMessage& Message)
{
    // Answered as handled without doing anything, so the message does not reach the base.
    if (Message.Msg == kDragMessage)
        return true;
    if (Message.Msg == kResetLocationMessage) {
        FLocationModified = false;
        // Calls the base directly, because this class's own SetLocation would set
        // FLocationModified again. With the mark cleared, GetLocation computes the text once more.
        TCaBasePrjComp::SetLocation("");
        return true;
    }
    return TCaBasePrjComp::DispatchMessage(Message);
}

void TCaComponent::HandleChangeNotify(TMessage& Message)
{
    // A message without calculation details is dropped altogether and does not reach the steel
    // either.
    const TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return;
    // The main flag falls only when an upward change meets a component that is calculated and not
    // busy. A change sent by a polygon sub-component does not count.
    if (GetIsCalculated() && !GetInCalculate() && info->Direction == cdUpward && !IsPolygonSub(dynamic_cast<TCaBaseComponent*>(info->Sender)))
        FMainDigCalc = false;
    const int kind = static_cast<int>(Message.WParam & 0xFF);
    // Kind 9 is not applied to the component itself, but it is still forwarded to the steel like
    // the other kinds.
    if (kind != 9)
        ApplyChangeMessage(Message);
    ForwardChangeToSteel(Message);
}
