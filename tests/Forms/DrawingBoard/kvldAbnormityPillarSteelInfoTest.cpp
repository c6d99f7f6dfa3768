// The pillar recognition form's rules without widgets: the section and steel
// checks in their order, the typing rules of the steel boxes, and what
// confirming and cancelling ask of a stand-in recognition command.
#include "Forms/DrawingBoard/kvldAbnormityPillarSteelInfo.h"

#include "Forms/MessageRecorder.h"
#include "PillarSteelProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kvld;
using TInfo = TAbnormityPillarSteelInfo;

// A recognition command that knows the pillar names of a list.
class TCommandDouble : public IPillarSteelInfoCommand {
public:
    // The double keeps a reference and writes into the form in ClearFields, so the form must be
    // declared before it and outlive it.
    explicit TCommandDouble(TInfo& Form) : FForm(Form) {}
    bool IsByName() const override { return ByName; }
    bool FindPillarByName(std::string_view Name) override
    {
        // The name is recorded before the search, so Looked also holds names that were not found.
        Looked.emplace_back(Name);
        return std::find(Names.begin(), Names.end(), Name) != Names.end();
    }
    void ClearFields() override
    {
        // Clearing starts at fdSize, so fields ahead of it in the enumeration keep their text.
        for (std::size_t i = TInfo::fdSize; i < TInfo::fdCount; ++i)
            FForm.Texts[i].clear();
    }
    void Execute() override { ++Executed; }
    void Finish() override { ++Finished; }

    bool ByName = true;
    std::vector<std::string> Names{"KZ1"};
    std::vector<std::string> Looked;
    int Executed = 0;
    int Finished = 0;

private:
    TInfo& FForm;
};

TEST(AbnormityPillarSteelInfo, ASectionIsWidthTimesHeightOrADiameterWithinAMillion)
{
    struct TCase {
        const char* Text;
        bool Valid;
    };
    // The upper limit is inclusive: 1000000 passes and 1000001 does not. Zero and negative values
    // fail, yet 0.5 passes, so the lower bound is "above 0" and not "at least 1". With a star,
    // both parts must be there and be numbers, which is why "*600", "400*" and "a*b" fail.
    for (const TCase& c : {TCase{"1000000", true}, TCase{"0", false}, TCase{"1000001", false}, TCase{"600", true},
                           TCase{"400*600", true}, TCase{"*600", false}, TCase{"400*", false}, TCase{"-5", false},
                           TCase{"0.5*1000000", true}, TCase{"400*1000001", false}, TCase{"a*b", false}}) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TInfo::IsValidSection(c.Text), c.Valid);
    }
}

