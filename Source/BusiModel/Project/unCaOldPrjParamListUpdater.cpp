/*
 * Carries listed parameters from component parameter lists into section shapes in three passes
 * over one project: the floor components of placed slabs and rafts, the placed instances' own
 * lists, and the current templates of slab and raft sets. The passes share the project, the shape
 * store and the code table, and walk each list through the same visitor. A target without a shape
 * receives a copy of the stored one, which later parameters and passes then find in place. A
 * parameter leaves its old list only after the shape has taken it, so one that finds no place
 * stays where it was. SetProject has to come first, because without a project each pass does
 * nothing and answers true.
 */
#include "BusiModel/Project/unCaOldPrjParamListUpdater.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaOldParameterizeShapeParamList.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <string>

KVLD_DEFINE_CLASS(TCaOldPrjParamListUpdater, TObject, nullptr, {})

namespace {

// The first version whose projects keep these parameters in the shape.
constexpr const char* kShapeParamsVersion = "1.00.0015";

// Exact text match. It gates the slab pass and the set pass, while the middle pass takes instances
// of any subclass.
bool IsSlabOrRaft(std::string_view SubClass)
{
    return SubClass == "现浇板" || SubClass == "筏板";
}

// Gives nullptr both for a null shape and for a shape of another class, so callers can pass an
// unchecked shape and test only the result.
TCaCompDigShapeParamList* DigParams(TCaBaseParameterizeShape* Shape)
{
    auto* listShape = dynamic_cast<TCaListParameterizeShape*>(Shape);
    return listShape ? listShape->GetDigShapeParamList() : nullptr;
}

// Call it after the shape's parameters have their final expressions, since the calculation works
// on what the shape holds at that moment.
void ChangedAndCalculated(TCaBaseParameterizeShape& Shape)
{
    SendChangeNotify(&Shape, cdUpward, 0);
    Shape.Calculate();
}

// The value follows from the expression: setting the value as well would
// overwrite the expression with the value's text.
void CopyValue(TCaCompParam& Target, TCaCompParam& Source)
{
    Target.SetParamExpr(Source.GetParamExpr());
}

} // namespace

bool NeedsOldParamListUpdate(std::string_view FileVersion)
{
    // The versions are compared as text, not as numbers, so the parts have to keep their zero
    // padding: "1.00.0014" needs the update, "1.00.0015" does not. An empty version sorts before
    // both and needs it too.
    return kvld::CompareStr(FileVersion, kShapeParamsVersion) < 0;
}

TCaOldPrjParamListUpdater::TCaOldPrjParamListUpdater(TCaParameterizeShapeStore* Store,
                                                     TCaOldParameterizeShapeParamList* Codes)
    : FStore(Store), FCodes(Codes ? Codes : &GetOldParameterizeShapeParamList())
{
}

bool TCaOldPrjParamListUpdater::SetProject(TCaProject* Project)
{
    FProject = Project;
    return true;
}

bool TCaOldPrjParamListUpdater::Execute()
{
    // Each result is kept in its own variable so that all three passes run even when an earlier
    // one answers false; joining the calls with && would skip the rest.
    const bool slabs = UpdateSlabInstances();
    const bool instances = UpdateBluePrintComponents();
    const bool sets = UpdateComponentSets();
    return slabs && instances && sets;
}

bool TCaOldPrjParamListUpdater::Lists(std::string_view Category, std::string_view SubClass, std::string_view Code)
{
    return FCodes && FCodes->Lists(Category, SubClass, Code);
}

template <class TVisit>
void TCaOldPrjParamListUpdater::ForEachListedParam(TCaCompParamList& Params, std::string_view Category,
                                                   std::string_view SubClass, TVisit Visit)
{
    // Running backwards lets a visit delete entry p: only entries behind it move up, and those
    // have been visited already. Items that are not a TCaCompParam are passed over.
    for (int p = Params.GetCount() - 1; p >= 0; --p)
        if (auto* param = dynamic_cast<TCaCompParam*>(Params.GetItem(p)); param && Lists(Category, SubClass, param->GetCode()))
            Visit(*param, p);
}

