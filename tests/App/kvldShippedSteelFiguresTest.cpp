// The shipped standard bar figures "钢筋库.xml" and the figure-number rules
// "钢筋图号规则.rul", read by the program's own readers: the figures' length
// formulas give the lengths of the standard's hook and bend details, and every
// pair of end pictures the calculation lays finds a figure of the store.
#include "BusiModel/Expression/unCalcObj.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "BusiModel/Steel/unCaRuleMatchSteelIntf.h"
#include "BusiModel/Steel/unCaSteelPicNoRule.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace test = kvld::test;

namespace {

// Both paths are built when the test program loads, in the order they stand here. kStoreFile is
// joined onto kData, so kData has to stay above it.
const fs::path kData = fs::path(KVLD_RESOURCES) / "系统数据";
const fs::path kStoreFile = kData / "钢筋库" / "系统钢筋库" / "文件" / "钢筋库.xml";

// The variables of one figure's formula, by name in any letter case.
class TFigureValues : public TObject, public IScript {
public:
    // Names are folded to upper case on the way in, so "d" is kept as "D" and still differs from
    // "D1". Two names that differ only in case would share one entry, the later in map order
    // winning.
    explicit TFigureValues(std::map<std::string, double> Values)
    {
        for (const auto& [name, value] : Values)
            FValues[kvld::UpperCase(name)] = value;
    }
    TObject* GetSelfObject() override { return this; }
    // The lookup folds the asked name the same way as the constructor, or "d" would never be
    // found. An unknown name returns false and leaves Value untouched, so a variable missing from
    // a case is not passed off as zero.
    bool GetVarValue(std::string_view Name, double& Value) override
    {
        const auto found = FValues.find(kvld::UpperCase(Name));
        if (found == FValues.end())
            return false;
        Value = found->second;
        return true;
    }
    IScript* GetNamespaceObject(std::string_view) override { return nullptr; }

private:
    std::map<std::string, double> FValues;
};

// Collects the texts of the sketch's variable notes in list order. The caller compares whole
// vectors, so order counts: figure 4001 must give L1, L, L2, H. A canvas without a note list gives
// an empty vector.
std::vector<std::string> VariablesOf(const TCaSysStoreSteel& Figure)
{
    std::vector<std::string> names;
    TCaSteelStoreShapeNoteList* notes = Figure.GetSteelCanvas()->GetSteelNoteShapeList();
    for (int i = 0; notes && i < notes->GetCount(); ++i)
        if (TCaSteelStoreShapeNote* note = notes->Notes(i); note && note->GetIsVariable())
            names.push_back(note->GetText());
    return names;
}

// A bar reduced to what the matching reads: a type and two end pictures, fixed at construction.
class TEnds : public TObject, public ICaRuleMatchSteel {
public:
    TEnds(std::string Type, std::string Left, std::string Right)
        : FType(std::move(Type)), FLeft(std::move(Left)), FRight(std::move(Right))
    {
    }
    std::string GetSteelTypeChs() const override { return FType; }
    // The number is dropped here because the tests take the figure from MatchPicNo's return value.
    void SetSteelPicNum(std::string_view) override {}
    std::string GetLeftPicNo() const override { return FLeft; }
    std::string GetRightPicNo() const override { return FRight; }

private:
    std::string FType, FLeft, FRight;
};

} // namespace

