#pragma once
// Cast-in-place slabs: each piece of an added plan shape on the storey drawn
// is a closed extrusion from 4 mm below the slab's top down to its bottom (so
// that the pillars and beams it meets show through), with the not-added
// shapes of the same slab that touch it cut out as holes.
#include "BusiModel/View3D/unCaBase3DObjectRender.h"

#include <memory>
#include <vector>

class TCaDigitizerShape;
class TCaMultiPolygon;

class TCaConcretBoard : public TCaBase3DObjectRender {
public:
    TCaConcretBoard();
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaConcretBoard>(); }

    void Render(TObject* Component, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                TCa3DObjectBoolOper* BoolOper, TCaBluePrint* BluePrint) override;

    // The two rings meet: a vertex of one inside or on the other, or two of
    // their edges (closing edges included) crossing or touching.
    static bool RingsTouch(const TArrayGPointF& A, const TArrayGPointF& B);

    TCaMultiPolygon* Polygon = nullptr;
    std::vector<TCaMultiPolygon*> HolePolygons;

protected:
    kvld::TSceneNode* CreateSceneObject(kvld::TSceneNode& Parent) override;
    void SetPosition(kvld::TPoint3D& Position) override;
    void SetDirection(kvld::TPoint3D& Direction) override { Direction = {0, -1, 0}; }
    void BuildShape(kvld::TSceneNode& Obj) override;

private:
    void CollectHoles(const std::vector<TCaDigitizerShape*>& Shapes);
};
