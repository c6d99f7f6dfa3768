#pragma once
// What the steel editors and the steel calculation read and set of the main
// bars and hoops of a component drawn on sheets. The sheet components live
// above the steel layer and implement it.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaCustomParamPointList;
class TObject;

// A long bar the user placed in a component's drawn section: the shape's
// number, grade letters and diameter (those of a shape without steel data
// are "B" and 20).
struct TDrawnSectionBar {
    std::int32_t Number = 0;
    std::string Grade = "B";
    double Diameter = 20;
};

// A hoop drawn in a component's section: number, grade and diameter, the
// dense and normal spacings, its length formula and bar figure, and whether
// it is the section's outer rectangle hoop.
struct TDrawnSectionHoop {
    std::int32_t Number = 0;
    std::string Grade = "B";
    double Diameter = 20;
    double SpacingMin = 0;
    double SpacingMax = 0;
    std::string Formula;
    std::string Picture;
    bool Outer = false;
};

class ICaSteelComponent {
public:
    // The result of "保护层厚度" on the floor instance of the project's current
    // floor (calculated first when stale); Default without one.
    virtual std::string GetCoverText(std::string_view Default) = 0;
    // The custom points of the section; nullptr when it has none.
    virtual TCaCustomParamPointList* GetCustomPointList() = 0;
    // The expression of "全部纵筋" of the component's section; false without it.
    virtual bool GetAllLongBars(std::string& Text) = 0;
    // The expression of "箍筋" (its default expression when empty); "A10@100"
    // and false without the parameter.
    virtual bool GetHoopText(std::string& Text) = 0;
    // "全部纵筋" exists and is empty.
    virtual bool IsAllLongBarsEmpty() = 0;
    virtual void SetAllLongBars(std::string_view Text) = 0;
    // The component's seismic answer.
    virtual bool IsSeismic() { return true; }
    // The section shape is a rectangle.
    virtual bool IsRectangleSection() { return false; }
    // The list of the component's hoop parameters; nullptr without one.
    virtual TObject* GetHoopParamList() { return nullptr; }
    // One comma-separated list of bar numbers per hoop of the section shape's
    // limb layout; false when the section is no parameterized shape.
    virtual bool GetHoopLimbTexts(std::vector<std::string>& /*Texts*/) { return false; }
    // A parameterized section of the catalogue rebuilds its outline points
    // from its evaluated outline, so that the bars stand on its current size;
    // nothing for a drawn section.
    virtual void RebuildSectionOutline() {}
    // The points of every extend area of the section shape, area after area,
    // up to the first area without a point list; false without a section.
    virtual bool GetExtendAreaOutlines(std::vector<std::vector<GPointF>>& /*Areas*/) { return false; }
    // The long bars in effect in the section's steel layout, in layout order;
    // none here.
    virtual std::vector<TDrawnSectionBar> GetDrawnLongBars() { return {}; }
    // Every hoop of the section's steel layout, in layout order; none here.
    virtual std::vector<TDrawnSectionHoop> GetDrawnHoops() { return {}; }

protected:
    ~ICaSteelComponent() = default;
};
