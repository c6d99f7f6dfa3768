#pragma once
// The position text of a plan shape among the axis nets. The axis nets lie
// above the shapes: they install the service at start-up, and plan-shape
// graphics ask it through this interface.
#include <string>
#include <string_view>

class TCaShapeGraphic;
class TObject;

class ICaShapePositionTexts {
public:
    // False when the digitizer type has no position kind; Text is then kept.
    virtual bool BuildPositionText(TCaShapeGraphic* Graphic, TObject* AxisNetListLink, std::string_view SubClass,
                                   std::string_view Category, int DigitizerType, std::string& Text) = 0;

protected:
    ~ICaShapePositionTexts() = default;
};

namespace kvld {
// The service of the current context: a part of its own, nullptr until the
// axis nets install theirs.
struct TShapePositionService {
    ICaShapePositionTexts* Texts = nullptr;
};
TShapePositionService& ShapePositionService();
} // namespace kvld
