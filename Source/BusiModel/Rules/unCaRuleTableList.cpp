#include "BusiModel/Rules/unCaRuleTableList.h"

#include "BusiModel/Rules/kvldRuleFileForm.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaRuleTableList, TCaRuleList, nullptr, {})

std::filesystem::path TCaRuleTableList::GetSystemFile() const { return kvld::SystemRuleFile({FFileName}); }

TCaRule* TCaRuleTableList::AddRule(std::string_view Code, std::string_view Name)
{
    return dynamic_cast<TCaRule*>(TRuleList::AddRule(Code, Name));
}

TCaRule* TCaRuleTableList::FindRule(std::string_view Code) const
{
    return dynamic_cast<TCaRule*>(GetRule(IndexOfRule(Code)));
}

int TCaRuleTableList::LoadFromFile(const std::filesystem::path& FileName)
{
    Clear();
    return kvld::ReadRuleFile(this, FileName);
}

int TCaRuleTableList::SaveToFile(const std::filesystem::path& FileName)
{
    return kvld::WriteRuleFile(*this, FileName, FRootName);
}

int TCaRuleTableList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    return kvld::StartRuleElement(*this, Name, Attributes, Child);
}

int TCaRuleTableList::EndElement(std::string_view Name, int& Action)
{
    const std::string_view names[] = {FRootName};
    return kvld::EndRuleElement(Name, Action, names);
}

int TCaRuleTableList::SaveToStream(kvld::TStream* Stream)
{
    try {
        kvld::WriteRuleText(Stream, ">");
    } catch (const kvld::Exception&) {
        // The rules are written all the same.
    }
    kvld::WriteRulesToStream(*this, Stream);
    return 0;
}

int TCaRuleTableList::LoadFromXmlNode(kvld::TXmlNode* Node)
{
    kvld::ReadRulesFromNode(*this, Node);
    return 0;
}

int TCaRuleTableList::SaveToXmlNode(kvld::TXmlNode* Node)
{
    kvld::WriteRulesToNode(*this, Node);
    return 0;
}

int TCaRuleTableList::WriteToXmlNode(kvld::TXmlNode* Node)
{
    kvld::WriteRulesToNode(*this, Node);
    return 0;
}
