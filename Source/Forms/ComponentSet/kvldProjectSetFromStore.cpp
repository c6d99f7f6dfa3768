/*
 * Builds a project component set from a store set in two stages. The first makes a set owned by a
 * unique_ptr, with its template data, floor, name and section filled in that order. The second
 * adds it to the project's list, passes ownership on, then notifies and calculates it. A
 * std::exception in either stage ends as a null result, so callers test the pointer. Copying a
 * drawing command from a similar set is a separate call that neither stage makes.
 */
#include "Forms/ComponentSet/kvldProjectSetFromStore.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/kvldSectionParamRepeats.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Forms/ComponentSet/kvldComponentSetFloors.h"

#include <exception>
#include <memory>

namespace kvld {

namespace {

// The store's templates come without their cached kind of digitizing; it is
// what their parameter "数字化类型" says.
void TakeDigitizerTypes(TCaComponentSet& Set)
{
    // The text of the parameter is turned into a type first, then DigitizerTypeOfSubClass settles
    // it together with the template's sub-class. Templates without a parameter list keep the type
    // they have.
    for (int i = 0; i < Set.GetTemplateCount(); ++i)
        if (TCaTemplateComponent* kind = Set.GetTemplate(i))
            if (TCaCompParamList* params = kind->GetParamList())
                kind->SetDigitizerType(
                    DigitizerTypeOfSubClass(kind->GetCompSubClass(),
                                            DigitizerTypeFromText(params->GetParamExprByCode("数字化类型"))));
}

// Negative steel takes its distribution bars from the project's setting.
void TakeDistributionSteel(TCaComponentSet& Set)
{
    // Works on the current template only, so the set must already be assigned from the store set.
    // Without settings, or when the template lacks "分布钢筋", nothing changes.
    TCaSteelCalcSettingParamList* settings = GetCurSteelCalcSettingParamList();
    TCaTemplateComponent* kind = Set.GetCurrentTemplate();
    TCaCompParamList* params = kind ? kind->GetParamList() : nullptr;
    if (settings && params && params->FindParamByCode("分布钢筋"))
        params->SetParamExprByCode("分布钢筋", settings->GetValueByCode("分布钢筋配置"));
}

// Returns a calculated copy of the stored shape, or null when it cannot be copied. Set is read
// only for its sub-class.
std::unique_ptr<TCaBaseParameterizeShape> SectionFor(const TCaComponentSet& Set, TCaListParameterizeShape& Stored,
                                                     int NotifyKind)
{
    std::unique_ptr<TCaBaseParameterizeShape> copy = CopyParameterizeShape(&Stored);
    if (!copy)
        return nullptr;
    // The bars are written to the copy, so the stored shape keeps its own. A "矩形" section has
    // three separate bar codes to fill, other sections a single one for all longitudinal bars.
    if (Set.GetCompSubClass() == "构造柱")
        if (auto* section = dynamic_cast<TCaListParameterizeShape*>(copy.get()))
            if (TCaCompSteelParamList* steel = section->GetSteelParamList()) {
                if (section->GetName() == "矩形")
                    for (const char* code : {"角筋", "B边一侧中部筋", "H边一侧中部筋"})
                        steel->SetParamExprByCode(code, "4B12");
                else
                    steel->SetParamExprByCode("全部纵筋", "4B12");
            }
    // Comes after the steel is set, so that the notification and the calculation both work with
    // the new bars.
    ForwardChangeNotify(copy.get(), copy.get(), cdDownward, nullptr, NotifyKind);
    copy->Calculate();
    return copy;
}

} // namespace

// Until the return the unique_ptr owns the set, so each early exit and each exception frees the
// half-made object and the project's list is not added to.
std::unique_ptr<TCaComponentSet> MakeSetFromStore(TCaProject& Project, TCaSysComponentSet& StoreSet,
                                                  TCaListParameterizeShape* Shape, int NotifyKind)
{
    TCaComponentSetList* list = Project.GetComponentSetList();
    if (!list)
        return nullptr;
    try {
        auto set = MakeObject<TCaComponentSet>();
        set->SetOwner(list);
        set->AssignSysCompSet(&StoreSet);
        // Needs the templates that AssignSysCompSet brings, as does the distribution steel below.
        TakeDigitizerTypes(*set);
        if (set->GetCompSubClass() == "板负筋")
            TakeDistributionSteel(*set);

        TCaBluePrint* sheet = Project.GetCurBluePrint();
        TCaBluePrintMapToFloor* mapping = SheetFloorMap(sheet);
        // A door or window needs the mapping because its floor list is filled from it. Other sets
        // can do without: they keep the floor path they have after the assignment.
        if (IsDoorOrWindowSubClass(set->GetCompSubClass())) {
            if (!mapping)
                return nullptr;
            set->SetName(list->MakeUniqueNameOnFloor(set->GetName(), ""));
            set->AddFloorIDPath(mapping->GetIDPath());
        } else {
            if (mapping) {
                // The mapping's path is what a sheet's sets are found by, so it
                // is stored after the floor, which would store its own.
                if (TCaBaseFloor* floor = sheet->GetFloor())
                    set->SetFloor(floor);
                set->SetFloorIDPath(mapping->GetIDPath());
            }
            // Must follow the floor assignment, since the name is made unique for the path the set
            // has at this moment.
            set->SetName(list->MakeUniqueNameOnFloor(set->GetName(), set->GetFloorIDPath()));
        }
        // When the shape cannot be copied, the set is still returned, with the section it had.
        if (Shape)
            if (std::unique_ptr<TCaBaseParameterizeShape> section = SectionFor(*set, *Shape, NotifyKind)) {
                set->SetParameterizeShape(std::move(section));
                // Runs after the section is in place, because it compares the parameters of the
                // section with those of the set.
                DropSectionParamsTheKindHas(*set);
            }
        return set;
    } catch (const std::exception&) {
        return nullptr;
    }
}

TCaComponentSet* CreateProjectSetFromStore(TCaProject& Project, TCaSysComponentSet& StoreSet,
                                           TCaListParameterizeShape* Shape, int NotifyKind)
{
    std::unique_ptr<TCaComponentSet> set = MakeSetFromStore(Project, StoreSet, Shape, NotifyKind);
    if (!set)
        return nullptr;
    TCaComponentSetList* list = Project.GetComponentSetList();
    try {
        TCaComponentSet* made = set.get();
        // On a negative index the unique_ptr still owns the set and frees it on return.
        if (list->Add(made) < 0)
            return nullptr;
        // From here the list holds the set, and the unique_ptr must not delete it as well.
        set.release();
        try {
            ForwardChangeNotify(made, made, cdDownward, nullptr, NotifyKind);
            made->CalcIfNeeded();
        } catch (...) {
            // Takes the set out of the list again when the notification or calculation throws. The
            // rethrown std::exception reaches the outer handler and becomes null; anything else
            // goes on to the caller.
            list->Remove(made);
            throw;
        }
        return made;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Leaves the set's command as it is when no other set matches or the matching ones have no
// command.
void CopyCommandName(TCaProject& Project, TCaComponentSet& Set)
{
    TCaComponentSetList* list = Project.GetComponentSetList();
    TCaTemplateComponent* own = Set.GetCurrentTemplate();
    if (!list || !own)
        return;
    const std::string guid = own->GetGUID();
    const bool hasShape = Set.GetParameterizeShape() != nullptr;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaComponentSet* other = list->GetComponentSet(i);
        if (!other || other == &Set)
            continue;
        TCaTemplateComponent* kind = other->GetCurrentTemplate();
        if (!kind || kind->GetGUID() != guid || (other->GetParameterizeShape() != nullptr) != hasShape)
            continue;
        const std::string command = other->GetCurCommandName();
        // An empty command does not end the search: with matching sets whose commands are "", "A"
        // and "B", the set gets "A".
        if (!command.empty()) {
            Set.SetCurCommandName(command);
            return;
        }
    }
}

// For "砼柱" the result is "新建砼柱构件类".
std::string NewSetCaption(std::string_view SubClass) { return "新建" + std::string(SubClass) + "构件类"; }

} // namespace kvld
