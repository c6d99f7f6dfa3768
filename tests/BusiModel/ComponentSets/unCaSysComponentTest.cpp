#include "BusiModel/ComponentSets/unCaSysComponent.h"

#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

namespace {

// Library entries keep their position text and description themselves: whoever
// reaches them as a plain component (a copy into a project, the property panel)
// must read and change those, not the base's unused ones.
template <typename TEntry>
void ExpectOwnLocationAndDescription(TEntry& Entry)
{
    Entry.GetParamList()->AddParam("描述", "描述", etEditBox, pitCommon, ptText, "", false, "");
    TCaBaseComponent& component = Entry;
    component.SetLocation("A轴");
    EXPECT_EQ(component.GetLocation(), "A轴");
    EXPECT_NE(kvld::test::Written(Entry).find(R"(LC="A轴")"), std::string::npos);
    Entry.SetDescription("外墙");
    EXPECT_EQ(component.GetDescription(), "外墙");
}

} // namespace

TEST(SysComponent, LocationAndDescriptionThroughThePlainComponent)
{
    auto entry = kvld::MakeObject<TCaSysComponent>();
    ExpectOwnLocationAndDescription(*entry);
    auto note = kvld::MakeObject<TCaSysNoteComponent>();
    ExpectOwnLocationAndDescription(*note);
}
