/*
 * Fills the choice lists and current values of a component type editor from the project's type
 * list. Setup must succeed first: it keeps the component and project pointers that the two change
 * handlers test before doing anything. Each handler then stores the trimmed text and refills just
 * the one list below the box that changed.
 */
#include "Forms/Estimating/kvldTypeEdit.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Text/kvldTextFunc.h"

#include <functional>

namespace kvld {

namespace {

// The names a type-list query puts into a string list.
TTypeEdit::Texts Names(const std::function<void(TStrings&)>& Query)
{
    TStringList names;
    Query(names);
    TTypeEdit::Texts texts;
    for (int i = 0; i < names.Count(); ++i)
        texts.push_back(names.Get(i));
    return texts;
}

} // namespace

int TTypeEdit::Setup(TCaBaseComponent* Component, TCaProject* Project)
{
    if (!Component || !Project)
        return 0;
    // Both pointers are kept without ownership, and FProject is used again on later box changes,
    // so the project must live that long.
    FComponent = Component;
    FProject = Project;
    TCaCompBusiType& types = Project->GetCompTypeList();
    FFloors = Names([&](TStrings& Names) { types.GetFloorNames(Names); });
    FSpecs = Names([&](TStrings& Names) { types.GetCompSpecNames(Names); });
    FSpec = Component->GetCompSpec();
    FCategory = Component->GetCompCategory();
    FSubClass = Component->GetCompSubClass();
    // The category list depends on FSpec and the sub-class list on FCategory, so the component's
    // own values are read before either query.
    FCategories = Names([&](TStrings& Names) { types.GetCompCategoryNames(FSpec, Names); });
    FSubClasses = Names([&](TStrings& Names) { types.GetCompSubClassNames(FCategory, Names); });
    FFloor = Component->GetFloorName();
    if (FFloor.empty())
        FFloor = "其它";
    return 1;
}

void TTypeEdit::SpecChanged(std::string_view Text)
{
    if (!FComponent || !FProject)
        return;
    FSpec = TrimText(Text);
    // FCategory and the sub-class list stay as they are until CategoryChanged runs.
    FCategories = Names([&](TStrings& Names) { FProject->GetCompTypeList().GetCompCategoryNames(FSpec, Names); });
}

void TTypeEdit::CategoryChanged(std::string_view Text)
{
    if (!FComponent || !FProject)
        return;
    FCategory = TrimText(Text);
    FSubClasses = Names([&](TStrings& Names) { FProject->GetCompTypeList().GetCompSubClassNames(FCategory, Names); });
}

} // namespace kvld
