// The definition's comparisons with other definitions, its fixed kind order
// and its place in the component library.
#include "BusiModel/ComponentSets/unCaComponentSet.h"

#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentSetListOwnerIntf.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One row of the fixed kind order. GetKindOrder takes the first row that fits, so a row with an
// empty sub-class must stand after the specific rows of its category.
struct TKindOrder {
    std::string_view FCategory;
    std::string_view FSubClass; // empty: any other sub-class of the category
    int FOrder;
};

// The numbers, not the row positions, give the order. 梁 with 圈梁 yields 590 and so comes after 墙
// with 砼墙 at 500, while a 梁 of a sub-class not listed yields 303. Moving the row 梁 with "" above
// 圈梁 would give that one 303 too.
constexpr std::array<TKindOrder, 27> kKindOrders{{
    {"土(石)方工程", "平整场地", 0},   {"土(石)方工程", "挖土方", 30},   {"土(石)方工程", "土方回填", 50},
    {"土(石)方工程", "", 10000},      {"基础工程", "预制钢筋混凝土方桩", 100}, {"基础工程", "筏板", 102},
    {"基础工程", "", 103},           {"柱", "构造柱", 592},            {"柱", "", 200},
    {"板", "现浇板", 400},           {"板", "", 401},                 {"梁", "框架梁", 300},
    {"梁", "暗梁", 302},             {"梁", "圈梁", 590},             {"梁", "过梁", 591},
    {"梁", "", 303},                 {"墙", "砼墙", 500},             {"墙", "砖墙", 501},
    {"墙", "填充墙", 502},           {"墙", "", 503},                 {"门窗洞口", "圆形门", 700},
    {"门窗洞口", "", 701},           {"楼梯", "楼梯", 600},           {"楼梯", "弧形楼梯", 601},
    {"楼梯", "螺旋楼梯", 602},       {"楼梯", "", 603},               {"墙、柱面工程", "", 900},
}};

// The small components in their order from 800.
constexpr std::array<std::string_view, 22> kSmallComponents{
    "生活水箱", "建筑面积", "单排脚手架", "双排脚手架", "阳台防盗铁栅", "雨篷", "压顶", "水簸箕",
    "落水管", "雨水口", "变形缝", "挑檐天沟", "坡道", "勒脚", "弧形台阶", "零星砖砌体",
    "栏板", "屋面", "防水", "地下室防水", "墙身防潮", "分格缝"};

} // namespace

// Accepts another definition or a project component and compares sub-class, category and
// discipline without regard to case. nullptr or an object of another type gives false.
bool TCaComponentSet::IsSameKind(TObject* Other) const
{
    auto* other = dynamic_cast<TCaComponentSet*>(Other);
    if (!other) {
        auto* component = dynamic_cast<TCaBasePrjComp*>(Other);
        return component && kvld::SameText(component->GetCompSubClass(), GetCompSubClass())
            && kvld::SameText(component->GetCompCategory(), GetCompCategory())
            && kvld::SameText(component->GetCompSpec(), GetCompSpec());
    }
    return kvld::SameText(other->GetCompSubClass(), GetCompSubClass())
        && kvld::SameText(other->GetCompCategory(), GetCompCategory())
        && kvld::SameText(other->GetCompSpec(), GetCompSpec());
}

namespace {

// The template's host kinds (triples of discipline, category and sub-class)
// name the host's kind.
bool TakesHost(const TCaTemplateComponent& Template, TCaBaseComponent* Host)
{
    if (!Host)
        return false;
    const std::vector<std::string> kinds = Template.GetHostSubClassTexts();
    // The texts are read three at a time, and an incomplete triple at the end is ignored: seven
    // texts give the triples at 0 and 3. Unlike IsSameKind, the comparison is exact.
    for (std::size_t i = 0; i + 2 < kinds.size(); i += 3)
        if (kinds[i] == Host->GetCompSpec() && kinds[i + 1] == Host->GetCompCategory()
            && kinds[i + 2] == Host->GetCompSubClass())
            return true;
    return false;
}

} // namespace

// A template fits if direction and parasitic flag equal the component's and its digitizer type is
// acceptable. For a parasitic component it must also name the kind of the host, so one without a
// host fits no template.
bool TCaComponentSet::HasTemplateFor(TCaComponent* Component)
{
    if (!Component)
        return false;
    auto* ownTemplate = dynamic_cast<TCaTemplateComponent*>(Component->GetTempComp());
    const TDigitizerType type = Component->GetDigitizerType();
    for (int i = 0; i < GetTemplateCount(); ++i) {
        TCaTemplateComponent* templ = GetTemplate(i);
        if (templ->GetCompDirect() != Component->GetCompDirect() || templ->GetIsParasitic() != Component->GetIsParasitic())
            continue;
        const TDigitizerType templType = templ->GetDigitizerType();
        // The type may equal either the component's own or that of the template it uses now. A
        // component whose type differs from its template's can thus still move to a definition
        // with the same kind of template.
        if (templType != type && !(ownTemplate && templType == ownTemplate->GetDigitizerType()))
            continue;
        if (Component->GetIsParasitic() && !TakesHost(*templ, Component->GetHostComponent()))
            continue;
        return true;
    }
    return false;
}

bool TCaComponentSet::FloorContains(TCaBaseFloor* Floor, TCaBaseFloor* Other)
{
    return Floor && Other && Floor->ContainsFloor(Other);
}

