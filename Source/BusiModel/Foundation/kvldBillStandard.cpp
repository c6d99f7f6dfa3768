#include "BusiModel/Project/kvldBillStandard.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"

namespace kvld {

std::string GetBillStandardVersion()
{
    const TAppContext* context = AppContext();
    const TCaDocument* document = context ? context->GetDocument() : nullptr;
    const TCaProject* project = document ? document->GetProject() : nullptr;
    const TCaPrjSurvey* survey = project ? project->GetPrjSurvey() : nullptr;
    std::string year = survey ? survey->GetQDYear() : std::string();
    return year.empty() ? kDefaultBillStandardVersion : year;
}

} // namespace kvld
