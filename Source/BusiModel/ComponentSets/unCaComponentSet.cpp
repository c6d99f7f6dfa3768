/*
 * Keeps one definition of the model together: its templates, the section shape, the pictures, the
 * floor it belongs to and the list of instances made from it. Setters for shared texts copy a
 * changed value into each template, and a new section shape rewrites the templates' form, size and
 * formulas. Instances read from a file are first held as paths and turned into objects by the
 * first call that touches the instance list. The floor is likewise found through the root of the
 * model on demand and then cached. Change messages clear the calculated flag and travel on to
 * templates, shape or owner; the next calculation runs the shape before the templates.
 */
#include "BusiModel/ComponentSets/unCaComponentSet.h"

#include "BusiModel/ComponentSets/kvldInstancePaths.h"
#include "BusiModel/ComponentSets/kvldInstanceSectionCopy.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateParamList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <filesystem>

namespace {

// Properties reachable by name. GUID and CompFloorName have no setter here and so are read-only;
// the others go through the ordinary setters, so writing one by name has the same side effects as
// calling the setter.
const kvld::TPropInfo kComponentSetProps[] = {
    kvld::Prop<&TCaComponentSet::GetCompSpec, &TCaComponentSet::SetCompSpec>("CompSpec"),
    kvld::Prop<&TCaComponentSet::GetCompCategory, &TCaComponentSet::SetCompCategory>("CompCategory"),
    kvld::Prop<&TCaComponentSet::GetCompSubClass, &TCaComponentSet::SetCompSubClass>("CompSubClass"),
    kvld::Prop<&TCaComponentSet::GetCurCommandName, &TCaComponentSet::SetCurCommandName>("CurCommandName"),
    kvld::Prop<&TCaComponentSet::GetSpecialCode, &TCaComponentSet::SetSpecialCode>("SpecialCode"),
    kvld::Prop<&TCaComponentSet::GetGUID>("GUID"),
    kvld::Prop<&TCaComponentSet::GetParentID, &TCaComponentSet::SetParentID>("ParentID"),
    kvld::Prop<&TCaComponentSet::GetFloorIDPath, &TCaComponentSet::SetFloorIDPath>("FloorIDPath"),
    kvld::Prop<&TCaComponentSet::GetCompModel, &TCaComponentSet::SetCompModel>("CompModel"),
    kvld::Prop<&TCaComponentSet::GetNotes, &TCaComponentSet::SetNotes>("Notes"),
    kvld::Prop<&TCaComponentSet::GetCompSetSoure, &TCaComponentSet::SetCompSetSoure>("CompSetSoure"),
    kvld::Prop<&TCaComponentSet::GetPX, &TCaComponentSet::SetPX>("PX"),
    kvld::Prop<&TCaComponentSet::GetPXIsOwner, &TCaComponentSet::SetPXIsOwner>("PXIsOwner"),
    kvld::Prop<&TCaComponentSet::GetConcreteGrade, &TCaComponentSet::SetConcreteGrade>("ConcreteGrade"),
    kvld::Prop<&TCaComponentSet::GetCompFloorName>("CompFloorName"),
    kvld::Prop<&TCaComponentSet::GetIsNoteComp, &TCaComponentSet::SetIsNoteComp>("IsNoteComp"),
    kvld::Prop<&TCaComponentSet::GetCreateCompSetCommand, &TCaComponentSet::SetCreateCompSetCommand>(
        "CreateCompSetCommand"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaComponentSet, TCaBaseItemNotify, kvld::NewModelObject<TCaComponentSet>, kComponentSetProps)

TCaComponentSet::TCaComponentSet()
{
    // Both members need their owner from the start: templates and image reach the definition, and
    // whatever lies above it, through the owner chain.
    FTemplates.SetOwner(this);
    FImage.SetOwner(this);
}

TCaComponentSet::~TCaComponentSet()
{
    // Templates and shape both have this set as owner, directly or through the list. Releasing
    // them in the destructor body means the set's other members still exist while they go,
    // whatever the order in which the members are declared.
    FTemplates.Clear();
    FShape.reset();
}

// ---- Kind, names and plain fields ----

void TCaComponentSet::SetCompSpec(std::string_view Value)
{
    if (FCompSpec.view() != Value)
        FCompSpec = Value;
}

void TCaComponentSet::SetCompCategory(std::string_view Value)
{
    if (FCompCategory.view() != Value)
        FCompCategory = Value;
}

void TCaComponentSet::SetCompSubClass(std::string_view Value)
{
    if (FCompSubClass.view() != Value)
        FCompSubClass = Value;
}

// The text is pushed down only when it differs from the set's own. Setting the same text again
// returns early and leaves a template that was given different notes as it is.
void TCaComponentSet::SetNotes(std::string_view Text)
{
    if (FNotes.view() == Text)
        return;
    FNotes = Text;
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->SetNotes(Text);
}

// Follows the same rule as SetNotes: the templates are overwritten only when the set's own value
// changes.
void TCaComponentSet::SetCompModel(std::string_view Text)
{
    if (FCompModel.view() == Text)
        return;
    FCompModel = Text;
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->SetCompModel(Text);
}

// FPX applies when the set owns the value, has no current template, or its current template is not
// of type DtLineArea. Otherwise the result is half the template's line width: a 线宽 of 200 gives
// 100.
double TCaComponentSet::GetPX()
{
    TCaTemplateComponent* current = GetCurrentTemplate();
    if (FPXIsOwner || !current || current->GetDigitizerType() != DtLineArea)
        return FPX;
    // The width is read as a calculated number, so an uncalculated list is calculated first.
    TCaCompParamList* params = current->GetParamList();
    if (!params->GetIsCalculated())
        params->Calculate();
    return params->GetParamFloatByCode("线宽") / 2;
}

// A command set explicitly wins. Without one the name is derived from the subclass on each call
// and not stored, so it follows a later change of subclass; a subclass not listed gives an empty
// name.
std::string TCaComponentSet::GetCurCommandName() const
{
    if (!FCurCommandName.empty())
        return FCurCommandName.str();
    const std::string_view subClass = FCompSubClass.view();
    if (subClass == "板负筋" || subClass == "筏板负筋")
        return "TCaDisposeByLineCommand";
    if (subClass == "板受力筋" || subClass == "跨板受力筋" || subClass == "筏板主筋" || subClass == "跨筏板主筋")
        return "TCaDisposeSupportSteelBySingleBoardCommand";
    return {};
}

bool TCaComponentSet::IsDoorOrWindow() const
{
    const std::string_view subClass = FCompSubClass.view();
    return kvld::SameText(subClass, "连窗门") || kvld::SameText(subClass, "门") || kvld::SameText(subClass, "窗")
        || kvld::SameText(subClass, "飘窗");
}

void TCaComponentSet::SetName(std::string_view Value)
{
    if (FName.view() == Value)
        return;
    FName = Value;
    // The templates are renamed before the observer is told, so that an observer reading them from
    // its callback finds the new name everywhere.
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->SetName(Value);
    if (auto* observer = kvld::FindOwnerIntf<ICaComponentSetObserver>(this))
        observer->ComponentSetRenamed(this);
}

// ---- Templates ----

TCaTemplateComponent* TCaComponentSet::GetTemplate(int Index) const { return FTemplates.GetTemplate(Index); }

// Callers have to expect null here, as a set can be without a current template; the index is
// stored on its own and is also read from the file before the templates are.
TCaTemplateComponent* TCaComponentSet::GetCurrentTemplate() const { return GetTemplate(FTemplateIndex); }

TCaBaseComponent* TCaComponentSet::GetCurrentTemplateComponent() { return GetCurrentTemplate(); }

bool TCaComponentSet::IsCurrentOfList() const
{
    auto* list = dynamic_cast<TCaComponentSetList*>(GetOwner());
    return list && list->GetCurrentComponentSet() == this;
}

// When several templates share a direction, the first in list order is taken.
TCaTemplateComponent* TCaComponentSet::GetTemplateByDirection(TCaCompDirection Direction) const
{
    for (int i = 0; i < GetTemplateCount(); ++i)
        if (GetTemplate(i)->GetCompDirect() == Direction)
            return GetTemplate(i);
    return nullptr;
}

TCaTemplateComponent* TCaComponentSet::FindTemplateByGUID(std::string_view GUID) const
{
    for (int i = 0; i < GetTemplateCount(); ++i)
        if (GetTemplate(i)->GetGUID() == GUID)
            return GetTemplate(i);
    return nullptr;
}

// Throws for anything that is not a template, null included. The GUID is filled in only when
// empty, so a template that already has an identity keeps it.
void TCaComponentSet::AddTemplate(TObject* Template)
{
    auto* item = dynamic_cast<TCaTemplateComponent*>(Template);
    if (!item)
        throw kvld::Exception("不是模板构件不能添加到构件分类的模板构件列表中!");
    if (item->GetGUID().empty())
        item->NewTemplateGUID();
    item->SetOwner(&FTemplates);
    const int index = FTemplates.Add(item);
    // FDirections is a bit mask with one bit per direction present: direction 2 sets 1 << 2 = 4.
    // It is kept in eight bits, so only directions 0 to 7 can be represented.
    FDirections |= static_cast<std::uint8_t>(1u << item->GetCompDirect());
    // An index of -1 means that no template is current; the first one added then takes that role,
    // and later ones leave the choice alone.
    if (FTemplateIndex == -1)
        FTemplateIndex = index;
}

// Makes the first template of this type the current one. Without a match the current template
// stays selected.
void TCaComponentSet::SelectTemplateByDigitizerType(TDigitizerType Type)
{
    for (int i = 0; i < GetTemplateCount(); ++i)
        if (GetTemplate(i)->GetDigitizerType() == Type) {
            FTemplateIndex = i;
            return;
        }
}

bool TCaComponentSet::HasTemplateOfDigitizerType(TDigitizerType Type) const
{
    for (int i = 0; i < GetTemplateCount(); ++i)
        if (GetTemplate(i)->GetDigitizerType() == Type)
            return true;
    return false;
}

TDigitizerType TCaComponentSet::GetDigitizerType() const
{
    TCaTemplateComponent* current = GetCurrentTemplate();
    return current ? current->GetDigitizerType() : DtNone;
}

// The first template that has the parameter decides, even if its expression is empty; the fixed
// text is used only when no template has it.
std::string TCaComponentSet::GetBeamKind() const
{
    for (int i = 0; i < GetTemplateCount(); ++i)
        if (TCaCompParam* kind = GetTemplate(i)->GetParamList()->FindParamByCode("类别"))
            return kind->GetParamExpr();
    return "基础主梁";
}

std::string TCaComponentSet::GetConcreteGrade() const
{
    TCaTemplateComponent* current = GetCurrentTemplate();
    return current ? current->GetParamList()->GetParamResultByCode("砼强度等级") : std::string();
}

// The grade is written to the current template only, unlike name, notes and model, which go to all
// templates. GetConcreteGrade reads it from the same place.
void TCaComponentSet::SetConcreteGrade(std::string_view Grade)
{
    if (TCaTemplateComponent* current = GetCurrentTemplate())
        current->SetConcreteGrade(Grade);
}

void TCaComponentSet::SetTemplatesSectionForm(std::string_view Form)
{
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->SetSectionForm(Form);
}

void TCaComponentSet::SetTemplatesSectionSize(std::string_view Text)
{
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->SetSectionSize(Text);
}

void TCaComponentSet::SetTemplatesPileCount(int Count)
{
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->SetPileCount(Count);
}

void TCaComponentSet::SetHoleTopExpr(std::string_view Code)
{
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->SetHoleTopExpr(Code);
}

// Objects of another class are ignored without marking the set modified. The list's own expression
// becomes the name of the set, and SetName hands it to the templates before each of them takes the
// parameters.
void TCaComponentSet::ApplyTemplateParamList(TObject* List)
{
    auto* list = dynamic_cast<TCaTemplateParamList*>(List);
    if (!list)
        return;
    SetName(list->GetParamExpr());
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->ApplyTemplateParamList(list);
    MarkModified();
}

namespace {

// Codes that GetInheritedParamExpr looks up in the steel list rather than in the template's
// parameter list. The match is exact.
bool IsInheritedSteelCode(std::string_view Code)
{
    for (const char* code : {"左弯折", "右弯折", "左标注", "右标注", "钢筋锚固", "钢筋搭接", "分布钢筋", "非单边标注含支座",
                             "单边标注位置", "标注长度位置"})
        if (Code == code)
            return true;
    return false;
}

} // namespace

// Gives the expression an instance inherits for a code. Default is returned when there is no
// current template, when the parameter is missing, or when a steel parameter has no expression.
std::string TCaComponentSet::GetInheritedParamExpr(std::string_view Code, std::string_view Default,
                                                   TCaBaseFloor* Floor)
{
    TCaTemplateComponent* current = GetCurrentTemplate();
    if (!current)
        return std::string(Default);
    if (IsInheritedSteelCode(Code)) {
        // The steel parameters belong to the section shape's steel list.
        const std::string expr = current->GetSteelParamExpr(Code);
        if (expr.empty())
            return std::string(Default);
        // Both bends come from the template's bend length, whatever the steel list holds. The
        // list's expression only decides, by being non-empty, that the bend exists at all.
        if (Code == "左弯折" || Code == "右弯折")
            return current->GetBendLength();
        return current->GetDefaultOnFloor(Code, expr, Floor);
    }
    TCaCompParam* param = current->GetParamList()->FindParamByCode(Code);
    if (!param)
        return std::string(Default);
    const std::string expr = param->GetParamExpr();
    // An expression changed on the template takes precedence over the floor. An unchanged one is
    // passed to the floor lookup together with the code.
    return param->GetIsCompParamChanged() ? expr : current->GetDefaultOnFloor(Code, expr, Floor);
}

// Counterpart of GetInheritedParamExpr for a bar that already brings an expression from its
// section: Expr is the answer wherever no rule applies. 钢筋锚固, for example, is returned as given,
// while 分布钢筋 asks the floor.
std::string TCaComponentSet::GetBarSectionDefault(std::string_view Code, std::string_view Expr, TCaBaseFloor* Floor)
{
    TCaTemplateComponent* current = GetCurrentTemplate();
    if (!current)
        return std::string(Expr);
    // The bend setting names negative and span-slab bars; a main bar keeps
    // its section's bend at a free end.
    if (Code == "左弯折" || Code == "右弯折") {
        const std::string subClass = GetCompSubClass();
        return subClass == "板负筋" || subClass == "跨板受力筋" ? current->GetBendLength() : std::string(Expr);
    }
    if (Code == "分布钢筋" || Code == "单边标注位置" || Code == "非单边标注含支座" || Code == "标注长度位置")
        return current->GetDefaultOnFloor(Code, Expr, Floor);
    return std::string(Expr);
}

// ---- Section shape ----

void TCaComponentSet::ApplyShapeToTemplates(bool DoorWindowRules)
{
    const std::string name = FShape->GetName();
    // A round opening only gets its top expression; section form, size and point count of the
    // templates stay untouched.
    if (DoorWindowRules && name == "圆形" && FCompCategory == "门窗洞口") {
        SetHoleTopExpr("顶标高");
        return;
    }
    // Only a shape named 矩形 counts as rectangular; every other name is entered as 异形.
    SetTemplatesSectionForm(name == "矩形" ? "矩形" : "异形");
    SetTemplatesSectionSize(FShape->GetSizeText());
    SetTemplatesPileCount(FShape->GetOutlinePointCount());
    // With the rules off, as in AssignAllButInstances, the foundation formulas are left as the
    // copied templates brought them.
    if (DoorWindowRules && name != "矩形") {
        SetFoundationBeamExprs();
        SetFoundationBodyExprs();
    }
}

// Applies to custom shapes only. The section area is then read from the shape, and the side area
// counts the two long faces: length 6 and height 0.5 give 6 * 0.5 * 2 = 6.
void TCaComponentSet::SetFoundationBeamExprs()
{
    if (!FShape || FShape->GetShapeType() != pstCustom)
        return;
    for (int i = 0; i < GetTemplateCount(); ++i)
        if (TCaTemplateComponent* item = GetTemplate(i); item->GetCompSubClass() == "基础梁") {
            item->SetParamExprEverywhere("[参数图!断面面积]", "断面面积");
            item->SetParamExprEverywhere("[梁长]*[梁高]*2", "基础侧面积");
        }
}

// For custom shapes, volume is section area times height and side area is perimeter times height:
// area 2, perimeter 6 and height 0.5 give 1 and 3. The strip foundations get the side area only.
// The subclass tested is each template's own, not that of the set.
void TCaComponentSet::SetFoundationBodyExprs()
{
    if (!FShape || FShape->GetShapeType() != pstCustom)
        return;
    for (int i = 0; i < GetTemplateCount(); ++i) {
        TCaTemplateComponent* item = GetTemplate(i);
        const std::string subClass = item->GetCompSubClass();
        if (subClass == "独立基础" || subClass == "桩承台") {
            item->SetParamExprEverywhere("[参数图!断面面积]*[参数图!高]", "基础体积");
            item->SetParamExprEverywhere("[参数图!断面周长]*[参数图!高]", "基础侧面积");
        } else if (subClass == "砼条基" || subClass == "砖石条基") {
            item->SetParamExprEverywhere("[参数图!断面周长]*[参数图!高]", "基础侧面积");
        }
    }
}

void TCaComponentSet::ChangeParameterizeShape(TObject* Shape, bool ApplyToInstances)
{
    auto* shape = dynamic_cast<TCaBaseParameterizeShape*>(Shape);
    if (!shape)
        return;
    // The class is noted before the replacement, because SetParameterizeShape lets the old shape
    // go. With no previous shape it stays null, which counts as a change of class below.
    const kvld::TClassInfo* oldClass = FShape ? &FShape->ClassInfo() : nullptr;
    // A foreign shape is copied and remains the caller's. Passing the set's own shape, after
    // editing it in place for instance, skips the copy and goes straight on to the templates.
    if (shape != FShape.get())
        if (auto copy = kvld::CopyParameterizeShape(shape))
            SetParameterizeShape(std::move(copy));
    // The two ways of passing the shape on exclude each other: when the reset flag is set,
    // ApplyToInstances has no effect. The user is informed only when the class of the shape
    // changed, not for new values in the same kind of shape.
    if (FResetInstancesOnShapeChange) {
        for (int i = 0; i < GetTemplateCount(); ++i)
            GetTemplate(i)->AssignParameterizeShape(FShape.get());
        if (FShape && oldClass != &FShape->ClassInfo())
            kvld::ShowInformation("参数图已更改，所有子构件被初始化");
    } else if (ApplyToInstances) {
        for (int i = 0; i < GetTemplateCount(); ++i)
            GetTemplate(i)->ApplyShapeToInstances(FShape.get());
    }
    MarkModified();
}

void TCaComponentSet::ApplyShapeToTemplates()
{
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->ApplyShapeToInstances(FShape.get());
    MarkModified();
}

namespace {

// Walks the sub-templates depth first, setting the parent before its children; null entries are
// skipped.
void ApplyLimbsToTemplateTree(TCaTemplateComponent& Template, std::string_view Limbs)
{
    Template.SetSteelLimbs(Limbs);
    for (int i = 0; i < Template.GetSubTemplateCount(); ++i)
        if (TCaTemplateComponent* sub = Template.GetSubTemplate(i))
            ApplyLimbsToTemplateTree(*sub, Limbs);
}

} // namespace

void TCaComponentSet::ApplySteelLimbsToTemplates(std::string_view Limbs)
{
    // An empty text means that there is nothing to set and leaves the limbs of every template as
    // they are.
    if (!Limbs.empty())
        for (int i = 0; i < GetTemplateCount(); ++i)
            ApplyLimbsToTemplateTree(*GetTemplate(i), Limbs);
    MarkModified();
}

// Takes ownership of Shape. Null removes the current shape and leaves the templates' section texts
// as they were.
void TCaComponentSet::SetParameterizeShape(std::unique_ptr<TCaBaseParameterizeShape> Shape)
{
    // Here the argument and FShape hold the same object. The argument gives up its pointer,
    // because otherwise it would delete the shape on return while FShape still points to it.
    if (Shape && Shape.get() == FShape.get()) {
        (void)Shape.release();
        return;
    }
    FShape.reset(std::move(Shape));
    if (!FShape)
        return;
    // Owner and category are set before the shape is asked for its name, size text and point
    // count.
    FShape->SetOwner(this);
    FShape->SetCategory(FCompCategory.view(), FCompSubClass.view(), FSpecialCode.view());
    ApplyShapeToTemplates(true);
}

// ---- Floors and pictures ----

void TCaComponentSet::SetFloorIDPath(std::string_view Path)
{
    if (FFloorIDPath.view() != Path) {
        FFloorIDPath = Path;
        // The message is addressed to the set itself, so that DispatchMessage clears the
        // calculated flag and passes the change down.
        ForwardChangeNotify(this, this, cdDownward, nullptr, ckComponentSetFloorPathChanged);
    }
    // Dropped even when the path is unchanged, so that the next GetFloor looks the floor up again.
    FFloor = nullptr;
}

std::string TCaComponentSet::GetFloorIDPathAt(int Index) const
{
    return Index >= 0 && Index < GetFloorIDPathCount() ? FFloorIDPathList[static_cast<std::size_t>(Index)].str()
                                                       : std::string();
}

void TCaComponentSet::RemoveFloorIDPath(std::string_view Path)
{
    std::erase_if(FFloorIDPathList, [Path](const kvld::PageString& Entry) { return Entry.view() == Path; });
}

// Null is not caught by the early return: it always empties the path and sends the message.
void TCaComponentSet::SetFloor(TCaBaseFloor* Floor)
{
    if (Floor && Floor == FFloor.Get())
        return;
    FFloor = Floor;
    const std::string path = Floor ? Floor->GetIDPath() : std::string();
    // The path is written directly. Going through SetFloorIDPath would drop the floor just cached
    // and send a second message of another kind.
    if (FFloorIDPath.view() != path)
        FFloorIDPath = path;
    SendChangeNotify(this, cdDownward, ckComponentSetFloorChanged);
}

TCaBaseFloor* TCaComponentSet::FindFloorByIDPath(std::string_view Path) const
{
    auto* self = const_cast<TCaComponentSet*>(this);
    TObject* root = self->GetRoot();
    // A set that is its own root belongs to no model yet, so there is nothing to search and the
    // result is null.
    auto* lookup = root && root != self ? dynamic_cast<ICaIDItem*>(root) : nullptr;
    return lookup ? dynamic_cast<TCaBaseFloor*>(lookup->FindByIDPath(Path)) : nullptr;
}

// Only a floor that was found ends the search: a null result leaves the cache empty, and the next
// call looks again. This lets a set read before its floors find them later.
TCaBaseFloor* TCaComponentSet::GetFloor() const
{
    if (TCaBaseFloor* cached = FFloor)
        return cached;
    TCaBaseFloor* floor = FindFloorByIDPath(FFloorIDPath.view());
    const_cast<kvld::TReadCache<TCaBaseFloor>&>(FFloor) = floor;
    return floor;
}

std::string TCaComponentSet::GetCompFloorName() const
{
    const TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetName() : std::string();
}

// Inside a project the pictures lie in a fixed subfolder of the project folder. Elsewhere the
// nearest owner that offers an image store decides, and without one the path is empty.
std::string TCaComponentSet::GetImageStorePath()
{
    if (auto* project = dynamic_cast<ICaProject*>(GetRoot()))
        return (std::filesystem::path(project->GetProjectFolder()) / "构件分类库").string();
    auto* store = kvld::FindOwnerIntf<ICaImageStore>(this);
    return store ? store->GetImageStorePath() : std::string();
}

TCaComponentImage& TCaComponentSet::GetComponentImage()
{
    // The pictures keep the name they were given (taken over from a library
    // set, say): only their folder is the project's.
    FImage.SetFolder(GetImageStorePath());
    return FImage;
}

// ---- Instances ----

int TCaComponentSet::AddInstance(TObject* Component)
{
    // Returns -1 for other classes. An instance already listed is not added twice; its existing
    // index is returned.
    if (!dynamic_cast<TCaBluePrintComponent*>(Component))
        return -1;
    ResolvePendingInstances();
    const int index = FInstances.IndexOf(Component);
    return index >= 0 ? index : FInstances.Add(Component);
}

void TCaComponentSet::InsertInstance(int Index, TObject* Component)
{
    if (!dynamic_cast<TCaBluePrintComponent*>(Component))
        return;
    ResolvePendingInstances();
    // An index outside the list means append: with 3 instances, 7 or -1 both become 3. The pending
    // paths are resolved first, because they change the count.
    if (Index < 0 || Index > FInstances.Count())
        Index = FInstances.Count();
    FInstances.Insert(Index, Component);
}

void TCaComponentSet::DeleteInstance(int Index)
{
    ResolvePendingInstances();
    // The pointer is fetched before the entry is deleted, since the templates are told by object
    // and not by index.
    TObject* instance = FInstances.Get(Index);
    if (!instance)
        return;
    FInstances.Delete(Index);
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->RemoveInstance(instance);
}

// Returns the index the instance had before it was taken out, or that of a failed search.
int TCaComponentSet::RemoveInstance(TObject* Component)
{
    const int index = IndexOfInstance(Component);
    DeleteInstance(index);
    return index;
}

TObject* TCaComponentSet::ExtractInstance(TObject* Component)
{
    const int index = IndexOfInstance(Component);
    if (index < 0)
        return nullptr;
    DeleteInstance(index);
    return Component;
}

void TCaComponentSet::MoveInstance(int CurIndex, int NewIndex)
{
    ResolvePendingInstances();
    FInstances.Move(CurIndex, NewIndex);
}

void TCaComponentSet::ClearInstances()
{
    // Resolved first on purpose: paths left pending would be turned into instances by the next
    // access and refill the cleared list.
    ResolvePendingInstances();
    FInstances.Clear();
    for (int i = 0; i < GetTemplateCount(); ++i)
        GetTemplate(i)->ClearInstances();
}

int TCaComponentSet::GetInstanceCount()
{
    ResolvePendingInstances();
    return FInstances.Count();
}

int TCaComponentSet::IndexOfInstance(TObject* Component)
{
    ResolvePendingInstances();
    return FInstances.IndexOf(Component);
}

TObject* TCaComponentSet::GetInstance(int Index)
{
    ResolvePendingInstances();
    return FInstances.Get(Index);
}

// Entry point for lazy loading, called by the methods that read or change the instance list. The
// paths are cleared after one attempt, so those that lead to nothing or to another class are
// dropped for good. The first call must therefore come once the instances can be found in the
// model.
void TCaComponentSet::ResolvePendingInstances()
{
    if (FPendingInstancePaths.empty())
        return;
    for (TObject* found : kvld::ResolvePaths(*this, FPendingInstancePaths, FInstances))
        if (dynamic_cast<TCaBluePrintComponent*>(found))
            FInstances.Add(found);
    FPendingInstancePaths.clear();
}

TCaBluePrintComponent* TCaComponentSet::AddNewInstance()
{
    TCaTemplateComponent* current = GetCurrentTemplate();
    if (!current)
        return nullptr;
    // The new instance is entered twice, in the set's list and in the current template's;
    // DeleteInstance later removes it from both.
    auto* component = kvld::NewObject<TCaBluePrintComponent>();
    component->InitFromTemplate(current);
    component->SetComponentSet(this);
    AddInstance(component);
    current->AddInstance(component);
    GiveShapeCopyTo(component);
    return component;
}

// Always enters the component in the template. Without AddToDefinition it stays out of the set's
// list and its link to a set is cleared, so GetInstanceCount does not count it.
TCaBluePrintComponent* TCaComponentSet::Register(TCaBluePrintComponent* Component, TCaTemplateComponent* Template,
                                                 bool AddToDefinition)
{
    Template->AddInstance(Component);
    if (AddToDefinition) {
        Component->SetComponentSet(this);
        AddInstance(Component);
    } else {
        Component->SetComponentSet(nullptr);
    }
    return Component;
}

TCaBluePrintComponent* TCaComponentSet::NewInstanceForDirection(TCaCompDirection Direction, bool AddToDefinition)
{
    TCaTemplateComponent* found = GetTemplateByDirection(Direction);
    if (!found)
        return nullptr;
    auto* component = kvld::NewObject<TCaBluePrintComponent>();
    GiveShapeCopyTo(component);
    component->InitFromTemplate(found);
    return Register(component, found, AddToDefinition);
}

void TCaComponentSet::GiveShapeCopyTo(TObject* Component)
{
    auto* component = dynamic_cast<TCaBluePrintComponent*>(Component);
    if (!component || !FShape)
        return;
    // The instance gets a copy of its own, so editing its section does not alter the definition.
    // The changed marks are cleared, so that no value counts as altered on the instance yet.
    auto copy = kvld::CopyInstanceSection(FShape.get());
    if (!copy)
        return;
    copy->MarkAllParamsChanged(false);
    component->SetParameterizeShape(std::move(copy));
}

// Reuses an existing component: the template is chosen by the component's own direction, and null
// is returned, with the component untouched, when no template has it.
TCaBluePrintComponent* TCaComponentSet::ApplyTemplateToComponent(TObject* Component, bool AddToDefinition)
{
    auto* component = dynamic_cast<TCaBluePrintComponent*>(Component);
    if (!component)
        return nullptr;
    TCaTemplateComponent* found = GetTemplateByDirection(component->GetCompDirect());
    if (!found)
        return nullptr;
    component->AssignFromTemplate(found);
    return Register(component, found, AddToDefinition);
}

void TCaComponentSet::SetInstanceShapeValues(TObject* Component)
{
    auto* component = dynamic_cast<TCaBluePrintComponent*>(Component);
    TCaBaseParameterizeShape* own = component ? component->GetParameterizeShape() : nullptr;
    // Values are taken over only between shapes of exactly the same class. The instance keeps its
    // shape object and merely receives the values.
    if (own && FShape && &own->ClassInfo() == &FShape->ClassInfo())
        own->Assign(FShape.get());
}

// ---- Model object ----

void TCaComponentSet::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    FTemplates.SetOwner(this);
    // The floor was found through the root, and a new owner can mean another root, so the cached
    // one no longer counts.
    FFloor = nullptr;
}

TObject* TCaComponentSet::FindByIDPath(std::string_view Path)
{
    const std::string own = GetID();
    if (Path == own)
        return this;
    std::string_view rest;
    // Below the set's own ID the path is followed into the templates only; instances are not
    // searched.
    if (kvld::StripIDPathHead(Path, own, rest))
        return FTemplates.FindByIDPath(rest);
    return nullptr;
}

void TCaComponentSet::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    if (auto* observer = kvld::FindOwnerIntf<ICaComponentSetObserver>(this))
        observer->ComponentSetRemoving(this);
}

