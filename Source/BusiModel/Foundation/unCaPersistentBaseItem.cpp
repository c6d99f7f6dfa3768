/*
 * Gives model items their default XML behaviour: the base itself writes and reads nothing, and
 * derived classes override the hooks. On saving, WriteChild opens a tag scope around the child's
 * SaveToStream, so that the child finds its element name through GetXmlTag or ElementNameOr; a
 * failure is recorded on the root project. On loading, StartElement passes an empty name to
 * ReadAttributes and any other to CreateChild.
 */
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

namespace kvld {

namespace {
// The innermost open scope of the writing thread.
thread_local const TXmlTagScope* gInnermostTag = nullptr;
} // namespace

TXmlTagScope::TXmlTagScope(const TCaPersistentBaseItem& Item, std::string_view Tag) noexcept
    : FItem(Item), FTag(Tag), FOuter(gInnermostTag)
{
    gInnermostTag = this;
}

// Scopes must end in the reverse order of their opening, or the list would point at a dead one.
TXmlTagScope::~TXmlTagScope() { gInnermostTag = FOuter; }

const std::string_view* TXmlTagScope::Find(const TCaPersistentBaseItem& Item) noexcept
{
    // Matches by the item's address, so a descendant written without a scope does not pick up its
    // parent's name.
    for (const TXmlTagScope* scope = gInnermostTag; scope; scope = scope->FOuter)
        if (&scope->FItem == &Item)
            return &scope->FTag;
    return nullptr;
}

} // namespace kvld

KVLD_DEFINE_CLASS(TCaPersistentBaseItem, TCaBaseItem, kvld::NewModelObject<TCaPersistentBaseItem>, {})

std::string TCaPersistentBaseItem::GetXmlAttributes() { return {}; }

void TCaPersistentBaseItem::ReadAttributes(const TCaSAXAttributes&) {}

void TCaPersistentBaseItem::CreateChild(std::string_view, const TCaSAXAttributes&, int&, TObject*&) {}

std::string TCaPersistentBaseItem::GetElementName() { return {}; }

void TCaPersistentBaseItem::WriteText(kvld::TStream* Stream, std::string_view Text)
{
    try {
        WriteXmlText(Stream, Text, XmlOutputEncoding());
    } catch (const std::exception&) {
        SetSaveFailed();
    }
}

void TCaPersistentBaseItem::WriteChild(kvld::TStream* Stream, TObject* Child, std::string_view ElementName)
{
    if (!Child)
        return;
    try {
        if (auto* item = dynamic_cast<TCaPersistentBaseItem*>(Child)) {
            const kvld::TXmlTagScope tag(*item, ElementName);
            item->SaveToStream(Stream);
        } else if (auto* persistent = dynamic_cast<ICaPersistent*>(Child)) {
            // ElementName is not handed on here: such a child has no tag to look up.
            persistent->SaveToStream(Stream);
        }
    } catch (const std::exception&) {
        SetSaveFailed();
    }
}

int TCaPersistentBaseItem::SaveToStream(kvld::TStream*) { return 0; }
int TCaPersistentBaseItem::StorageHook() { return 0; }
int TCaPersistentBaseItem::LoadFromXmlNode(kvld::TXmlNode*) { return 0; }
int TCaPersistentBaseItem::SaveToXmlNode(kvld::TXmlNode*) { return 0; }
int TCaPersistentBaseItem::ReadFromXmlNode(kvld::TXmlNode*) { return 0; }
int TCaPersistentBaseItem::WriteToXmlNode(kvld::TXmlNode*) { return 0; }

int TCaPersistentBaseItem::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        ReadAttributes(Attributes);
    } else {
        // The code is not passed on: without a Child the frame leaves this object on top to
        // receive the elements inside.
        int code = 0;
        CreateChild(Name, Attributes, code, Child);
    }
    return saxContinue;
}

int TCaPersistentBaseItem::EndElement(std::string_view Name, int& Action)
{
    // With the default empty element name no closing tag matches, so a class pushed as a child
    // needs its own name here to be popped.
    if (kvld::SameText(Name, GetElementName()))
        Action = saxActionPop;
    return saxContinue;
}

int TCaPersistentBaseItem::Characters(std::string_view, std::string_view) { return saxContinue; }

void TCaPersistentBaseItem::SetSaveFailed()
{
    // When the root is no project, the failure is recorded nowhere.
    if (auto* project = AsIntf<ICaProject>(GetRoot()))
        project->SetOperState(posSaveFailed);
}

std::string TCaPersistentBaseItem::GetXmlTag() const
{
    if (const std::string_view* tag = kvld::TXmlTagScope::Find(*this))
        return std::string(*tag);
    return FXmlTag.str();
}

std::string TCaPersistentBaseItem::ElementNameOr(std::string_view Name) const
{
    std::string tag = GetXmlTag();
    return tag.empty() ? std::string(Name) : tag;
}

void TCaPersistentBaseItem::AppendAttr(std::string& Text, std::string_view Code, std::string_view Value)
{
    AppendXmlAttr(Text, Code, Value);
}
