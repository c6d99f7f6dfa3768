#pragma once
// What the region property dialog ("区域定义图形属性") decides without its
// widgets: the position name, font and colours of a region-definition shape,
// written on OK and put back as they were on Cancel.
#include "Platform/Graphics/kvldColorConvert.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaProject;
class TCaShapeDefineRegion;
class TObject;

namespace kvld {

class TRegionShapeProperty {
public:
    enum class TResult { None, Ok, Cancel };

    // The region's values as the controls hold them; colours as VCL colours.
    struct TValues {
        std::string Name;
        TColor ShapeColor = 0;
        std::string FontName;
        double FontSize = 0;
        TColor FontColor = 0;
    };

    // False for nil or any other class; otherwise the region and its present
    // values are remembered and shown.
    bool Edit(TObject* Region);
    TValues& Controls() { return FControls; }

    // Writes the controls into the region (name trimmed, size rounded) and
    // marks Project changed. Also Enter in the name edit.
    void btnOKClick(TCaProject* Project);
    // Puts back what the region had when the dialog opened.
    void btnCancelClick();
    TResult GetResult() const { return FResult; }

private:
    TCaShapeDefineRegion* FRegion = nullptr;
    TValues FControls;
    std::string FOldName;
    TColor32 FOldShapeColor = 0;
    std::string FOldFontName;
    std::int32_t FOldFontSize = 0;
    TColor FOldFontColor = 0;
    TResult FResult = TResult::None;
};

} // namespace kvld
