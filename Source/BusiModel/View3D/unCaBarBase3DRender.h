#pragma once
// One straight segment of a strip foundation: its section carried from the
// segment's start to its end. The foundation's render hands it each segment
// of the drawn points in turn.
#include "BusiModel/View3D/unCaCombinedComp3DRender.h"
#include "BusiModel/View3D/unCaLintel3DRender.h"

class TCaBarBase : public TCaGuoGirder_NotRect, public kvld::IStripSegmentRender {
public:
    TCaBarBase();
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaBarBase>(); }

    void SetSegment(const GPointF& Start, const GPointF& End) override;

    GPointF SegStart;
    GPointF SegEnd;

protected:
    void SetPosition(kvld::TPoint3D& Position) override;
    void SetDirection(kvld::TPoint3D& Direction) override;
    void BuildShape(kvld::TSceneNode& Obj) override;

private:
    // A brick strip of a stepped section stands on its first course, round
    // the section's base point; other sections are centred between the top
    // and the bottom.
    bool OnFirstCourse() const;
};
