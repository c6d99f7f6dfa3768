#include "Platform/Ui/Grid/kvldEditMask.h"

#include <gtest/gtest.h>

TEST(EditMask, StoredMasksBecomeInputMasks)
{
    struct TCase {
        const char* Stored;
        const char* Input;
        bool SaveLiterals;
    } const cases[] = {
        {"", "", true},
        // Required and optional digits swap their letters.
        {"0000/99/99;1;_", "9999/00/00;_", true},
        {"!99:99;0; ", "00:00; ", false},
        {"LlAaCc#", "AaNnXx#;_", true},
        {">LL<ll<>L", ">AA<aa!A;_", true},
        // Literals the input mask would read as mask characters are escaped.
        {"N-0 D\\0_H", "\\N-9 \\D\\0 \\H;_", true},
        {"层0", "层9;_", true},
        // Literals alone leave nothing to type.
        {"\\0-\\9", "", true},
    };
    for (const TCase& c : cases) {
        const kvld::TEditMask mask = kvld::ParseEditMask(c.Stored);
        EXPECT_EQ(mask.FInputMask.toStdString(), c.Input) << c.Stored;
        EXPECT_EQ(mask.FSaveLiterals, c.SaveLiterals) << c.Stored;
    }
}

TEST(EditMask, TextDropsBlanksAndLiteralsUnlessKept)
{
    const kvld::TEditMask kept = kvld::ParseEditMask("9999/99;1;*");
    EXPECT_EQ(kept.TextOf("20*3/0*").toStdString(), "203/0");
    const kvld::TEditMask dropped = kvld::ParseEditMask("9999/99;0;*");
    EXPECT_EQ(dropped.TextOf("2024/05").toStdString(), "202405");
}
