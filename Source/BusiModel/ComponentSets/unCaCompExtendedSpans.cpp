// The span questions of the per-kind extension: which beam a label counts the
// spans of, its span notation, and whether its spans keep its section.
#include "BusiModel/ComponentSets/unCaCompExtended.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

namespace {

// The text is empty when the component has no parameterized shape or one that is not a list shape;
// the cast accepts a null shape.
std::string ShortSize(const TCaComponent& Component)
{
    const auto* list = dynamic_cast<const TCaListParameterizeShape*>(Component.GetParameterizeShape());
    return list ? list->GetSectionKeyText() : std::string();
}

} // namespace

// Takes the digitizer shape of section 0 of the component's blueprint, and gives null as soon as
// one link is missing: blueprint, section list, first section. The result is a plain TObject, so
// callers that need the drawing cast it themselves.
TObject* kvld::FirstSectionPlanShape(TCaComponent& Component)
{
    auto* blueprint = dynamic_cast<TCaBluePrintComponent*>(Component.GetBluePrintComponentObj());
    TCaSectionShapeList* sections = blueprint ? blueprint->GetSectionShapeList() : nullptr;
    TCaSectionShape* first = sections && sections->GetCount() > 0 ? sections->Items(0) : nullptr;
    return first ? first->GetDigitizerShape() : nullptr;
}

// A component owned by another component is a span, and its owner is the beam. One held directly
// by its component list is the beam itself. Anything else gives null.
TCaComponent* kvld::SpanCountingBeam(TCaComponent& Component)
{
    TObject* owner = Component.GetOwner();
    if (auto* parent = dynamic_cast<TCaComponent*>(owner))
        return parent;
    // The owner is tested first so that a component without an owner cannot match a null list and
    // pass for a beam.
    return owner && owner == Component.GetOwnerCompList() ? &Component : nullptr;
}

void TCaCompExtended::GetSpanCountText(TObject* Component, std::string& Text)
{
    Text.clear();
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (TCaComponent* beam = component ? kvld::SpanCountingBeam(*component) : nullptr)
        Text = kvld::SpanNotationText(beam->GetChildCount(), beam->GetSupportCount());
}

bool TCaCompExtended::IsSectionUniform(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component)
        return false;
    // These two sub-classes answer false before the spans are counted, so even one without spans
    // is never uniform.
    if (const std::string subClass = component->GetCompSubClass(); subClass == "连梁" || subClass == "暗梁")
        return false;
    // This comes before the owner is looked at, so the branch below is reached only by a nested
    // component with children of its own.
    if (component->GetChildCount() == 0)
        return true;
    TCaComponent* parent = component;
    if (!component->IsTopComponent()) {
        parent = dynamic_cast<TCaComponent*>(component->GetOwner());
        if (!parent || parent->GetChildCount() == 0)
            return false;
    }
    // The first span stands for the beam's own section: it must agree, and
    // any span that agrees makes the section count as kept.
    const std::string own = ShortSize(*parent);
    bool result = false;
    bool spanAgrees = true;
    for (int i = 0; i < parent->GetChildCount(); ++i) {
        auto* span = dynamic_cast<TCaComponent*>(parent->GetChild(i));
        if (!span || !span->GetParameterizeShape())
            continue;
        const std::string size = ShortSize(*span);
        if (i == 0) {
            spanAgrees = size == own;
            result = spanAgrees;
        } else if (size == own) {
            result = true;
        }
    }
    // With a beam of section A, spans A, B give true, while spans B, A give false: the first span
    // clears spanAgrees and the later match sets only result.
    return result && spanAgrees;
}
