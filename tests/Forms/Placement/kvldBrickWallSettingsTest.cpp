/*
 * Tests the rules behind the brick wall dialog without any widget. Prepare fills the lists from an
 * option list and preselects a default in each, and the setters take the tick, the type and the
 * typed texts. Validate names the wrong field and reports it through the notifier, while
 * GetSettings turns the current state into a settings record. The notifier is set only in the test
 * that calls Validate.
 */
#include "Forms/Placement/kvldBrickWallSettings.h"

#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

namespace {

using kvld::TBrickWallSettings;

// Adds one named list to the options. The name must be the one Prepare looks for, and each value
// serves as both arguments of AddItem.
void AddValues(TOptionList& Options, std::string_view Name, std::initializer_list<std::string_view> Values)
{
    TOption* option = Options.AddOption(Name);
    for (std::string_view value : Values)
        option->AddItem(value, value);
}

} // namespace

TEST(BrickWallSettings, ListsComeFromTheNamedOptionsWithTheirDefaultChoices)
{
    TOptionList options;
    AddValues(options, "砖基础材质列表", {"标准砖", "多孔砖"});
    AddValues(options, "砖等级列表", {"MU7.5", "MU10", "MU15", "MU20"});
    // Deliberately too short: the default mortar level lies beyond the single entry, which gives
    // index -1 and an empty text in the settings.
    AddValues(options, "砂浆等级列表", {"M2.5"});
    TBrickWallSettings logic;
    logic.Prepare(&options);
    EXPECT_EQ(logic.GetMaterials(), (std::vector<std::string>{"标准砖", "多孔砖"}));
    EXPECT_EQ(logic.GetMaterialIndex(), 0);
    // Counted from zero, so index 2 is MU15.
    EXPECT_EQ(logic.GetStrengthLevelIndex(), 2);
    EXPECT_EQ(logic.GetMortarLevelIndex(), -1) << "a list too short for its default has no choice";
    const TCaBrickWallSettings settings = logic.GetSettings();
    EXPECT_EQ(settings.FMaterial, "标准砖");
    EXPECT_EQ(settings.FStrengthLevel, "MU15");
    EXPECT_EQ(settings.FMortarLevel, "");

    // Without options the lists filled before are emptied, not kept.
    logic.Prepare(nullptr);
    EXPECT_TRUE(logic.GetMaterials().empty());
    EXPECT_EQ(logic.GetMaterialIndex(), -1);
}

TEST(BrickWallSettings, StepFieldsFollowTheTickAndTheType)
{
    TBrickWallSettings logic;
    EXPECT_FALSE(logic.TypeEnabled());
    EXPECT_FALSE(logic.Height1Enabled());
    logic.SetStepped(true);
    EXPECT_TRUE(logic.TypeEnabled());
    // The second height needs both the tick and type 1; here only the tick is set.
    EXPECT_FALSE(logic.Height1Enabled());
    logic.SetTypeIndex(1);
    EXPECT_TRUE(logic.Height1Enabled());
    logic.SetStepped(false);
    // The type is still 1, so the missing tick alone closes the field.
    EXPECT_FALSE(logic.Height1Enabled());
}

TEST(BrickWallSettings, TypedStepValuesAreChecked)
{
    kvld::TRecordingNotifier messages;
    kvld::SetNotifier(&messages);
    // One set of typed values and the field Validate should name; fNone means they are accepted.
    struct TCase {
        bool FStepped;
        int FType;
        const char* FCount;
        const char* FHeight;
        const char* FHeight1;
        TBrickWallSettings::TField FWrong;
    };
    // The count may be a whole number from 0 to 20, both included, and a height must be above 0
    // and at most 20. So "0" passes as a count but fails as a height, and "20" passes as a height
    // where "20.5" does not.
    const TCase cases[] = {
        {true, 0, "4", "0.126", "x", TBrickWallSettings::fNone}, // the second height is not used
        {true, 1, "0", "20", "0.001", TBrickWallSettings::fNone},
        {true, 0, "21", "0.126", "0.126", TBrickWallSettings::fCount},
        {true, 0, "-1", "0.126", "0.126", TBrickWallSettings::fCount},
        {true, 0, "2.5", "0.126", "0.126", TBrickWallSettings::fCount},
        {true, 0, "4", "0", "0.126", TBrickWallSettings::fHeight},
        {true, 0, "4", "20.5", "0.126", TBrickWallSettings::fHeight},
        {true, 1, "4", "0.126", "", TBrickWallSettings::fHeight1},
        {false, 1, "99", "", "", TBrickWallSettings::fNone}, // nothing is written without the tick
    };
    for (const TCase& c : cases) {
        // A new object for each case, so that no text from the case before can influence the
        // result.
        TBrickWallSettings logic;
        logic.SetStepped(c.FStepped);
        logic.SetTypeIndex(c.FType);
        logic.SetCountText(c.FCount);
        logic.SetHeightText(c.FHeight);
        logic.SetHeight1Text(c.FHeight1);
        messages.FMessages.clear();
        EXPECT_EQ(logic.Validate(), c.FWrong) << c.FCount << " " << c.FHeight << " " << c.FHeight1;
        // Accepted values must be silent. A wrong count has its own message, while the two heights
        // share one, so only the returned field tells them apart.
        if (c.FWrong == TBrickWallSettings::fNone)
            EXPECT_TRUE(messages.FMessages.empty());
        else
            EXPECT_EQ(messages.FMessages.back().FText, c.FWrong == TBrickWallSettings::fCount
                                                           ? "请输入[0, 20]范围内的整数"
                                                           : "请输入(0, 20]范围内的实数");
    }
    // The recorder lives on this test's stack and must not stay installed.
    kvld::SetNotifier(nullptr);
}

TEST(BrickWallSettings, SettingsCarryTheTypedValues)
{
    TBrickWallSettings logic;
    logic.SetStepped(true);
    logic.SetTypeIndex(1);
    // The blanks around the count are ignored and it becomes the number 3, whereas the heights are
    // carried on as text.
    logic.SetCountText(" 3 ");
    logic.SetHeightText("0.12");
    logic.SetHeight1Text("0.063");
    const TCaBrickWallSettings settings = logic.GetSettings();
    EXPECT_TRUE(settings.FStepped);
    // Type index 1 is handed over by its name.
    EXPECT_EQ(settings.FSectionType, "不等高");
    EXPECT_EQ(settings.FStepCount, 3);
    EXPECT_EQ(settings.FStepHeight, "0.12");
    EXPECT_EQ(settings.FStepHeight1, "0.063");
}
