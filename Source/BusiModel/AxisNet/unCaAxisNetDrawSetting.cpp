/*
 * Moves the axis-net draw settings between memory and an XML section, and gives access to the copy
 * held by the application context. Loading finds the section by FElementName and overwrites one
 * field per key it finds; saving creates whatever elements are missing. Numbers travel as text,
 * colours in decimal and distances through FloatToStr and StrToFloat. The context part that owns
 * the settings also registers the net and axis classes for its lifetime.
 */
#include "BusiModel/AxisNet/unCaAxisNetDrawSetting.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlNodeAttr.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldNumText.h"

namespace {

// The text of Parent's child Name; false when there is no such child.
bool ReadKey(kvld::TXmlNode& Parent, std::string_view Name, std::string& Text)
{
    // A child that exists counts even when its text is empty, so an empty style element replaces
    // the style while a missing one keeps it. Text is left alone on false.
    const kvld::TXmlNode child = FindChildNode(&Parent, Name);
    if (!child)
        return false;
    Text = child.Text();
    return true;
}

// Finds Parent's child Name or appends it, then sets its text.
void SetChildNodeValue(kvld::TXmlNode& Parent, std::string_view Name, std::string_view Value)
{
    // Reusing the existing child keeps repeated saves from piling up duplicate elements.
    kvld::TXmlNode child = FindChildNode(&Parent, Name);
    if (!child)
        child = Parent.AddChild(Name);
    child.SetText(Value);
}

void ReadInt(kvld::TXmlNode& Parent, std::string_view Name, kvld::TColor& Value)
{
    std::string text;
    if (ReadKey(Parent, Name, text))
        Value = kvld::StrToInt(text);
}

void ReadFloat(kvld::TXmlNode& Parent, std::string_view Name, double& Value)
{
    std::string text;
    if (ReadKey(Parent, Name, text))
        Value = kvld::StrToFloat(text);
}

} // namespace

void TCaAxisNetDrawSetting::LoadFromXml(kvld::TXmlNode* Root)
{
    // Two cases are caught here: a null pointer and a node object that holds no element.
    if (!Root || !*Root)
        return;
    kvld::TXmlNode section = FindChildNode(Root, FElementName);
    if (!section)
        return;
    std::string text;
    if (ReadKey(section, "ShowNoSet", text))
        ShowNoSet = TextToAxisTypeSet(text);
    if (ReadKey(section, "AxisNetLineStyle", text))
        AxisNetLineStyle = text;
    ReadInt(section, "AxisNetLineColor", AxisNetLineColor);
    ReadInt(section, "AxisNetLockedColor", AxisNetLockedColor);
    if (ReadKey(section, "RemarkLineStyle", text))
        RemarkLineStyle = text;
    ReadInt(section, "RemarkLineColor", RemarkLineColor);
    ReadFloat(section, "AxisMarkDistance", AxisMarkDistance);
    ReadFloat(section, "DiagonalLen", DiagonalLen);
}

void TCaAxisNetDrawSetting::SaveToXml(kvld::TXmlNode* Root) const
{
    if (!Root || !*Root)
        return;
    kvld::TXmlNode section = FindChildNode(Root, FElementName);
    if (!section)
        section = Root->AddChild(FElementName);
    SetChildNodeValue(section, "ShowNoSet", AxisTypeSetToText(ShowNoSet));
    SetChildNodeValue(section, "AxisNetLineStyle", AxisNetLineStyle);
    SetChildNodeValue(section, "AxisNetLineColor", std::to_string(AxisNetLineColor));
    SetChildNodeValue(section, "AxisNetLockedColor", std::to_string(AxisNetLockedColor));
    SetChildNodeValue(section, "RemarkLineStyle", RemarkLineStyle);
    SetChildNodeValue(section, "RemarkLineColor", std::to_string(RemarkLineColor));
    SetChildNodeValue(section, "AxisMarkDistance", kvld::FloatToStr(AxisMarkDistance));
    SetChildNodeValue(section, "DiagonalLen", kvld::FloatToStr(DiagonalLen));
}

namespace kvld {

// Paired with the destructor, so the classes can be created through the factory just as long as
// this part exists.
TAxisNetState::TAxisNetState() { RegisterAxisNetClasses(); }

TAxisNetState::~TAxisNetState() { UnregisterAxisNetClasses(); }

TAxisNetState& AxisNetState() { return ContextCore().Part<TAxisNetState>(); }

TCaAxisNetDrawSetting& GetAxisNetDrawSetting() { return AxisNetState().FDrawSetting; }

} // namespace kvld
