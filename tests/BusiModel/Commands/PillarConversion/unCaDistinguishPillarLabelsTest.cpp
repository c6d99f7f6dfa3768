// Which texts the irregular-pillar recognitions take as labels, and the kind
// and section category a label gives.
#include "BusiModel/Commands/PillarConversion/unCaDistinguishPillarByAutoCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Kind is set by hand because it is a separate field from the content, and assigning Text does not
// touch it.
kvld::cad::TCadEntity Text(const char* Content)
{
    kvld::cad::TCadEntity text;
    text.Kind = kvld::cad::TCadEntityKind::Text;
    text.Text = Content;
    return text;
}

TEST(DistinguishPillarLabels, ALabelGivesTheKindAndTheCategoryItsSectionIsKeptUnder)
{
    struct TCase {
        const char* Label;
        const char* Kind;
        const char* Category;
    };
    // KZ3 and kz3 expect the same kind and category, so the letter case of the prefix must not
    // matter.
    for (const TCase& c : {TCase{"GBZ3", "暗柱", "墙"}, TCase{"KZ3", "砼柱", "柱"}, TCase{"kz3", "砼柱", "柱"},
                           TCase{"YBZ1", "暗柱", "墙"}}) {
        TCaDistinguishPillarByAutoCommand command;
        command.SetPillarName(c.Label);
        // The kind is derived from the name, so SetPillarName has to come first; the category is
        // then read from the same command.
        command.SetSubClass(command.GetSubClassName());
        EXPECT_EQ(command.GetSubClass(), c.Kind) << c.Label;
        EXPECT_EQ(command.GetShapeCategory(), c.Category) << c.Label;
    }
}

TEST(DistinguishPillarLabels, TheAutomaticRecognitionTakesTheFirstTextThatIsNoNumberNorFormatted)
{
    using TCommand = TCaDistinguishPillarByAutoCommand;
    // 600 is skipped as a number and \A1;KZ1 as formatted text. KZ\P3 is taken although it holds a
    // backslash further in, and KZ4 comes too late.
    EXPECT_EQ(TCommand::GetLabelText({Text("600"), Text("\\A1;KZ1"), Text("KZ\\P3"), Text("KZ4")}), "KZ\\P3");
    EXPECT_EQ(TCommand::GetLabelText({Text("600"), Text("\\A1;KZ1")}), "");
    EXPECT_EQ(TCommand::GetLabelText({}), "");
    // Empty text counts as all digits, yet it is no usable label either.
    EXPECT_TRUE(TCommand::IsAllDigits(""));
    EXPECT_TRUE(TCommand::IsAllDigits("0600"));
    EXPECT_FALSE(TCommand::IsAllDigits("600*400"));
    EXPECT_FALSE(TCommand::IsUsableLabel(""));
}

} // namespace
