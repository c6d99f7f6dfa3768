// The pillar definitions that confirmed column details fill: found on the
// sheet's floor under the name or its twin, or made from the system library.
#include "BusiModel/Commands/CadRecognition/unCaPillarSampleDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadRecognition/kvldPillarTwinName.h"
#include "BusiModel/CadRecognition/unCaPillarSampleDistinguishInfo.h"
#include "BusiModel/Commands/CadRecognition/kvldPillarDefinitions.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNumText.h"

#include <exception>
#include <memory>

namespace {

// Names both the class that is created for a new definition and the stored shape that the new one
// is assigned from.
constexpr const char* kRectangleShape = "TCaRectangleParameterizeShape";

} // namespace

std::string TCaPillarSampleDistinguishCommand::GetPillarKind(std::string_view Name) const
{
    return ReadPillarKind(Name);
}

// Empty without a sheet or without a floor mapping. Searching and creating both use this path, so
// a definition made here can be found again under its name on the same floor.
std::string TCaPillarSampleDistinguishCommand::FloorPath() const
{
    TCaBluePrintMapToFloor* mapping = FSheet ? FSheet->GetMapToFloor() : nullptr;
    return mapping ? mapping->GetIDPath() : std::string();
}

TCaComponentSet* TCaPillarSampleDistinguishCommand::FindDefinition(std::string_view Kind, std::string_view Name,
                                                                   std::string_view Creator) const
{
    return FDefinitions ? kvld::FindFloorPillarSet(*FDefinitions, Kind, Name, FloorPath(), Creator) : nullptr;
}

// Tries the name itself, then its twin, then the system library. Exact is true only when the first
// search succeeds; a newly made definition leaves it false although it receives the name.
TCaComponentSet* TCaPillarSampleDistinguishCommand::FindOrCreateDefinition(std::string_view Name, bool& Exact)
{
    const std::string kind = GetPillarKind(Name);
    Exact = false;
    if (TCaComponentSet* set = FindDefinition(kind, Name, {})) {
        Exact = true;
        return set;
    }
    if (TCaComponentSet* twin = FindDefinition(kind, kvld::TwinPillarName(Name), {}))
        return twin;
    TCaComponentStore& store = kvld::SystemComponentStore();
    // The first library entry of the kind decides: when nothing can be made from it, the result is
    // nullptr and later entries of that kind are not tried.
    for (int i = 0; i < store.GetCount(); ++i) {
        TCaSysComponentSet* system = store.GetSet(i);
        if (!system || system->GetCompSubClass() != kind)
            continue;
        TCaComponentSet* made = CreateDefinition(*system);
        if (!made)
            return nullptr;
        made->SetFloorIDPath(FloorPath());
        made->SetName(Name);
        made->SetCreateCompSetCommand(ClassInfo().FName);
        return made;
    }
    return nullptr;
}

