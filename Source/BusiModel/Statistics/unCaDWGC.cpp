/*
 * Sorts a project's bill items into part divisions (FFBFX) and measure divisions (FCSXM), then
 * writes them out in several exchange formats. BuildFromProject has to run before a writer for the
 * divisions to appear, since the writers only stream what the members hold. WriteSZ08 and
 * WriteSZ06 share WriteSZ, which picks the attributes and member calls by edition; WriteQueltoDoc
 * writes a smaller document without FQTXM.
 */
#include "BusiModel/Statistics/unCaDWGC.h"

#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Statistics/kvldExchangeXml.h"
#include "BusiModel/Statistics/kvldStatItemDB.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProps.h"

#include <filesystem>

using kvld::WriteExchangeText;
using kvld::XmlEmptyTag;
using kvld::XmlOpenTag;
using kvld::XmlStartTag;

namespace {

const kvld::TPropInfo kDWGCProps[] = {
    kvld::Prop<&TCaDWGC::GetSno, &TCaDWGC::SetSno>("Sno"),
};

// The fees of the unit project that only edition 08 carries.
std::string Fees08()
{
    // The tag is returned without its closing bracket, so the caller decides how it ends: ">" when
    // a child follows, as after GF, or "/>" when it stands alone, as for SJ.
    const auto fee = [](std::string_view Name, std::string_view Base) {
        return XmlOpenTag(Name, {{"JSJC", Base}, {"FL", "0"}, {"XMMC", ""}, {"JE", "0"}, {"XH", ""}});
    };
    return fee("GF", "") + ">" + fee("GFXM", "") + "/></GF>" + fee("RGFJC", "0") + ">" + fee("RGFJCXM", "0")
        + "/></RGFJC>" + fee("SJ", "") + "/>";
}

} // namespace

KVLD_DEFINE_CLASS(TCaDWGC, TCaDefaultBaseItemList, kvld::NewModelObject<TCaDWGC>, kDWGCProps)

TCaDWGC::TCaDWGC()
{
    // The three parts are plain members, so they live and die with this object; the owner link
    // only lets them reach upwards.
    FFBFX.SetOwner(this);
    FCSXM.SetOwner(this);
    FQTXM.SetOwner(this);
}

void TCaDWGC::SetProject(ICaProject* Project, TCaQDDEItemList* Items)
{
    if (Project && Items)
        BuildFromProject(Project, Items);
}

void TCaDWGC::BuildFromProject(ICaProject* Project, TCaQDDEItemList* Items)
{
    const std::optional<std::filesystem::path> database = kvld::BillDatabaseFile(Project->GetQDLibName());
    std::error_code error;
    // The error code overload makes an unreadable path count as a missing file instead of
    // throwing. The optional is tested first, since parent_path needs a value.
    if (!database || !std::filesystem::is_regular_file(database->parent_path() / "Default.INI", error)) {
        kvld::ShowInformation("不是有效的清单库");
        return;
    }
    const std::string file = database->string();
    if (!TUniDACFactory::GetInstance().GetDB(file))
        return;
    for (int i = 0; i < Items->GetCount(); ++i) {
        auto* listing = dynamic_cast<TCaListing*>(Items->GetItem(i));
        if (!listing)
            continue;
        const std::string code = listing->GetCode();
        // The first four characters select the division: "010101001" gives "0101", and items
        // sharing these four end up in the same division.
        const std::string division(kvld::Utf8Copy(code, 1, 4));
        // The division code is bound as a parameter: it comes from the project.
        const std::unique_ptr<kvld::TDataSet> rows = kvld::SelectByCode(file, "ListType", "Code", division);
        // Tested before a division is looked up or added, so an unknown code leaves no empty
        // division behind.
        if (!rows || rows->RecordCount() == 0)
            continue;
        const std::string name = kvld::FieldText(*rows, "Name");
        // "cs01002" goes to the measures for its prefix, whatever its case, and so does a bare
        // "0101" because it is four characters long. "010101001" meets neither test and goes to
        // the parts.
        if (kvld::SameText(kvld::Utf8Copy(code, 1, 2), "cs") || kvld::Utf8Length(code) == 4) {
            // The division is created on its first item; later items with the same code reuse it,
            // and the name read for them is not used.
            TCaCSFXGC* measures = FCSXM.FindCSFXGC(division);
            (measures ? measures : FCSXM.AddCSFXGC(division, name))->AddListing(listing);
        } else {
            TCaFXGC* parts = FFBFX.FindFXGC(division);
            (parts ? parts : FFBFX.AddFXGC(division, name))->AddListing(listing);
        }
    }
}

void TCaDWGC::WriteSZ(kvld::TStream* Stream, bool Edition08)
{
    std::string text;
    if (Edition08) {
        // Edition 08 numbers the unit project "1" and adds AQWMF and GF to both tags; edition 06
        // numbers it "U01" and has GCZJ in place of JE. Both branches leave DWGCF open for the
        // shared write below.
        text = XmlStartTag("DWGC", {{"XH", "1"}, {"DWGCMC", "土建单位工程"}, {"JE", "0"}, {"AQWMF", "0"},
                                    {"GF", "0"}, {"ZYLB", "土建"}, {"JGXXSY", "0"}, {"TZSY", ""}})
            + "<DWGCF>"
            + XmlEmptyTag("FYXM", {{"XH", ""}, {"XMMC", ""}, {"FL", "0"}, {"JE", "0"}, {"JSBF", ""},
                                   {"AQWMF", "0"}, {"GF", "0"}});
    } else {
        text = XmlStartTag("DWGC", {{"XH", "U01"}, {"DWGCMC", "土建单位工程"}, {"GCZJ", "0"}, {"ZYLB", "土建"},
                                    {"JGXXSY", "0"}, {"TZSY", ""}})
            + "<DWGCF>" + XmlEmptyTag("FYXM", {{"XH", ""}, {"XMMC", ""}, {"FL", "0"}, {"JE", "0"}, {"JSBF", ""}});
    }
    WriteExchangeText(Stream, text + "</DWGCF>");
    if (Edition08) {
        // The calls follow the element order of the document: parts, measures, other items, then
        // the edition's closing block. Each member writes straight to the stream, so moving a call
        // moves its element.
        FFBFX.WriteSZ08(Stream);
        FCSXM.WriteSZ08(Stream);
        FQTXM.WriteSZ08(Stream);
        WriteExchangeText(Stream, Fees08());
    } else {
        FFBFX.WriteSZ06(Stream);
        FCSXM.WriteSZ06(Stream);
        FQTXM.WriteSZ06(Stream);
        WriteExchangeText(Stream, "<LXXM><LXRG/><LXCL/><LXJX/></LXXM>");
    }
    // Closes the DWGC element that the start tag in text opened, for both editions.
    WriteExchangeText(Stream, "<YSJG><RG/><CL/><JX/><SB/></YSJG></DWGC>");
}

void TCaDWGC::WriteSZ08(kvld::TStream* Stream) { WriteSZ(Stream, true); }

void TCaDWGC::WriteSZ06(kvld::TStream* Stream) { WriteSZ(Stream, false); }

void TCaDWGC::WriteQueltoDoc(kvld::TStream* Stream)
{
    // The unit project's own name, a fixed text, goes out as it is.
    WriteExchangeText(Stream, "<UnitProject name=\"" + GetName() + "\" type=\"土建\">");
    FFBFX.WriteQueltoDoc(Stream);
    FCSXM.WriteQueltoDoc(Stream);
    WriteExchangeText(Stream, "</UnitProject>");
}
