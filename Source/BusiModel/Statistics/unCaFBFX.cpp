/*
 * Writes a bill's part items as XML text, in two exchange editions and one quota document. A write
 * goes from the outer list through its divisions to their bill items, and each level puts its own
 * start and end tags around what the level below writes to the same stream, so the order of the
 * calls is the order of the output. Both editions share one routine per level; the edition flag
 * picks the matching call one level down.
 */
#include "BusiModel/Statistics/unCaFBFX.h"

#include "BusiModel/Statistics/kvldExchangeDivisions.h"
#include "BusiModel/Statistics/kvldExchangeXml.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Library/Xml/unCaXmlFunc.h"

using kvld::WriteExchangeText;
using kvld::XmlOpenTag;
using kvld::XmlStartTag;

KVLD_DEFINE_CLASS(TCaFXGC, TCaDefaultBaseItemList, kvld::NewModelObject<TCaFXGC>, {})
KVLD_DEFINE_CLASS(TCaFBFX, TCaDefaultBaseItemList, kvld::NewModelObject<TCaFBFX>, {})

std::string kvld::EmptyQDXM(bool Edition08)
{
    std::string text = XmlOpenTag("QDXM", {{"XMBM", ""}, {"XMMC", ""}, {"JLDW", ""}, {"GCSL", "0"}, {"ZHDJ", "0"},
                                           {"HJ", "0"}, {"GCNR", ""}, {"XMTZ", ""}, {"JSGZ", ""}, {"RGF", "0"},
                                           {"CLF", "0"}, {"JXF", "0"}, {"QGF", "0"}});
    // Attributes come out in the order they are appended: FXF stands between QGF and LR in one
    // edition, and in the other LR follows QGF directly. The tag stays open until the closing
    // slash is added at the end.
    if (Edition08)
        AppendXmlAttr(text, "FXF", "0");
    AppendXmlAttr(text, "LR", "0");
    AppendXmlAttr(text, "ZJFS", "");
    return text + "/>";
}

// ---- TCaFXGC ----------------------------------------------------------------

void TCaFXGC::AddListing(TCaListing* Listing) { AppendEntry(Listing); }

TCaListing* TCaFXGC::GetListing(int Index) const { return dynamic_cast<TCaListing*>(GetItem(Index)); }

void TCaFXGC::WriteSZ(kvld::TStream* Stream, bool Edition08)
{
    WriteExchangeText(Stream, XmlStartTag("FXGC", {{"FXGCMC", GetName()}, {"GCZJ", "0"}}));
    // Entries that are not bill items give a null cast and are passed over; a division without
    // bill items still gets its start tag and its closing part.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaListing* listing = GetListing(i))
            Edition08 ? listing->WriteSZ08(Stream) : listing->WriteSZ06(Stream);
    WriteExchangeText(Stream, "<QFTJ/><QFBZ/></FXGC>");
}

void TCaFXGC::WriteSZ08(kvld::TStream* Stream) { WriteSZ(Stream, true); }

void TCaFXGC::WriteSZ06(kvld::TStream* Stream) { WriteSZ(Stream, false); }

void TCaFXGC::WriteQueltoDoc(kvld::TStream* Stream)
{
    WriteExchangeText(Stream, XmlStartTag("SpecListing", {{"name", GetName()}}));
    for (int i = 0; i < GetCount(); ++i)
        if (TCaListing* listing = GetListing(i))
            listing->WriteQueltoDocGroup(Stream);
    WriteExchangeText(Stream, "</SpecListing>");
}

// ---- TCaFBFX ----------------------------------------------------------------

TCaFXGC* TCaFBFX::AddFXGC(std::string_view Code, std::string_view Name)
{
    return kvld::AddDivision<TCaFXGC>(*this, Code, Name);
}

TCaFXGC* TCaFBFX::FindFXGC(std::string_view Code) const { return kvld::FindDivision<TCaFXGC>(*this, Code); }

TCaFXGC* TCaFBFX::GetFXGC(int Index) const { return dynamic_cast<TCaFXGC*>(GetItem(Index)); }

void TCaFBFX::WriteSZ(kvld::TStream* Stream, bool Edition08)
{
    WriteExchangeText(Stream, "<FBFX>");
    for (int i = 0; i < GetCount(); ++i)
        if (TCaFXGC* division = GetFXGC(i))
            Edition08 ? division->WriteSZ08(Stream) : division->WriteSZ06(Stream);
    // An empty list still yields one division with one empty bill item, closed by the same
    // elements that TCaFXGC::WriteSZ writes, so a change to that tail belongs in both places.
    if (GetCount() == 0)
        WriteExchangeText(Stream, XmlStartTag("FXGC", {{"FXGCMC", "专业分部L01"}, {"GCZJ", "0"}})
                                      + kvld::EmptyQDXM(Edition08) + "<QFTJ/><QFBZ/></FXGC>");
    WriteExchangeText(Stream, "</FBFX>");
}

void TCaFBFX::WriteSZ08(kvld::TStream* Stream) { WriteSZ(Stream, true); }

void TCaFBFX::WriteSZ06(kvld::TStream* Stream) { WriteSZ(Stream, false); }

// There is no default division here: an empty list gives an empty GroupListing, unlike WriteSZ.
void TCaFBFX::WriteQueltoDoc(kvld::TStream* Stream)
{
    WriteExchangeText(Stream, "<GroupListing>");
    for (int i = 0; i < GetCount(); ++i)
        if (TCaFXGC* division = GetFXGC(i))
            division->WriteQueltoDoc(Stream);
    WriteExchangeText(Stream, "</GroupListing>");
}
