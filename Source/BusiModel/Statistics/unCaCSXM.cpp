/*
 * Writes the measure items of a bill exchange as XML, in two SZ editions (06 and 08) and in a
 * Quelto form. TCaCSXM holds the divisions, and each division refers to its bill items through a
 * separate inner list. Writing runs from the top down: the outer object writes its tags and calls
 * each division, which writes its own tags and calls each bill item. WriteSZ08 and WriteSZ06 only
 * choose the edition flag for a shared WriteSZ.
 */
#include "BusiModel/Statistics/unCaCSXM.h"

#include "BusiModel/Statistics/kvldExchangeDivisions.h"
#include "BusiModel/Statistics/kvldExchangeXml.h"
#include "BusiModel/Statistics/unCaFBFX.h"
#include "BusiModel/Statistics/unCaListing.h"

using kvld::WriteExchangeText;
using kvld::XmlEmptyTag;
using kvld::XmlStartTag;

KVLD_DEFINE_CLASS(TCaCSFXGC, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCSFXGC>, {})
KVLD_DEFINE_CLASS(TCaCSXM, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCSXM>, {})

namespace {

// The rate line of a measure division.
std::string FLCS(bool Edition08)
{
    // The editions differ in attribute names and order: 08 has JSJC and XH, 06 has JSS and JS. All
    // values are fixed, so the line is the same for every division of an edition.
    return "<FLCS>"
        + (Edition08 ? XmlEmptyTag("FLCSJL", {{"JSJC", ""}, {"FL", "0"}, {"XMMC", ""}, {"JE", "0"}, {"XH", ""}})
                     : XmlEmptyTag("FLCSJL", {{"FL", "0"}, {"JSS", ""}, {"XMMC", ""}, {"JE", "0"}, {"JS", "0"}}))
        + "</FLCS>";
}

} // namespace

// ---- TCaCSFXGC --------------------------------------------------------------

TCaCSFXGC::TCaCSFXGC() { FItemList.SetOwner(this); }

// Goes into the inner list, not among the division's own entries, so the division's GetCount()
// does not count it; loops over bill items must use FItemList.GetCount().
void TCaCSFXGC::AddListing(TCaListing* Listing) { FItemList.Append(Listing); }

TCaListing* TCaCSFXGC::GetListing(int Index) const { return dynamic_cast<TCaListing*>(FItemList.GetItem(Index)); }

void TCaCSFXGC::WriteSZ(kvld::TStream* Stream, bool Edition08)
{
    // DECS is opened whether or not there are bill items, so a division without them still writes
    // an empty DECS element in both editions.
    WriteExchangeText(Stream, XmlStartTag("CSFXGC", {{"FXGCMC", GetName()}, {"GCZJ", "0"}}) + "<DECS>");
    for (int i = 0; i < FItemList.GetCount(); ++i)
        if (TCaListing* listing = GetListing(i))
            Edition08 ? listing->WriteSZ08(Stream) : listing->WriteSZ06(Stream);
    WriteExchangeText(Stream, "</DECS>" + FLCS(Edition08) + "<QFTJ/><QFBZ/></CSFXGC>");
}

void TCaCSFXGC::WriteSZ08(kvld::TStream* Stream) { WriteSZ(Stream, true); }

void TCaCSFXGC::WriteSZ06(kvld::TStream* Stream) { WriteSZ(Stream, false); }

void TCaCSFXGC::WriteQueltoDoc(kvld::TStream* Stream)
{
    WriteExchangeText(Stream, XmlStartTag("Speclisting", {{"name", GetName()}}));
    for (int i = 0; i < FItemList.GetCount(); ++i)
        if (TCaListing* listing = GetListing(i))
            listing->WriteQueltoDocStep(Stream);
    WriteExchangeText(Stream, "</Speclisting>");
}

// ---- TCaCSXM ----------------------------------------------------------------

TCaCSFXGC* TCaCSXM::AddCSFXGC(std::string_view Code, std::string_view Name)
{
    return kvld::AddDivision<TCaCSFXGC>(*this, Code, Name);
}

TCaCSFXGC* TCaCSXM::FindCSFXGC(std::string_view Code) const { return kvld::FindDivision<TCaCSFXGC>(*this, Code); }

TCaCSFXGC* TCaCSXM::GetCSFXGC(int Index) const { return dynamic_cast<TCaCSFXGC*>(GetItem(Index)); }

void TCaCSXM::WriteSZ(kvld::TStream* Stream, bool Edition08)
{
    WriteExchangeText(Stream, "<CSXM>");
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCSFXGC* division = GetCSFXGC(i))
            Edition08 ? division->WriteSZ08(Stream) : division->WriteSZ06(Stream);
    // Tests the number of entries, not of bill items: a single division without bill items is
    // enough to keep the default out.
    if (GetCount() == 0) {
        // The default division names its attributes the other way round, and
        // edition 06 gives it no bill item.
        std::string text = XmlStartTag("CSFXGC", {{"GCZJ", "0"}, {"FXGCMC", "措施分部L01"}});
        if (Edition08)
            text += "<DECS>" + kvld::EmptyQDXM(true) + "</DECS>";
        WriteExchangeText(Stream, text + FLCS(Edition08) + "<QFTJ/><QFBZ/></CSFXGC>");
    }
    WriteExchangeText(Stream, "</CSXM>");
}

void TCaCSXM::WriteSZ08(kvld::TStream* Stream) { WriteSZ(Stream, true); }

void TCaCSXM::WriteSZ06(kvld::TStream* Stream) { WriteSZ(Stream, false); }

void TCaCSXM::WriteQueltoDoc(kvld::TStream* Stream)
{
    WriteExchangeText(Stream, "<StepCost>");
    // There is no default division in this form; without divisions the StepCost element stays
    // empty.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCSFXGC* division = GetCSFXGC(i))
            division->WriteQueltoDoc(Stream);
    WriteExchangeText(Stream, "</StepCost>");
}
