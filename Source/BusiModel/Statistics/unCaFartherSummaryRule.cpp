#include "BusiModel/Statistics/unCaFartherSummaryRule.h"

#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldErrors.h"

#include <string>

KVLD_DEFINE_CLASS(TCaFartherSummaryRule, TCaRule, nullptr, {})

namespace {

void Write(kvld::TStream* Stream, std::string_view Text) { WriteXmlText(Stream, Text, XmlOutputEncoding()); }

} // namespace

int TCaFartherSummaryRule::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendXmlAttr(attributes, "CODE", GetCode());
    AppendXmlAttr(attributes, "NAME", GetName());
    AppendXmlAttr(attributes, "LX", GetLX() ? "T" : "F");
    try {
        Write(Stream, attributes);
    } catch (const kvld::Exception&) {
        // The start tag is closed all the same.
    }
    Write(Stream, ">");
    try {
        std::string decide = "<DECIDE";
        if (Branches().empty()) {
            AppendXmlAttr(decide, "CONDNAME", "");
            decide += '>';
            decide += XmlEscape(GetDefValue());
            decide += '|';
            decide += XmlEscape(GetValue());
            Write(Stream, decide);
        } else {
            AppendXmlAttr(decide, "CONDNAME", Branches().front()->GetBranchName());
            decide += '>';
            Write(Stream, decide);
            for (const auto& branch : Branches())
                branch->SaveToStream(Stream);
        }
        Write(Stream, "</DECIDE>");
    } catch (const kvld::Exception&) {
        // A rule whose decision tree could not be written leaves the rest of
        // the file to the other rules.
    }
    return 0;
}
