/*
 * Replaces a loaded project's business types with the library's, then supplies default grouping
 * levels if the project still has none.
 */
#include "BusiModel/Project/kvldProjectAdaptation.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"

namespace kvld {

void TakeLibraryBusiTypes(TCaSimpleCompBusiType& Project, TCaSimpleCompBusiType& Library)
{
    // Leaving early here keeps an empty library from wiping the project's types.
    if (&Project == &Library || Library.GetCompSpecList().GetCount() == 0)
        return;
    // The grouping levels are the user's choice for this project, not the library's.
    const std::string levels = Project.GetHiberarchyList().GetCommaText();
    // The qualified name calls this class's own Assign even when Project is of a derived class
    // with an override.
    Project.TCaSimpleCompBusiType::Assign(&Library);
    Project.GetHiberarchyList().SetCommaText(levels);
}

void FillDefaultGrouping(TStrings& Levels)
{
    if (Levels.GetCount() != 0)
        return;
    for (const char* level : kDefaultGroupingLevels)
        Levels.Add(level);
}

void AdaptLoadedBusiTypes(TCaProject& Project)
{
    TCaSimpleCompBusiType& types = Project.GetCompTypeList();
    // A missing or differently typed kind tree gives null: the types stay, and the default levels
    // are still filled in.
    if (auto* library = dynamic_cast<TCaSimpleCompBusiType*>(SystemComponentStore().GetKindTree()))
        TakeLibraryBusiTypes(types, *library);
    FillDefaultGrouping(types.GetHiberarchyList());
}

} // namespace kvld
