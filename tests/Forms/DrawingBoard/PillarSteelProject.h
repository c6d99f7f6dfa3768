#pragma once
// An open project whose steel unit weights know the diameters given (8, 20
// and 25 unless told), so that the steel checks of the forms accept bars of
// them; closed with the scope.
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"

#include <initializer_list>

namespace kvld::test {

class TPillarSteelProject {
public:
    explicit TPillarSteelProject(std::initializer_list<const char*> Diameters = {"8", "20", "25"})
    {
        TCaProjectSettingsMngrs* settings = AppContext()->NewDocument().GetProject()->GetProjectSettingsMngrs();
        for (const char* diameter : Diameters)
            settings->GetSteelProportionList()->AddProportion(diameter, "1", "1", "普通钢筋");
    }
    ~TPillarSteelProject() { AppContext()->CloseDocument(); }
    TPillarSteelProject(const TPillarSteelProject&) = delete;
    TPillarSteelProject& operator=(const TPillarSteelProject&) = delete;
};

} // namespace kvld::test
