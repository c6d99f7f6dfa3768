/*
 * Runs LoadStandardVersionFile for each kind of standard file and checks which file a bill year
 * selects and when it is read. Most tests share a fixture that writes small library files to a
 * temporary folder, sets the year on the project's survey and passes in a recording target. That
 * target shows two things: how often it was cleared and which file its marks came from. The
 * application context remembers the last file of each kind, so a repeated year loads nothing,
 * while a context without that memory loads on each call. Kind 0 differs, as it hands back a
 * database through the target argument.
 */
#include "BusiModel/Project/kvldStandardVersionFile.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "Library/Database/FbTestDatabase.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// A target that counts its clearings and notes the V of every Mark element it
// reads, so that a test sees which file it was loaded from.
template <class Base> class TRecording : public Base {
public:
    // Counts the clearing and still performs it, so the target behaves as its base class does.
    void Clear() override
    {
        ++Clears;
        Base::Clear();
    }
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        // Marks is not emptied by Clear, so it grows into a history of loads: 08, then 13, then 08
        // again.
        if (Name == "Mark")
            Marks.push_back(Attributes.GetValueFromName("V"));
        return Base::StartElement(Name, Attributes, Child);
    }

    int Clears = 0;
    std::vector<std::string> Marks;
};

// Builds a target by the route its base class calls for. The branch not taken is discarded at
// compile time, so one helper serves both families of classes.
template <class T> std::unique_ptr<T> Make()
{
    if constexpr (std::is_base_of_v<TCaUndoRedoObject, T>)
        return kvld::MakeObject<T>();
    else
        return std::make_unique<T>();
}

class StandardVersionFile : public ::testing::Test {
protected:
    // NewDocument has to run before the survey can be bound, as the survey belongs to the new
    // document's project.
    StandardVersionFile() : Survey(*Context.NewDocument().GetProject()->GetPrjSurvey())
    {
        // Start-up has loaded the system store's and the secondary summaries'
        // files; these tests start from none.
        for (std::uint8_t kind : {2, 3, 4})
            Context.SetStandardVersionFile(kind, "");
    }

    // The library file of a year, its rows passed over by the classes that do
    // not read them yet.
    void WriteFile(const char* Name, const char* Root, const char* Mark)
    {
        // With the root ComponentStore and the mark 08 this writes a ComponentStore element
        // holding Mark V="08" and one RULE with an empty DECIDE.
        Folder.Write(Name, std::string("<") + Root + "><Mark V=\"" + Mark + "\"/><RULE CODE=\"x\"><DECIDE/></RULE></"
                               + Root + ">");
    }
    // LoadStandardVersionFile takes the target by reference and may set it. Here only this
    // function's own parameter would change, so the kind 0 test calls the loader directly to see
    // the answer.
    void Load(std::uint8_t Kind, TObject* Target) { LoadStandardVersionFile(Kind, FolderText(), Target); }
    // The folder is passed as text ending in a separator.
    std::string FolderText() const { return Folder.Path().string() + "/"; }

    // Kind loads Root files into a T target once per change of year.
    template <class T>
    void ExpectLoadsOncePerFile(std::uint8_t Kind, const char* File08, const char* File13, const char* Root)
    {
        WriteFile(File08, Root, "08");
        WriteFile(File13, Root, "13");
        auto target = Make<TRecording<T>>();
        // Sets the year, loads, and returns copies of the counters, so each expectation compares
        // the state right after its own load.
        const auto load = [&](const char* year) {
            Survey.SetQDYear(year);
            Load(Kind, target.get());
            return std::pair(target->Clears, target->Marks);
        };
        using TState = std::pair<int, std::vector<std::string>>;
        EXPECT_EQ(load("2008"), TState(1, {"08"}));
        // The same year names the file already remembered, so neither the clear count nor the
        // marks move.
        EXPECT_EQ(load("2008"), TState(1, {"08"}));
        EXPECT_EQ(load("2013"), TState(2, {"08", "13"}));
        EXPECT_EQ(load("2013"), TState(2, {"08", "13"}));
        // No year counts as 2008; a year without files loads nothing.
        EXPECT_EQ(load(""), TState(3, {"08", "13", "08"}));
        // 2010 must not even clear the target: the rows of the last load stay.
        EXPECT_EQ(load("2010"), TState(3, {"08", "13", "08"}));
        // The year 2010 also leaves the remembered name alone, so it is still the 2008 file loaded
        // for the empty year.
        EXPECT_EQ(Context.GetStandardVersionFile(Kind), File08);
    }

    // Must stay declared before Survey: members are initialised in declaration order, and Survey
    // refers into a document that this context creates.
    kvld::test::TFreshAppContext Context;
    TCaPrjSurvey& Survey;
    kvld::test::TTempFolder Folder;
};

} // namespace

