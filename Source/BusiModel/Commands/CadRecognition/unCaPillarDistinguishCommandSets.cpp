// The definitions of recognised pillars: found on the sheet's floor under the
// label, taken over from column-detail recognition under the twin name, or
// made from the system library with a rectangular section of the outline's size.
#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadRecognition/kvldPillarTwinName.h"
#include "BusiModel/CadTables/unCaPillarTableMediator.h"
#include "BusiModel/Commands/CadRecognition/kvldPillarDefinitions.h"
#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <memory>

namespace {

// Used both to create the shape and to look up its stored counterpart, so the two have to name the
// same class.
constexpr const char* kRectangleShape = "TCaRectangleParameterizeShape";
// The change kind of a section whose dimensions changed.
constexpr int kSectionChanged = 3;

// Null when the definition has no section or one of another type; callers must check.
TCaListParameterizeShape* SectionOf(TCaComponentSet& Set)
{
    return dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
}

} // namespace

std::string TCaPillarDistinguishCommand::GetPillarKind(std::string_view Label) const
{
    return ReadPillarKind(Label);
}

std::string TCaPillarDistinguishCommand::FloorPath() const
{
    TCaBluePrint* sheet = Sheet();
    TCaBluePrintMapToFloor* mapping = sheet ? sheet->GetMapToFloor() : nullptr;
    return mapping ? mapping->GetIDPath() : std::string();
}

TCaComponentSet* TCaPillarDistinguishCommand::FindPillarSet(std::string_view Kind, std::string_view Name) const
{
    // Reads the cached list, so Definitions() has to run first; without a list nothing is found.
    return FDefinitions ? kvld::FindFloorPillarSet(*FDefinitions, Kind, Name, FloorPath()) : nullptr;
}

TCaComponentSetList* TCaPillarDistinguishCommand::Definitions()
{
    // Refreshes the pointer that FindPillarSet and CreatePillarSet use, and clears it when there
    // is no project.
    TCaProject* project = GetProject();
    FDefinitions = project ? project->GetComponentSetList() : nullptr;
    return FDefinitions;
}

// Tries the cheapest match first: the label itself, then its twin name, then a new definition. B
// and H count only for a new one; a definition that is found or taken over keeps its own section,
// and PlacePillar settles the difference on the instance.
TCaComponentSet* TCaPillarDistinguishCommand::FindOrCreatePillarSet(std::string_view Label, int B, int H)
{
    if (!Definitions() || !Sheet())
        return nullptr;
    const std::string kind = GetPillarKind(Label);
    const std::string mine = ClassInfo().FName;
    if (TCaComponentSet* set = FindPillarSet(kind, Label)) {
        // The mark of detail recognition means no recognised pillar has claimed the definition
        // yet. Replacing it keeps a later label, which meets this definition as a twin, from
        // renaming it.
        if (set->GetCreateCompSetCommand() == kDetailRecognition)
            set->SetCreateCompSetCommand(mine);
        return set;
    }
    TCaComponentSet* steelSource = nullptr;
    if (TCaComponentSet* twin = FindPillarSet(kind, kvld::TwinPillarName(Label))) {
        // An unclaimed twin is renamed to this label instead of being copied, so no second
        // definition arises from one column detail.
        if (twin->GetCreateCompSetCommand() == kDetailRecognition) {
            twin->SetName(Label);
            twin->SetCreateCompSetCommand(mine);
            return twin;
        }
        // This twin is not up for taking over, so it keeps its name and just lends its
        // reinforcement to the new definition.
        steelSource = twin;
    }
    TCaComponentStore& store = kvld::SystemComponentStore();
    TCaSysComponentSet* system = nullptr;
    // The first library entry whose subclass equals the kind is used; empty slots are passed over.
    // With no such entry no pillar is made for this label.
    for (int i = 0; i < store.GetCount() && !system; ++i)
        if (TCaSysComponentSet* candidate = store.GetSet(i); candidate && candidate->GetCompSubClass() == kind)
            system = candidate;
    if (!system)
        return nullptr;
    TCaComponentSet* made = CreatePillarSet(*system, Label, B, H);
    if (!made)
        return nullptr;
    made->SetCreateCompSetCommand(mine);
    // The bars are copied when both sections are of the list type and both have a steel list;
    // otherwise this step is skipped and the definition is still returned.
    TCaListParameterizeShape* section = SectionOf(*made);
    TCaListParameterizeShape* source = steelSource ? SectionOf(*steelSource) : nullptr;
    if (section && source && section->GetSteelParamList() && source->GetSteelParamList())
        section->GetSteelParamList()->Assign(source->GetSteelParamList());
    // Comes after the steel copy, so that whatever the table row sets is applied on top of the
    // copied values.
    ApplyPillarTable(*made, Label);
    return made;
}

