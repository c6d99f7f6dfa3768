/*
 * Checks when the selected shapes of a sheet allow their eccentricity to be edited. Place puts a
 * shape of a new definition on the scene's sheet, gives it a section if asked, and selects it;
 * SelectionAllowsEccentricity then judges the sheet's whole selection. Selections therefore add up
 * within a test unless the shape is deselected again.
 */
#include "Forms/MainWindow/kvldRibbonEccentricity.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <gtest/gtest.h>

namespace {

class RibbonEccentricity : public kvld::test::PlanMediatorScene {
protected:
    // A placed rectangle of a new definition; with a section, the library's
    // rectangle section that has an outline.
    TCaDigitizerShape* Place(std::string_view Category, std::string_view SubClass, bool WithSection = true)
    {
        TCaDigitizerShape* shape = AddShape(AddDefinition("GJ", Category, SubClass), 0, 0, 100, 100);
        if (WithSection) {
            auto section = GetParameterizeShapeFactory().CreateShape("TCaRectangleParameterizeShape");
            // Only a listed section has InitNewShape to call, and it must run before the section
            // is moved into the component below.
            if (auto* listed = dynamic_cast<TCaListParameterizeShape*>(section.get()))
                listed->InitNewShape();
            // EXPECT_NE only reports a failed cast and carries on, so the test for null is still
            // needed before the pointer is used.
            auto* component = dynamic_cast<TCaBasePrjComp*>(shape->GetPrjComponent());
            EXPECT_NE(component, nullptr);
            if (component)
                component->SetParameterizeShape(std::move(section));
        }
        shape->SetSelected(true);
        return shape;
    }
};

TEST_F(RibbonEccentricity, NothingSelectedOrNoSheetAllowsNothing)
{
    EXPECT_FALSE(kvld::SelectionAllowsEccentricity(nullptr));
    EXPECT_FALSE(kvld::SelectionAllowsEccentricity(FSheet));
}

TEST_F(RibbonEccentricity, OneShapeGoesByItsKindAndSection)
{
    struct TCase {
        const char* Category;
        const char* SubClass;
        bool WithSection;
        bool Allowed;
    };
    // Category and subclass decide together: under "墙", "暗柱" is allowed but "砼墙" is not. The "框架柱"
    // pair differs only in its section, and without one the answer is false.
    const TCase cases[] = {
        {"零星构件", "雨篷", true, true},     {"柱", "框架柱", true, true},   {"柱", "框架柱", false, false},
        {"基础工程", "桩承台", true, true},   {"基础工程", "筏板", true, false}, {"墙", "暗柱", true, true},
        {"墙", "砼墙", true, false},          {"梁", "框架梁", true, false},
    };
    for (const TCase& c : cases) {
        TCaDigitizerShape* shape = Place(c.Category, c.SubClass, c.WithSection);
        EXPECT_EQ(kvld::SelectionAllowsEccentricity(FSheet), c.Allowed) << c.Category << " " << c.SubClass;
        // Left selected, this shape would turn the next row into a case of several shapes.
        shape->SetSelected(false);
    }
}

TEST_F(RibbonEccentricity, SeveralShapesMustBeOfOneSubClass)
{
    Place("柱", "框架柱");
    Place("柱", "框架柱");
    EXPECT_TRUE(kvld::SelectionAllowsEccentricity(FSheet));
    Place("柱", "暗柱");
    EXPECT_FALSE(kvld::SelectionAllowsEccentricity(FSheet));
}

} // namespace
