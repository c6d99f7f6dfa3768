#pragma once
// Pillars and wall columns as closed solids of their drawn section, reaching
// 5 mm above the top and below the bottom so that they show through the slabs
// and footings they meet; the section is widened by 2 mm for the same reason.
// Round sections are cylinders of their diameter.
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
    // The widened section as a prism top - bottom + 10 high hanging from Lift
    // above the top.
    void BuildOutlinePrism(kvld::TSceneNode& Obj, double Lift);
};

class TCaConcretPillar_Round : public TCaConcretPillar_Rectangle {
public:
    TCaConcretPillar_Round();
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaConcretPillar_Round>(); }

protected:
    // A cylinder of the section's diameter, 0.04 longer than the pillar,
    // centred at its mid elevation; the kit's default cylinder (radius 0.5,
    // height 1) when the section is not round.
    void BuildShape(kvld::TSceneNode& Obj) override;
};

class TCaConcretPillar_NonRect : public TCaConcretPillar_Rectangle {
public:
    TCaConcretPillar_NonRect();
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaConcretPillar_NonRect>(); }

protected:
    // A pile cap starts at its top: the others are lifted 5 mm.
    void BuildShape(kvld::TSceneNode& Obj) override;
};

namespace kvld {
inline constexpr char kPillarCategory[] = "柱";
inline constexpr char kWallCategory[] = "墙";
inline constexpr char kBrickPillar[] = "砖柱";
inline constexpr char kStonePillar[] = "石柱";
inline constexpr char kStructPillar[] = "构造柱";
inline constexpr char kHiddenPillar[] = "暗柱";
inline constexpr char kEndianPillar[] = "端柱";
} // namespace kvld

using TCaBrickPillar_Rectangle = TCaRenderVariant<TCaConcretPillar_Rectangle, kvld::kPillarCategory, kvld::kBrickPillar>;
using TCaBrickPillar_Round = TCaRenderVariant<TCaConcretPillar_Round, kvld::kPillarCategory, kvld::kBrickPillar>;
using TCaBrickPillar_NonRect = TCaRenderVariant<TCaConcretPillar_NonRect, kvld::kPillarCategory, kvld::kBrickPillar>;
using TCaStonePillar_Rectangle = TCaRenderVariant<TCaConcretPillar_Rectangle, kvld::kPillarCategory, kvld::kStonePillar>;
using TCaStonePillar_Round = TCaRenderVariant<TCaConcretPillar_Round, kvld::kPillarCategory, kvld::kStonePillar>;
using TCaStonePillar_NonRect = TCaRenderVariant<TCaConcretPillar_NonRect, kvld::kPillarCategory, kvld::kStonePillar>;
using TCaStructPillar_Rectangle =
    TCaRenderVariant<TCaConcretPillar_Rectangle, kvld::kPillarCategory, kvld::kStructPillar>;
using TCaStructPillar_Round = TCaRenderVariant<TCaConcretPillar_Round, kvld::kPillarCategory, kvld::kStructPillar>;
using TCaStructPillar_NonRect = TCaRenderVariant<TCaConcretPillar_NonRect, kvld::kPillarCategory, kvld::kStructPillar>;
using TCaHiddenPillar_Rectangle = TCaRenderVariant<TCaConcretPillar_Rectangle, kvld::kWallCategory, kvld::kHiddenPillar>;
using TCaHiddenPillar_Round = TCaRenderVariant<TCaConcretPillar_Round, kvld::kWallCategory, kvld::kHiddenPillar>;
using TCaHiddenPillar_NonRect = TCaRenderVariant<TCaConcretPillar_NonRect, kvld::kWallCategory, kvld::kHiddenPillar>;
// The rectangular end column is drawn as the non-rectangular one.
using TCaEndianPillar_Rectangle =
    TCaRenderVariant<TCaConcretPillar_NonRect, kvld::kWallCategory, kvld::kEndianPillar, kvld::kRectangleKind>;
using TCaEndianPillar_Round = TCaRenderVariant<TCaConcretPillar_Round, kvld::kWallCategory, kvld::kEndianPillar>;
using TCaEndianPillar_NonRect = TCaRenderVariant<TCaConcretPillar_NonRect, kvld::kWallCategory, kvld::kEndianPillar>;