std::unique_ptr<TCaBaseParameterizeShape>
TCaOldPrjParamListUpdater::CreateStoreShape(std::string_view Category, std::string_view SubClass,
                                            std::string_view SpecialCode)
{
    if (!FStore)
        return nullptr;
    TCaListParameterizeShape* stored = FStore->FindShape(Category, SubClass, SpecialCode);
    if (!stored)
        return nullptr;
    // The factory builds the object from the stored shape's class name, so the copy has the same
    // dynamic type before Assign fills it. The caller owns the copy and can change it without
    // touching the store.
    std::unique_ptr<TCaBaseParameterizeShape> shape = GetParameterizeShapeFactory().CreateShape(stored->ClassName());
    if (shape)
        shape->Assign(stored);
    return shape;
}

// The name is looked up first, then the code. A known code or an unknown name goes through
// AddOrUpdateParam. If only the name is known, the entry with that name gets the new expression
// and keeps its own code, so no second entry of the same name appears. The result belongs to the
// shape's list.
TCaCompDigShapeParam* TCaOldPrjParamListUpdater::AddDigShapeParam(TCaBaseParameterizeShape& Shape, TCaCompParam& P)
{
    TCaCompDigShapeParamList* params = DigParams(&Shape);
    if (!params)
        return nullptr;
    int index = params->IndexOfName(P.GetName());
    if (index < 0 || params->IndexOfCode(P.GetCode()) >= 0)
        index = params->AddOrUpdateParam(P.GetCode(), P.GetName(), P.GetParamExpr(), "", P.GetParamType(),
                                         P.GetParamEditType(), P.GetUnits());
    else
        params->Items(index)->SetParamExpr(P.GetParamExpr());
    return params->Items(index);
}

void TCaOldPrjParamListUpdater::TakeStoreParam(TCaCompDigShapeParam& Param, std::string_view Category,
                                               std::string_view SubClass, std::string_view SpecialCode)
{
    // The temporary shape owns the parameter that is found in it, so it has to live until Assign
    // is done. Assign can replace the expression as well, which is why both callers run CopyValue
    // afterwards to put the project's own value back.
    std::unique_ptr<TCaBaseParameterizeShape> store = CreateStoreShape(Category, SubClass, SpecialCode);
    TCaCompDigShapeParamList* params = DigParams(store.get());
    if (TCaCompDigShapeParam* stored = params ? params->FindParamByCode(Param.GetCode()) : nullptr)
        Param.Assign(stored);
}

bool TCaOldPrjParamListUpdater::UpdateSlabInstances()
{
    TCaBluePrintComponentList* instances = FProject ? FProject->GetBluePrintComponentList() : nullptr;
    if (!instances)
        return true;
    for (int i = 0; i < instances->GetCount(); ++i) {
        auto* instance = dynamic_cast<TCaBluePrintComponent*>(instances->GetItem(i));
        if (!instance || !IsSlabOrRaft(instance->GetCompSubClass()))
            continue;
        // The first floor component supplies the values for the whole instance; those of the other
        // floors are not read, though their parameters are removed below.
        TCaComponent* first = instance->GetFirstFloorComponent();
        TCaCompParamList* params = first ? first->GetParamList() : nullptr;
        if (!params)
            continue;
        const std::string category = first->GetCompCategory();
        const std::string subClass = first->GetCompSubClass();
        const std::string special = first->GetSpecialCode();
        ForEachListedParam(*params, category, subClass, [&](TCaCompParam& listed, int) {
            TCaCompParam* param = &listed;
            TCaCompParam* used = nullptr;
            // An instance with a shape gets the parameter added and then filled from the store.
            // One without takes the whole store copy, and the parameter is looked up in it by
            // code. After that, the next listed parameter of the same instance goes through the
            // first branch.
            if (TCaBaseParameterizeShape* shape = instance->GetParameterizeShape()) {
                TCaCompDigShapeParam* added = AddDigShapeParam(*shape, *param);
                if (added)
                    TakeStoreParam(*added, category, subClass, special);
                used = added;
            } else if (std::unique_ptr<TCaBaseParameterizeShape> store = CreateStoreShape(category, subClass, special)) {
                instance->SetParameterizeShape(std::move(store));
                TCaCompDigShapeParamList* digs = DigParams(instance->GetParameterizeShape());
                used = digs ? digs->FindParamByCode(param->GetCode()) : nullptr;
            }
            // Without a parameter in the shape to receive the value, the floor components keep
            // theirs.
            if (!used)
                return;
            CopyValue(*used, *param);
            ChangedAndCalculated(*instance->GetParameterizeShape());
            // The code is copied because the removals below can destroy the parameter it is read
            // from, and a reference into it would dangle for the remaining floors.
            const std::string code = param->GetCode();
            for (TCaComponent* floor : instance->GetFloorComponents())
                if (TCaCompParamList* own = floor ? floor->GetParamList() : nullptr)
                    own->RemoveParamOfCode(code);
        });
    }
    return true;
}