// The instances are shared, not copied: both sets list the same objects afterwards. Asking the
// source for its count first resolves its pending paths. The additions go into a list that
// AssignAllButInstances has just emptied.
void TCaComponentSet::Assign(TObject* Source)
{
    TCaComponentSet* other = AssignAllButInstances(Source);
    if (!other)
        return;
    for (int i = 0; i < other->GetInstanceCount(); ++i)
        FInstances.Add(other->GetInstance(i));
}

TCaComponentSet* TCaComponentSet::AssignAllButInstances(TObject* Source)
{
    // Checked before the cast, so that a system set is refused with an exception and not silently
    // copied as an ordinary one.
    if (Source && Source->ClassInfo().InheritsFrom("TCaSysComponentSet"))
        throw kvld::Exception("请调用TCaComponentSet的AssignSysCompSet方法，谢谢！");
    auto* other = dynamic_cast<TCaComponentSet*>(Source);
    if (!other)
        return nullptr;
    TCaBaseItem::Assign(Source);
    SetName(other->GetName());
    FFloorIDPath = other->FFloorIDPath;
    FSpecialCode = other->FSpecialCode;
    FCompSpec = other->FCompSpec;
    FCompCategory = other->FCompCategory;
    FCompSubClass = other->FCompSubClass;
    FColor = other->FColor;
    FTemplateIndex = other->FTemplateIndex;
    FIMEFlag = other->FIMEFlag;
    FCompModel = other->FCompModel;
    FNotes = other->FNotes;
    FIsNoteComp = other->FIsNoteComp;
    FPX = other->FPX;
    FPXIsOwner = other->FPXIsOwner;
    // The getter is used, so a command the source merely derives from its subclass is stored here
    // as an explicit one.
    FCurCommandName = other->GetCurCommandName();
    FDirections = 0;
    FFloor = nullptr;
    // Only notes where the source's files lie. They are copied to this set's own place when it is
    // saved.
    FImage.AssignFiles(other->FImage, other->GetImageStorePath(), other->FImage.GetFileName());
    FTemplates.Clear();
    for (int i = 0; i < other->GetTemplateCount(); ++i) {
        // Each template is a new object, with its owner set before the values are assigned.
        // FTemplates.Add is called directly, bypassing AddTemplate, which is why the direction
        // mask is rebuilt after the loop.
        auto* copy = kvld::NewObject<TCaTemplateComponent>();
        copy->SetOwner(&FTemplates);
        copy->Assign(other->GetTemplate(i));
        FTemplates.Add(copy);
    }
    RebuildDirections();
    FInstances.Clear();
    // Paths still waiting from the set's former content would otherwise add its old instances on
    // the next access.
    FPendingInstancePaths.clear();
    FShape.reset(kvld::CopyParameterizeShape(other->FShape.get()));
    if (FShape) {
        FShape->SetOwner(this);
        ApplyShapeToTemplates(false);
    }
    return other;
}

