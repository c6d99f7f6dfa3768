#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"

#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldStream.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaFartherSummaryRuleList, TCaRuleList, kvld::NewOnHeap<TCaFartherSummaryRuleList>, {})

namespace {

constexpr std::string_view kRootElement = "FarSummaryRuleList";

void Write(kvld::TStream* Stream, std::string_view Text) { WriteXmlText(Stream, Text, XmlOutputEncoding()); }

} // namespace

TCaFartherSummaryRule* TCaFartherSummaryRuleList::GetItem(int Index) const
{
    return dynamic_cast<TCaFartherSummaryRule*>(GetRule(Index));
}

int TCaFartherSummaryRuleList::StartElement(std::string_view, const TCaSAXAttributes&, TObject*&)
{
    return saxContinue;
}

int TCaFartherSummaryRuleList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, kRootElement))
        Action = saxActionPop;
    return saxContinue;
}

int TCaFartherSummaryRuleList::Characters(std::string_view, std::string_view) { return saxContinue; }

int TCaFartherSummaryRuleList::SaveToStream(kvld::TStream* Stream)
{
    // A failed piece does not stop the others, but the answer says the text is
    // incomplete: a file written from it would not read back.
    int result = 0;
    try {
        Write(Stream, ">");
    } catch (const std::exception&) {
        result = -1;  // the rules are written all the same
    }
    for (int i = 0; i < GetCount(); ++i) {
        TCaFartherSummaryRule* rule = GetItem(i); // never nullptr: Add takes only these rules
        try {
            // Each rule is composed aside and handed over in one write, so that a
            // rule whose own writer fails leaves no half element in the stream.
            kvld::TMemoryStream whole;
            Write(&whole, "<RULE");
            rule->SaveToStream(&whole);
            Write(&whole, "</RULE>");
            WriteAnsiToStream(Stream, whole.Text());
        } catch (const std::exception&) {
            result = -1;  // this rule is lost; the next rule starts afresh
        }
    }
    return result;
}
