/*
 * Writes the inside of a bill exchange document in two editions and holds the set-up steps shared
 * by the exchange roots. The constructor prepares the single project, SetProject keeps the project
 * with its survey and fills the tree, and WriteSZ08 or WriteSZ06 then puts out a description block
 * followed by that tree. Apart from the survey's name, person and date the block is constant text.
 */
#include "BusiModel/Project/unCaSZGCQDWJ.h"

#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/kvldExchangeXml.h"
#include "Platform/Grid/kvldGridDateText.h"


using kvld::WriteExchangeText;
using kvld::XmlEmptyTag;
using kvld::XmlStartTag;

KVLD_DEFINE_CLASS(TCaSZPrjocet, TCaDefaultBaseItemList, kvld::NewModelObject<TCaSZPrjocet>, {})

void kvld::SetUpSingleProject(TCaDXGC& Single, TObject* Root)
{
    Single.SetOwner(Root);
    Single.SetName("单项工程");
    Single.SetSno(1);
}

void kvld::SetExchangeProject(TCaProject* Project, TCaProject*& Kept, TCaPrjSurvey*& Survey, TCaDXGC& Single)
{
    // Kept and Survey refer to the root's own fields, so each call overwrites both, with null for
    // a null Project.
    Kept = Project;
    Survey = Project ? Project->GetPrjSurvey() : nullptr;
    if (Project)
        Single.SetProject(Project, Project->GetQDDEItemList());
}

TCaSZPrjocet::TCaSZPrjocet() { kvld::SetUpSingleProject(FDXGC, this); }

void TCaSZPrjocet::SetProject(TCaProject* Project) { kvld::SetExchangeProject(Project, FProject, FPrjSurvey, FDXGC); }

namespace {

struct TSurveyTexts {
    std::string FName;
    std::string FMan;
    std::string FDate;
};

TSurveyTexts SurveyTexts(TCaPrjSurvey* Survey)
{
    // Without a survey the three texts are empty, so the writers need no check of their own.
    if (!Survey)
        return {};
    return {Survey->GetPrjName(), Survey->GetBzMan(), kvld::DateToGridText(Survey->GetBzDate())};
}

} // namespace

void TCaSZPrjocet::WriteSZ08(kvld::TStream* Stream)
{
    const TSurveyTexts survey = SurveyTexts(FPrjSurvey);
    // The start tags of GCMS come from XmlStartTag but their end tags stand in the literal text,
    // so a change of nesting has to be made in both.
    WriteExchangeText(
        Stream,
        XmlStartTag("GCMS", {{"GCMC", survey.FName}, {"JJLX", "工程量清单计价"}, {"ZYLB", "土建工程"}, {"JZMJ", "0"},
                             {"ZBKZJ", "0"}, {"TBZJ", "0"}, {"HTZJ", "0"}, {"JSZJ", "0"}, {"GCZJ", "0"},
                             {"BZR", survey.FMan}, {"FHR", ""}, {"HDR", ""}, {"BZRQ", survey.FDate}, {"FHRQ", ""},
                             {"HDRQ", ""}})
            + XmlEmptyTag("JSDW", {{"ZBR", ""}, {"FRDB", ""}, {"ZJDW", ""}, {"ZJFRDB", ""}})
            + XmlEmptyTag("SGDW", {{"TBR", ""}, {"FRDB", ""}, {"CBR", ""}}) + "<ZSM><NR/></ZSM><JGXX>"
            + XmlEmptyTag("JGXXJL", {{"JGXXMC", ""}, {"JGXXSY", ""}, {"BZ", ""}})
            + "</JGXX><JJGD/><GCTZ/></GCMS><GCXMZJ>"
            + XmlEmptyTag("FYXM", {{"FL", "0"}, {"GF", "0"}, {"JSBF", ""}, {"XMMC", ""}, {"JE", "0"}, {"XH", ""},
                                   {"AQWMF", "0"}})
            + "</GCXMZJ>");
    FDXGC.WriteSZ08(Stream);
}

void TCaSZPrjocet::WriteSZ06(kvld::TStream* Stream)
{
    const TSurveyTexts survey = SurveyTexts(FPrjSurvey);
    // This edition has its own attributes and child elements, for example TBXZ and an FYXM with XH
    // "S01", so the two blocks are kept apart.
    WriteExchangeText(
        Stream,
        XmlStartTag("GCMS", {{"GCMC", survey.FName}, {"JJLX", "工程量清单计价"}, {"ZYLB", "土建工程"}, {"JZMJ", "0"},
                             {"GCZJ", "0"}, {"BZDW", ""}, {"BZR", survey.FMan}, {"BZRQ", survey.FDate}})
            + XmlEmptyTag("JSDW", {{"ZBR", ""}, {"FRDB", ""}, {"ZJDW", ""}, {"ZJFRDB", ""}, {"ZJGCS", ""},
                                   {"ZCZH", ""}})
            + XmlEmptyTag("SGDW", {{"TBR", ""}, {"FRDB", ""}, {"ZJGCS", ""}, {"ZCZH", ""}})
            + "<TBXZ/><ZSM><NR/></ZSM><JGXX>" + XmlEmptyTag("JGXXJL", {{"JGXXSY", ""}, {"JGXXMC", ""}})
            + "</JGXX><JJGD/></GCMS><GCXMZJ>"
            + XmlEmptyTag("FYXM", {{"XH", "S01"}, {"XMMC", "单项工程S01"}, {"FL", "0"}, {"JE", "0"}, {"JSBF", ""}})
            + "</GCXMZJ>");
    FDXGC.WriteSZ06(Stream);
}