// Compares the plain fields and then the templates pairwise, so the same templates in another
// order are not equal. Shape, instances, PX and the choice of current template are not compared.
bool TCaComponentSet::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaComponentSet*>(Other);
    if (!other || other->GetCode() != GetCode() || other->GetName() != GetName()
        || other->FFloorIDPath != FFloorIDPath || other->FSpecialCode != FSpecialCode
        || other->FCompSpec != FCompSpec || other->FCompCategory != FCompCategory
        || other->FCompSubClass != FCompSubClass || other->FColor != FColor || other->FCompModel != FCompModel
        || other->FNotes != FNotes || other->FIsNoteComp != FIsNoteComp
        || other->GetTemplateCount() != GetTemplateCount() || other->FIMEFlag != FIMEFlag)
        return false;
    for (int i = 0; i < GetTemplateCount(); ++i)
        if (!GetTemplate(i)->Equals(other->GetTemplate(i)))
            return false;
    return true;
}

TCaComponentSetList* TCaComponentSet::GetSetList() const { return dynamic_cast<TCaComponentSetList*>(GetOwner()); }

bool TCaComponentSet::IsCurrent() const
{
    TCaComponentSetList* list = GetSetList();
    return list && list->GetCurrentComponentSet() == this;
}

int TCaComponentSet::CalcIfNeeded()
{
    // FCalculating stops a nested call, made by shape or templates while they calculate, from
    // starting the work again.
    if (FCalculated || FCalculating)
        return 0;
    FCalculating = true;
    // The flags are set in a destructor, so they are also put right when a calculation throws;
    // otherwise FCalculating would stay true and block all later runs.
    struct TDone {
        TCaComponentSet& FSet;
        ~TDone()
        {
            FSet.FCalculated = true;
            FSet.FCalculating = false;
        }
    } done{*this};
    // The shape goes first because template formulas can refer to its results, such as [参数图!断面面积].
    if (FShape)
        FShape->Calculate();
    FTemplates.Calculate();
    return 0;
}

