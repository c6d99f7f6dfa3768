/*
 * Checks the factory that turns class names into new objects. Classes are registered by their
 * class info, found by exact name, and created through the creator given in their class
 * definition. Classes that cannot be created are still found.
 */
#include "BusiModel/Foundation/unCaBaseItemFactory.h"

#include "BusiModel/Foundation/unCaBaseItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace kvld::test {

// A class whose own construction leaves a mark.
class TFactoryItem : public TCaBaseItem {
    KVLD_CLASS(TFactoryItem, TCaBaseItem)

public:
    // The code set here proves that CreateItem runs the derived class's own constructor.
    TFactoryItem() { SetCode("made by its constructor"); }
};

KVLD_DEFINE_CLASS_INLINE(TFactoryItem, TCaBaseItem, kvld::NewModelObject<TFactoryItem>, {})

} // namespace kvld::test

using kvld::test::TFactoryItem;

TEST(BaseItemFactory, CreatesRegisteredClassesByTheirExactName)
{
    TCaBaseItemFactory factory;
    EXPECT_EQ(factory.RegisterClass(TFactoryItem::StaticClassInfo()), 0);
    factory.RegisterClass(TCaBaseItem::StaticClassInfo());

    EXPECT_EQ(factory.FindClass("TFactoryItem"), &TFactoryItem::StaticClassInfo());
    // The caller owns what CreateItem returns, hence the unique_ptr.
    std::unique_ptr<TObject> made(factory.CreateItem("TFactoryItem"));
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->Is<TFactoryItem>());
    EXPECT_EQ(static_cast<TFactoryItem*>(made.get())->GetCode(), "made by its constructor");
    std::unique_ptr<TObject> base(factory.CreateItem("TCaBaseItem"));
    EXPECT_STREQ(base->ClassName(), "TCaBaseItem");

    // Names are case-sensitive, and an unknown name yields null without an exception.
    EXPECT_EQ(factory.CreateItem("tfactoryitem"), nullptr);
    EXPECT_EQ(factory.CreateItem("TUnknownItem"), nullptr);
    factory.UnregisterClass(TFactoryItem::StaticClassInfo());
    EXPECT_EQ(factory.FindClass("TFactoryItem"), nullptr);
    EXPECT_EQ(factory.CreateItem("TFactoryItem"), nullptr);
}

TEST(BaseItemFactory, AbstractClassesAreFoundButNotCreated)
{
    TCaBaseItemFactory factory;
    factory.RegisterClass(TCaUndoRedoObject::StaticClassInfo());
    EXPECT_NE(factory.FindClass("TCaUndoRedoObject"), nullptr);
    EXPECT_EQ(factory.CreateItem("TCaUndoRedoObject"), nullptr);
    // GetInstance hands out one shared factory; these tests register in local ones, so they leave
    // it unchanged.
    EXPECT_EQ(&TCaBaseItemFactory::GetInstance(), &TCaBaseItemFactory::GetInstance());
}
