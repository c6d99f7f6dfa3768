/*
 * Finds a girder's label by span number and moves one named field between it and the caller.
 * Reading and checking leave the label alone; a write sets the property, brings hoop text and limb
 * count into step, hands the label to the floor components, recalculates them and finally runs the
 * callback. That order matters, since the later steps work on what the earlier ones stored. The
 * component set beforehand is used throughout but not owned.
 */
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelReadWrite.h"

#include "BusiModel/Commands/GirderLabels/unCaGirderLabelValidCheck.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldVariant.h"

namespace {
// The change kinds a recalculated girder hears going down.
constexpr int kSectionChanged = 3;
constexpr int kSteelChanged = 2;

void ShowWarning(std::string_view Text) { kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, Text, "提示"); }
} // namespace

TCaGirderLable* TCaGirderLabelReadWrite::FindLable(std::string_view SpanNo) const
{
    TCaGirderLableList* labels = FComponent ? FComponent->GetGirderLableList() : nullptr;
    return labels ? labels->FindBySpanNo(SpanNo) : nullptr;
}

bool TCaGirderLabelReadWrite::ReadValue(std::string_view SpanNo, std::string_view Field, std::string& Value)
{
    TCaGirderLable* lable = FindLable(SpanNo);
    if (!lable)
        return false;
    kvld::TVariant value;
    // Zero is GetProp's success result; on any other, Value keeps what the caller had in it.
    if (lable->GetProp(Field, value) != 0)
        return false;
    Value = value.AsString();
    return true;
}

bool TCaGirderLabelReadWrite::Validate(std::string_view SpanNo, std::string_view Field, bool ShowMessage,
                                       std::string& Value)
{
    // Refused before the lookup, which would find no label and so let the value pass; this warning
    // appears whatever ShowMessage says.
    if (!FComponent) {
        ShowWarning("TCaGirderLabelReadWrite.Validate数据未初始化");
        return false;
    }
    TCaGirderLable* lable = FindLable(SpanNo);
    if (!lable)
        return true;
    TCaGirderLabelValidCheck& check = GetGirderLabelValidCheck();
    std::string message;
    // Just the bottom bars of an in-situ label get the layout check; a collective label's go
    // through CheckField. TopSteelStr is renamed because the check knows that field as TopSteel
    // and accepts unknown names unchecked.
    const bool accepted = Field == "DownSteel" && lable->GetIsIn_SituLabel()
                              ? check.CheckInSituBars(FComponent, Value, message)
                              : check.CheckField(Field == "TopSteelStr" ? "TopSteel" : Field, FComponent, message,
                                                 Value);
    // A refusal without a message counts as accepted, so a check has to fill message to stop a
    // value.
    if (accepted || message.empty())
        return true;
    if (ShowMessage)
        ShowWarning(message);
    return false;
}

void TCaGirderLabelReadWrite::WriteValue(std::string_view SpanNo, std::string_view Field, std::string_view Text)
{
    TCaGirderLable* lable = FindLable(SpanNo);
    if (!lable)
        return;
    lable->SetProp(Field, kvld::TVariant(Text));
    if (Field == "SteelLimbs") {
        lable->ApplyLimbsToHoopSteel();
    } else if (Field == "HoopSteel") {
        lable->TakeLimbsFromHoopSteel();
        // Comes after the limbs were taken from the new hoop text, so the girder gets the current
        // count. FComponent is set here, or no label would have been found.
        FComponent->ChangeSteelLimbs(lable->GetSteelLimbs() + "01");
    }
    ApplyLable(*lable);
    Recalculate();
    if (OnChanged)
        OnChanged();
}

void TCaGirderLabelReadWrite::ApplyLable(TCaGirderLable& Lable)
{
    auto* blueprint = dynamic_cast<TCaBluePrintComponent*>(FComponent->GetBluePrintComponentObj());
    if (!blueprint)
        return;
    if (!Lable.GetIsIn_SituLabel()) {
        // The collective label goes into the section's steel parameters, and
        // every instance of the definition hears of it.
        if (TCaGirderLableList* labels = FComponent->GetGirderLableList())
            labels->ApplyLable(&Lable);
        // Sent after the parameters changed, so that listeners can read the new ones.
        if (TCaComponentSet* definition = blueprint->GetComponentSetObj())
            SendChangeNotify(definition, cdDownward, kSectionChanged);
    }
    for (int i = 0; i < blueprint->GetFloorComponentCount(); ++i)
        if (TCaComponent* floor = blueprint->GetFloorComponent(i))
            floor->ApplyGirderLable(&Lable);
}

void TCaGirderLabelReadWrite::Recalculate()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    if (project && !project->GetCalculated())
        project->Calculate();
    auto* blueprint = dynamic_cast<TCaBluePrintComponent*>(FComponent->GetBluePrintComponentObj());
    for (int i = 0; blueprint && i < blueprint->GetFloorComponentCount(); ++i) {
        TCaComponent* floor = blueprint->GetFloorComponent(i);
        if (!floor)
            continue;
        // The floor hears of the changes before it calculates; its drawing is refreshed last, once
        // the steel is updated.
        SendChangeNotify(floor, cdDownward, kSectionChanged);
        SendChangeNotify(floor, cdDownward, kSteelChanged);
        floor->Calculate();
        floor->UpdateSteel();
        floor->RefreshSteelDrawing();
    }
}