bool TCaComponentSet::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    // Any change message makes the results stale, even one without details, which ends here.
    FCalculated = false;
    const TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return true;
    const int kind = static_cast<int>(Message.WParam);
    if (info->Direction == cdDownward) {
        ForwardChangeNotify(&FTemplates, this, cdDownward, info->Source, kind);
        if (FShape)
            ForwardChangeNotify(FShape.get(), this, cdDownward, nullptr, kind);
    } else {
        // A change in the shape also concerns the templates, so it is sent down to them as well as
        // up. Changes from other senders only go up.
        if (FShape && info->Sender == FShape.get())
            ForwardChangeNotify(&FTemplates, this, cdDownward, info->Source, kind);
        // The owner is skipped when it sent the message itself, which would otherwise bounce
        // between the two.
        if (GetOwner() && GetOwner() != info->Sender && dynamic_cast<ICaNotify*>(GetOwner()))
            ForwardChangeNotify(GetOwner(), this, cdUpward, info->Source, kind);
    }
    return true;
}

// Needed wherever templates enter the list without AddTemplate, as when copying or reading a file.
void TCaComponentSet::RebuildDirections()
{
    FDirections = 0;
    for (int i = 0; i < GetTemplateCount(); ++i)
        FDirections |= static_cast<std::uint8_t>(1u << GetTemplate(i)->GetCompDirect());
}

