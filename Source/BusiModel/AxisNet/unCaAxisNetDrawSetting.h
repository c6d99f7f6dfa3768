#pragma once
// The axis-net section of the drawing settings: line styles and colours of axes
// and dimension lines, the sides whose numbers are drawn, and the distances that
// place dimension lines, number circles and ticks. Kept in the "AxisNet" child
// of the drawing settings document.
#include "BusiModel/AxisNet/unCaAxisType.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <string>

namespace kvld {
class TXmlNode;
}

class TCaAxisNetDrawSetting {
public:
    TCaAxisNetDrawSetting() = default;

    // Each of the eight keys from its child of Root's "AxisNet" element; a
    // missing key keeps its value, a missing element or Root changes nothing.
    void LoadFromXml(kvld::TXmlNode* Root);
    // Finds or adds Root's "AxisNet" element and writes the eight keys into it.
    void SaveToXml(kvld::TXmlNode* Root) const;

    TCaAxisTypeSet ShowNoSet = 0;
    std::string AxisNetLineStyle;
    kvld::TColor AxisNetLineColor = 0;
    kvld::TColor AxisNetLockedColor = 0;
    std::string RemarkLineStyle;
    kvld::TColor RemarkLineColor = 0;
    // Model millimetres: first dimension line at 2 m, overall one at 3 m, the
    // number circle point at 3.5 m beyond the number end of an axis.
    double AxisMarkDistance = 0;
    // Image units: half-length of the oblique ticks.
    double DiagonalLen = 0;

    const std::string& GetElementName() const { return FElementName; }

private:
    std::string FElementName = "AxisNet";
};

namespace kvld {

// The axis nets' part of the application context: the global axis-net draw
// settings, which the drawing settings fill from their file, and the
// registration of the net and axis classes with the base-item factory for as
// long as the context lives.
struct TAxisNetState {
    TAxisNetState();
    ~TAxisNetState();
    TAxisNetState(const TAxisNetState&) = delete;
    TAxisNetState& operator=(const TAxisNetState&) = delete;

    TCaAxisNetDrawSetting FDrawSetting;
};

TAxisNetState& AxisNetState();
// The global axis-net draw settings of the current context.
TCaAxisNetDrawSetting& GetAxisNetDrawSetting();

} // namespace kvld
