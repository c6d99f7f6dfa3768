#include "Forms/Settings/kvldOtherPartReference.h"

#include <gtest/gtest.h>

namespace {

TEST(OtherPartReference, AProjectReferenceNamesTheComponentListAfterTheFirstBrace)
{
    EXPECT_EQ(kvld::ProjectParamReference("{1}墙\\洞", "宽", "!"), "[{1}构件列表\\墙\\洞!宽]");
    EXPECT_EQ(kvld::ProjectParamReference("墙}{x}", "c", "!"), "[墙}构件列表\\{x}!c]");
    EXPECT_EQ(kvld::ProjectParamReference("墙", "c", "!"), "[墙!c]");
}

TEST(OtherPartReference, AStoreReferenceIsRelativeToTheEditedComponent)
{
    struct TCase {
        const char* FEdited;
        const char* FPicked; // path, "!", code
        const char* FRelative;
    };
    const TCase cases[] = {
        {"A\\B", "A\\B!c", "c"},
        {"A\\B", "a\\b!c", "c"},  // parts compared ignoring case
        {"A\\B", "A\\B\\C!c", "\\C!c"},
        {"A\\B\\C", "A!c", "父构件\\父构件!c"},
        {"A\\B\\C", "A\\B!c", "父构件!c"},
        {"A\\B", "A\\X!c", "父构件\\X!c"},
        {"A\\B\\C", "A\\X\\C!c", "父构件\\父构件\\X\\C!c"},
        {"A\\B\\C", "A\\B!C", "父构件!C"},  // a code like the edited one's name
        // A sibling whose name begins with the edited one's is no child of it.
        {"A\\B", "A\\BX!c", "父构件\\BX!c"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(kvld::RelativeParamReference(c.FPicked, c.FEdited, "!"), c.FRelative) << c.FEdited << " " << c.FPicked;
}

} // namespace