// ---- Element COMPSET ----

int TCaComponentSet::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<COMPSET";
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    AppendAttr(head, "CD", GetCode());
    AppendAttr(head, "CA", XmlBoolToStr(FCalculated));
    AppendAttr(head, "FID", FFloorIDPath.view());
    AppendAttr(head, "SPC", FSpecialCode.view());
    AppendAttr(head, "CS", FCompSpec.view());
    AppendAttr(head, "CC", FCompCategory.view());
    AppendAttr(head, "CSC", FCompSubClass.view());
    AppendAttr(head, "SEL", XmlBoolToStr(GetSelected()));
    AppendAttr(head, "VS", XmlBoolToStr(FVisible));
    // The colour is written as a signed number: 0xFF000000 becomes -16777216, and the cast in
    // ReadAttributes turns it back into the same bits.
    AppendAttr(head, "CLR", kvld::IntToStr(static_cast<std::int32_t>(FColor)));
    AppendAttr(head, "TI", kvld::IntToStr(FTemplateIndex));
    AppendAttr(head, "IME", XmlBoolToStr(FIMEFlag));
    AppendAttr(head, "CM", FCompModel.view());
    // Writes the stored field and not the getter's result, so a derived command stays derived
    // after reading.
    AppendAttr(head, "CurCmd", FCurCommandName.view());
    AppendAttr(head, "NT", FNotes.view());
    AppendAttr(head, "CSS", kvld::IntToStr(FCompSetSoure));
    AppendAttr(head, "PX", kvld::FloatToStr(FPX));
    // The last two are spelt with a blank after the equals sign.
    head += std::string(" PXIsO= \"") + XmlBoolToStr(FPXIsOwner) + "\"";
    head += std::string(" INC= \"") + XmlBoolToStr(FIsNoteComp) + "\"";
    head += '>';
    WriteText(Stream, head);
    if (FShape)
        WriteChild(Stream, FShape.get(), {});
    WriteChild(Stream, &FTemplates, {});
    // The pending paths are handed over as well, so a set whose instances were never asked for can
    // be written without resolving them here.
    WriteText(Stream, kvld::InstanceItems(*this, FPendingInstancePaths, FInstances));
    // A failed picture copy does not stop the writing.
    FImage.SaveFiles(GetImageStorePath(), FImage.GetFileName());
    std::string floors = "<FIDList>";
    for (const kvld::PageString& path : FFloorIDPathList)
        floors += "<BPID IDPATH=\"" + path.str() + "\"/>";
    floors += "</FIDList></COMPSET>";
    WriteText(Stream, floors);
    return 0;
}