// The new object belongs to the local pointer until the list takes it, so an exception during the
// set-up destroys it and the caller gets nullptr.
TCaComponentSet* TCaPillarSampleDistinguishCommand::CreateDefinition(TCaSysComponentSet& SystemSet)
{
    if (!FDefinitions)
        return nullptr;
    try {
        auto made = kvld::MakeObject<TCaComponentSet>();
        made->SetOwner(FDefinitions);
        made->AssignSysCompSet(&SystemSet);
        // When the shape class cannot be created, the definition keeps the shape it has after
        // AssignSysCompSet, and FillDefinition refuses it later unless that is a list shape with a
        // bar list.
        if (std::unique_ptr<TCaBaseParameterizeShape> shape = kvld::CreateParameterizeShape(kRectangleShape)) {
            if (TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(kRectangleShape))
                shape->Assign(stored);
            made->SetParameterizeShape(std::move(shape));
        }
        TCaTemplateComponent* current = made->GetCurrentTemplate();
        const std::string guid = current ? current->GetGUID() : std::string();
        // The command name comes from the first listed definition that has a shape and the same
        // template GUID. This runs before the Add below, so the search looks at the earlier
        // definitions.
        for (int i = 0; i < FDefinitions->GetCount(); ++i) {
            TCaComponentSet* other = FDefinitions->GetComponentSet(i);
            TCaTemplateComponent* otherTemplate = other ? other->GetCurrentTemplate() : nullptr;
            if (otherTemplate && other->GetParameterizeShape() && otherTemplate->GetGUID() == guid) {
                made->SetCurCommandName(other->GetCurCommandName());
                break;
            }
        }
        // The plain pointer is taken first because release empties the local one while handing the
        // object to the list.
        TCaComponentSet* added = made.get();
        FDefinitions->Add(made.release());
        return added;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The shape and its bar list are checked before anything is written, so a refused definition stays
// unchanged.
bool TCaPillarSampleDistinguishCommand::FillDefinition(TCaComponentSet* Definition, const TCaPrimaryPillarSteelInfo& Result)
{
    auto* shape = Definition ? dynamic_cast<TCaListParameterizeShape*>(Definition->GetParameterizeShape()) : nullptr;
    TCaCompSteelParamList* bars = shape ? shape->GetSteelParamList() : nullptr;
    if (!bars)
        return false;
    // The detail's B length becomes the shape's A and its H length the shape's B. A text that is
    // no number leaves its side alone: with "400" and "abc", A becomes 400 and B keeps its former
    // value.
    double length = 0;
    if (kvld::TryStrToFloat(Result.GetPillarBLength(), length))
        shape->SetA(length);
    if (kvld::TryStrToFloat(Result.GetPillarHLength(), length))
        shape->SetB(length);
    // The shape is recalculated before its size text is read, so that the templates receive the
    // text of the new lengths.
    SendChangeNotify(shape, 1, 1);
    shape->Calculate();
    Definition->SetTemplatesSectionSize(shape->GetSizeText());
    // The last two entries, B and H, are bar list parameters holding the hoop figures; the section
    // lengths were already set on the shape above.
    const std::pair<const char*, std::string> values[] = {
        {"截面编辑", "否"},
        {"全部纵筋", Result.GetAllLongSteelInfo()},
        {"角筋", Result.GetFilletSteelInfo()},
        {"B边一侧中部筋", Result.GetBSideSteelInfo()},
        {"H边一侧中部筋", Result.GetHSideSteelInfo()},
        {"箍筋", Result.GetStirrupInfo()},
        {"肢数", Result.GetSteelLimps()},
        {"B", Result.GetHoopFigureB()},
        {"H", Result.GetHoopFigureH()},
    };
    // No value is skipped, not even a blank one, so a definition filled earlier does not keep bar
    // texts from the previous detail.
    for (const auto& [code, value] : values)
        bars->SetParamExprByCode(code, value);
    // The templates hand the section and its bars to the placed instances.
    Definition->ApplyShapeToTemplates();
    // Instances are told only after the templates carry the new section; those without the
    // notification interface are passed over.
    for (int i = 0; i < Definition->GetInstanceCount(); ++i)
        if (auto* instance = dynamic_cast<TCaBaseItemNotify*>(Definition->GetInstance(i)))
            SendManagerChangeNotify(instance, 0, 0);
    return true;
}

bool TCaPillarSampleDistinguishCommand::ApplyResult(const TCaPrimaryPillarSteelInfo& Result)
{
    if (!GetProject() || !FSheet || !FDefinitions)
        return false;
    const std::string name = Result.GetPillarName();
    bool exact = false;
    bool filled = FillDefinition(FindOrCreateDefinition(name, exact), Result);
    // A twin is looked for only when the name itself was found; if the first search fell back to
    // the twin, that one has just been filled.
    if (exact)
        if (TCaComponentSet* twin = FindDefinition(GetPillarKind(name), kvld::TwinPillarName(name), kPlanRecognition))
            filled = FillDefinition(twin, Result) || filled;
    return filled;
}