bool TCaOldPrjParamListUpdater::UpdateBluePrintComponents()
{
    TCaBluePrintComponentList* instances = FProject ? FProject->GetBluePrintComponentList() : nullptr;
    if (!instances)
        return true;
    for (int i = 0; i < instances->GetCount(); ++i) {
        auto* instance = dynamic_cast<TCaBluePrintComponent*>(instances->GetItem(i));
        TCaCompParamList* params = instance ? instance->GetParamList() : nullptr;
        if (!params)
            continue;
        const std::string category = instance->GetCompCategory();
        const std::string subClass = instance->GetCompSubClass();
        // No store parameter is taken over here: the name, type, edit type and units come from the
        // instance's own parameter.
        ForEachListedParam(*params, category, subClass, [&](TCaCompParam& listed, int p) {
            TCaCompParam* param = &listed;
            if (TCaBaseParameterizeShape* shape = instance->GetParameterizeShape()) {
                if (AddDigShapeParam(*shape, *param))
                    params->Delete(p);
            } else if (std::unique_ptr<TCaBaseParameterizeShape> store =
                           CreateStoreShape(category, subClass, instance->GetSpecialCode())) {
                // The parameter is added before the shape is handed over. If the shape has no
                // parameter list, the copy is dropped, the instance stays without a shape and its
                // parameter is kept.
                if (AddDigShapeParam(*store, *param)) {
                    instance->SetParameterizeShape(std::move(store));
                    params->Delete(p);
                }
            }
        });
        // Runs once per instance after all visits, even if nothing was moved, whereas the slab
        // pass recalculates after each parameter.
        if (TCaBaseParameterizeShape* shape = instance->GetParameterizeShape())
            ChangedAndCalculated(*shape);
    }
    return true;
}

bool TCaOldPrjParamListUpdater::UpdateComponentSets()
{
    TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr;
    if (!sets)
        return true;
    for (int i = 0; i < sets->GetCount(); ++i) {
        TCaComponentSet* set = sets->GetComponentSet(i);
        if (!set || !IsSlabOrRaft(set->GetCompSubClass()))
            continue;
        TCaTemplateComponent* current = set->GetCurrentTemplate();
        TCaCompParamList* params = current ? current->GetParamList() : nullptr;
        if (!params)
            continue;
        const std::string category = set->GetCompCategory();
        const std::string subClass = set->GetCompSubClass();
        const std::string special = set->GetSpecialCode();
        ForEachListedParam(*params, category, subClass, [&](TCaCompParam& listed, int p) {
            TCaCompParam* param = &listed;
            if (TCaBaseParameterizeShape* shape = set->GetParameterizeShape()) {
                // The parameter is deleted last, because CopyValue still reads its expression
                // after the store's settings have been taken over.
                if (TCaCompDigShapeParam* added = AddDigShapeParam(*shape, *param)) {
                    TakeStoreParam(*added, category, subClass, special);
                    CopyValue(*added, *param);
                    params->Delete(p);
                }
            } else if (std::unique_ptr<TCaBaseParameterizeShape> store = CreateStoreShape(category, subClass, special)) {
                TCaCompDigShapeParamList* digs = DigParams(store.get());
                // Looked up before the shape is handed over and used after it. Moving the
                // unique_ptr does not move the shape itself, so the pointer holds as long as the
                // set keeps that same object.
                TCaCompDigShapeParam* stored = digs ? digs->FindParamByCode(param->GetCode()) : nullptr;
                set->SetParameterizeShape(std::move(store));
                if (stored) {
                    CopyValue(*stored, *param);
                    params->Delete(p);
                }
            }
        });
    }
    return true;
}
