/*
 * Checks how the point factory maps a class name to a point class and its memento class.
 * Registrations for one name stack up: lookups use the newest, and unregistering takes that one
 * off and uncovers the one before. The tests therefore undo what they register, so that the
 * factory is left as it was found.
 */
#include "BusiModel/Geometry/unCaPointFactory.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointMid.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "PointTestSupport.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <memory>

using PointFactory = kvld::test::PointClassesTest;

TEST_F(PointFactory, CreatesRegisteredPointsByExactClassName)
{
    const std::unique_ptr<TCaPoint> point(GetPointFactory().CreatePoint("TCaPoint"));
    ASSERT_NE(point, nullptr);
    EXPECT_STREQ(point->ClassName(), "TCaPoint");
    EXPECT_EQ(GetPointFactory().FindPointClass("TCaPoint"), &TCaPoint::StaticClassInfo());
    const std::unique_ptr<TCaMemenTo> memento(GetPointFactory().CreateMemento("TCaPoint"));
    EXPECT_TRUE(memento && memento->Is<TCaPointMemenTo>());

    // The match is exact, so a change of case or an extra letter finds nothing. The last two names
    // belong to existing classes that are not registered here; existing in the program is not
    // enough.
    for (const char* name : {"tcapoint", "TCaPointX", "", "TCaPointMid", "TCaRecordPoint"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(GetPointFactory().CreatePoint(name), nullptr);
        EXPECT_EQ(GetPointFactory().CreateMemento(name), nullptr);
        EXPECT_EQ(GetPointFactory().FindPointClass(name), nullptr);
    }
}

TEST_F(PointFactory, LaterRegistrationShadowsUntilRemoved)
{
    auto& factory = GetPointFactory();
    // A second registration of the name, with another memento class.
    factory.RegisterPointClass(TCaPoint::StaticClassInfo(), &TCaBaseItemMemoTo::StaticClassInfo());
    EXPECT_EQ(factory.FindMementoClass("TCaPoint"), &TCaBaseItemMemoTo::StaticClassInfo());
    factory.UnregisterPointClass(TCaPoint::StaticClassInfo());
    EXPECT_EQ(factory.FindMementoClass("TCaPoint"), &TCaPointMemenTo::StaticClassInfo());
    EXPECT_EQ(factory.FindPointClass("TCaPoint"), &TCaPoint::StaticClassInfo());

    // A null memento class is accepted, and points can still be created by name.
    factory.RegisterPointClass(TCaPointMid::StaticClassInfo(), nullptr);
    const std::unique_ptr<TCaPoint> mid(factory.CreatePoint("TCaPointMid"));
    EXPECT_TRUE(mid && mid->Is<TCaPointMid>());
    factory.UnregisterPointClass(TCaPointMid::StaticClassInfo());
    factory.UnregisterPointClass(TCaPointMid::StaticClassInfo()); // nothing left: no effect
    EXPECT_EQ(factory.CreatePoint("TCaPointMid"), nullptr);
}

TEST(PointFactoryRegistration, AdmitsPointAndMementoClassesOnly)
{
    EXPECT_THROW(GetPointFactory().RegisterPointClass(TCaPointList::StaticClassInfo(), nullptr),
                 kvld::EAssertionFailed);
    EXPECT_THROW(GetPointFactory().RegisterPointClass(TCaRecordPoint::StaticClassInfo(), &TCaPoint::StaticClassInfo()),
                 kvld::EAssertionFailed);
    // The refused calls must leave no entry behind, since the exception comes before the class is
    // stored.
    EXPECT_EQ(GetPointFactory().FindPointClass("TCaPointList"), nullptr);
    EXPECT_EQ(GetPointFactory().FindPointClass("TCaRecordPoint"), nullptr);
}
