#pragma once
// The sheet's notice that a shape is about to leave it: the sheet drops its
// references to the shape (current shape, selections, caches).
class TObject;

class ICaBluePrintShapeRemoval {
public:
    virtual void ShapeRemoving(TObject* Shape) = 0;

protected:
    ~ICaBluePrintShapeRemoval() = default;
};
