/*
 * Copies the data of one component onto another by saving the target's links, letting AssignAsSub
 * overwrite them and putting them back.
 */
#include "BusiModel/ComponentSets/kvldAssignInstanceData.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include <string>
#include <vector>

void kvld::AssignInstanceData(TCaBluePrintComponent& Target, TCaBluePrintComponent& Source)
{
    if (&Target == &Source)
        return;
    TCaComponentSet* definition = Target.GetComponentSetObj();
    const std::string templatePath = Target.GetTemplateIDPath();
    // Taken as copies, since a reference would show the source's values after AssignAsSub.
    const std::vector<std::string> sheets = Target.GetBluePrintIDPathList();
    Target.AssignAsSub(&Source);
    // The source's links name objects of the other project.
    Target.SetComponentSet(definition);
    Target.SetTemplateCompIDPath(templatePath);
    Target.ForgetTemplateCache();
    Target.SetBluePrintIDPaths(sheets);
}
