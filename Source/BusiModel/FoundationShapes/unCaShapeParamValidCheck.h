#pragma once
// The check of a typed section-shape parameter before it becomes the
// parameter's expression: a single positive number (500), or for the height of
// framed beams and for foundation beams two numbers with a slash (600/400, a
// section that varies along the span). An accepted text comes back in its
// normal form (trimmed, leading zeros removed); a refused one leaves the
// message the caller shows, after which the caller restores the old value.
// One checker serves the whole program (ShapeParamValidCheck); it keeps no
// state and raises nothing for any typed text.
#include <string>
#include <string_view>

class TCaBaseComponent;
class TCaCompDigShapeParam;
class TCaParameterizeShapeParam;
namespace kvld {
class TContextCore;
}

class TCaShapeParamValidCheck {
public:
    // Appends message Index (0 to 6) of the table to Message; any other index
    // replaces Message with "输入有误！".
    static void AppendMessage(int Index, std::string& Message);

    // Whether the parameter Code of Component may hold two values: false
    // without the component face; true for "h" (any case) of a framed or
    // non-framed beam of category "梁" that is no multi-polygon master; else
    // true exactly for a "基础梁".
    bool AllowsTwoValues(std::string_view Code, TCaBaseComponent* Component) const;
    // One number: no "/", not blank (Code + message 0), 0 < value <= 200000
    // once the leading zeros are removed (message 5); Text becomes the trimmed,
    // zero-stripped form. The component plays no part.
    bool ValidateValue(std::string_view Code, TCaBaseComponent* Component, std::string& Message,
                       std::string& Text) const;
    // A typed text for a section-shape parameter; Component owns the shape and
    // may be nullptr, and without it a text with "/" is checked as one value.
    // A trench's b1, b3 and b4 also take a text that reads as 0, unchanged.
    // Two values each pass ValidateValue; a beam span with an unsupported end
    // must not grow towards that end. False without a parameter, Message then
    // left as it was.
    bool ValidateShapeParam(TCaParameterizeShapeParam* Param, TCaBaseComponent* Component, std::string& Message,
                            std::string& Text) const;
    // The same for a dig-shape parameter, without the trench rule.
    bool ValidateDigShapeParam(TCaCompDigShapeParam* Param, TCaBaseComponent* Component, std::string& Message,
                               std::string& Text) const;

private:
    bool ValidateTyped(std::string_view Code, bool TrenchOpening, TCaBaseComponent* Component, std::string& Message,
                       std::string& Text) const;
};

namespace kvld {

// Adds the program's checker to the context at start-up; it goes with the context.
void StartShapeParamValidCheck(TContextCore& Context);
// The checker of the current context.
TCaShapeParamValidCheck& ShapeParamValidCheck();

} // namespace kvld
