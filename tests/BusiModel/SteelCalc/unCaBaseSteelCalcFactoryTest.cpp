/*
 * Checks the registries that map class names to calculator classes. A registry keeps its class
 * records sorted by name, refuses duplicates and foreign classes, and creates a calculator from a
 * name, or from the first registered name of a list. The tests fill local registries with records
 * from CalcClass, which hands out one lasting record per name, so looking a class up can be
 * checked by address. The last test leaves these aside and compares the shared registries of the
 * component kinds.
 */
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"

#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Calculator classes under the names an operation asks for; each record
// makes a plain calculator.
const kvld::TClassInfo& CalcClass(const char* Name)
{
    // The records live until the program ends and sit behind pointers, so a growing vector does
    // not move them and a registry can refer to them. A record keeps the caller's name pointer, so
    // pass string literals.
    static std::vector<std::unique_ptr<kvld::TClassInfo>> infos;
    for (const auto& info : infos)
        if (std::string_view(info->FName) == Name)
            return *info;
    // Naming the calculator class as parent is what lets RegisterClass accept the record; a record
    // outside that line is refused with an exception, as a later test shows.
    infos.push_back(std::make_unique<kvld::TClassInfo>(
        kvld::TClassInfo{Name, &TCaBaseSteelCalc::StaticClassInfo(), &kvld::NewOnHeap<TCaBaseSteelCalc>, {}}));
    return *infos.back();
}

// Lists the names in index order, so a comparison checks sorting and content together.
std::vector<std::string> Names(const TCaBaseSteelCalcFactory& Factory)
{
    std::vector<std::string> names;
    for (int i = 0; i < Factory.GetCount(); ++i)
        names.emplace_back(Factory.GetClass(i)->FName);
    return names;
}

// A registry local to each test: it starts empty, so the expected positions do not depend on other
// tests.
class TTestFactory : public TCaBaseSteelCalcFactory {};

TEST(TCaBaseSteelCalcFactory, KeepsClassesSortedByOrdinalName)
{
    TTestFactory factory;
    // RegisterClass returns the position the class was inserted at. The second class sorts before
    // the first and also gets 0, which moves the first to 1.
    EXPECT_EQ(factory.RegisterClass(CalcClass("TCaTopGirderSteelCalc")), 0);
    EXPECT_EQ(factory.RegisterClass(CalcClass("TCaBaseGirderSteelCalc")), 0);
    EXPECT_EQ(factory.RegisterClass(CalcClass("TCaBottomGirderSteelCalc")), 1);
    EXPECT_EQ(factory.RegisterClass(CalcClass("TCaCenterGirderSteelCalc")), 2);
    EXPECT_EQ(Names(factory), (std::vector<std::string>{"TCaBaseGirderSteelCalc", "TCaBottomGirderSteelCalc",
                                                        "TCaCenterGirderSteelCalc", "TCaTopGirderSteelCalc"}));
    // Ordinal with case: upper-case letters sort before lower-case ones.
    EXPECT_EQ(factory.RegisterClass(CalcClass("TCaaSteelCalc")), 4);
    // 'Z' sorts after 'T' and before 'a', so this class takes position 4 and pushes the one just
    // added to 5.
    EXPECT_EQ(factory.RegisterClass(CalcClass("TCaZSteelCalc")), 4);
    for (const char* name : {"TCaBaseGirderSteelCalc", "TCaCenterGirderSteelCalc", "TCaTopGirderSteelCalc",
                             "TCaZSteelCalc", "TCaaSteelCalc"})
        EXPECT_STREQ(factory.GetClass(factory.IndexOfClass(name))->FName, name);
    // The lookup compares case as well, in line with the sort order.
    EXPECT_EQ(factory.IndexOfClass("tcatopgirdersteelcalc"), -1);
}

TEST(TCaBaseSteelCalcFactory, RefusesANameAlreadyPresent)
{
    TTestFactory factory;
    factory.RegisterClass(CalcClass("TCaBottomGirderSteelCalc"));
    factory.RegisterClass(CalcClass("TCaTopGirderSteelCalc"));
    // A refused class gives -1 and leaves the list as it was, both for the last and for the first
    // entry.
    EXPECT_EQ(factory.RegisterClass(CalcClass("TCaTopGirderSteelCalc")), -1);
    EXPECT_EQ(factory.RegisterClass(CalcClass("TCaBottomGirderSteelCalc")), -1);
    EXPECT_EQ(Names(factory), (std::vector<std::string>{"TCaBottomGirderSteelCalc", "TCaTopGirderSteelCalc"}));
}

