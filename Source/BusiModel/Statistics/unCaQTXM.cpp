/*
 * Nests empty tags from three small helpers into literal wrappers and sends each edition's block
 * in a single write. The items of the list are not read, so adding to it changes nothing in the
 * output.
 */
#include "BusiModel/Statistics/unCaQTXM.h"

#include "BusiModel/Statistics/kvldExchangeXml.h"

using kvld::XmlEmptyTag;

KVLD_DEFINE_CLASS(TCaQTXM, TCaDefaultBaseItemList, kvld::NewModelObject<TCaQTXM>, {})

namespace {

std::string Sum(std::string_view Name)
{
    return XmlEmptyTag(Name, {{"JLDW", ""}, {"XMMC", ""}, {"JE", "0"}, {"XH", ""}, {"BZ", ""}});
}

// Has XJ and BH where the other two helpers have JE and XH, so the helpers are not
// interchangeable.
std::string Daywork(std::string_view Name) { return XmlEmptyTag(Name, {{"XMMC", ""}, {"XJ", "0"}, {"BH", ""}}); }

std::string Party(std::string_view Name) { return XmlEmptyTag(Name, {{"XMMC", ""}, {"JE", "0"}, {"XH", ""}}); }

} // namespace

void TCaQTXM::WriteSZ08(kvld::TStream* Stream)
{
    kvld::WriteExchangeText(Stream, "<QTXM><QTFY>" + Sum("QTFYZC") + "</QTFY><ZLJ>" + Sum("ZLJZC") + "</ZLJ><JRG>"
                                        + Daywork("JRGRG") + Daywork("JRGCL") + Daywork("JRGJX")
                                        + "</JRG><ZCBF><ZCBFY/></ZCBF></QTXM>");
}

void TCaQTXM::WriteSZ06(kvld::TStream* Stream)
{
    kvld::WriteExchangeText(Stream, "<QTXM><ZBRBF>" + Party("ZBRXM") + "</ZBRBF><TBRBF>" + Party("TBRXM")
                                        + "</TBRBF></QTXM>");
}
