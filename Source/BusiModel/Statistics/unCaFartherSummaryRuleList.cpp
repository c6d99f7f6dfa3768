#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldStream.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaFartherSummaryRuleList, TCaRuleList, kvld::NewOnHeap<TCaFartherSummaryRuleList>, {})

namespace {

constexpr std::string_view kRootElement = "FarSummaryRuleList";
constexpr int kStopReading = -1;

void Write(kvld::TStream* Stream, std::string_view Text) { WriteXmlText(Stream, Text, XmlOutputEncoding()); }

} // namespace

TCaFartherSummaryRule* TCaFartherSummaryRuleList::GetItem(int Index) const
{
    return dynamic_cast<TCaFartherSummaryRule*>(GetRule(Index));
}

TCaFartherSummaryRule* TCaFartherSummaryRuleList::FindRule(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaFartherSummaryRule* rule = GetItem(i); rule->GetCode() == Code)
            return rule;
    return nullptr;
}

TCaFartherSummaryRule* TCaFartherSummaryRuleList::FindOrAddRule(std::string_view Code, std::string_view Name)
{
    if (TCaFartherSummaryRule* rule = FindRule(Code))
        return rule;
    return GetItem(Add(std::make_unique<TCaFartherSummaryRule>(Code, Name)));
}

int TCaFartherSummaryRuleList::LoadFromFile(const std::filesystem::path& Path)
{
    // The standard-file loader clears the list before it loads; the rules read
    // are added to what the list holds.
    FReading = nullptr;
    return FStorageOper.LoadFromFile(Path);
}

int TCaFartherSummaryRuleList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, "RULE")) {
        FReading = FindOrAddRule({}, {});
        FReading->SetCode(Attributes.GetValueOr("CODE", ""));
        FReading->SetName(Attributes.GetValueOr("NAME", ""));
        FReading->SetLX(XmlStrToBool(Attributes.GetValueOr("LX", "F")));
    } else if (kvld::SameText(Name, "DECIDE") && FReading) {
        FCondName = Attributes.GetValueOr("CONDNAME", "");
        FDecideText.clear();
    } else if (kvld::SameText(Name, "CONDVAL") && FReading) {
        TCaRuleBranch* branch = FReading->AddBranch(FCondName, Attributes.GetValueFromName("VAL"));
        if (!branch)
            return kStopReading; // one level tests one condition
        TCaRuleBranch::ResetReadStack();
        TObject* none = nullptr;
        branch->StartElement({}, Attributes, none);
        Child = branch;
    }
    return saxContinue;
}

int TCaFartherSummaryRuleList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, kRootElement)) {
        Action = saxActionPop;
    } else if (kvld::SameText(Name, "DECIDE") && FReading) {
        if (const std::size_t bar = FDecideText.find('|'); bar != std::string::npos) {
            FReading->SetDefValue(std::string_view(FDecideText).substr(0, bar));
            FReading->SetValue(std::string_view(FDecideText).substr(bar + 1));
        }
        FDecideText.clear();
    } else if (kvld::SameText(Name, "RULE")) {
        FReading = nullptr;
    }
    return saxContinue;
}

int TCaFartherSummaryRuleList::Characters(std::string_view ElementName, std::string_view Text)
{
    if (FReading && kvld::SameText(ElementName, "DECIDE"))
        FDecideText += Text;
    return saxContinue;
}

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
