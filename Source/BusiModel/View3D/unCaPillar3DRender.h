#pragma once
// Rectangular pillars and wall columns as closed prisms of their drawn section,
// reaching 5 mm above the top and below the bottom so that they show through
// the slabs and footings they meet; the section is widened by 2 mm for the
// same reason.
#include "BusiModel/View3D/unCaBase3DObjectRender.h"

#include <memory>

class TCaConcretPillar_Rectangle : public TCaBase3DObjectRender {
public:
    TCaConcretPillar_Rectangle();
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaConcretPillar_Rectangle>(); }

protected:
    kvld::TSceneNode* CreateSceneObject(kvld::TSceneNode& Parent) override;
    void SetPosition(kvld::TPoint3D& Position) override;
    void BuildShape(kvld::TSceneNode& Obj) override;
};

// The pillars of other sub-classes share the concrete pillar's solid.
template <const char* KCategory, const char* KSubClass>
class TCaPillarRender_Rectangle : public TCaConcretPillar_Rectangle {
public:
    TCaPillarRender_Rectangle()
    {
        Category = KCategory;
        SubClass = KSubClass;
    }
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaPillarRender_Rectangle>(); }
};

namespace kvld {
inline constexpr char kPillarCategory[] = "柱";
inline constexpr char kWallCategory[] = "墙";
inline constexpr char kBrickPillar[] = "砖柱";
inline constexpr char kStonePillar[] = "石柱";
inline constexpr char kStructPillar[] = "构造柱";
inline constexpr char kHiddenPillar[] = "暗柱";
} // namespace kvld

using TCaBrickPillar_Rectangle = TCaPillarRender_Rectangle<kvld::kPillarCategory, kvld::kBrickPillar>;
using TCaStonePillar_Rectangle = TCaPillarRender_Rectangle<kvld::kPillarCategory, kvld::kStonePillar>;
using TCaStructPillar_Rectangle = TCaPillarRender_Rectangle<kvld::kPillarCategory, kvld::kStructPillar>;
using TCaHiddenPillar_Rectangle = TCaPillarRender_Rectangle<kvld::kWallCategory, kvld::kHiddenPillar>;
