/*
 * Lists a component's tree for picking a parameter and words the picked one as a bracketed
 * reference. SetComponent must come first: it keeps the edited component, climbs to the topmost
 * owner and shows the rows gathered from there. GetReference then shortens the stored reference
 * against the edited component's path, and gives an empty text while no component is kept.
 */
#include "Forms/Settings/fmCompStoreOtherPartSelect.h"

#include "Forms/Common/kvldPlainTables.h"
#include "Forms/Settings/kvldOtherPartReference.h"

#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/Expression/unCaCalcObj.h"

namespace {

std::string DigitizerTypeText(int Type)
{
    switch (Type) {
    case 0: return {};
    case 1: return "点";
    case 2: return "线";
    case 3: return "线段";
    case 4: return "面";
    default: return std::to_string(Type);
    }
}

// The component and, depth-first, the members of its expanded components.
void ListMembers(TCaBaseComponent& Component,
                 std::vector<std::pair<TCaBaseComponent*, std::vector<std::string>>>& Rows)
{
    Rows.push_back({&Component, {Component.GetName(), DigitizerTypeText(static_cast<int>(Component.GetDigitizerType()))}});
    // A collapsed component is still listed itself; only its descendants are left out.
    if (!Component.GetExpanded())
        return;
    for (int i = 0; i < Component.GetChildCount(); ++i)
        if (TCaBaseComponent* child = Component.GetChild(i))
            ListMembers(*child, Rows);
}

} // namespace

TfrmCompStoreOtherPartSelect::TfrmCompStoreOtherPartSelect(QWidget* Parent)
    : TfrmPartParamPicker(Parent, kvld::NewPlainTable("tdgEstimating", {"名称", "数字化类型"}, nullptr))
{
    setObjectName("frmCompStoreOtherPartSelect");
}

bool TfrmCompStoreOtherPartSelect::SetComponent(TCaBaseComponent* Component)
{
    // Null or another kind of component leaves the former component and rows as they were.
    auto* component = dynamic_cast<TCaSysComponent*>(Component);
    if (!component)
        return true;
    FComponent = component;
    TCaBaseComponent* top = component;
    // The climb ends at the first owner that is not a component.
    while (auto* owner = dynamic_cast<TCaBaseComponent*>(top->GetOwner()))
        top = owner;
    std::vector<std::pair<TCaBaseComponent*, std::vector<std::string>>> rows;
    ListMembers(*top, rows);
    ShowComponents(rows);
    return true;
}

std::string TfrmCompStoreOtherPartSelect::MakeReference(TCaBaseComponent& Component, std::string_view Code) const
{
    return "[" + Component.GetComponentNamePath() + kvld::SharedCalcObj().ScopeSeparator() + std::string(Code) + "]";
}

std::string TfrmCompStoreOtherPartSelect::GetReference() const
{
    // The length check also keeps size() - 2 from wrapping below zero.
    if (FReference.size() < 2 || !FComponent)
        return {};
    // Drops the brackets: "[A.B]" becomes "A.B", to be bracketed again after shortening.
    const std::string_view built = std::string_view(FReference).substr(1, FReference.size() - 2);
    return "[" +
           kvld::RelativeParamReference(built, FComponent->GetComponentNamePath(),
                                        kvld::SharedCalcObj().ScopeSeparator()) +
           "]";
}
