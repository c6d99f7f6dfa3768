#pragma once
// The file form every list of rules kept in a rule file shares (".rul": a
// GB2312 document whose root element holds one RULE element per rule), and the
// same rules inside the project file: the SAX reading, the stream form and the
// document form. Rule files come from other people's project folders: they are
// read with the guarded reader (no external entities, no DTD).
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string_view>

class TObject;
class TRuleList;
class TCaSAXAttributes;

namespace kvld {

class TStream;
class TXmlNode;

// The system default rule file: the program data folder, "系统数据", then the
// folders and the file name.
std::filesystem::path SystemRuleFile(std::initializer_list<std::string_view> Parts);

// Reads the file into Self (the list's SAX element); -1 when the file does not
// exist; a file that is no well-formed XML raises EReadError.
int ReadRuleFile(TObject* Self, const std::filesystem::path& FileName);
// Writes the rules under RootName through a temporary file renamed over the old
// one; 0, or -1 (the old file intact) when anything fails.
int WriteRuleFile(const TRuleList& Rules, const std::filesystem::path& FileName, std::string_view RootName);

// A RULE element: AddRule with an empty code gives the rule, which reads the
// element and becomes the reader's current object. Other elements are ignored.
int StartRuleElement(TRuleList& Rules, std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child);
// Asks to be popped at the end of one of the root names (any ASCII case).
int EndRuleElement(std::string_view Name, int& Action, std::span<const std::string_view> RootNames);
// Each rule as "<RULE", its stream form and "</RULE>"; a rule that fails is skipped.
void WriteRulesToStream(const TRuleList& Rules, TStream* Stream);
// Text through the model's text writer in the model's output encoding.
void WriteRuleText(TStream* Stream, std::string_view Text);
// The document forms: reading takes each child's CODE and NAME through AddRule
// and lets the rule read the child; writing adds one "RULE" child per rule.
void ReadRulesFromNode(TRuleList& Rules, TXmlNode* Node);
void WriteRulesToNode(const TRuleList& Rules, TXmlNode* Node);

} // namespace kvld
