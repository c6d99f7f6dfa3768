/*
 * Checks that a memento brings a shape back to the state it had at SaveState. The shape is saved,
 * then its plain fields, parameters, outline and custom points are changed, and RestoreState has
 * to undo each change on the same object. An object that is not a shape is ignored in both
 * directions.
 */
#include "BusiModel/SectionShapes/unCaListParameterizeShapeMemento.h"

#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

using kvld::test::NewShape;

TEST(ListParameterizeShapeMemento, RestoresTheFieldsAndEveryList)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    shape->Calculate();
    TCaListParameterizeShapeMemenTo memento;
    memento.SaveState(shape.get());
    EXPECT_EQ(memento.GetShapeClassName(), "TCaRectangleParameterizeShape");
    // Added after the save, so restoring must remove the point again and not merely reset values.
    shape->GetCustomPointList()->AddXY(&TCaCustomParamPoint::StaticClassInfo(), 1, 2);

    shape->GetShapeParamList()->SetParamExprByCode("b", "900");
    shape->SetBasePoint(1, 2);
    shape->SetAngle(45);
    shape->ApplyOffset(10, 5);
    shape->SetShapeType(pstCustom);
    // An outline expression is overwritten directly, which shows that the expression texts are
    // restored along with the parameters.
    shape->GetOutlinePointList()->Items(0)->SetParamExprByCode("X", "0");

    memento.RestoreState(shape.get());
    std::string b;
    shape->GetShapeParamList()->GetParamExprByCode("b", b);
    EXPECT_EQ(b, "400");
    EXPECT_EQ(shape->GetBasePointX(), 150);
    EXPECT_EQ(shape->GetBasePointY(), 150);
    EXPECT_EQ(shape->GetAngle(), 0);
    EXPECT_EQ(shape->GetOffsetX(), 0);
    EXPECT_EQ(shape->GetShapeType(), pstSystem);
    EXPECT_EQ(shape->GetCustomPointList()->GetCount(), 0);
    std::string x;
    shape->GetOutlinePointList()->Items(0)->GetParamExprByCode("X", x);
    EXPECT_EQ(x, "[JD!X] - [pm!b]/2");
    auto fresh = NewShape("TCaRectangleParameterizeShape");
    // Comparing with a new shape of the same class also covers what the checks above leave out.
    EXPECT_TRUE(shape->Equals(fresh.get()));
}

TEST(ListParameterizeShapeMemento, IgnoresWhatIsNotAShape)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    TCaListParameterizeShapeMemenTo memento;
    // A parameter list stands for any other object: saving it leaves the class name empty, and
    // restoring a real shape's state into it adds no parameter.
    auto list = kvld::MakeObject<TCaParameterizeShapeParamList>();
    memento.SaveState(list.get());
    EXPECT_EQ(memento.GetShapeClassName(), "");
    memento.SaveState(shape.get());
    memento.RestoreState(list.get());
    EXPECT_EQ(list->Count(), 0);
}