// Templates are paired by GUID, so their order does not matter, and each pair must also pass
// IsSameTemplate. Two definitions without templates are not equal, which keeps empty definitions
// from being taken for copies of each other.
bool TCaComponentSet::TemplatesEqual(TCaComponentSet* Other)
{
    if (!Other || GetTemplateCount() == 0 || GetTemplateCount() != Other->GetTemplateCount())
        return false;
    for (int i = 0; i < GetTemplateCount(); ++i) {
        TCaTemplateComponent* own = GetTemplate(i);
        TCaTemplateComponent* match = nullptr;
        for (int j = 0; j < Other->GetTemplateCount() && !match; ++j)
            if (Other->GetTemplate(j)->GetGUID() == own->GetGUID())
                match = Other->GetTemplate(j);
        if (!match || !own->IsSameTemplate(match))
            return false;
    }
    return true;
}

bool TCaComponentSet::ShapesEqual(TCaComponentSet* Other)
{
    if (!Other)
        return false;
    TCaBaseParameterizeShape* own = GetParameterizeShape();
    TCaBaseParameterizeShape* other = Other->GetParameterizeShape();
    // Two definitions without a section count as equal. If only one has a section, they differ.
    if (!own || !other)
        return !own && !other;
    return own->Equals(other);
}

bool TCaComponentSet::CanTake(TObject* Other)
{
    if (auto* component = dynamic_cast<TCaComponent*>(Other)) {
        // For a component, this definition's floor must contain the component's floor, so a
        // missing floor on either side refuses it.
        if (!IsSameKind(component) || !HasTemplateFor(component) || !FloorContains(GetFloor(), component->GetFloor()))
            return false;
        const TCaBaseParameterizeShape* own = GetParameterizeShape();
        const TCaBaseParameterizeShape* theirs = component->GetParameterizeShape();
        // Only the class of the section has to agree, not its values, and a missing section on
        // either side is no obstacle.
        return !own || !theirs || &own->ClassInfo() == &theirs->ClassInfo();
    }
    auto* other = dynamic_cast<TCaComponentSet*>(Other);
    // Stricter than for a component: the sections must be equal in full and both must have the
    // very same floor object. Templates are not compared.
    return other && IsSameKind(other) && ShapesEqual(other) && GetFloor() == other->GetFloor();
}

// Returns a number to sort by, smaller first, from category and sub-class only. The discipline
// plays no part.
int TCaComponentSet::GetKindOrder() const
{
    const std::string category = GetCompCategory();
    const std::string subClass = GetCompSubClass();
    // This category has its own numbering from the position in kSmallComponents: 生活水箱 gives 800,
    // 雨篷 at index 5 gives 805, and the last of the 22 entries gives 821. An unlisted sub-class
    // gets 822 and follows them all. Adding a name to the array requires raising that number as
    // well.
    if (kvld::SameText(category, "零星构件")) {
        for (std::size_t i = 0; i < kSmallComponents.size(); ++i)
            if (kvld::SameText(subClass, kSmallComponents[i]))
                return 800 + static_cast<int>(i);
        return 822;
    }
    for (const TKindOrder& row : kKindOrders)
        if (kvld::SameText(category, row.FCategory) && (row.FSubClass.empty() || kvld::SameText(subClass, row.FSubClass)))
            return row.FOrder;
    // Unknown categories go to the end, level with the unlisted sub-classes of 土(石)方工程.
    return 10000;
}

TCaSysComponentSet* TCaComponentSet::FindLibrarySet(const TCaComponentStore& Store) const
{
    // Returns the first set in store order whose category and sub-class match exactly. The
    // discipline is not compared.
    for (int i = 0; i < Store.GetCount(); ++i)
        if (TCaSysComponentSet* set = Store.GetSet(i);
            set && set->GetCompCategory() == GetCompCategory() && set->GetCompSubClass() == GetCompSubClass())
            return set;
    return nullptr;
}

// The base class's search goes first. Only if it finds nothing is an equal definition looked for
// in the project's list, by name, floor number, templates and section. A definition without
// templates can't be found that second way, since TemplatesEqual refuses it.
TObject* TCaComponentSet::FindCopyIn(TObject* Project)
{
    if (TObject* copy = TCaBaseItem::FindCopyIn(Project))
        return copy;
    auto* owner = dynamic_cast<ICaComponentSetListOwner*>(Project);
    TCaComponentSetList* list = owner ? owner->GetComponentSetList() : nullptr;
    // A copy on the clipboard has no floors of its own: its floor path is
    // its source's, which names the floor in the project it came from.
    TCaBaseFloor* floor = GetFloor();
    if (!floor)
        if (auto* lookup = dynamic_cast<ICaIDItem*>(Project))
            floor = dynamic_cast<TCaBaseFloor*>(lookup->FindByIDPath(GetFloorIDPath()));
    // Without a floor there is no floor number to compare, so the search by equality is given up.
    if (!list || !floor)
        return nullptr;
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaComponentSet*>(list->GetItem(i));
        // Floors are compared by number because two projects hold different floor objects for the
        // same storey. Excluding this definition matters when Project is its own project, where it
        // would otherwise find itself.
        if (other && other != this && kvld::SameText(other->GetName(), GetName()) && other->GetFloor()
            && other->GetFloor()->GetFloorNo() == floor->GetFloorNo() && TemplatesEqual(other) && ShapesEqual(other))
            return other;
    }
    return nullptr;
}
