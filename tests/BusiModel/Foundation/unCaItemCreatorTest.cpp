/*
 * Checks that an item creator reports an empty code and name even after both were set, and that
 * Equals asks for the same creator class as well as the same item class. TOtherCreator adds
 * nothing to its base, so a comparison with it turns on the class alone.
 */
#include "BusiModel/Foundation/unCaItemCreator.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <gtest/gtest.h>

#include <memory>

namespace kvld::test {

class TOtherCreator : public TCaItemCreator {
    KVLD_CLASS(TOtherCreator, TCaItemCreator)
};

KVLD_DEFINE_CLASS_INLINE(TOtherCreator, TCaItemCreator, kvld::NewModelObject<TOtherCreator>, {})

} // namespace kvld::test

using kvld::test::TOtherCreator;

TEST(ItemCreator, ShowsNoCodeOrNameOfItsOwn)
{
    auto creator = kvld::MakeObject<TCaItemCreator>();
    EXPECT_EQ(creator->GetItemClass(), nullptr);
    creator->SetCode("C1");
    creator->SetName("墙");
    EXPECT_EQ(creator->GetCode(), "");
    EXPECT_EQ(creator->GetName(), "");
    EXPECT_FALSE(creator->GetExpanded());
    creator->SetItemClass(&TCaBaseItem::StaticClassInfo());
    EXPECT_EQ(creator->GetItemClass(), &TCaBaseItem::StaticClassInfo());
}

TEST(ItemCreator, EqualForTheSameCreatorClassAndItemClassName)
{
    auto a = kvld::MakeObject<TCaItemCreator>();
    auto b = kvld::MakeObject<TCaItemCreator>();
    auto other = kvld::MakeObject<TOtherCreator>();
    a->SetItemClass(&TCaBaseItem::StaticClassInfo());
    b->SetItemClass(&TCaBaseItem::StaticClassInfo());
    other->SetItemClass(&TCaBaseItem::StaticClassInfo());

    // All three hold the same item class here, so only the creator class can tell other apart;
    // asking both ways also rules out a check that accepts subclasses.
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_FALSE(a->Equals(other.get()));
    EXPECT_FALSE(other->Equals(a.get()));
    b->SetItemClass(&TCaDefaultBaseItemList::StaticClassInfo());
    EXPECT_FALSE(a->Equals(b.get()));
    EXPECT_FALSE(a->Equals(nullptr));
}
