/*
 * Holds a note's look, text and rectangle in plain fields and moves them between the drawing
 * settings, another note data and XML attributes. Construction takes the look from the settings; a
 * later Assign or reading overwrites it. Writing puts out the stored fields in full, while reading
 * walks them in a fixed order and stops at the first failure, so fields not reached keep the
 * values they had. A new stored field therefore needs its place in copying, writing and reading
 * alike.
 */
#include "BusiModel/LineArea/unCaNoteShapeData.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaNoteShapeData, TCaExtendShapeData, kvld::NewModelObject<TCaNoteShapeData>, {})

TCaNoteShapeData::TCaNoteShapeData() { TCaNoteShapeData::ResetToSettings(); }

// The rectangle, the read-only text and the selected grips are left alone, so a placed note can
// take the default look again without moving.
void TCaNoteShapeData::ResetToSettings()
{
    const kvld::TNoteDefaults& defaults = kvld::ShapeDrawSettings().NoteSetting;
    FBorderColor = kvld::ColorToRGB(defaults.Color);
    FOpacity = defaults.Opacity();
    FFontName = defaults.FontName;
    FFontColor = defaults.FontColor;
    FAlignment = defaults.Alignment;
    FNoteText = defaults.CommaText;
}

void TCaNoteShapeData::SetRect(float Left, float Top, float Right, float Bottom)
{
    FRectLeft = Left;
    FRectTop = Top;
    FRectRight = Right;
    FRectBottom = Bottom;
}

// Converted on each call: a cache written while reading would have to live
// outside the undo pages.
std::string TCaNoteShapeData::CommaTextToLines(std::string_view CommaText)
{
    std::string text;
    const std::vector<std::string> lines = kvld::SplitCommaText(CommaText);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes between lines and not after the last: the fields "one" and "two" give
        // "one\r\ntwo", a single field gets no break, and no fields give an empty text.
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}

void TCaNoteShapeData::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaNoteShapeData*>(Source);
    // The cast gives null for a null source as well as for another class; both leave this object
    // unchanged.
    if (!other || other == this)
        return;
    FAutoSize = other->FAutoSize;
    FBorderColor = other->FBorderColor;
    FFlagAC = other->FFlagAC;
    FFontName = other->GetFontName();
    FAlignment = other->FAlignment;
    FTextHeight = other->FTextHeight;
    FNoteText = other->GetNoteText();
    FReadOnlyText = other->GetReadOnlyText();
    FFontColor = other->FFontColor;
    FFlagSO = other->FFlagSO;
    FOpacity = other->FOpacity;
    SetRect(other->FRectLeft, other->FRectTop, other->FRectRight, other->FRectBottom);
    FSelectedGrips = other->FSelectedGrips;
}

// Reading looks the attributes up by name, so this order need not match the one there. The
// selected grips are not written, although Assign copies them.
void TCaNoteShapeData::AppendOwnAttributes(std::string& Text)
{
    AppendAttr(Text, "AS", XmlBoolToStr(FAutoSize));
    AppendAttr(Text, "BC", kvld::IntToStr(FBorderColor));
    AppendAttr(Text, "AC", XmlBoolToStr(FFlagAC));
    AppendAttr(Text, "FN", FFontName.view());
    AppendAttr(Text, "AM", kvld::IntToStr(FAlignment));
    AppendAttr(Text, "TH", kvld::IntToStr(FTextHeight));
    AppendAttr(Text, "COMMATX", FNoteText.view());
    AppendAttr(Text, "ROCOMMATX", FReadOnlyText.view());
    AppendAttr(Text, "FC", kvld::IntToStr(FFontColor));
    AppendAttr(Text, "SO", kvld::IntToStr(FFlagSO));
    AppendAttr(Text, "TP", kvld::IntToStr(FOpacity));
    AppendAttr(Text, "LCL", XmlFloatToStr(FRectLeft));
    AppendAttr(Text, "LCT", XmlFloatToStr(FRectTop));
    AppendAttr(Text, "LCR", XmlFloatToStr(FRectRight));
    AppendAttr(Text, "LCB", XmlFloatToStr(FRectBottom));
}

void TCaNoteShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // One buffer shared by the lambdas below: a successful lookup replaces its text, so the text
    // must be used before the next lookup.
    std::string text;
    const auto has = [&](std::string_view Name) { return Attributes.TryGetValue(Name, text); };
    const auto readInt = [&](std::string_view Name, std::int32_t& Field) {
        std::int64_t value = 0;
        if (!has(Name) || !kvld::TryStrToInt64(text, value))
            return false;
        Field = static_cast<std::int32_t>(value);
        return true;
    };
    const auto readByte = [&](std::string_view Name, std::uint8_t& Field) {
        std::int32_t value = 0;
        // A number outside the byte range counts as an error instead of wrapping: a TP of 300
        // leaves FOpacity as it was and, by returning false, keeps the four rectangle sides from
        // being read.
        if (!has(Name) || !kvld::TryStrToInt(text, value) || value < 0 || value > 255)
            return false;
        Field = static_cast<std::uint8_t>(value);
        return true;
    };
    const auto readFloat = [&](std::string_view Name, float& Field) {
        double value = 0;
        if (!has(Name) || !TryXmlStrToFloat(text, value))
            return false;
        Field = static_cast<float>(value);
        return true;
    };
    // The first error ends the reading; what was read stays.
    if (!has("AS"))
        return;
    FAutoSize = XmlStrToBool(text);
    if (!readInt("BC", FBorderColor) || !has("AC"))
        return;
    FFlagAC = XmlStrToBool(text);
    if (!has("FN"))
        return;
    FFontName = text;
    // ROCOMMATX is asked for before COMMATX, so without it the note text is not read either.
    if (!readByte("AM", FAlignment) || !readInt("TH", FTextHeight) || !has("ROCOMMATX"))
        return;
    FReadOnlyText = text;
    if (!has("COMMATX"))
        return;
    FNoteText = text;
    // The chain stops at the first false: with a malformed LCT the left side is already the new
    // one, while top, right and bottom keep their former values.
    if (readInt("FC", FFontColor) && readInt("SO", FFlagSO) && readByte("TP", FOpacity) &&
        readFloat("LCL", FRectLeft) && readFloat("LCT", FRectTop) && readFloat("LCR", FRectRight))
        readFloat("LCB", FRectBottom);
}