TEST_F(StandardVersionFile, EachKindLoadsItsFileOnlyWhenTheYearChangesIt)
{
    {
        SCOPED_TRACE("component store");
        ExpectLoadsOncePerFile<TCaComponentStore>(2, "构件库08.xml", "构件库13.xml", "ComponentStore");
    }
    {
        SCOPED_TRACE("secondary summary rules");
        ExpectLoadsOncePerFile<TCaFartherSummaryRuleList>(3, "二次汇总规则08.xml", "二次汇总规则13.xml",
                                                          "FarSummaryRuleList");
    }
    {
        SCOPED_TRACE("secondary summary parameters");
        ExpectLoadsOncePerFile<TCaComponentFartherSummaryParamList>(4, "二次汇总规则参数08.xml",
                                                                    "二次汇总规则参数13.xml", "FartherSummaryRuleList");
    }
}

TEST_F(StandardVersionFile, ATargetOfAnotherClassIsLeftAloneAndDoesNotUseUpTheFile)
{
    WriteFile("构件库08.xml", "ComponentStore", "08");
    auto rules = Make<TRecording<TCaFartherSummaryRuleList>>();
    auto params = Make<TRecording<TCaComponentFartherSummaryParamList>>();
    auto store = Make<TRecording<TCaComponentStore>>();
    // Each kind is given a target of a class that belongs to a different kind.
    Load(2, rules.get());
    Load(3, params.get());
    Load(4, store.get());
    Load(2, nullptr);
    // Kind 1 has no file and loads nothing, whatever the target.
    Load(1, store.get());
    Load(7, store.get());
    EXPECT_EQ(rules->Clears + params->Clears + store->Clears, 0);
    // The right target still gets the 2008 file. Had one of the calls above recorded the file as
    // loaded, this one would be skipped and Marks would stay empty.
    Load(2, store.get());
    EXPECT_EQ(store->Marks, std::vector<std::string>{"08"});
    EXPECT_EQ(store->GetFileFolder(), Folder.Path());
}

TEST(StandardVersionFileWithoutContext, LoadsTheDefaultYearsFileEveryTime)
{
    // The model's parts without the application context's own.
    struct TModelOnlyContext : kvld::TLibraryContext {
        // Starts the model on a plain library context, so there is no store of remembered file
        // names and no survey to give a year.
        TModelOnlyContext() { kvld::StartModel(*this); }
    };
    kvld::test::TFreshContext<TModelOnlyContext> context;
    kvld::test::TTempFolder folder;
    folder.Write("构件库08.xml", "<ComponentStore><Mark V=\"08\"/></ComponentStore>");
    // The system's own spelling of the folder.
    std::string text = folder.Path().string() + "/";
    // Turns each slash into a backslash, so the loader has to cope with a folder spelled that way
    // on the running system too.
    std::replace(text.begin(), text.end(), '/', '\\');
    auto store = Make<TRecording<TCaComponentStore>>();
    TObject* target = store.get();
    LoadStandardVersionFile(2, text, target);
    LoadStandardVersionFile(2, text, target);
    // Nothing remembers the first load, so the second call clears and reads again: two clearings
    // and the mark 08 twice.
    EXPECT_EQ(store->Clears, 2);
    EXPECT_EQ(store->Marks, (std::vector<std::string>{"08", "08"}));
}

TEST_F(StandardVersionFile, KindZeroAnswersTheBillDatabaseOfTheFolder)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    const auto file = Folder.Path() / "清单数据库.FDB";
    ASSERT_NO_FATAL_FAILURE(kvld::test::CreateDatabase(file, "CREATE TABLE QD (ID INTEGER);"));
    TBaseDB* expected = nullptr;
    // Covers a change of year and a repeated year. Both years lead to the same file name, so the
    // answer must not change.
    for (const char* year : {"2008", "2013", "2013"}) {
        SCOPED_TRACE(year);
        Survey.SetQDYear(year);
        // Starts from null in each round, so a pointer left by the previous round cannot pass for
        // an answer.
        TObject* target = nullptr;
        LoadStandardVersionFile(0, FolderText(), target);
        auto* db = dynamic_cast<TBaseDB*>(target);
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->GetDBName(), file.string());
        // Every call answers the factory's one database of the name.
        EXPECT_EQ(db, TUniDACFactory::GetInstance().FindDB(file.string()));
        // The first round fixes the pointer that the later rounds must return.
        if (!expected)
            expected = db;
        EXPECT_EQ(db, expected);
    }
    // A year without files answers no database: the target stays null and the user gets no
    // message.
    Survey.SetQDYear("2010");
    TObject* target = nullptr;
    LoadStandardVersionFile(0, FolderText(), target);
    EXPECT_EQ(target, nullptr);
    EXPECT_TRUE(notifier.FMessages.empty());
    // The notifier is a local object, so the previous one goes back before it leaves scope.
    kvld::SetNotifier(previous);
}
