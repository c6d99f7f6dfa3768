#pragma once
// The marks of a snapped point: a small symbol whose shape tells the kind of
// snap, with an optional caption on a short leader line. Marker classes are
// registered by class name; the sheet makes the one of its snap kind by name.
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A point of the bitmap, in pixels, as the sheet hands it to a marker.
struct TSnapDrawPoint {
    float X = 0;
    float Y = 0;
};

class TCaBaseSnapDrawing : public TObject {
    KVLD_CLASS(TCaBaseSnapDrawing, TObject)

public:
    // The label naming the kind of point.
    std::string Text;
    // Where the label's leader starts.
    double LabelX = 0;
    double LabelY = 0;
    bool ShowLabel = false;

    // Draws the figure at the bitmap point; most markers then label it.
    virtual void Draw(kvld::TBitmap32& Bitmap, TSnapDrawPoint Point, kvld::TColor32 Color) = 0;
    // The label in blue on a black leader 20 pixels long at -60 degrees, then
    // 10 pixels along; nothing unless ShowLabel.
    virtual void DrawLabel(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);
};

struct TSnapPoint {
    double X = 0;
    double Y = 0;
};
// Centre + Distance * (cos Angle, sin Angle).
TSnapPoint PolarOffset(TSnapPoint Centre, double Distance, double Angle);

// The marker classes, sorted by name (ordinal, case counts).
class TCaSnapDrawFactory {
public:
    int GetCount() const { return static_cast<int>(FClasses.size()); }
    int IndexOf(std::string_view Name) const;
    const kvld::TClassInfo* GetClass(int Index) const;
    // The index, or -1 when a class of that name is registered already.
    int RegisterClass(const kvld::TClassInfo& Class);
    void UnregisterClass(const kvld::TClassInfo& Class);
    const kvld::TClassInfo* FindClass(std::string_view Name) const;
    // A new marker of the named class; none when no such class is registered.
    std::unique_ptr<TCaBaseSnapDrawing> CreateByName(std::string_view Name) const;

private:
    std::vector<const kvld::TClassInfo*> FClasses;
};

// The registry of the current context, with the markers of the drawing board
// registered on first use.
TCaSnapDrawFactory& GetSnapDrawFactory();
