#pragma once
// What the points of a section editor's grid ask of the shape and the grid that
// own them: the custom shape's drawing scales and the grid's layout. Both are
// found by walking up the owners.
class ICaShapeScale {
public:
    virtual bool GetHorzScaleSet() const = 0;
    virtual bool GetVertScaleSet() const = 0;
    virtual double GetHorzScale() const = 0;
    virtual void SetHorzScale(double Value) = 0;
    virtual double GetVertScale() const = 0;
    virtual void SetVertScale(double Value) = 0;

protected:
    ~ICaShapeScale() = default;
};

class ICaShapeCoordinate {
public:
    virtual void GetOrigin(double& X, double& Y) const = 0;
    virtual int GetHeight() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetXSpacing() const = 0;
    virtual int GetYSpacing() const = 0;

protected:
    ~ICaShapeCoordinate() = default;
};
