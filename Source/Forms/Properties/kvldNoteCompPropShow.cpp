/*
 * Converts a note's look between the controls' units and the stored ones, and applies or cancels
 * the edits made to a note component or a note template. Loading sets FItem together with either
 * FComponent or FTemplate, and Apply chooses its branch by FTemplate. Loading also binds the
 * frame, whose saved state CancelChanges restores. For a component, the format is written only
 * when BindNoteShape has supplied a shape with note data.
 */
#include "Forms/Properties/kvldNoteCompPropShow.h"

#include "Forms/Properties/kvldNoteCompProperties.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/LineArea/unCaNoteShapeData.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldCommaText.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

// Red and blue exchanged, the top byte dropped: the button's B,G,R number and
// the note's stored R,G,B one map onto each other both ways.
std::int32_t SwapRedBlue(std::int32_t Colour)
{
    const auto value = static_cast<std::uint32_t>(Colour);
    // 0x112233 becomes 0x332211, and a second call gives 0x112233 back.
    return static_cast<std::int32_t>(((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF));
}

// The sub-component's definition: by its name on its floor.
TCaComponentSet* DefinitionOf(TCaProject& Project, TCaBaseComponent& Sub)
{
    TCaComponentSetList* sets = Project.GetComponentSetList();
    return sets ? sets->FindByNameAndFloorName(Sub.GetName(), Sub.GetFloorName()) : nullptr;
}

} // namespace

TCaNoteShapeData* NoteDataOf(TCaBaseShape* Shape)
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    auto* data = placed ? dynamic_cast<TCaDigitizerShapeData*>(placed->GetShapeData()) : nullptr;
    return data ? dynamic_cast<TCaNoteShapeData*>(data->GetExtendShapeData()) : nullptr;
}

TNoteFormat ReadNoteFormat(const TCaNoteShapeData& Data)
{
    TNoteFormat format;
    format.FontName = Data.GetFontName();
    format.FontSize = Data.GetTextHeight();
    format.FontColour = Data.GetFontColor();
    format.BorderButton = SwapRedBlue(Data.GetBorderColor());
    // A stored 200 shows as 55 on the track; WriteNoteFormat turns 55 into 200 again.
    format.Track = 255 - Data.GetOpacity();
    format.Alignment = Data.GetAlignment() <= 1 ? Data.GetAlignment() : 2;
    format.AutoSize = Data.GetAutoSize();
    if (!Data.GetNoteText().empty())
        format.NoteLines = SplitCommaText(Data.GetNoteText());
    if (!Data.GetReadOnlyText().empty())
        format.QuantityLines = SplitCommaText(Data.GetReadOnlyText());
    return format;
}

void WriteNoteFormat(const TNoteFormat& Format, TCaNoteShapeData& Data)
{
    Data.SetFontName(Format.FontName);
    // The fraction is cut, not rounded: 10.9 is stored as 10.
    Data.SetTextHeight(static_cast<std::int32_t>(std::trunc(Format.FontSize)));
    Data.SetFontColor(Format.FontColour);
    Data.SetBorderColor(SwapRedBlue(Format.BorderButton));
    // Without the clamp a track of -20 would give 275, which wraps to 19 in a byte; with it the
    // result is 255.
    Data.SetOpacity(static_cast<std::uint8_t>(255 - std::clamp(Format.Track, 0, 255)));
    // Values other than 0 and 1, negative ones included, are stored as 2, as ReadNoteFormat also
    // reads those above 1.
    Data.SetAlignment(static_cast<std::uint8_t>(Format.Alignment == 0 || Format.Alignment == 1 ? Format.Alignment : 2));
    Data.SetAutoSize(Format.AutoSize);
    Data.SetNoteText(JoinCommaText(Format.NoteLines));
    Data.SetReadOnlyText(JoinCommaText(Format.QuantityLines));
}

bool TNoteCompPropShow::LoadComponent(TCaComponent* Component, TCaProject* Project, std::uint8_t Mode)
{
    if (!Component || !Project)
        return false;
    FComponent = Component;
    // Cleared so that Apply takes the component branch; LoadTemplate does the reverse.
    FTemplate = nullptr;
    return Load(Component, Project, Mode) && FFrame.BindComponent(Component, true, Mode, true);
}

bool TNoteCompPropShow::LoadTemplate(TCaTemplateComponent* Template, TCaProject* Project, std::uint8_t Mode)
{
    if (!Template || !Project)
        return false;
    FComponent = nullptr;
    FTemplate = Template;
    return Load(Template, Project, Mode) && FFrame.BindTemplate(Template, true, Mode, true);
}

bool TNoteCompPropShow::Load(TCaBaseComponent* Item, TCaProject* Project, std::uint8_t Mode)
{
    FMode = Mode;
    FItem = Item;
    FProject = Project;
    FDefinitionIDs.clear();
    if (TCaComponentSetList* sets = Project->GetComponentSetList())
        sets->CollectIDs(FDefinitionIDs);
    return true;
}

