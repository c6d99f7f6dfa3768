/*
 * Supplies a test fixture that points the program at a temporary library folder and gives each
 * test a fresh project reading from it. The suite hooks create and delete the folder, which the
 * suite's tests share through a static pointer. SetUp swaps in the library root and a recording
 * notifier before it makes the project, and TearDown undoes this. Tests then add listings and
 * quotas and count the messages the notifier recorded.
 */
#pragma once
// A bill library with its "Default.INI" and a bill database whose "ListType"
// names the divisions, and a project whose bill items the exchange files sort
// into them. The database is made once per test program.
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Library/Database/FbTestDatabase.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldDateTime.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace kvld::test {

class TExchangeScene : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FFolder = new TFbTestFolder();
        const auto library = FFolder->Path() / "清单定额库" / "清单库";
        std::filesystem::create_directories(library / "LIB");
        // This folder gets the same database but no "Default.INI", so tests can select a library
        // that lacks the file.
        std::filesystem::create_directories(library / "NOINI");
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement.
        std::ofstream(library / "LIB" / "Default.INI") << "[Default]\n";
        ASSERT_NO_FATAL_FAILURE(CreateDatabase(library / "LIB" / "清单数据库.FDB", R"(
            CREATE TABLE "ListType" ("Code" VARCHAR(10), "Name" VARCHAR(50));
            INSERT INTO "ListType" VALUES ('0101', '土石方工程');
            INSERT INTO "ListType" VALUES ('0102', '桩与地基基础工程');
            INSERT INTO "ListType" VALUES ('0105', '混凝土及钢筋混凝土工程');
            INSERT INTO "ListType" VALUES ('cs01', '通用措施项目');
            INSERT INTO "ListType" VALUES ('CS01', '通用措施项目(大写)');)"));
        // The copy must follow the creation above; a fatal failure there returns before reaching
        // this line.
        std::filesystem::copy_file(library / "LIB" / "清单数据库.FDB", library / "NOINI" / "清单数据库.FDB");
    }
    static void TearDownTestSuite()
    {
        delete FFolder;
        FFolder = nullptr;
    }

    void SetUp() override
    {
        // The old root and notifier are program-wide settings, kept here for TearDown to put back.
        FPreviousRoot = LibraryRootFolder();
        SetLibraryRootFolder(FFolder->Path());
        FPreviousNotifier = SetNotifier(&FNotifier);
        FProject = MakeObject<TCaProject>();
        FProject->SetName("工程1");
        FProject->SetQDLibName("LIB");
        FProject->GetPrjSurvey()->SetBzMan("张三");
        FProject->GetPrjSurvey()->SetBzDate(EncodeDate(2026, 3, 5));
        FProject->GetPrjSurvey()->SetQDYear("2008");
    }
    void TearDown() override
    {
        // The project goes first, while its library root and notifier are still installed. The
        // notifier is a member of the fixture, so it must be uninstalled before the fixture is
        // destroyed.
        FProject.reset();
        SetNotifier(FPreviousNotifier);
        SetLibraryRootFolder(FPreviousRoot);
    }

    TCaListing& AddListing(const char* Code, const char* Name, const char* Qty = "0")
    {
        TCaQDDEItemList& list = *FProject->GetQDDEItemList();
        auto listing = MakeObject<TCaListing>();
        listing->SetOwner(&list);
        listing->SetCode(Code);
        listing->SetName(Name);
        listing->SetUnits("m3");
        listing->SetCalcExpr(Qty);
        EXPECT_GE(list.Add(listing.get()), 0);
        // The smart pointer lets go only after Add, so an exception earlier still frees the
        // listing.
        return *listing.release();
    }

    static TCaQuota& AddQuota(TCaListing& Listing, const char* Code, const char* Name, const char* Qty)
    {
        auto* quota = NewObject<TCaQuota>();
        quota->SetOwner(&Listing);
        quota->SetCode(Code);
        quota->SetName(Name);
        quota->SetUnits("10m3");
        quota->SetLibName("闽土建2005");
        quota->SetCalcExpr(Qty);
        Listing.Add(quota);
        return *quota;
    }

    // The messages shown with the text.
    int CountMessages(std::string_view Text) const
    {
        int count = 0;
        // Only an exact match of the whole text counts, and a message shown twice counts twice.
        for (const auto& entry : FNotifier.FMessages)
            count += entry.FText == Text ? 1 : 0;
        return count;
    }

    static inline TFbTestFolder* FFolder = nullptr;
    std::filesystem::path FPreviousRoot;
    TRecordingNotifier FNotifier;
    INotifier* FPreviousNotifier = nullptr;
    std::unique_ptr<TCaProject> FProject;
};

} // namespace kvld::test
