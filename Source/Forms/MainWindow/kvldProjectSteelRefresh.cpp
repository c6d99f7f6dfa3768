#include "Forms/MainWindow/kvldProjectSteelRefresh.h"

#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/unCaProject.h"

void kvld::RefreshProjectSteel(TCaProject& Project)
{
    if (TCaComponentList* components = Project.GetComponentList()) {
        components->MarkSteelNotCalculated();
        components->RefreshSteel();
    }
}
