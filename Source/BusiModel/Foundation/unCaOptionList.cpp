/*
 * Keeps named options, each with fields of code and caption, and writes and reads them as XML.
 * Reading works in two ways: ReadFromXmlNode walks a parsed tree, while StartElement, Characters
 * and EndElement take the same data as a series of events. In the event way the list hands each
 * OPTION to an option object through Child, and that object asks to be popped at its end tag. The
 * global list belongs to the current context.
 */
#include "BusiModel/Foundation/unCaOptionList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Library/Xml/unCaXmlNodeAttr.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldErrors.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaOptionItem, TOptionItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaOption, TOption, nullptr, {})
KVLD_DEFINE_CLASS(TCaOptionList, TOptionList, kvld::NewOnHeap<TCaOptionList>, {})

namespace {

void Write(kvld::TStream* Stream, std::string_view Text)
{
    ::WriteXmlText(Stream, Text, ::XmlOutputEncoding());
}

} // namespace

void TCaOptionItem::SaveToStream(kvld::TStream* Stream) const
{
    // Code and caption are escaped, so markup characters in them cannot break the element.
    Write(Stream, "<OPTIONFIELD><FIELDCODE>" + ::XmlEscape(GetCode()) + "</FIELDCODE><FIELDNAME>" +
                      ::XmlEscape(GetCaption()) + "</FIELDNAME></OPTIONFIELD>");
}

// ---------------------------------------------------------------------------

std::unique_ptr<TOptionItem> TCaOption::CreateItem(std::string_view Code, std::string_view Caption)
{
    // SaveToStream casts items to TCaOptionItem without a check, so this must go on creating that
    // class.
    return std::make_unique<TCaOptionItem>(Code, Caption);
}

void TCaOption::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaOption*>(Source);
    // Assigning an option to itself must stop here, since Clear would empty the source before it
    // is copied.
    if (!other || other == this)
        return;
    SetName(other->GetName());
    Clear();
    for (int i = 0; i < other->Count(); ++i)
        AddItem(other->GetItem(i)->GetCode(), other->GetItem(i)->GetCaption());
}

void TCaOption::Exchange(int Index1, int Index2)
{
    if (Index1 == Index2 || Index1 < 0 || Index2 < 0 || Index1 >= Count() || Index2 >= Count())
        return;
    // The texts are copied out, swapped and added again, so codes A, B, C become C, B, A for
    // indexes 0 and 2. Item pointers taken before the call must not be used afterwards.
    std::vector<std::pair<std::string, std::string>> items;
    for (int i = 0; i < Count(); ++i)
        items.emplace_back(GetItem(i)->GetCode(), GetItem(i)->GetCaption());
    std::swap(items[static_cast<std::size_t>(Index1)], items[static_cast<std::size_t>(Index2)]);
    Clear();
    for (const auto& [code, caption] : items)
        AddItem(code, caption);
}

int TCaOption::SaveToStream(kvld::TStream* Stream)
{
    Write(Stream, "<OPTION NAME=\"" + ::XmlEscape(GetName()) + "\">");
    for (int i = 0; i < Count(); ++i)
        static_cast<const TCaOptionItem*>(GetItem(i))->SaveToStream(Stream);
    Write(Stream, "</OPTION>");
    return 0;
}

int TCaOption::ReadFromXmlNode(kvld::TXmlNode* Element)
{
    // Cleared before the null test, so a null element leaves the option empty as well as returning
    // -1.
    Clear();
    if (!Element)
        return -1;
    for (kvld::TXmlNode field : Element->Children()) {
        // The child's own element name is not tested; a non-empty FIELDCODE is what makes it a
        // field.
        const std::string code = ::ReadChildNodeText(&field, "FIELDCODE");
        if (!code.empty())
            AddItem(code, ::ReadChildNodeText(&field, "FIELDNAME"));
    }
    return 0;
}

int TCaOption::LoadFromXmlNode(kvld::TXmlNode*) { throw kvld::ENotImplemented(); }
int TCaOption::SaveToXmlNode(kvld::TXmlNode*) { throw kvld::ENotImplemented(); }
int TCaOption::WriteToXmlNode(kvld::TXmlNode*) { throw kvld::ENotImplemented(); }

int TCaOption::StartElement(std::string_view Name, const TCaSAXAttributes&, TObject*&)
{
    if (kvld::SameText(Name, "FIELDCODE")) {
        FText.clear();
    } else if (kvld::SameText(Name, "FIELDNAME")) {
        FText.clear();
        // The caption goes to the item added last, so FIELDCODE must come before FIELDNAME. With
        // no item yet, the caption is dropped at the end tag.
        FCurrentItem = Count() > 0 ? GetItem(Count() - 1) : nullptr;
    }
    return saxContinue;
}

