/*
 * Declares a test font and an item whose getters return many different C++ types, ready to be
 * published through a property table. The item's fields are public, so a test can set a value that
 * has no setter and read it back through the published getter.
 */
#pragma once
// An item that publishes one property of every kind the property functions and
// the property-list builder handle.
#include "Library/BaseItem/unBaseItem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The values serve as indexes into kShapeNames, so both must change together.
enum class TShape { Circle, Square, Triangle };

// Stands in for a font: its published Name is what a property view shows.
class TTestFont : public TObject {
    KVLD_CLASS(TTestFont, TObject)

public:
    std::string GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }

private:
    std::string FName;
};

class TPropTestItem : public TBaseItem {
    KVLD_CLASS(TPropTestItem, TBaseItem)

public:
    std::int32_t GetWidth() const { return FWidth; }
    void SetWidth(std::int32_t Value) { FWidth = Value; }
    std::int8_t GetSmall() const { return FSmall; }
    std::uint8_t GetOctet() const { return FOctet; }
    std::int16_t GetShort() const { return FShort; }
    std::uint16_t GetWord() const { return FWord; }
    std::uint32_t GetBig() const { return FBig; }
    std::int64_t GetTotal() const { return FTotal; }
    TShape GetShape() const { return FShape; }
    void SetShape(TShape Value) { FShape = Value; }
    double GetRatio() const { return FRatio; }
    void SetRatio(double Value) { FRatio = Value; }
    float GetSingle() const { return FSingle; }
    std::string GetCaption() const { return FCaption; }
    void SetCaption(std::string_view Value) { FCaption = Value; }
    std::string GetName() const { return FName; }
    // Always empty; the property matters for its name, which the list builder treats specially.
    std::string GetLookupField() const { return {}; }
    // A bit mask, with bit n standing for the nth entry of kStyleNames.
    std::uint32_t GetStyles() const { return FStyles; }
    void SetStyles(std::uint32_t Value) { FStyles = Value; }
    TBaseItem* GetLink() const { return FLink; }
    void SetLink(TBaseItem* Value) { FLink = Value; }
    TTestFont* GetFont() const { return FFont; }
    TObject* GetPlain() const { return FPlain; }
    char GetLetter() const { return FLetter; }
    std::int32_t GetBackColor() const { return FBackColor; }
    std::int32_t GetDragCursor() const { return FDragCursor; }
    std::vector<std::string> GetLines() const { return FLines; }

    std::int32_t FWidth = 0;
    std::int8_t FSmall = -8;
    // 200 does not fit a signed byte, so reading it as signed would show.
    std::uint8_t FOctet = 200;
    std::int16_t FShort = 0;
    std::uint16_t FWord = 0;
    std::uint32_t FBig = 0;
    std::int64_t FTotal = 0;
    TShape FShape = TShape::Circle;
    double FRatio = 0;
    float FSingle = 0;
    std::string FCaption;
    std::string FName;
    std::uint32_t FStyles = 0;
    // This pointer and the two below are not owned: the item neither creates nor deletes their
    // targets, which must stay alive while the properties are read.
    TBaseItem* FLink = nullptr;
    TTestFont* FFont = nullptr;
    TObject* FPlain = nullptr;
    char FLetter = 'A';
    std::int32_t FBackColor = 0;
    std::int32_t FDragCursor = 0;
    std::vector<std::string> FLines;
};
