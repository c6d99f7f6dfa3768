/*
 * Checks how the component factory picks a class from a category and a sub-class text, and how
 * registrations are stacked, removed and refused. The factory is one shared object, so each class
 * registered here is unregistered in the same test; otherwise later tests would get it too.
 * Results are compared by class name, which is what tells the created objects apart.
 */
#include "BusiModel/Components/unCaComponentFactory.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to its base; it exists to have a class name of its own and a creator the factory
// can call.
class TBeamComponent : public TCaComponent {
    KVLD_CLASS(TBeamComponent, TCaComponent)
};
KVLD_DEFINE_CLASS_INLINE(TBeamComponent, TCaComponent, kvld::NewModelObject<TBeamComponent>, {})

class ComponentFactory : public ::testing::Test {
protected:
    static const char* ClassOf(const char* Category, const char* SubClass)
    {
        return GetComponentFactory().CreateComponent(Category, SubClass)->ClassName();
    }
};

} // namespace

TEST_F(ComponentFactory, CreatesTheClassRegisteredForAKindAndAPlainComponentOtherwise)
{
    struct TCase {
        const char* FCategory;
        const char* FSubClass;
        const char* FClass;
    };
    // Each pair is followed by the class expected for it. Only the sub-class differs by a trailing
    // space in the case that falls back to TCaComponent, so texts aren't trimmed.
    const TCase cases[] = {
        {"板", "板受力筋", "TCaBoardSteelComponent"},     {"板", "板负筋", "TCaBoardSteelComponent"},
        {"板", "跨板受力筋", "TCaBoardSteelComponent"},   {"基础工程", "筏板主筋", "TCaBoardSteelComponent"},
        {"基础工程", "筏板负筋", "TCaBoardSteelComponent"}, {"基础工程", "跨筏板主筋", "TCaBoardSteelComponent"},
        // The key is the two texts joined, compared exactly.
        {"板板", "负筋", "TCaBoardSteelComponent"},       {"板", "板负筋 ", "TCaComponent"},
        {"基础工程", "板负筋", "TCaComponent"},           {"", "", "TCaComponent"},
    };
    for (const TCase& c : cases)
        EXPECT_STREQ(ClassOf(c.FCategory, c.FSubClass), c.FClass) << c.FCategory << c.FSubClass;
    // The lookup takes the joined key directly and returns the class, without creating an object.
    EXPECT_EQ(GetComponentFactory().FindComponentClass("板板负筋"), &TCaBoardSteelComponent::StaticClassInfo());
}

TEST_F(ComponentFactory, ALaterRegistrationHidesAnEarlierOneUntilItIsRemoved)
{
    TCaComponentFactory& factory = GetComponentFactory();
    EXPECT_EQ(factory.RegisterComponentClass(TBeamComponent::StaticClassInfo(), "板", "板负筋"), 0);
    EXPECT_STREQ(ClassOf("板", "板负筋"), "TBeamComponent");
    // Removes only the newest entry of the key, so the board steel class registered earlier
    // answers again.
    factory.UnregisterComponentClass("板", "板负筋");
    EXPECT_STREQ(ClassOf("板", "板负筋"), "TCaBoardSteelComponent");

    factory.RegisterComponentClass(TBeamComponent::StaticClassInfo(), "Beam", "KL");
    EXPECT_STREQ(ClassOf("Beam", "KL"), "TBeamComponent");
    // Keys are case-sensitive: "beam" misses the entry made for "Beam" and gets the plain class.
    EXPECT_STREQ(ClassOf("beam", "KL"), "TCaComponent");
    factory.UnregisterComponentClass("Beam", "KL");
    EXPECT_EQ(factory.FindComponentClass("BeamKL"), nullptr);
}

TEST_F(ComponentFactory, RegistersOnlyComponentClassesThatCanBeCreated)
{
    TCaComponentFactory& factory = GetComponentFactory();
    // The refusal has to come before anything is stored, which the lookup of the joined key "ab"
    // then confirms.
    EXPECT_THROW(factory.RegisterComponentClass(TCaBaseComponent::StaticClassInfo(), "a", "b"),
                 kvld::EAssertionFailed);
    EXPECT_EQ(factory.FindComponentClass("ab"), nullptr);
}