int TCaOption::EndElement(std::string_view Name, int& Action)
{
    // The item is made as soon as its code ends, with an empty caption that FIELDNAME fills in
    // later.
    if (kvld::SameText(Name, "FIELDCODE")) {
        // An empty code makes no item, as the base classes refuse it.
        AddItem(FText, {});
        FText.clear();
    } else if (kvld::SameText(Name, "FIELDNAME")) {
        if (FCurrentItem)
            FCurrentItem->SetCaption(FText);
        FCurrentItem = nullptr;
        FText.clear();
    } else if (kvld::SameText(Name, "OPTION")) {
        // Ends this option's turn, so the events that follow are no longer meant for it.
        Action = saxActionPop;
    }
    return saxContinue;
}

int TCaOption::Characters(std::string_view ElementName, std::string_view Text)
{
    // Appended, not assigned, because a SAX reader may deliver one text in several pieces. Text of
    // other elements, such as line breaks between fields, is ignored.
    if (kvld::SameText(ElementName, "FIELDCODE") || kvld::SameText(ElementName, "FIELDNAME"))
        FText += Text;
    return saxContinue;
}

// ---------------------------------------------------------------------------

std::unique_ptr<TOption> TCaOptionList::CreateOption(std::string_view Name)
{
    // SaveToStream and StartElement cast options to TCaOption without a check and rely on this
    // class.
    return std::make_unique<TCaOption>(Name);
}

int TCaOptionList::SaveToStream(kvld::TStream* Stream)
{
    for (int i = 0; i < Count(); ++i)
        static_cast<TCaOption*>(GetOption(i))->SaveToStream(Stream);
    return 0;
}

int TCaOptionList::ReadFromXmlNode(kvld::TXmlNode* Element)
{
    // As in TCaOption, a null element still empties the list.
    Clear();
    if (!Element)
        return -1;
    for (kvld::TXmlNode child : Element->Children()) {
        std::string name;
        if (!child.GetAttribute("NAME", name))
            continue;
        // When AddOption gives no option, the element is skipped with its fields and reading goes
        // on with the next.
        if (auto* option = dynamic_cast<TCaOption*>(AddOption(name)))
            option->ReadFromXmlNode(&child);
    }
    return 0;
}

int TCaOptionList::LoadFromXmlNode(kvld::TXmlNode*) { throw kvld::ENotImplemented(); }
int TCaOptionList::SaveToXmlNode(kvld::TXmlNode*) { throw kvld::ENotImplemented(); }
int TCaOptionList::WriteToXmlNode(kvld::TXmlNode*) { throw kvld::ENotImplemented(); }

int TCaOptionList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!kvld::SameText(Name, "OPTION"))
        return saxContinue;
    const std::string name = Attributes.GetValueOr("NAME", "");
    // A missing and an empty NAME both end in -1, whereas ReadFromXmlNode skips an element without
    // the attribute and goes on.
    if (name.empty())
        return -1;
    if (TOption* option = AddOption(name)) {
        Child = static_cast<TCaOption*>(option);
        return saxContinue;
    }
    // An option the list does not take still needs a receiver for its fields. This spare one
    // absorbs them and never enters the list; the member keeps it alive while Child points to it.
    FDiscard = std::make_unique<TCaOption>(name);
    Child = FDiscard.get();
    return saxContinue;
}

int TCaOptionList::EndElement(std::string_view Name, int& Action)
{
    // The same class reads lists under four element names, and the end tag of any of them finishes
    // it.
    for (std::string_view list : {"OPTIONLST", "CONDSETOPTLIST", "TYPEOPTLIST", "SUBTYPEOPTLIST"})
        if (kvld::SameText(Name, list))
            Action = saxActionPop;
    return saxContinue;
}

namespace kvld {

namespace {

struct TGlobalCompPropOptionList {
    TCaOptionList FList;
};

} // namespace

// Must run for a context before GetGlobalCompPropOptionList is used in it; each context gets a
// list of its own.
void StartGlobalCompPropOptionList(TContextCore& Context) { Context.AddPart<TGlobalCompPropOptionList>(); }

} // namespace kvld

TCaOptionList* GetGlobalCompPropOptionList()
{
    kvld::TContextCore* context = kvld::CurrentContextCore();
    // Null without a current context, so callers must test the result. The list belongs to the
    // context and must not be deleted or kept beyond it.
    return context ? &context->Part<kvld::TGlobalCompPropOptionList>().FList : nullptr;
}
