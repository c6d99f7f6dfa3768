// The third key of a component's render: its section's class, "斜板" for a
// slab with an added sloped shape, "aaa" for strips and for rafts and pile
// caps drawn without a section.
#include "BusiModel/View3D/DrawnRenderScene.h"
#include "BusiModel/View3D/kvldRenderShapeKey.h"

#include "BusiModel/Shapes/unCaSlopeBoardData.h"

// The flags are set on the drawn shape, but the key is asked of the floor component, so the
// function has to find its way from the component to the shape drawn for it.
TEST_F(TDrawnRenderScene, ShapeKeyFollowsTheSectionTheSlopeAndTheKind)
{
    // A flat slab gives an empty key even when it has a section class, and a sloped pillar keeps
    // its section class. The raft and the pile cap both lack a section; only the raft, whose shape
    // is added, gets "aaa".
    const struct {
        const char* Category;
        const char* SubClass;
        const char* ShapeClass; // nullptr: no section
        bool Sloped;
        bool Added;
        const char* Key;
    } cases[] = {
        {"板", "现浇板", nullptr, false, true, ""},
        {"板", "现浇板", nullptr, true, true, "斜板"},
        {"板", "现浇板", nullptr, true, false, ""},
        {"板", "现浇板", "TCaBoardParameterizeShape", false, true, ""},
        {"板", "现浇板", "TCaBoardParameterizeShape", true, true, "斜板"},
        {"柱", "砼柱", "TCaRectangleParameterizeShape", true, true, "TCaRectangleParameterizeShape"},
        {"基础工程", "砼条基", "TCaTrapeZoidParameterizeShape", false, true, "aaa"},
        {"基础工程", "筏板", nullptr, false, true, "aaa"},
        {"基础工程", "桩承台", nullptr, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.SubClass) + (c.Sloped ? " sloped" : "") + (c.Added ? "" : " not added"));
        TCaBluePrintComponent* placed = PlaceKind("K", c.Category, c.SubClass, "3000", "2880");
        if (c.ShapeClass)
            placed->SetParameterizeShape(kvld::test::NewShape(c.ShapeClass));
        TCaDigitizerShape* shape = kvld::test::DrawOnSheet(*FSheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                                           {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
        shape->GetSlopeBoardData()->IFE = c.Sloped;
        // Casting to a reference throws when the section object is of another type, so a case
        // cannot pass with its flag silently left unset.
        if (!c.Added)
            dynamic_cast<TCaSectionShape&>(*shape->GetSectionShapeObject()).SetIsAdded(false);
        EXPECT_EQ(kvld::RenderShapeKey(*placed->GetFloorComponent(0)), c.Key);
    }
}