TEST(ShippedSteelFigures, TheFormulasGiveTheStandardsHookAndBendLengths)
{
    TCaSteelStore store;
    ASSERT_EQ(store.LoadFromFile(kStoreFile), 0);
    // 180° hook 6.25d (bend 2.5d, straight 3d); 135° hook 1.9d + max(10d, 75);
    // 90° hook 5.5d (straight 5d); lengths by the bars' outer dimensions.
    const struct {
        const char* FCode;
        const char* FBended;
        const char* FKink;
        // The names the sketch shows, in its order. The diameter d is not among them even where
        // FValues supplies it, as in 0002.
        std::vector<std::string> FVariables;
        std::map<std::string, double> FValues;
        // The expected total. 8001 is 2*(500+300) + 2*5.5*8 = 1688. The two 8002 rows take both
        // sides of the max: with d 10 each hook is 19+100, giving 1838; with d 6 it is 11.4+75,
        // giving 1772.8. 4001 is 2000+500+500 + 2*1.414*500 = 4414; an unrounded root of two would
        // add 0.21 and miss the 0.01 tolerance.
        double FLength;
    } cases[] = {
        {"0001", "直筋", "无弯钩", {"L"}, {{"L", 3000}}, 3000},
        {"0002", "直筋", "180度弯钩", {"L"}, {{"L", 3000}, {"d", 12}}, 3150},
        {"0005", "直筋", "90度弯钩", {"L"}, {{"L", 3000}, {"d", 10}}, 3110},
        {"1001", "L形筋", "无弯钩", {"L", "L1"}, {{"L", 3000}, {"L1", 300}}, 3300},
        {"2001", "U形筋", "无弯钩", {"L", "L1", "L2"}, {{"L", 3000}, {"L1", 300}, {"L2", 200}}, 3500},
        {"3001", "Z形筋", "无弯钩", {"L", "L1", "L2"}, {{"L", 3000}, {"L1", 300}, {"L2", 200}}, 3500},
        {"4001", "弯起筋", "无弯钩", {"L1", "L", "L2", "H"}, {{"L", 2000}, {"L1", 500}, {"L2", 500}, {"H", 500}},
         4414},
        {"8001", "箍筋", "90度弯钩", {"B", "H"}, {{"B", 500}, {"H", 300}, {"d", 8}}, 1688},
        {"8002", "箍筋", "135度弯钩", {"B", "H"}, {{"B", 500}, {"H", 300}, {"d", 10}}, 1838},
        {"8002", "箍筋", "135度弯钩", {"B", "H"}, {{"B", 500}, {"H", 300}, {"d", 6}}, 1772.8},
        {"8004", "箍筋", "180度弯钩", {"B", "H"}, {{"B", 500}, {"H", 300}, {"d", 8}}, 1700},
        {"8103", "拉筋", "135度弯钩", {"L"}, {{"L", 400}, {"d", 8}}, 590.4},
        {"0201", "单肢箍", "135度弯钩", {"L"}, {{"L", 400}, {"d", 8}}, 590.4},
        // Ten turns of 1256.6 along 100, one and a half flat turns at each end.
        {"5001", "螺旋筋", "135度弯钩", {"H", "S", "D1"}, {{"H", 1000}, {"S", 100}, {"D1", 400}, {"d", 8}},
         16566.41},
    };
    TCalcObj calc;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FCode);
        TCaSysStoreSteel* figure = store.FindByCode(c.FCode);
        // A missing figure ends the whole test here, since the lines below dereference the
        // pointer; later cases are then not run.
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->GetBended(), c.FBended);
        EXPECT_EQ(figure->GetKink(), c.FKink);
        EXPECT_GT(figure->GetSteelCanvas()->GetSteelDigitShapeList()->GetCount(), 0) << "a sketch";
        EXPECT_EQ(VariablesOf(*figure), c.FVariables);
        TFigureValues values(c.FValues);
        double length = 0;
        // A formula that fails to calculate stops the test before the untouched 0 in length is
        // compared, and the formula's text is printed.
        ASSERT_EQ(calc.Calculate(&values, figure->GetFormula(), length), 0) << figure->GetFormula();
        EXPECT_NEAR(length, c.FLength, 0.01) << figure->GetFormula();
    }
}

TEST(ShippedSteelFigures, TheShippedStoreIsWhatTheProgramWrites)
{
    TCaSteelStore store;
    ASSERT_EQ(store.LoadFromFile(kStoreFile), 0);
    test::TTempFolder folder;
    ASSERT_EQ(store.SaveToFolder(folder.Path()), 0);
    // A new store takes a GUID of its own; everything after it is the file's.
    const auto figures = [](const std::string& Text) { return Text.substr(Text.find("<TypeList")); };
    // Both texts are cut from "<TypeList" on. If either lacked that marker, substr would throw
    // instead of letting two empty strings compare equal.
    EXPECT_TRUE(figures(test::TTempFolder::Read(folder.Path() / "钢筋库.xml")) ==
                figures(test::TTempFolder::Read(kStoreFile)));
}

TEST(ShippedSteelFigures, EveryPairOfEndPicturesFindsAFigureOfTheStore)
{
    TCaSteelStore store;
    ASSERT_EQ(store.LoadFromFile(kStoreFile), 0);
    TCaSteelPicNoRuleList rules;
    ASSERT_EQ(rules.LoadFromFile(kData / "钢筋数据" / "钢筋图号规则.rul"), 0);
    // 0000 straight end, 0100 with the plain bar's 180° hook, 1000 bent,
    // 1100 bent with the hook; anything else is read as a straight end.
    const struct {
        const char* FLeft;
        const char* FRight;
        // The sides are not interchangeable: 1000/0000 gives 1001, while 0000/1000 gives 1006.
        // "True!1000" on the left also gives 1006, because it counts as a straight end.
        const char* FFigure;
    } cases[] = {
        {"0000", "0000", "0001"}, {"0100", "0100", "0002"}, {"1000", "0000", "1001"}, {"0000", "1000", "1006"},
        {"1000", "1000", "2001"}, {"1100", "1100", "2002"}, {"1100", "0100", "1004"}, {"", "", "0001"},
        {"True!1000", "1000", "1006"},
    };
    // Each type must give the same figures for the same ends, 7 types by 9 cases. "水平筋,侧面纵筋" is a
    // single type text with a comma in it.
    for (const char* type : {"梁筋", "基础梁筋", "水平筋,侧面纵筋", "竖直筋", "纵筋", "条基分布筋", "筏板钢筋"})
        for (const auto& c : cases) {
            TEnds bar(type, c.FLeft, c.FRight);
            EXPECT_EQ(rules.MatchPicNo(&bar), c.FFigure) << type << " " << c.FLeft << "/" << c.FRight;
        }
    // All 25 pairings, with 9999 as an end the rules do not know.
    const std::vector<std::string> ends{"0000", "0100", "1000", "1100", "9999"};
    for (const std::string& left : ends)
        for (const std::string& right : ends) {
            TEnds bar("梁筋", left, right);
            const std::string figure = rules.MatchPicNo(&bar);
            // Asks only that the figure exists in the store, not which one it is, so a rule naming
            // a figure the store lacks shows up here.
            EXPECT_NE(store.FindByCode(figure), nullptr) << left << "/" << right << " -> " << figure;
        }
}