void TCaPillarDistinguishCommand::ApplyPillarTable(TCaComponentSet& Definition, std::string_view Label) const
{
    TCaProject* project = GetProject();
    TCaBluePrint* sheet = Sheet();
    TCaBaseFloor* floor = sheet ? sheet->GetFloor() : nullptr;
    if (!project || !floor)
        return;
    // The row is looked up by label and floor name; without one the definition stays as it was
    // made.
    if (const TCaPillarItem* row = project->GetCompTypeList().GetPillarItemList().FindRowForFloors(Label, floor->GetName()))
        TCaPillarTableMediator::ApplyPillarLayer(&Definition, row);
}

// The callback completes the definition that AddDefinitionFromSystem hands over: its floor, a
// rectangular section of B x H, and the command name shared with similar definitions. The result
// can be null, which the caller checks.
TCaComponentSet* TCaPillarDistinguishCommand::CreatePillarSet(TCaSysComponentSet& SystemSet, std::string_view Label,
                                                              int B, int H)
{
    TCaProject* project = GetProject();
    if (!project || !Definitions())
        return nullptr;
    TCaComponentSetList& list = *FDefinitions;
    return kvld::recognition::AddDefinitionFromSystem(*project, SystemSet, Label, [&](TCaComponentSet& Made) {
        if (TCaBluePrint* sheet = Sheet(); sheet && sheet->GetMapToFloor())
            Made.SetFloorIDPath(sheet->GetMapToFloor()->GetIDPath());
        if (std::unique_ptr<TCaBaseParameterizeShape> shape = kvld::CreateParameterizeShape(kRectangleShape)) {
            // The stored shape is copied before the sizes are set; the other way round its values
            // could overwrite B and H.
            if (TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(kRectangleShape))
                shape->Assign(stored);
            if (auto* rectangle = dynamic_cast<TCaListParameterizeShape*>(shape.get())) {
                rectangle->SetA(B);
                rectangle->SetB(H);
            }
            SendChangeNotify(shape.get(), cdDownward, kSectionChanged);
            shape->Calculate();
            // The move leaves the local pointer empty, so from here on the section is reached
            // through the definition. It is notified and calculated once more in its new place
            // before its size text goes to the templates.
            Made.SetParameterizeShape(std::move(shape));
            SendChangeNotify(Made.GetParameterizeShape(), cdDownward, kSectionChanged);
            Made.GetParameterizeShape()->Calculate();
            Made.SetTemplatesSectionSize(Made.GetParameterizeShape()->GetSizeText());
        }
        TCaTemplateComponent* current = Made.GetCurrentTemplate();
        const std::string guid = current ? current->GetGUID() : std::string();
        // Definitions with and without a section are kept apart in the search below, even when
        // they share a template.
        const bool hasSection = Made.GetParameterizeShape() != nullptr;
        for (int i = 0; i < list.GetCount(); ++i) {
            TCaComponentSet* other = list.GetComponentSet(i);
            TCaTemplateComponent* otherTemplate = other ? other->GetCurrentTemplate() : nullptr;
            // The first definition with the same template GUID and the same presence of a section
            // passes on its current command name. If none matches, the name is left alone.
            if (otherTemplate && otherTemplate->GetGUID() == guid && (other->GetParameterizeShape() != nullptr) == hasSection) {
                Made.SetCurCommandName(other->GetCurCommandName());
                break;
            }
        }
    });
}
