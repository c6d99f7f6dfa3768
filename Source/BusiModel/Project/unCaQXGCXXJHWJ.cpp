/*
 * Writes the open project as one Project element around its bill tree; construction and SetProject
 * run through the helpers shared with TCaSZPrjocet, and SetProject has to come before
 * WriteQueltoDoc.
 */
#include "BusiModel/Project/unCaQXGCXXJHWJ.h"

#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSZGCQDWJ.h"
#include "BusiModel/Statistics/kvldExchangeXml.h"

KVLD_DEFINE_CLASS(TCaQXProject, TCaDefaultBaseItemList, kvld::NewModelObject<TCaQXProject>, {})

TCaQXProject::TCaQXProject() { kvld::SetUpSingleProject(FDXGC, this); }

void TCaQXProject::SetProject(TCaProject* Project) { kvld::SetExchangeProject(Project, FProject, FPrjSurvey, FDXGC); }

void TCaQXProject::WriteQueltoDoc(kvld::TStream* Stream)
{
    // Without a survey the name attribute is still written, with an empty value.
    const std::string name = FPrjSurvey ? FPrjSurvey->GetPrjName() : std::string();
    kvld::WriteExchangeText(Stream, kvld::XmlStartTag("Project", {{"name", name}, {"type", "清单计价"}}));
    FDXGC.WriteQueltoDoc(Stream);
    kvld::WriteExchangeText(Stream, "</Project>");
}
