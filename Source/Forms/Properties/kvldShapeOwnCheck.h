#pragma once
// The section shape's own check of a value typed for one of its parameters,
// asked the same way by every page that edits the shape's values.
#include <string>
#include <string_view>

class TCaBaseParameterizeShape;

namespace kvld {

class TVariant;

// True when Shape (may be null) takes Text for its parameter Code. A refusal
// is shown and Value falls back to Current, so that the store keeps the
// parameter as it was.
bool ShapeTakesValue(TCaBaseParameterizeShape* Shape, std::string_view Code, std::string_view Text,
                     const std::string& Current, TVariant& Value);

} // namespace kvld
