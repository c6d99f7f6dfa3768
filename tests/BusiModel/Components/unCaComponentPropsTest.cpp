// The project component's fields read and written by their published names.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Library/BaseItem/unObjOperate.h"

#include <gtest/gtest.h>

#include <string>

TEST(ComponentProps, FieldsAndListsByTheirPublishedNames)
{
    auto component = kvld::test::NewComponent("KZ1");
    ASSERT_TRUE(SetStrPropByName(component.get(), "TieInType", "焊接"));
    EXPECT_EQ(component->GetTieInType(), "焊接");
    ASSERT_TRUE(SetOrdPropByName(component.get(), "GroupID", 7));
    EXPECT_EQ(component->GetGroupID(), 7);
    ASSERT_TRUE(SetBoolPropByName(component.get(), "IsPrjBondVal", false));
    EXPECT_FALSE(component->GetIsPrjBondVal());
    component->SetCompCategory("柱");
    std::string text;
    ASSERT_TRUE(GetStrPropByName(component.get(), "CompCategory", text));
    EXPECT_EQ(text, "柱");
    bool flag = false;
    ASSERT_TRUE(GetBoolPropByName(component.get(), "IsGenLintelChanged", flag));
    EXPECT_FALSE(flag);
    ASSERT_TRUE(SetBoolPropByName(component.get(), "ShowLineHint", true));
    EXPECT_TRUE(component->GetShowLineHint());

    TObject* list = nullptr;
    ASSERT_TRUE(GetObjectPropByName(component.get(), "CaQDRuleResult", list));
    EXPECT_EQ(list, component->GetCaQDRuleResult());
    ASSERT_TRUE(GetObjectPropByName(component.get(), "CaCompQDRule", list));
    EXPECT_EQ(list, component->GetCaCompQDRule());
    EXPECT_TRUE(HasPublishedProp(component.get(), "CaDERuleResult"));
    EXPECT_TRUE(HasPublishedProp(component.get(), "CaCompDERule"));
    EXPECT_FALSE(HasPublishedProp(component.get(), "NoSuchField"));
}
