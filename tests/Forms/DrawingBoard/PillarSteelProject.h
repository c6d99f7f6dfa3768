#pragma once
// An open project whose steel unit weights know the diameters 8, 20 and 25,
// so that the steel checks of the pillar form accept bars of them; closed
// with the scope.
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"

namespace kvld::test {

class TPillarSteelProject {
public:
    TPillarSteelProject()
    {
        TCaProjectSettingsMngrs* settings = AppContext()->NewDocument().GetProject()->GetProjectSettingsMngrs();
        for (const char* diameter : {"8", "20", "25"})
            settings->GetSteelProportionList()->AddProportion(diameter, "1", "1", "普通钢筋");
    }
    ~TPillarSteelProject() { AppContext()->CloseDocument(); }
    TPillarSteelProject(const TPillarSteelProject&) = delete;
    TPillarSteelProject& operator=(const TPillarSteelProject&) = delete;
};

} // namespace kvld::test
