/*
 * Moves lists of rules between memory and storage in three forms: SAX callbacks for reading, XML
 * text on a stream, and child nodes of an XML document. A list that is read by SAX passes itself
 * to the loader, and its callbacks can hand each element to the start and end helpers here.
 * Entries that are not TCaRule objects are passed over in every form.
 */
#include "BusiModel/Rules/kvldRuleFileForm.h"

#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Library/Rules/unRuleList.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <string>

namespace kvld {

std::filesystem::path SystemRuleFile(std::initializer_list<std::string_view> Parts)
{
    std::filesystem::path path = ProgramDataFolder() / "系统数据";
    // Each part goes one level deeper, so {"a", "b.rul"} ends in 系统数据/a/b.rul; an absolute part
    // would replace everything before it.
    for (std::string_view part : Parts)
        path /= std::string(part);
    return path;
}

int ReadRuleFile(TObject* Self, const std::filesystem::path& FileName)
{
    TCaStorageOper oper(Self);
    return oper.LoadFromFile(FileName);
}

int WriteRuleFile(const TRuleList& Rules, const std::filesystem::path& FileName, std::string_view RootName)
{
    try {
        TXmlDocument document("GB2312");
        TXmlNode root = document.CreateRoot(RootName);
        // The whole document is built before the file name is used, so a rule that throws here
        // ends in -1 without touching the file.
        WriteRulesToNode(Rules, &root);
        document.SaveToFile(FileName);
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

int StartRuleElement(TRuleList& Rules, std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!SameText(Name, "RULE"))
        return saxContinue;
    auto* rule = dynamic_cast<TCaRule*>(Rules.AddRule({}, {}));
    if (!rule)
        return saxContinue;
    TObject* none = nullptr;
    const int code = rule->StartElement({}, Attributes, none);
    // Set only after the rule has taken its attributes; the child the rule itself may offer goes
    // into a local and is dropped.
    Child = rule;
    return code;
}

int EndRuleElement(std::string_view Name, int& Action, std::span<const std::string_view> RootNames)
{
    // Action keeps the caller's value for any other element name.
    if (std::any_of(RootNames.begin(), RootNames.end(), [Name](std::string_view root) { return SameText(Name, root); }))
        Action = saxActionPop;
    return saxContinue;
}

void WriteRuleText(TStream* Stream, std::string_view Text) { WriteXmlText(Stream, Text, XmlOutputEncoding()); }

void WriteRulesToStream(const TRuleList& Rules, TStream* Stream)
{
    for (int i = 0; i < Rules.Count(); ++i) {
        auto* rule = dynamic_cast<TCaRule*>(Rules.GetRule(i));
        if (!rule)
            continue;
        try {
            // The tag is left open because the rule's own stream form continues it.
            WriteRuleText(Stream, "<RULE");
            rule->SaveToStream(Stream);
            WriteRuleText(Stream, "</RULE>");
        } catch (const Exception&) {
            // The next rule is written all the same.
        }
    }
}

void ReadRulesFromNode(TRuleList& Rules, TXmlNode* Node)
{
    if (!Node)
        return;
    for (TXmlNode child : Node->Children()) {
        // Fresh strings for each child keep one rule's code or name from carrying over to the
        // next.
        std::string code;
        std::string name;
        child.GetAttribute("CODE", code);
        child.GetAttribute("NAME", name);
        if (auto* rule = dynamic_cast<TCaRule*>(Rules.AddRule(code, name)))
            rule->ReadFromXmlNode(&child);
    }
}

void WriteRulesToNode(const TRuleList& Rules, TXmlNode* Node)
{
    if (!Node)
        return;
    for (int i = 0; i < Rules.Count(); ++i)
        if (auto* rule = dynamic_cast<TCaRule*>(Rules.GetRule(i))) {
            TXmlNode child = Node->AddChild("RULE");
            rule->WriteToXmlNode(&child);
        }
}

} // namespace kvld
