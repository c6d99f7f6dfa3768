#include "BusiModel/Statistics/unCaDWGC.h"

#include "support/ExchangeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ExchangeTree : public kvld::test::TExchangeScene {
protected:
    // Each division as its code and the display codes of its items.
    static std::vector<std::string> Divisions(TCaDWGC& Unit)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Unit.GetFBFX().GetCount(); ++i) {
            TCaFXGC* division = Unit.GetFBFX().GetFXGC(i);
            std::string text = "FX " + division->GetCode() + " " + division->GetName() + ":";
            for (int j = 0; j < division->GetCount(); ++j)
                text += " " + division->GetListing(j)->GetCode();
            texts.push_back(text);
        }
        for (int i = 0; i < Unit.GetCSXM().GetCount(); ++i) {
            TCaCSFXGC* division = Unit.GetCSXM().GetCSFXGC(i);
            std::string text = "CS " + division->GetCode() + " " + division->GetName() + ":";
            for (int j = 0; j < division->GetItemList().GetCount(); ++j)
                text += " " + division->GetListing(j)->GetCode();
            texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(ExchangeTree, BillItemsFallIntoDivisionsByTheirFirstFourCharacters)
{
    for (const char* code : {"010101001", "cs0101001", "010102001", "9999001", "0105", "010201001", "CS0102001",
                             "cs0103001"})
        AddListing(code, "项");
    auto unit = kvld::MakeObject<TCaDWGC>();
    unit->SetProject(FProject.get(), FProject->GetQDDEItemList());

    // Divisions open in the order their first item comes; a code without a
    // "ListType" row is left out; "cs" and four-character codes are measures,
    // and a division is found whatever the case of its code.
    EXPECT_EQ(Divisions(*unit), (std::vector<std::string>{
                                    "FX 0101 土石方工程: 010101001 010102001",
                                    "FX 0102 桩与地基基础工程: 010201001",
                                    "CS cs01 通用措施项目: cs0101001 CS0102001 cs0103001",
                                    "CS 0105 混凝土及钢筋混凝土工程: 0105",
                                }));
    EXPECT_TRUE(FNotifier.FMessages.empty());

    // The divisions only refer to the bill items.
    unit.reset();
    EXPECT_EQ(FProject->GetQDDEItemList()->GetCount(), 8);
}

TEST_F(ExchangeTree, ALibraryWithoutDefaultIniGivesItsMessageOnceAndNoDivision)
{
    AddListing("010101001", "挖土方");
    AddListing("010102001", "挖基础土方");
    for (const char* library : {"NOINI", "MISSING", "../LIB"}) {
        FNotifier.FMessages.clear();
        FProject->SetQDLibName(library);
        auto unit = kvld::MakeObject<TCaDWGC>();
        unit->SetProject(FProject.get(), FProject->GetQDDEItemList());
        EXPECT_EQ(unit->GetFBFX().GetCount() + unit->GetCSXM().GetCount(), 0) << library;
        ASSERT_EQ(FNotifier.FMessages.size(), 1u) << library;
        EXPECT_EQ(FNotifier.FMessages[0].FText, "不是有效的清单库");
    }
}

} // namespace
