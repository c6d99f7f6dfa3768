/*
 * Resolves the axis nets and the steel under a point from the current sheet and project. The
 * axis-net getters give nullptr when there is no sheet or project to ask.
 */
#include "BusiModel/Commands/unCaImageMediator.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

TCaAxisNetListLink* TCaImageMediator::GetAxisNetListLink() const
{
    return FBluePrint ? dynamic_cast<TCaAxisNetListLink*>(FBluePrint->GetAxisNetListLink()) : nullptr;
}

TCaAxisNetList* TCaImageMediator::GetAxisNetList() const
{
    TCaProject* project = GetProject();
    return project ? project->GetAxisNetList() : nullptr;
}

bool TCaImageMediator::CollectSteelShapesAt(double X, double Y, std::vector<TCaSteelDigitizerShape*>& List,
                                            double Scale)
{
    // List is added to and never cleared, so the result is also true when it held shapes on entry
    // and nothing was hit.
    if (!FBluePrint)
        return !List.empty();
    std::vector<TCaBluePrint*> sheets;
    FBluePrint->GetSameFloorBluePrints(sheets);
    // When no sheets are reported for the floor, the current one is still searched.
    if (sheets.empty())
        sheets.push_back(FBluePrint);
    for (TCaBluePrint* sheet : sheets) {
        TCaBaseItemList* steel = sheet->GetSteelShapeList();
        for (int i = 0; steel && i < steel->GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaSteelDigitizerShape*>(steel->GetItem(i));
            if (!shape || shape->GetGraphic()->HitTest(X, Y, Scale) == 0)
                continue;
            if (std::find(List.begin(), List.end(), shape) == List.end())
                List.push_back(shape);
            // Selection happens for every hit, including a shape List already held, so a repeated
            // pick selects it again without a second entry.
            shape->SetSelected(true);
        }
    }
    return !List.empty();
}

bool TCaImageMediator::IsHangingSteel(TCaSteelDigitizerShape& Shape)
{
    const std::string kind = Shape.GetSteelType();
    return kvld::SameText(kind, "吊筋") || kvld::SameText(kind, "附加箍筋");
}