void TCaComponentSet::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The ID has to be in place before the path is registered, as the registration depends on it.
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
    // Fields are filled directly, bypassing setters such as SetName and SetNotes. Reading thus
    // neither notifies observers nor overwrites the templates.
    FName = Attributes.GetValueFromName("NM");
    SetCode(Attributes.GetValueFromName("CD"));
    FCalculated = XmlStrToBool(Attributes.GetValueOr("CA", "T"));
    FFloorIDPath = Attributes.GetValueOr("FID", "0");
    FSpecialCode = Attributes.GetValueOr("SPC", "");
    FCompSpec = Attributes.GetValueFromName("CS");
    FCompCategory = Attributes.GetValueFromName("CC");
    FCompSubClass = Attributes.GetValueFromName("CSC");
    SetSelected(XmlStrToBool(Attributes.GetValueFromName("SEL")));
    FVisible = XmlStrToBool(Attributes.GetValueFromName("VS"));
    FColor = static_cast<std::uint32_t>(kvld::RequiredIntAttr(Attributes, "CLR"));
    FTemplateIndex = kvld::RequiredIntAttr(Attributes, "TI");
    FIMEFlag = XmlStrToBool(Attributes.GetValueOr("IME", "F"));
    // When the attribute is absent the present value stays, unlike the fields above that fall back
    // to a default.
    if (std::string model; Attributes.TryGetValue("CM", model))
        FCompModel = model;
    FCurCommandName = Attributes.GetValueOr("CurCmd", "");
    if (std::string notes; Attributes.TryGetValue("NT", notes))
        FNotes = notes;
    const std::int32_t source = kvld::StrToIntDef(Attributes.GetValueOr("CSS", "1"), ctSysStore);
    // A number outside ctProject to ctCustomStore, like a text that is no number, ends up as
    // ctSysStore.
    FCompSetSoure = source >= ctProject && source <= ctCustomStore ? static_cast<TCompSetSoure>(source) : ctSysStore;
    double px = 0;
    FPX = kvld::TryStrToFloat(Attributes.GetValueOr("PX", "0"), px) ? px : 0;
    FPXIsOwner = XmlStrToBool(Attributes.GetValueOr("PXIsO", "F"));
    FIsNoteComp = XmlStrToBool(Attributes.GetValueOr("INC", "F"));
    FFloor = nullptr;
}

