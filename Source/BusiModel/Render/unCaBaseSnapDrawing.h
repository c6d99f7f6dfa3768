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

class TCaBaseSnapDrawing : public TObject {
    KVLD_CLASS(TCaBaseSnapDrawing, TObject)

public:
    std::string Caption;
    double X = 0;
    double Y = 0;
    bool ShowCaption = false;

    // Draws the symbol at the screen point and sets the caption.
    virtual void DrawMarker(kvld::TBitmap32& Bitmap, double ScreenX, double ScreenY, kvld::TColor32 Color) = 0;
    // The caption in blue on a black leader 20 pixels long at -60 degrees, then
    // 10 pixels along; nothing unless ShowCaption.
    virtual void DrawCaption(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);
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
