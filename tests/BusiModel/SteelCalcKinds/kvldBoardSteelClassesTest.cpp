// The slab notation analyses reach the program's analysis list through the
// analysis registry, and the list answers slab notations by sub-class and
// bar kind.
#include "BusiModel/SteelCalcKinds/kvldBoardSteelClasses.h"

#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// SetUp registers for each test, but TearDown takes back only the slab data classes; the item and
// component steel registrations stay in place for later tests.
class BoardSteelClasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSteelItemClasses();
        RegisterBoardCompSteelClasses();
        RegisterBoardSteelDataClasses();
    }
    void TearDown() override { UnregisterBoardSteelDataClasses(); }

    // The slab analysis classes of the program list's analysers, in its order.
    static std::vector<std::string> SlabAnalysesInList()
    {
        // Compares each analyser of the program list with a fresh object of every registry class
        // and notes the name on a match. An analyser entered twice therefore gives its name twice,
        // and one that belongs to other components gives none.
        std::vector<std::string> names;
        for (const auto& analysis : kvld::SteelAnalysisList()) {
            const TCaBaseSteelAnalysis& inList = *analysis;
            for (const kvld::TBoardAnalysisClass& c : kvld::BoardSteelAnalysisClasses()) {
                const auto made = c.FMaker();
                // typeid on a reference to a polymorphic object yields its dynamic type, so only
                // the exact class matches and a derived analyser is not taken for its base.
                if (const auto& madeItem = *made; typeid(madeItem) == typeid(inList))
                    names.emplace_back(c.FName);
            }
        }
        return names;
    }
};

TEST_F(BoardSteelClasses, RegisteringPutsTheSlabAndRaftAnalysesIntoTheProgramList)
{
    std::vector<std::string> expected;
    for (const kvld::TBoardAnalysisClass& c : kvld::BoardSteelAnalysisClasses()) {
        // A negative index means that the factory does not know the class; the check after
        // unregistering relies on the same rule.
        EXPECT_GE(GetSteelAnalysisFactory().IndexOfClass(c.FName), 0) << c.FName;
        expected.emplace_back(c.FName);
    }
    // Vector equality covers the order and the number of entries as well as the names.
    EXPECT_EQ(SlabAnalysesInList(), expected) << "once each, in the registry's name order";

    RegisterBoardSteelDataClasses();
    EXPECT_EQ(SlabAnalysesInList(), expected) << "registering twice adds none";

    UnregisterBoardSteelDataClasses();
    EXPECT_TRUE(SlabAnalysesInList().empty());
    for (const kvld::TBoardAnalysisClass& c : kvld::BoardSteelAnalysisClasses())
        EXPECT_LT(GetSteelAnalysisFactory().IndexOfClass(c.FName), 0) << c.FName;
    // Brings back the state SetUp left, so TearDown again has registered classes to remove.
    RegisterBoardSteelDataClasses();
}

TEST_F(BoardSteelClasses, TheProgramListAnswersSlabNotationsByKind)
{
    // The refused rows each break one condition: "A8" has no spacing, "10@150" has no grade, and
    // the sub-class 现浇板 is not answered even for a text that 板受力筋 accepts. "A10.5@100" fails as a
    // bottom bar, although the top bar row takes a 10.5 after a slash.
    const struct {
        const char* FSubClass;
        const char* FKind;
        const char* FText;
        bool FMatch;
    } cases[] = {
        {"板受力筋", "面筋", "A8/A10.5@100", true},  {"板受力筋", "底筋", "B12@200", true},
        {"板受力筋", "底筋", "A10.5@100", false},    {"板受力筋", "中间层筋", "C10/C12@150", true},
        {"板受力筋", "温度筋", "A8@200", true},      {"板受力筋", "面筋", "A8", false},
        {"板负筋", "纵筋", "B12@250", true},         {"跨板受力筋", "纵筋", "C10@150", true},
        {"跨板受力筋", "纵筋", "10@150", false},     {"现浇板", "底筋", "B12@200", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchSteelNotation(kvld::SteelAnalysisList(), "板", c.FSubClass, c.FText, c.FKind), c.FMatch)
            << c.FSubClass << " " << c.FKind << " " << c.FText;
    // The three layers of the raft's main bars accept two diameters in one notation, and each
    // still insists on a spacing.
    for (const char* kind : {"面筋", "中间层筋", "底筋"}) {
        EXPECT_TRUE(MatchSteelNotation(kvld::SteelAnalysisList(), "基础工程", "筏板主筋", "B12/B14.5@200", kind))
            << kind;
        EXPECT_FALSE(MatchSteelNotation(kvld::SteelAnalysisList(), "基础工程", "筏板主筋", "B12", kind)) << kind;
    }
    EXPECT_TRUE(MatchSteelNotation(kvld::SteelAnalysisList(), "基础工程", "筏板负筋", "B12@200", "纵筋"));
    // The same rows asked under 基础工程 all fail, including those that matched under 板, so the
    // component category is part of the match and slab sub-classes do not leak into the raft's.
    for (const auto& c : cases)
        EXPECT_FALSE(MatchSteelNotation(kvld::SteelAnalysisList(), "基础工程", c.FSubClass, c.FText, c.FKind))
            << c.FSubClass << " " << c.FKind << " " << c.FText;
}

} // namespace
