/*
 * Checks that a memento brings a bar list back exactly, whatever happened to the list in between.
 * The state is saved, the list is emptied and given another bar, and restoring must replace that
 * bar with the two saved ones. A second part checks that the memento for single section shapes
 * ignores a shape of another kind.
 */
#include "BusiModel/SteelShapes/unCaCustomSteelShapeListMemento.h"

#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "SteelShapeTestManager.h"

#include <gtest/gtest.h>

using kvld::test::TSteelShapeTestManager;

TEST(TCaCustomSteelShapeListMemenTo, RestoresEveryBarWithItsNumberAndData)
{
    TSteelShapeTestManager manager;
    manager.Add(TCaSteelShapeBuilder::CreatePointSteel("C", 10, 20, 25));
    auto* side = manager.Add(TCaSteelShapeBuilder::CreateSideSteel(1, 7, 0.4, 18, "B"));
    // A state other than the valid one, so that a restored default would be noticed.
    side->SetValid(false);
    TCaLongSteelListMememTo memento;
    memento.SaveState(&manager.Bars());

    manager.Bars().Clear();
    // This bar draws a fresh number, as the manager's counter is not set back by Clear. After
    // restoring, the bar must be gone and the side bar must have its stored number 2, not the next
    // free one.
    manager.Add(TCaSteelShapeBuilder::CreatePointSteel("A", 0, 0, 8));
    memento.RestoreState(&manager.Bars());
    ASSERT_EQ(manager.Bars().GetCount(), 2);
    TCaCustomSteelDigitizerShape* restored = manager.Bars().GetSteelShape(1);
    EXPECT_EQ(restored->GetSIX(), 2);
    EXPECT_FALSE(restored->GetValid());
    EXPECT_EQ(restored->GetDiameter(), 18);
    EXPECT_EQ(restored->GetSteelLevel(), "B");
    EXPECT_TRUE(restored->RefersToSteel(1));
    auto* data = dynamic_cast<TCaSideSteelExtendShapeData*>(restored->GetSteelData()->GetExtendShapeData());
    ASSERT_NE(data, nullptr);
    // No bar 7 exists in the list; the reference is kept as stored and is not checked against the
    // bars.
    EXPECT_EQ(data->GetRef(1), 7);
    EXPECT_EQ(data->GetReal(0), 0.4);

    // A plan shape is neither saved nor restored by the section shape's memento.
    TCaCustomSteelDigitizerShapeMememTo shapeMemento;
    auto plain = kvld::MakeObject<TCaDigitizerShape>();
    // A plan shape is accepted without an error and simply leaves the memento's text empty.
    shapeMemento.SaveState(plain.get());
    EXPECT_TRUE(shapeMemento.GetText().empty());
}
