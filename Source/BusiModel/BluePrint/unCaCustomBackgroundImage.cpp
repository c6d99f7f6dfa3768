/*
 * Turns the background picture's position and identifier into one XML element and back. The file
 * name and the scale take no part in this: reading leaves them as they were, so a newly made
 * object that has been read still has no picture until SetPicture names its file.
 */
#include "BusiModel/BluePrint/unCaCustomBackgroundImage.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaCustomBackgroundImage, TCaPersistentBaseItem, kvld::NewModelObject<TCaCustomBackgroundImage>, {})

void TCaCustomBackgroundImage::SetPicture(std::string_view FileName, std::string_view Guid, double AX, double AY,
                                          double Scale)
{
    FFileName = FileName;
    FGuid = Guid;
    X = AX;
    Y = AY;
    FScale = Scale;
}

int TCaCustomBackgroundImage::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<BgImage";
    AppendAttr(text, "X", XmlFloatToStr(X));
    AppendAttr(text, "Y", XmlFloatToStr(Y));
    text += " BGuID= \"";
    // The identifier is free text inside quotes, so it is escaped to keep the element well formed.
    AppendXmlEscaped(text, FGuid.view());
    text += "\"/>";
    WriteText(Stream, text);
    return 0;
}

int TCaCustomBackgroundImage::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    // An empty name stands for the object's own element. The full name must match in case here,
    // unlike in EndElement.
    if (Name.empty() || Name == GetElementName()) {
        std::string text;
        X = Attributes.TryGetValue("X", text) ? XmlStrToFloat(text) : 0.0;
        Y = Attributes.TryGetValue("Y", text) ? XmlStrToFloat(text) : 0.0;
        FGuid = Attributes.GetValueOr("BGuID", "");
    }
    return saxContinue;
}

int TCaCustomBackgroundImage::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "BgImage"))
        Action = saxActionPop;
    return saxContinue;
}