TEST(AbnormityPillarSteelInfo, ValidationRefusesInTheOrderOfTheBoxes)
{
    // Nothing reads this object by name; it is held for what its construction and lifetime provide
    // to the checks.
    const test::TPillarSteelProject project;
    struct TCase {
        const char* Name;
        std::vector<std::pair<TInfo::TField, const char*>> Texts;
        bool Valid;
        // Rows that pass expect fdName, the value the loop sets before the call.
        TInfo::TField Focus;
        // A null message means that the wording is left open and only a non-empty text is
        // required.
        const char* Message;
    };
    const char* const conflict = "全部纵筋与角筋、B边中部钢筋、H边中部钢筋不能同时输入";
    // The "no name" row also carries the bad section "0". Its expected focus and message are those
    // of the name, which shows that the name is checked before the section. Both conflict rows put
    // the focus on the box for all bars, whichever other box clashes with it.
    const std::vector<TCase> cases{
        {"only a name passes", {{TInfo::fdName, "KZ1"}}, true, TInfo::fdName, ""},
        {"no name", {{TInfo::fdSize, "0"}}, false, TInfo::fdName, "构件名称不能为空"},
        {"section 0", {{TInfo::fdName, "KZ1"}, {TInfo::fdSize, "0"}}, false, TInfo::fdSize,
         "截面输入格式：宽度×高度 或者 直径"},
        {"section 1000001", {{TInfo::fdName, "KZ1"}, {TInfo::fdSize, "1000001"}}, false, TInfo::fdSize,
         "截面输入格式：宽度×高度 或者 直径"},
        {"section 1000000", {{TInfo::fdName, "KZ1"}, {TInfo::fdSize, "1000000"}}, true, TInfo::fdName, ""},
        {"all bars with corner bars",
         {{TInfo::fdName, "KZ1"}, {TInfo::fdAllLongSteel, "12B25"}, {TInfo::fdCorSteel, "4B25"}}, false,
         TInfo::fdAllLongSteel, conflict},
        {"all bars with side bars",
         {{TInfo::fdName, "KZ1"}, {TInfo::fdAllLongSteel, "12B25"}, {TInfo::fdHSizeSteel, "2B20"}}, false,
         TInfo::fdAllLongSteel, conflict},
        {"corner and side bars together pass",
         {{TInfo::fdName, "KZ1"}, {TInfo::fdCorSteel, "4B25"}, {TInfo::fdBSizeSteel, "2B20"},
          {TInfo::fdHSizeSteel, "2B20"}, {TInfo::fdHoopSteel, "A8@100"}},
         true, TInfo::fdName, ""},
        {"a hoop that is no bar", {{TInfo::fdName, "KZ1"}, {TInfo::fdHoopSteel, "箍筋"}}, false, TInfo::fdHoopSteel,
         nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new form for each row keeps the texts of one case from leaking into the next.
        TInfo form;
        for (const auto& [field, text] : c.Texts)
            form.Texts[field] = text;
        std::string message;
        TInfo::TField focus = TInfo::fdName;
        EXPECT_EQ(form.ValidateInput(message, focus), c.Valid);
        EXPECT_EQ(focus, c.Focus);
        if (c.Message)
            EXPECT_EQ(message, c.Message);
        else
            EXPECT_FALSE(message.empty()) << "the steel check's own message";
    }
}

TEST(AbnormityPillarSteelInfo, SteelBoxesTakeUpperCaseAndTheSpacingSign)
{
    struct TCase {
        TInfo::TField Field;
        char32_t Key;
        // No value means that the key is swallowed; otherwise this is the character that goes into
        // the box.
        std::optional<char32_t> Given;
    };
    // The rules depend on the field. A hoop box turns "-" into "@" and keeps "*", while the box
    // for all bars drops "*". Name, section and limbs take the key as typed, so "a" stays lower
    // case in a name.
    for (const TCase& c : {TCase{TInfo::fdHoopSteel, U'a', U'A'}, TCase{TInfo::fdHoopSteel, U'-', U'@'},
                           TCase{TInfo::fdHoopSteel, U'8', U'8'}, TCase{TInfo::fdHoopSteel, U'*', U'*'},
                           TCase{TInfo::fdAllLongSteel, U'*', std::nullopt},
                           TCase{TInfo::fdCorSteel, U'b', U'B'}, TCase{TInfo::fdName, U'a', U'a'},
                           TCase{TInfo::fdSize, U'-', U'-'}, TCase{TInfo::fdSteelLimbs, U'x', U'x'}}) {
        SCOPED_TRACE(static_cast<int>(c.Key));
        EXPECT_EQ(TInfo::TypedKey(c.Field, c.Key), c.Given);
    }
    // The same rules applied to a whole text: the star is dropped and "b" is raised, so "12b*25"
    // becomes "12B25".
    EXPECT_EQ(TInfo::AllLongSteelText("12b*25"), "12B25");
}

TEST(AbnormityPillarSteelInfo, ConfirmingANameNoMatchedPillarCarriesWarnsAndEmptiesTheName)
{
    const test::TPillarSteelProject project;
    TInfo form;
    TCommandDouble command(form);
    form.Command = &command;
    // The double knows only "KZ1", so this name passes validation and then fails the lookup.
    form.Texts[TInfo::fdName] = "KZ9";
    form.Texts[TInfo::fdHoopSteel] = "A8@100";
    test::TMessageRecorder messages;
    int hidden = 0;
    TInfo::TField focus = TInfo::fdSize;
    // The hide callback runs on this path too, although nothing is executed.
    EXPECT_EQ(form.Confirm(focus, [&] { ++hidden; }), TInfo::TConfirm::NotFound);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"未点中柱名称或信息提取不全！"});
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(command.Looked, std::vector<std::string>{"KZ9"});
    // The double's clearing begins at fdSize, so an emptied name is the form's own work.
    EXPECT_EQ(form.Texts[TInfo::fdName], "");
    EXPECT_EQ(form.Texts[TInfo::fdHoopSteel], "") << "the command cleared the other boxes";
    EXPECT_EQ(command.Executed, 0);

    form.Texts[TInfo::fdName] = "KZ1";
    // The hide callback may be left out. With a known name the command runs once.
    EXPECT_EQ(form.Confirm(focus), TInfo::TConfirm::Hidden);
    EXPECT_EQ(command.Executed, 1);

    // A refusal is shown and reaches no command.
    form.Texts[TInfo::fdSize] = "0";
    // Validation comes before hiding and before the lookup: hidden stays at 1, and Looked keeps
    // its two entries, "KZ9" and "KZ1".
    EXPECT_EQ(form.Confirm(focus, [&] { ++hidden; }), TInfo::TConfirm::Refused);
    EXPECT_EQ(focus, TInfo::fdSize);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"截面输入格式：宽度×高度 或者 直径"});
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(command.Looked.size(), 2u);

    // The command picking by points reads the values itself.
    form.Texts[TInfo::fdSize] = "";
    // The section had to be emptied first, since "0" would be refused again. With ByName false,
    // Confirm still reports Hidden but neither looks up a name nor calls Execute, so the counts
    // stay at 2 and 1.
    command.ByName = false;
    EXPECT_EQ(form.Confirm(focus), TInfo::TConfirm::Hidden);
    EXPECT_EQ(command.Looked.size(), 2u);
    EXPECT_EQ(command.Executed, 1);

    form.Cancel();
    // A total of 1 also shows that none of the confirmations above called Finish.
    EXPECT_EQ(command.Finished, 1);
}

} // namespace
