// The bill and quota items' parts of the two exchange files: the provincial
// bill file (QDXM/DEXM, editions 08 and 06) and the payload of the project
// information exchange file (Listing/Quota).
#include "BusiModel/Statistics/kvldExchangeXml.h"
#include "BusiModel/Statistics/unCaBaseQuotaAdjust.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Library/Xml/unCaXmlFunc.h"

using kvld::WriteExchangeText;
using kvld::XmlEmptyTag;
using kvld::XmlEndTag;
using kvld::XmlStartTag;

namespace {

// The fixed children of every DEXM: its consumption line and its price make-up.
std::string QuotaFixedChildren(bool Edition08)
{
    // Nothing here comes from the quota, so the block is the same for every DEXM of an edition.
    std::string text = "<DEXHL>"
        + XmlEmptyTag("XHL", {{"DJ", "0"}, {"ZYCL", "false"}, {"DW", ""}, {"GYFS", ""}, {"GG", ""}, {"SL", "0"},
                              {"LB", ""}, {"MC", ""}, {"BH", ""}, {"YBH", ""}})
        + "</DEXHL>" + XmlStartTag("ZHDJZC", {{"BZ", ""}});
    // The 08 form of FYXM carries GF and AQWMF in addition; the 06 form leaves both out.
    text += Edition08 ? XmlEmptyTag("FYXM", {{"FL", "0"}, {"GF", "0"}, {"JSBF", ""}, {"XMMC", ""}, {"JE", "0"},
                                             {"XH", ""}, {"AQWMF", "0"}})
                      : XmlEmptyTag("FYXM", {{"FL", "0"}, {"JSBF", ""}, {"XMMC", ""}, {"JE", "0"}, {"XH", ""}});
    return text + "</ZHDJZC>";
}

} // namespace

// ---- TCaListing -------------------------------------------------------------

namespace {

// Shared body of WriteSZ08 and WriteSZ06. The start tag, the quota elements and the end tag go to
// the stream one after another, so the nesting rests on this order and nothing else may write to
// the stream in between.
void WriteListingSZ(TCaListing& Listing, kvld::TStream* Stream, bool Edition08)
{
    // Only the 06 edition puts the prefix before the code: with prefix "A" and display code "B" it
    // writes "AB", the 08 edition "B".
    const std::string code = Edition08 ? Listing.GetDispCode() : Listing.GetSZ06CodePrefix() + Listing.GetDispCode();
    const std::string name = Listing.GetName();
    const std::string units = Listing.GetUnits();
    const std::string qty = XmlFloatToStr(Listing.GetQty());
    const std::string content = Listing.GetWorkContent().GetCommaText();
    const std::string characters = Listing.GetCharactorList().GetNumberedTextSlashed();
    const std::string rule = Listing.GetMeasureRule();
    std::string text = kvld::XmlOpenTag(
        "QDXM", {{"XMBM", code}, {"XMMC", name}, {"JLDW", units}, {"GCSL", qty}, {"ZHDJ", "0"}, {"HJ", "0"},
                 {"GCNR", content}, {"XMTZ", characters}, {"JSGZ", rule}, {"RGF", "0"}, {"CLF", "0"},
                 {"JXF", "0"}, {"QGF", "0"}, {"LR", "0"}, {"ZJFS", ""}});
    // XmlOpenTag leaves the tag without its closing bracket, so FXF can still be added as the last
    // attribute; the bracket follows in the next write.
    if (Edition08)
        AppendXmlAttr(text, "FXF", "0");
    WriteExchangeText(Stream, text + ">");
    // Entries for which GetQuota gives no quota are passed over. The edition is handed down, so a
    // bill item and its quotas are in the same form.
    for (int i = 0; i < Listing.GetCount(); ++i)
        if (TCaQuota* quota = Listing.GetQuota(i))
            Edition08 ? quota->WriteSZ08(Stream) : quota->WriteSZ06(Stream);
    WriteExchangeText(Stream, XmlEndTag("QDXM"));
}

// Shared body of the group and step forms. Group adds calcType, takes the display name and lets
// each quota write its adjustments; step has none of these.
void WriteListingQueltoDoc(TCaListing& Listing, kvld::TStream* Stream, bool Group)
{
    // An item without a year is written as "2008", so the attribute is not left empty.
    std::string year = Listing.GetQDYear();
    if (year.empty())
        year = "2008";
    const std::string code = Listing.GetDispCode();
    const std::string name = Group ? Listing.GetDispName() : Listing.GetName();
    const std::string units = Listing.GetUnits();
    const std::string characters = Listing.GetCharactorList().GetNameValueText();
    const std::string qty = XmlFloatToStr(Listing.GetQty());
    std::string text = kvld::XmlOpenTag(
        "Listing", {{"year", year}, {"code", code}, {"name", name}, {"unit", units}, {"character", characters},
                    {"qty", qty}});
    if (Group)
        AppendXmlAttr(text, "calcType", Listing.GetCalcType());
    WriteExchangeText(Stream, text + ">");
    // Quotas whose print selection is off are left out here, while the provincial form writes them
    // regardless.
    for (int i = 0; i < Listing.GetCount(); ++i)
        if (TCaQuota* quota = Listing.GetQuota(i); quota && quota->GetPrintSelect())
            Group ? quota->WriteQueltoDocGroup(Stream) : quota->WriteQueltoDocStep(Stream);
    WriteExchangeText(Stream, XmlEndTag("Listing"));
}

} // namespace