// Removes the definitions that the frame's own ID list does not know and that have no instances.
// The list compared is the frame's, not FDefinitionIDs. Callers must have checked FProject.
void TNoteCompPropShow::RemoveNewEmptyDefinitions()
{
    TCaComponentSetList* sets = FProject->GetComponentSetList();
    const std::vector<std::string>& known = FFrame.DefinitionIDs();
    // Runs from the end, so a removal does not shift the entries still to be visited; a missing
    // list starts at -1 and skips the loop.
    for (int i = sets ? sets->GetCount() - 1 : -1; i >= 0; --i)
        if (TCaComponentSet* set = sets->GetComponentSet(i);
            set && std::find(known.begin(), known.end(), set->GetID()) == known.end() && set->GetInstanceCount() == 0)
            sets->Remove(set);
}

bool TNoteCompPropShow::BindNoteShape(TCaBaseShape* Shape)
{
    // On refusal the shape bound earlier stays bound.
    if (!NoteDataOf(Shape))
        return false;
    FShape = Shape;
    return true;
}

bool TNoteCompPropShow::Apply(const TNoteFormat& Format, TObject* Sender)
{
    if (!FItem || !FProject)
        return false;
    TCaCompParamList* params = FItem->GetParamList();
    // This question comes before the first write, so returning here leaves the model as it was.
    // With no OnConfirm set, invalid formulas count as refused.
    if (params && !params->AllParamsValid() &&
        !(OnConfirm && OnConfirm("存在错误的参数公式，是否确定要保存错误的公式？")))
        return false;
    if (FTemplate)
        RemoveNewEmptyDefinitions();
    else if (TCaNoteShapeData* data = NoteDataOf(FShape))
        WriteNoteFormat(Format, *data);
    TCaCompBusiType& kinds = FProject->GetCompTypeList();
    // The item's kind and those of its direct children are registered, trimmed so that surrounding
    // blanks do not make a separate kind.
    kinds.AddCompSubClass(TrimText(FItem->GetCompSpec()), TrimText(FItem->GetCompCategory()),
                          TrimText(FItem->GetCompSubClass()));
    for (int i = 0; i < FItem->GetChildCount(); ++i)
        if (TCaBaseComponent* sub = FItem->GetChild(i))
            kinds.AddCompSubClass(TrimText(sub->GetCompSpec()), TrimText(sub->GetCompCategory()),
                                  TrimText(sub->GetCompSubClass()));
    if (FTemplate) {
        TCaComponentSet* definition = FTemplate->GetOwnerComponentSet();
        // In the other modes the drawn instances keep their parameters; recalculation and
        // notification still follow.
        if (FMode == 1 && params && definition) {
            // The drawn instances take the template's parameters.
            params->ClearChangedFlags();
            for (int i = 0; i < definition->GetInstanceCount(); ++i)
                if (auto* sheet = dynamic_cast<TCaBluePrintComponent*>(definition->GetInstance(i)))
                    for (TCaComponent* floor : sheet->GetFloorComponents())
                        if (floor && floor->GetParamList())
                            floor->GetParamList()->MergeFrom(params);
        }
    } else if (auto* sheet = dynamic_cast<TCaBluePrintComponent*>(FComponent->GetBluePrintComponentObj())) {
        // FComponent is set here, since FItem without FTemplate comes only from LoadComponent. It
        // is skipped in the loop because its parameters are the source of the merge.
        for (TCaComponent* other : sheet->GetFloorComponents())
            if (other && other != FComponent && other->GetParamList() && params)
                other->GetParamList()->MergeFrom(params);
        sheet->InvalidateQty();
    }
    // Calculated before the observers are told, so that they read the new results.
    FProject->DoCalculate();
    FProject->NotifyObservers(Sender);
    return true;
}

void TNoteCompPropShow::CancelChanges()
{
    if (!FItem || !FProject)
        return;
    // The children leave their definitions before the restore, because DefinitionOf searches by
    // current name and floor and the restore may bring other names back.
    for (int i = 0; i < FItem->GetChildCount(); ++i)
        if (TCaBaseComponent* sub = FItem->GetChild(i))
            if (TCaComponentSet* set = DefinitionOf(*FProject, *sub))
                set->RemoveInstance(sub);
    FFrame.RestoreComponent();
    // Count and children are read afresh, as the restored item may hold different ones. A child
    // whose definition is not found stays unlinked.
    for (int i = 0; i < FItem->GetChildCount(); ++i)
        if (TCaBaseComponent* sub = FItem->GetChild(i))
            if (TCaComponentSet* set = DefinitionOf(*FProject, *sub)) {
                sub->LinkRelative(set);
                if (TCaTemplateComponent* current = set->GetCurrentTemplate())
                    sub->LinkRelative(current);
            }
}

} // namespace kvld