void TCaComponentSet::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    TObject* none = nullptr;
    // The shape is stored directly and not through SetParameterizeShape, so the template texts
    // read from the file are not recomputed. An unknown type returns without a Child.
    if (kvld::SameText(Name, "PS")) {
        auto shape = kvld::CreateParameterizeShape(Attributes.GetValueOr("PSTP", ""));
        if (!shape)
            return;
        FShape.reset(std::move(shape));
        FShape->SetOwner(this);
        FShape->StartElement({}, Attributes, none);
        // Child names the object that receives the nested elements from here on.
        Child = FShape.get();
    } else if (kvld::SameText(Name, "TempCompList")) {
        FTemplates.Clear();
        FTemplates.StartElement({}, Attributes, none);
        Child = &FTemplates;
    } else if (kvld::SameText(Name, "Item")) {
        // Only the path is kept, as the instance itself may not have been read yet;
        // ResolvePendingInstances looks it up later.
        AddPendingInstancePath(Attributes.GetValueOr("IDPATH", ""));
    } else if (kvld::SameText(Name, "BPID")) {
        AddFloorIDPath(Attributes.GetValueOr("IDPATH", ""));
    }
}

int TCaComponentSet::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "COMPSET")) {
        // By now the templates have been read straight into the list, so the mask can be built
        // from them.
        RebuildDirections();
        Action = saxActionPop;
    }
    return saxContinue;
}
