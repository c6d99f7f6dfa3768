/*
 * Tests a registry of shape classes that is kept sorted by class name. Register() returns the
 * index a class was put at, or -1 if its name is taken, and lookups go by exact name. Each test
 * uses a factory of its own, so registrations do not carry over.
 */
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"

#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"

#include <gtest/gtest.h>

namespace {

const kvld::TClassInfo kA{"TCaA", nullptr, nullptr, {}};
const kvld::TClassInfo kB{"TCaB", nullptr, nullptr, {}};
const kvld::TClassInfo kC{"TCaC", nullptr, nullptr, {}};
// Shares its name with kB but is a different object, so comparing addresses shows which one the
// registry kept.
const kvld::TClassInfo kOtherB{"TCaB", nullptr, nullptr, {}};

} // namespace

TEST(ParameterizeShapeFactory, KeepsTheClassesSortedAndAnswersWhereEachWentIn)
{
    TCaParameterizeShapeFactory factory;
    EXPECT_EQ(factory.Register(kB), 0);
    // TCaA sorts before TCaB, so it also goes in at 0 and moves TCaB to 1. An index from Register
    // is therefore valid only until the next change.
    EXPECT_EQ(factory.Register(kA), 0);
    EXPECT_EQ(factory.Register(kC), 2);
    ASSERT_EQ(factory.Count(), 3);
    EXPECT_EQ(factory.GetClass(0), &kA);
    EXPECT_EQ(factory.GetClass(1), &kB);
    EXPECT_EQ(factory.GetClass(2), &kC);
    EXPECT_EQ(factory.GetClass(-1), nullptr);
    EXPECT_EQ(factory.GetClass(3), nullptr);
}

TEST(ParameterizeShapeFactory, TheFirstClassOfANameServesIt)
{
    TCaParameterizeShapeFactory factory;
    factory.Register(kB);
    EXPECT_EQ(factory.Register(kB), -1);
    EXPECT_EQ(factory.Register(kOtherB), -1);
    EXPECT_EQ(factory.Count(), 1);
    EXPECT_EQ(factory.FindClass("TCaB"), &kB);
}

TEST(ParameterizeShapeFactory, LooksNamesUpCaseSensitively)
{
    TCaParameterizeShapeFactory factory;
    factory.Register(kA);
    factory.Register(kB);
    EXPECT_EQ(factory.IndexOf("TCaB"), 1);
    EXPECT_EQ(factory.IndexOf("tcab"), -1);
    EXPECT_EQ(factory.FindClass("TCAA"), nullptr);
    // A class without a factory makes nothing; an unknown name neither.
    EXPECT_EQ(factory.CreateShape("TCaA"), nullptr);
    EXPECT_EQ(factory.CreateShape("TCaZ"), nullptr);
    // Removing a class closes the gap: TCaB moves from index 1 to 0.
    factory.Unregister(kA);
    EXPECT_EQ(factory.IndexOf("TCaA"), -1);
    EXPECT_EQ(factory.IndexOf("TCaB"), 0);
}