void TCaListing::WriteSZ08(kvld::TStream* Stream) { WriteListingSZ(*this, Stream, true); }

void TCaListing::WriteSZ06(kvld::TStream* Stream) { WriteListingSZ(*this, Stream, false); }

void TCaListing::WriteQueltoDocGroup(kvld::TStream* Stream) { WriteListingQueltoDoc(*this, Stream, true); }

void TCaListing::WriteQueltoDocStep(kvld::TStream* Stream) { WriteListingQueltoDoc(*this, Stream, false); }

// ---- TCaQuota ---------------------------------------------------------------

namespace {

// A quota has no child items in this form, so the whole element is built as one text and written
// at once.
void WriteQuotaSZ(TCaQuota& Quota, kvld::TStream* Stream, bool Edition08)
{
    // GetSpecNo answers an empty text for a spec the option does not list, and the 08 code is then
    // the display code alone.
    const std::string code = Edition08 ? Quota.GetSpecNo() + Quota.GetDispCode() : Quota.GetDispCode();
    const std::string name = Quota.GetName();
    const std::string units = Quota.GetUnits();
    const std::string qty = XmlFloatToStr(Quota.GetQty());
    std::string text = kvld::XmlOpenTag(
        "DEXM", {{"DEBH", code}, {"XMMC", name}, {"JLDW", units}, {"GCSL", qty}, {"ZHDJ", "0"}, {"HJ", "0"},
                 {"QFLB", "0"}, {"JSGD", ""}, {"HSJL", ""}, {"RGF", "0"}, {"CLF", "0"}, {"JXF", "0"},
                 {"QGF", "0"}, {"LR", "0"}});
    if (Edition08)
        AppendXmlAttr(text, "FXF", "0");
    WriteExchangeText(Stream, text + ">" + QuotaFixedChildren(Edition08) + XmlEndTag("DEXM"));
}

void WriteQuotaQueltoDoc(TCaQuota& Quota, kvld::TStream* Stream, bool Group)
{
    const std::string spec = Quota.GetLibName();
    const std::string code = Quota.GetDispCode();
    const std::string name = Quota.GetName();
    const std::string units = Quota.GetUnits();
    const std::string qty = XmlFloatToStr(Quota.GetQty());
    std::string text = kvld::XmlOpenTag("Quota", {{"spec", spec}, {"code", code}, {"name", name}, {"unit", units},
                                                  {"qty", qty}, {"nameToZCSB", ""}});
    // The step form closes the element at once: no calcType and no Adjusts child.
    if (!Group) {
        WriteExchangeText(Stream, text + "/>");
        return;
    }
    // calcType has to be added before the bracket is written; the adjustments then go between the
    // start and end tags.
    AppendXmlAttr(text, "calcType", Quota.GetCalcType());
    WriteExchangeText(Stream, text + ">");
    Quota.GetAdjustList().WriteQueltoDoc(Stream);
    WriteExchangeText(Stream, XmlEndTag("Quota"));
}

} // namespace

void TCaQuota::WriteSZ08(kvld::TStream* Stream) { WriteQuotaSZ(*this, Stream, true); }

void TCaQuota::WriteSZ06(kvld::TStream* Stream) { WriteQuotaSZ(*this, Stream, false); }

void TCaQuota::WriteQueltoDocGroup(kvld::TStream* Stream) { WriteQuotaQueltoDoc(*this, Stream, true); }

void TCaQuota::WriteQueltoDocStep(kvld::TStream* Stream) { WriteQuotaQueltoDoc(*this, Stream, false); }

// The Adjusts element is written even when the list is empty, so a Quota in the group form always
// has this child.
void TCaQuotaAdjustList::WriteQueltoDoc(kvld::TStream* Stream)
{
    WriteExchangeText(Stream, "<Adjusts>");
    WriteAllToStream(Stream);
    WriteExchangeText(Stream, "</Adjusts>");
}
