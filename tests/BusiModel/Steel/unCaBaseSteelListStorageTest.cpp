/*
 * Checks the system steel list in two roles: as a scope that answers calculated items by code, and
 * as a storage item written to a file. Both start from a list in which one item is calculated and
 * one is not. The file tests save, reload, back up and restore, then repeat a save with each file
 * call failing in turn. Whatever fails, the target must hold either the old content or the
 * complete new one.
 */
#include "BusiModel/Steel/unCaSysSteelList.h"

#include "BusiModel/Params/ParamTestSupport.h"
#include "Platform/Core/kvldErrors.h"
#include "support/FileFaultRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A list of two items, "s1" calculated to 250 and "s2" never calculated.
std::unique_ptr<TCaSysSteelList> TwoItemList()
{
    auto list = kvld::MakeObject<TCaSysSteelList>();
    // Both items get the same formula, so only the Calculate call on the first one tells them
    // apart.
    for (const char* code : {"s1", "s2"})
        list->EntryAt(list->AddSteel(code, "", soSystem))->SetSteelFormula("250");
    list->EntryAt(0)->Calculate();
    return list;
}

} // namespace

TEST(BaseSteelListScope, AnswersItsCalculatedItemsAndPassesScopesToItsOwner)
{
    kvld::test::TParamOwner owner;
    kvld::test::TParamOwner component;
    owner.FScopes["构件"] = &component;
    auto list = TwoItemList();
    list->SetOwner(&owner);
    ICaScript& scope = *list;

    // An item is known only when its code matches exactly and it has been calculated. In a list
    // named "dia", even a missing code is known as 0, but it still has no rule text.
    const struct {
        const char* ListName;
        const char* Name;
        bool Known;
        double Value;
        const char* Text;
    } cases[] = {
        {"", "s1", true, 250, "250"},
        {"", "S1", false, 0, ""}, // codes compare exactly
        {"", "s2", false, 0, ""}, // not calculated
        {"", "none", false, 0, ""},
        {"dia", "none", true, 0, ""}, // the "DIA" list answers numbers only
    };
    for (const auto& c : cases) {
        list->SetName(c.ListName);
        // The start values cannot be mistaken for answers: the unit must come back empty even for
        // an unknown name, and the value is compared only for a known one.
        double value = -1;
        std::string unit = "x", text;
        EXPECT_EQ(scope.GetVarValue(c.Name, value, unit), c.Known) << c.ListName << c.Name;
        EXPECT_EQ(unit, "") << c.Name;
        if (c.Known) {
            EXPECT_EQ(value, c.Value) << c.ListName << c.Name;
        }
        EXPECT_EQ(scope.GetRuleText(c.Name, text), *c.Text != 0) << c.ListName << c.Name;
        EXPECT_EQ(text, c.Text) << c.ListName << c.Name;
    }
    EXPECT_EQ(scope.GetNamespaceObject("构件"), &component);
    EXPECT_EQ(scope.GetNamespaceObject("其它"), nullptr);
    // Scope names are looked up through the owner, so without one even a name that was found
    // before gives null.
    list->SetOwner(nullptr);
    EXPECT_EQ(scope.GetNamespaceObject("构件"), nullptr);
}

TEST(BaseSteelListFile, SavesLoadsBacksUpAndRestoresUnderItsStorageName)
{
    kvld::test::TTempFolder folder;
    auto list = TwoItemList();
    ICaStorageItem& storage = *list;
    EXPECT_EQ(storage.GetFileName(), "BaseSteelList.xml");
    // Clearing the flag has no effect: the list goes on reporting itself as modified.
    storage.SetModified(false);
    EXPECT_TRUE(storage.GetModified());

    const fs::path file = folder.Path() / "sub" / "BaseSteelList.xml";
    // The folder "sub" does not exist yet, so saving has to create it.
    ASSERT_EQ(storage.SaveToFolder(folder.Path() / "sub"), 0);
    const std::string saved = ReadFile(file);
    EXPECT_EQ(saved.rfind("<SLIST", 0), 0u) << saved;

    auto loaded = kvld::MakeObject<TCaSysSteelList>();
    // Loading must replace what the list holds, so this item may not survive it.
    loaded->AddSteel("stale", "", soUser);
    ASSERT_EQ(loaded->LoadFromFile(file), 0);
    ASSERT_EQ(loaded->GetCount(), 2);
    EXPECT_EQ(loaded->EntryAt(0)->GetCode(), "s1");
    EXPECT_EQ(loaded->EntryAt(1)->GetSteelFormula(), "250");
    EXPECT_EQ(loaded->LoadFromFile(folder.Path() / "missing.xml"), -1);

    list->BackupFile(file);
    // Overwrites the saved file after its backup, so that equal content afterwards can only come
    // from the restore.
    std::ofstream(file, std::ios::trunc) << "changed";
    list->RestoreBackups(folder.Path() / "sub");
    EXPECT_EQ(ReadFile(file), saved);
}

TEST(BaseSteelListFile, AFailureAtAnyWriteLeavesTheOldFileAndIsTold)
{
    kvld::test::TTempFolder folder;
    auto list = TwoItemList();
    const fs::path file = folder.Path() / "BaseSteelList.xml";
    // A failed save may return a code or throw. Both end up as a result other than 0, so the loop
    // can treat them alike.
    const auto save = [&] {
        try {
            return list->SaveToFile(file);
        } catch (const kvld::Exception&) {
            return -2;
        }
    };
    std::ofstream(file) << "old";
    // A run without faults counts the file calls of one save, which sets how many failure points
    // the loop has to try.
    const int calls = kvld::test::CountFileCalls([&] { ASSERT_EQ(save(), 0); });
    const std::string complete = ReadFile(file);
    ASSERT_GT(calls, 1);
    for (int i = 0; i < calls; ++i) {
        // Each round starts from the old content again, since the round before may have put the
        // complete file in place.
        std::ofstream(file, std::ios::trunc) << "old";
        int result = 0;
        kvld::test::RunFailingAt(i, ENOSPC, [&] { result = save(); });
        const std::string now = ReadFile(file);
        EXPECT_TRUE(now == "old" || now == complete) << "call " << i;
        // Only a complete file is reported as saved; one whose folder could
        // not be synced after it was put in place is reported as failed.
        if (result == 0) {
            EXPECT_EQ(now, complete) << "call " << i;
        }
        if (now == "old") {
            EXPECT_NE(result, 0) << "call " << i;
        }
    }
}
