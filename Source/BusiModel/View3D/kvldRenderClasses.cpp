/*
 * Keeps one fixed table that pairs the name of each render class with its Make function, and hands
 * the entries to the render factory or takes them back. Both directions walk the same table, so
 * what is removed is exactly what was added. A new render class needs its header included and one
 * line in the table; neither loop has to change. The position of that line matters, since entries
 * are registered from top to bottom.
 */
#include "BusiModel/View3D/kvldRenderClasses.h"

#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"
#include "BusiModel/View3D/unCaBarBase3DRender.h"
#include "BusiModel/View3D/unCaBoard3DRender.h"
#include "BusiModel/View3D/unCaCombinedComp3DRender.h"
#include "BusiModel/View3D/unCaCushion3DRender.h"
#include "BusiModel/View3D/unCaGirder3DRender.h"
#include "BusiModel/View3D/unCaInclinedBoard3DRender.h"
#include "BusiModel/View3D/unCaLintel3DRender.h"
#include "BusiModel/View3D/unCaPillar3DRender.h"
#include "BusiModel/View3D/unCaSingleBase3DRender.h"
#include "BusiModel/View3D/unCaWall3DRender.h"

namespace kvld {

namespace {

// In the order the render list keeps them.
const TCa3DObjectRenderClass kRenderClasses[] = {
    {"TCaConcretPillar_Rectangle", &TCaConcretPillar_Rectangle::Make},
    {"TCaConcretPillar_Round", &TCaConcretPillar_Round::Make},
    {"TCaConcretPillar_NonRect", &TCaConcretPillar_NonRect::Make},
    {"TCaStructPillar_Rectangle", &TCaStructPillar_Rectangle::Make},
    {"TCaStructPillar_Round", &TCaStructPillar_Round::Make},
    {"TCaStructPillar_NonRect", &TCaStructPillar_NonRect::Make},
    {"TCaStonePillar_Rectangle", &TCaStonePillar_Rectangle::Make},
    {"TCaStonePillar_Round", &TCaStonePillar_Round::Make},
    {"TCaStonePillar_NonRect", &TCaStonePillar_NonRect::Make},
    {"TCaBrickPillar_Rectangle", &TCaBrickPillar_Rectangle::Make},
    {"TCaBrickPillar_Round", &TCaBrickPillar_Round::Make},
    {"TCaBrickPillar_NonRect", &TCaBrickPillar_NonRect::Make},
    {"TCaHiddenPillar_Rectangle", &TCaHiddenPillar_Rectangle::Make},
    {"TCaHiddenPillar_Round", &TCaHiddenPillar_Round::Make},
    {"TCaHiddenPillar_NonRect", &TCaHiddenPillar_NonRect::Make},
    {"TCaEndianPillar_Rectangle", &TCaEndianPillar_Rectangle::Make},
    {"TCaEndianPillar_Round", &TCaEndianPillar_Round::Make},
    {"TCaEndianPillar_NonRect", &TCaEndianPillar_NonRect::Make},
    {"TCaFrameGirder_Rectangle", &TCaFrameGirder_Rectangle::Make},
    {"TCaFrameGirder_NotRect", &TCaFrameGirder_NotRect::Make},
    {"TCaNotFrameGirder_Rectangle", &TCaNotFrameGirder_Rectangle::Make},
    {"TCaNotFrameGirder_NotRect", &TCaNotFrameGirder_NotRect::Make},
    {"TCaIndeGirder_Rectangle", &TCaIndeGirder_Rectangle::Make},
    {"TCaIndeGirder_NotRect", &TCaIndeGirder_NotRect::Make},
    {"TCaGuoGirder_Rectangle", &TCaGuoGirder_Rectangle::Make},
    {"TCaGuoGirder_NotRect", &TCaGuoGirder_NotRect::Make},
    {"TCaRoofFrameGirder_Rectangle", &TCaRoofFrameGirder_Rectangle::Make},
    {"TCaRoofFrameGirder_NotRect", &TCaRoofFrameGirder_NotRect::Make},
    {"TCaLGirder_Rectangle", &TCaLGirder_Rectangle::Make},
    {"TCaLGirder_NotRect", &TCaLGirder_NotRect::Make},
    {"TCaAGirder_Rectangle", &TCaAGirder_Rectangle::Make},
    {"TCaAGirder_NotRect", &TCaAGirder_NotRect::Make},
    {"TCaConcretBoard", &TCaConcretBoard::Make},
    {"TCaInclinedConcreBoard", &TCaInclinedConcreBoard::Make},
    {"TCaConcretWall", &TCaConcretWall::Make},
    {"TCaBrickWall", &TCaBrickWall::Make},
    {"TCaFillWall", &TCaFillWall::Make},
    {"TCaLiftWall", &TCaLiftWall::Make},
    {"TCaCushion", &TCaCushion::Make},
    {"TCaBaseGirder", &TCaBaseGirder::Make},
    {"TCaBaseGirder_Rect", &TCaBaseGirder_Rect::Make},
    {"TCaBarBase", &TCaBarBase::Make},
    {"TCaBrickBarBase", &TCaBrickBarBase::Make},
    {"TCaConcreteBarBase", &TCaConcreteBarBase::Make},
    {"TCaRaftBoard", &TCaRaftBoard::Make},
    {"TCaPegStage", &TCaPegStage::Make},
    {"TCaSingleBase", &TCaSingleBase::Make},
    {"TCaIndependenceBase", &TCaIndependenceBase::Make},
};

} // namespace

// Passes the table on entry by entry; the loop itself makes no render, it only hands over the
// functions that can. The entries live as long as the program, so a reference to one stays valid
// after the call. Nothing records that this has run: a second call hands every entry to the
// factory again.
void RegisterRenderClasses()
{
    for (const TCa3DObjectRenderClass& renderClass : kRenderClasses)
        Get3DObjectRenderFactory().Register(renderClass);
}

// Counterpart of RegisterRenderClasses, going through the table in the same order, not in reverse.
// The factory is asked for anew on each pass, so the context current at registration has to be
// current here too, or the entries would be taken from a different registry.
void UnregisterRenderClasses()
{
    for (const TCa3DObjectRenderClass& renderClass : kRenderClasses)
        Get3DObjectRenderFactory().Unregister(renderClass);
}

} // namespace kvld