TEST(TCaBaseSteelCalcFactory, FindsAndCreatesByNameOnly)
{
    TTestFactory factory;
    EXPECT_EQ(factory.IndexOfClass("TCaBaseGirderSteelCalc"), -1);
    EXPECT_EQ(factory.CreateByName("TCaBaseGirderSteelCalc"), nullptr);
    factory.RegisterClass(CalcClass("TCaCenterGirderSteelCalc"));
    factory.RegisterClass(CalcClass("TCaBaseGirderSteelCalc"));
    EXPECT_NE(factory.CreateByName(factory.GetClass(0)->FName), nullptr);
    EXPECT_NE(factory.CreateByName("TCaCenterGirderSteelCalc"), nullptr);
    EXPECT_EQ(factory.CreateByName("TCaTopGirderSteelCalc"), nullptr);
    EXPECT_EQ(factory.FindClass("TCaTopGirderSteelCalc"), nullptr);
    EXPECT_EQ(factory.FindClass("TCaCenterGirderSteelCalc"), &CalcClass("TCaCenterGirderSteelCalc"));
    // An index outside the list gives null at either end, so GetCount() itself is already out of
    // range.
    EXPECT_EQ(factory.GetClass(factory.GetCount()), nullptr);
    EXPECT_EQ(factory.GetClass(-1), nullptr);
    // The operations' choice: the floor's class, else the kind's base.
    EXPECT_NE(factory.CreateFirstOf({"TCaTopGirderSteelCalc", "TCaBaseGirderSteelCalc"}), nullptr);
    EXPECT_EQ(factory.CreateFirstOf({"TCaTopGirderSteelCalc"}), nullptr);

    factory.UnregisterClass(CalcClass("TCaBaseGirderSteelCalc"));
    // Removing a class that is no longer registered does nothing, and the remaining entry stays.
    factory.UnregisterClass(CalcClass("TCaBaseGirderSteelCalc"));
    EXPECT_EQ(Names(factory), (std::vector<std::string>{"TCaCenterGirderSteelCalc"}));
}

TEST(TCaBaseSteelCalcFactory, RefusesClassesThatAreNoCalculators)
{
    TTestFactory factory;
    // The check comes before the insertion: after the exception the registry is still empty.
    EXPECT_THROW(factory.RegisterClass(TObject::StaticClassInfo()), kvld::EAssertionFailed);
    EXPECT_EQ(factory.GetCount(), 0);
}

TEST(TCaBaseSteelCalcFactory, EachKindHasOneRegistryOfItsOwn)
{
    EXPECT_EQ(&TCaGirderSteelCalcFactory::Instance(), &TCaGirderSteelCalcFactory::Instance());
    const std::vector<const TCaBaseSteelCalcFactory*> kinds{
        &TCaGirderSteelCalcFactory::Instance(),   &TCaPillarSteelCalcFactory::Instance(),
        &TCaBoardSteelCalcFactory::Instance(),    &TCaWallSteelCalcFactory::Instance(),
        &TCaLGirderSteelCalcFactory::Instance(),  &TCaAGirderSteelCalcFactory::Instance(),
        &TCaWallHoleSteelCalcFactory::Instance(), &TCaJCLSteelCalcFactory::Instance(),
        &TCaDLJCSteelCalcFactory::Instance(),     &TCaZCTSteelCalcFactory::Instance(),
        &TCaTTJSteelCalcFactory::Instance(),      &TCaRaftBoardSteelCalcFactory::Instance()};
    // Compares each pair once, 12 × 11 / 2 = 66 pairs, so two kinds sharing a registry would be
    // named by their indexes.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        for (std::size_t j = i + 1; j < kinds.size(); ++j)
            EXPECT_NE(kinds[i], kinds[j]) << i << " " << j;
}

} // namespace
