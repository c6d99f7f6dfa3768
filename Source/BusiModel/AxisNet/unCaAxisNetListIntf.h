#pragma once
// How axis points, axes, axis lists, nets and the axis-net list reach each
// other (each finds the next by walking up its owners), the constants of the
// axis-net model, and the numbering of axes.
#include "BusiModel/AxisNet/unCaAxisType.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseAxisNet;

// Left, top, right and bottom of an axis-aligned rectangle, in model units.
struct TCaAxisNetRect {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

// The axis-net list as its nets and axis points see it.
class ICaAxisNetListIntf {
public:
    virtual void MoveBaseNetBy(TCaBaseAxisNet* Net, double DX, double DY) = 0;
    virtual TCaBaseAxisNet* SyncBaseNet(TCaBaseAxisNet* Item) = 0;
    // The image position of the nets' model origin; unchanged outputs when none.
    virtual void GetRefPoint(double& X, double& Y) = 0;
    // Model millimetres per image unit; 1 without a drawing sheet.
    virtual double GetScaleX() = 0;
    virtual double GetScaleY() = 0;
    virtual bool GetLocked() = 0;
    virtual bool GetVisible() = 0;
    // The view's rectangle as four image points, or nothing.
    virtual void GetViewPolygon(TArrayGPointF& Points) = 0;
    virtual void ModelToImage(double& X, double& Y, double MX, double MY) = 0;
    virtual bool GetUseGlobalDrawSetting() = 0;
    // The nets, not owned by the answer.
    virtual std::vector<TCaBaseAxisNet*> GetAxisNets() = 0;

protected:
    ~ICaAxisNetListIntf() = default;
};

// A net as its axis lists and axes see it.
class ICaAxisNetIntf {
public:
    virtual bool GetSelected() const = 0;
    virtual bool HasAxes() = 0;
    virtual void NotifyList() = 0;
    virtual bool IsLocked() = 0;
    virtual void GetInsertPoint(double& X, double& Y) = 0;
    virtual void GetAngles(double& RotateAngle, double& AxisAngle) = 0;
    virtual void GetInsertPointImage(double& X, double& Y) = 0;
    virtual double GetScaleX() = 0;
    virtual double GetScaleY() = 0;
    virtual TCaAxisTypeSet GetShowNoSet() = 0;
    virtual std::string GetLineStyle() = 0;
    virtual kvld::TColor32 GetLineColor() = 0;
    virtual kvld::TColor32 GetLockedColor() = 0;
    virtual std::string GetRemarkLineStyle() = 0;
    virtual kvld::TColor32 GetRemarkLineColor() = 0;
    virtual double GetAxisMarkDistance() = 0;
    virtual double GetDiagonalLen() = 0;

protected:
    ~ICaAxisNetIntf() = default;
};

// Nets of straight axes laid out in a frame.
class ICaOrthoAxisNetIntf : public virtual ICaAxisNetIntf {
public:
    virtual void GetExtent(TCaAxisNetRect& Rect) = 0;

protected:
    ~ICaOrthoAxisNetIntf() = default;
};

// The arc net as its arc and radial axes see it.
class ICaArcAxisNetIntf : public virtual ICaAxisNetIntf {
public:
    virtual double GetTotalAngle() = 0;
    virtual double GetTotalRadius() = 0;
    virtual void AddRadialAxis() = 0;
    virtual void AddArcAxis() = 0;
    virtual int GetRadialAxisCount() = 0;
    virtual int GetArcAxisCount() = 0;

protected:
    ~ICaArcAxisNetIntf() = default;
};

// An axis list as its axes see it.
class ICaAxisListIntf {
public:
    // The number of the opposite side's axis at Position; empty when none.
    virtual void GetOppositeAxisNoAt(std::string& Text, double Position) = 0;
    virtual TCaAxisType GetAxisType() const = 0;

protected:
    ~ICaAxisListIntf() = default;
};

// The cross of an unselected and of a selected insertion point.
constexpr kvld::TColor32 AxisPointColor = 0xFF007F00;
constexpr kvld::TColor32 AxisPointSelectedColor = 0xFFFF0000;
// The spacings (mm) and angles (degrees) the axis-net dialog offers.
inline constexpr std::string_view AxisSpacingValues =
    "600,900,1200,1500,1800,2100,2400,2700,3000,3300,3600,3900,4200,4500,4800,5100,5400,5700,6000";
inline constexpr std::string_view AxisAngleValues = "10,15,20,25,30,35,40,45,60,90,120,150";

// The axis number after Text ("9" → "10", "Y" → "AA", "1/3" → "2/3", "A1" →
// "A2"); empty when Text has no form it knows ("A-1").
std::string IncAxisNo(std::string_view Text);
// The same, except that a letter step never gives "I" or "O": "H" → "J".
std::string IncAxisNoSkipIO(std::string_view Text);
