/*
 * Wraps the single unit project FDWGC in the element one level above it. Each writer opens its
 * element, lets FDWGC write itself into the same stream and then closes the element, so the three
 * steps must stay in this order. Only the tags around the unit project are made here; its
 * divisions come from SetProject, which passes straight on to FDWGC.
 */
#include "BusiModel/Statistics/unCaDXGC.h"

#include "BusiModel/Statistics/kvldExchangeXml.h"
#include "Platform/Core/kvldProps.h"

using kvld::WriteExchangeText;
using kvld::XmlEmptyTag;
using kvld::XmlStartTag;

namespace {
const kvld::TPropInfo kDXGCProps[] = {
    kvld::Prop<&TCaDXGC::GetSno, &TCaDXGC::SetSno>("Sno"),
};
} // namespace

KVLD_DEFINE_CLASS(TCaDXGC, TCaDefaultBaseItemList, kvld::NewModelObject<TCaDXGC>, kDXGCProps)

TCaDXGC::TCaDXGC()
{
    FDWGC.SetOwner(this);
    // This name reaches the output through the unit project's WriteQueltoDoc; its WriteSZ08 and
    // WriteSZ06 write a fixed name of their own.
    FDWGC.SetName("单位工程");
    FDWGC.SetSno(1);
}

void TCaDXGC::WriteSZ08(kvld::TStream* Stream)
{
    WriteExchangeText(Stream, XmlStartTag("DXGC", {{"XH", "1"}, {"DXGCMC", "单项工程S01"}, {"JE", "0"},
                                                   {"AQWMF", "0"}, {"GF", "0"}})
                                  + "<DXGCF>"
                                  + XmlEmptyTag("FYXM", {{"XH", "1"}, {"XMMC", ""}, {"FL", "0"}, {"JE", "0"},
                                                         {"JSBF", ""}, {"AQWMF", "0"}, {"GF", "0"}})
                                  + "</DXGCF>");
    FDWGC.WriteSZ08(Stream);
    WriteExchangeText(Stream, "<SBF/></DXGC>");
}

void TCaDXGC::WriteSZ06(kvld::TStream* Stream)
{
    // The FYXM line repeats the number "U01" and the name "土建单位工程" that the unit project writes on
    // its own edition 06 tag, so a change to one needs the same change in the other.
    WriteExchangeText(Stream, XmlStartTag("DXGC", {{"XH", "S01"}, {"DXGCMC", "单项工程S01"}, {"GCZJ", "0"}})
                                  + "<DXGCF>"
                                  + XmlEmptyTag("FYXM", {{"XH", "U01"}, {"XMMC", "土建单位工程"}, {"FL", "0"},
                                                         {"JE", "0"}, {"JSBF", ""}})
                                  + "</DXGCF>");
    FDWGC.WriteSZ06(Stream);
    WriteExchangeText(Stream, "<SBF/></DXGC>");
}

void TCaDXGC::WriteQueltoDoc(kvld::TStream* Stream)
{
    WriteExchangeText(Stream, "<SubProject name=\"单项工程S01\">");
    FDWGC.WriteQueltoDoc(Stream);
    WriteExchangeText(Stream, "</SubProject>");
}
