/*
 * Exercises the list of drawn section shapes that a bar holds: its element, its ownership rules,
 * removal hooks, calculation, copying, change messages and scopes. Logging shapes append each
 * calculation, removal hook and message to a string vector shared by the shapes of a test, so the
 * expectations check the order of calls as well as their effect. A logging owner stands above the
 * list where a test needs to see what travels upward. Shapes enter the list with their owner
 * already set to it, since the list refuses a shape that belongs elsewhere.
 */
#include "BusiModel/Steel/unCaCompSteelSectionShapeList.h"

#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelSectionShape.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"
#include "support/ErrorText.h"
#include "support/TestModel.h"
#include "support/TestScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace steeltest {

// A drawn shape that logs its calculation, its removal hook and the change
// messages it receives, by its code.
class TLoggingShape : public TCaCompSteelSectionShape {
    KVLD_CLASS(TLoggingShape, TCaCompSteelSectionShape)

public:
    // Borrowed from the test and null until set. The overrides below use it without a check, so it
    // must be set before the shape is calculated, removed or notified.
    std::vector<std::string>* FLog = nullptr;

    int Calculate() override
    {
        // Logged before the inherited calculation runs, so the entry shows that the call arrived,
        // whatever its result.
        FLog->push_back("calc " + GetCode());
        return TCaCompSteelSectionShape::Calculate();
    }
    void BeforeRemove(TObject* Sender) override
    {
        // The inherited hook runs first, so an entry in the log also means that the base part of
        // the removal has returned.
        TCaCompSteelSectionShape::BeforeRemove(Sender);
        FLog->push_back("remove " + GetCode());
    }

protected:
    // Answers true without calling the base, so a message leaves a log entry and nothing else.
    bool DispatchMessage(TMessage&) override
    {
        FLog->push_back("msg " + GetCode());
        return true;
    }
};

// An owner that logs the change messages it receives and answers one scope.
class TLoggingOwner : public TCaBaseItemNotify, public ICaScript {
    KVLD_CLASS(TLoggingOwner, TCaBaseItemNotify)

public:
    TObject* GetSelfObject() override { return this; }
    // Addresses, not copies: they serve to check that the very same message object arrived, and
    // say nothing once that object is gone.
    std::vector<TMessage*> FReceived;
    kvld::test::TScopeTable FScopes;

    bool GetVarValue(std::string_view, double&, std::string&) override { return false; }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    // The one lookup that can succeed here. A test fills the table to see whether a list passes
    // the question on to its owner.
    ICaScript* GetNamespaceObject(std::string_view Name) override { return FScopes.Scope(Name); }

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        FReceived.push_back(&Message);
        return true;
    }
};

} // namespace steeltest

KVLD_DEFINE_CLASS_INLINE(steeltest::TLoggingShape, TCaCompSteelSectionShape, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(steeltest::TLoggingOwner, TCaBaseItemNotify, nullptr, {})

using kvld::test::TPlainList;
using kvld::test::TRecordingProject;
using steeltest::TLoggingOwner;
using steeltest::TLoggingShape;

namespace {

// Adds a shape that logs to Log and returns it for further setup. The list keeps the shape, so the
// returned pointer is only borrowed.
TLoggingShape* AddLogged(TCaCompSteelSectionShapeList& List, std::string_view Code, std::vector<std::string>& Log)
{
    auto* shape = kvld::NewObject<TLoggingShape>();
    shape->SetCode(Code);
    shape->FLog = &Log;
    // Must come before Add, which throws for a shape whose owner is not the list.
    shape->SetOwner(&List);
    List.Add(shape);
    return shape;
}

} // namespace

TEST(CompSteelSectionShapeList, ABarReadFromAFileRecreatesItsShapesAndRegistersTheListsPath)
{
    // The recording project keeps what is registered with it by ID path, which lets the end of the
    // test look up the list and a shape.
    auto project = kvld::MakeObject<TRecordingProject>();
    auto* owner = static_cast<TPlainList*>(project->AdoptList(kvld::NewObject<TPlainList>()));
    auto* bar = owner->AddNew<TCaBaseCompSteel>();
    TCaCompSteelSectionShapeList& list = bar->GetSectionShapeList();
    EXPECT_EQ(list.GetOwner(), bar);
    // A shape from before the read does not survive it.
    auto* old = kvld::NewObject<TCaCompSteelSectionShape>();
    old->SetOwner(&list);
    list.Add(old);

    // Also the expected output at the end of the test, so the attributes stand in the order in
    // which the bar writes them and empty ones are spelled out.
    const std::string xml = R"(<CompSteel CA="F" ID="5" NM="" CD="" SI="0" SO="0" SSNO="" SSP="" SD="" SPN="" SL="" )"
                            R"(SLE="0" SR="0" SF="" SW="0" SJC="0" SAC="0" SAT="穿孔塞焊锚板" SP="0" SFD="" SST="0" )"
                            R"(SJT="直螺纹连接" SJ="" CompCategory="" CompSubClass="" SteelType="" STMF="" MEWN="" )"
                            R"(SUMID=""><SSLIST ID="70"><SShape ISD="F" ID="81" DSIDP=""></SShape>)"
                            R"(<SShape ISD="T" ID="82" DSIDP="5\6"></SShape></SSLIST>)"
                            "</CompSteel>";
    kvld::test::TElementHolder holder(*bar, "CompSteel");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;

    EXPECT_EQ(list.GetIDValue(), 70u);
    // Two shapes, not three: the one added by hand was dropped by the read, and 81 and 82 took its
    // place in file order.
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetShape(0)->GetIDValue(), 81u);
    EXPECT_EQ(list.GetShape(1)->GetOwner(), &list);
    EXPECT_FALSE(list.GetShape(0)->GetIsCalculated());
    // The file holds a single backslash, 5\6. It is doubled here only because this is an ordinary
    // literal and the XML above is a raw one.
    EXPECT_EQ(list.GetShape(1)->GetDrawShapeIdPath(), "5\\6");
    // Reading registers the list under its own path as well as the shapes under theirs, so both
    // can be found by path afterwards.
    EXPECT_EQ(project->FRegistry.at(list.GetIDPath()), &list);
    EXPECT_EQ(project->FRegistry.at(list.GetShape(1)->GetIDPath()), list.GetShape(1));
    EXPECT_EQ(kvld::test::Written(*bar), xml);
}

TEST(CompSteelSectionShapeList, AFreshListIsUnnumberedCollapsedAndWritesAnEmptyElement)
{
    auto list = kvld::MakeObject<TCaCompSteelSectionShapeList>();
    EXPECT_EQ(list->GetIDValue(), 0u);
    EXPECT_FALSE(list->GetExpanded());
    EXPECT_EQ(kvld::test::Written(*list), "<SSLIST ID=\"0\"></SSLIST>");
}

TEST(CompSteelSectionShapeList, TheListsIDIsRequired)
{
    auto bar = kvld::MakeObject<TCaBaseCompSteel>();
    kvld::test::TElementHolder holder(*bar, "CompSteel");
    // Left open on purpose: each read below appends its own list element and the closing tag, so
    // only the list differs between the three.
    const std::string element = R"(<CompSteel CA="F" ID="1" NM="" CD="" SD="" SL="" SPN="" SF="" SFD="" SLE="0" SP="0" )"
                            R"(SW="0" SR="0" SJT="" SJ="" CompCategory="" CompSubClass="" SteelType="">)";
    EXPECT_TRUE(holder.Read(element + "<SSLIST ID=\"2\"></SSLIST></CompSteel>"));
    // The shape inside has an ID, but that does not stand in for the missing one of the list, and
    // the whole read fails.
    EXPECT_FALSE(holder.Read(element + "<SSLIST><SShape ID=\"1\"></SShape></SSLIST></CompSteel>"));
    // An ID that is present but not a number fails in the same way as a missing one.
    EXPECT_FALSE(holder.Read(element + "<SSLIST ID=\"x\"></SSLIST></CompSteel>"));
}

TEST(CompSteelSectionShapeList, TakesOnlyDrawnShapesItOwns)
{
    auto list = kvld::MakeObject<TCaCompSteelSectionShapeList>();
    auto other = kvld::MakeObject<TCaBaseItemNotify>();
    // Owned by the list, so its class alone can be the reason for the refusal.
    other->SetOwner(list.get());
    // A wrong class is turned away quietly, with -1 from Add and no effect from Insert, whereas a
    // wrong owner below throws.
    EXPECT_EQ(list->Add(other.get()), -1);
    list->Insert(0, other.get());
    EXPECT_EQ(list->GetCount(), 0);

    auto stray = kvld::MakeObject<TCaCompSteelSectionShape>();
    // Compared as exact text. It mixes an ASCII comma with a full-width one, so retyping it with
    // uniform punctuation breaks the test.
    const std::string linkError = "该参数父项不是自身,链接有问题，无法新增!";
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { list->Add(stray.get()); }), linkError);
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { list->Insert(0, stray.get()); }), linkError);

    std::vector<std::string> log;
    AddLogged(*list, "a", log);
    auto* b = kvld::NewObject<TLoggingShape>();
    b->FLog = &log;
    b->SetOwner(list.get());
    list->Insert(7, b); // past the end appends
    auto* c = kvld::NewObject<TLoggingShape>();
    c->FLog = &log;
    c->SetOwner(list.get());
    list->Insert(0, c);
    // The list went from a to a, b and then, with c put in front, to c, a, b, which leaves b at
    // index 2.
    EXPECT_EQ(list->IndexOf(b), 2);
    EXPECT_EQ(list->GetItem(0), c);
    // With three items the valid indexes are 0 to 2. One past the end and a negative index both
    // give null instead of throwing.
    EXPECT_EQ(list->GetItem(3), nullptr);
    EXPECT_EQ(list->GetItem(-1), nullptr);
}

TEST(CompSteelSectionShapeList, RemovingRunsTheHookAndRefusesNonItems)
{
    auto list = kvld::MakeObject<TCaCompSteelSectionShapeList>();
    std::vector<std::string> log;
    TLoggingShape* a = AddLogged(*list, "a", log);
    TLoggingShape* b = AddLogged(*list, "b", log);
    AddLogged(*list, "c", log);

    const std::string classError = "TCaSectionShapeList的子项必须是TCaBaseItem或其派生类!";
    auto plain = kvld::MakeObject<TCaBaseItem>();
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { list->Remove(plain.get()); }), classError);
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { list->Extract(nullptr); }), classError);

    // Extract hands the shape over to the caller, so a unique_ptr takes it. The removal hook runs
    // all the same.
    std::unique_ptr<TObject> extracted(list->Extract(b));
    EXPECT_EQ(extracted.get(), b);
    EXPECT_EQ(list->Remove(a), 0);
    list->Delete(5); // outside the list: nothing
    // The order is that of the calls: b was extracted before a was removed. The refused calls and
    // Delete(5) left no entry, and c is still in the list.
    EXPECT_EQ(log, (std::vector<std::string>{"remove b", "remove a"}));
    EXPECT_EQ(list->GetCount(), 1);
}

TEST(CompSteelSectionShapeList, ABarLeavingItsOwnerTakesItsShapesAlongLastFirst)
{
    auto owner = kvld::MakeObject<TPlainList>();
    auto* bar = owner->AddNew<TCaBaseCompSteel>();
    std::vector<std::string> log;
    for (const char* code : {"a", "b", "c"})
        AddLogged(bar->GetSectionShapeList(), code, log);

    // Calls the hook directly, as an owner would before letting the bar go. The bar passes it on
    // to its shapes from the last to the first.
    bar->BeforeRemove(owner.get());
    EXPECT_EQ(log, (std::vector<std::string>{"remove c", "remove b", "remove a"}));
    // The hook only announces the removal, so all three shapes are still in the list.
    EXPECT_EQ(bar->GetSectionShapeList().GetCount(), 3);

    // Emptied so that the next comparison sees only what Clear logs. Clear runs the same hooks in
    // the same order, but also empties the list.
    log.clear();
    bar->GetSectionShapeList().Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"remove c", "remove b", "remove a"}));
    EXPECT_EQ(bar->GetSectionShapeList().GetCount(), 0);
}

TEST(CompSteelSectionShapeList, BuildsOnlyTheShapesNotYetBuiltInOrderAndTheBarOnlyOnce)
{
    auto bar = kvld::MakeObject<TCaBaseCompSteel>();
    TCaCompSteelSectionShapeList& list = bar->GetSectionShapeList();
    std::vector<std::string> log;
    AddLogged(list, "a", log);
    // Marked as calculated beforehand, so the build must pass over b and log only a and c.
    AddLogged(list, "b", log)->SetIsCalculated(true);
    AddLogged(list, "c", log);

    bar->BuildSectionShapes();
    EXPECT_EQ(log, (std::vector<std::string>{"calc a", "calc c"}));
    EXPECT_TRUE(bar->GetSectionShapesBuilt());

    // Makes one shape due again to tell two guards apart: the bar remembers that it has built and
    // does nothing, while the list looks at each shape's own flag.
    list.GetShape(0)->SetIsCalculated(false);
    bar->BuildSectionShapes();
    EXPECT_EQ(log.size(), 2u);
    // Asked directly, the list calculates a again and returns 0. The last entry was "calc c" until
    // now, so "calc a" at the end proves the new call.
    EXPECT_EQ(list.BuildShapes(), 0);
    EXPECT_EQ(log.back(), "calc a");
}

TEST(CompSteelSectionShapeList, AssignCopiesTheShapesAndEqualsComparesThemInOrder)
{
    auto source = kvld::MakeObject<TCaCompSteelSectionShapeList>();
    source->SetCode("L");
    std::vector<std::string> log;
    AddLogged(*source, "a", log);
    AddLogged(*source, "b", log);

    auto copy = kvld::MakeObject<TCaCompSteelSectionShapeList>();
    // Present before the copy, to show that Assign replaces the contents: the count afterwards is
    // 2, not 3.
    AddLogged(*copy, "old", log);
    copy->Assign(source.get());
    ASSERT_EQ(copy->GetCount(), 2);
    EXPECT_EQ(copy->GetCode(), "L");
    EXPECT_EQ(copy->GetShape(1)->GetCode(), "b");
    // The copied shapes belong to the list they were copied into, not to the source.
    EXPECT_EQ(copy->GetShape(1)->GetOwner(), copy.get());
    EXPECT_TRUE(copy->Equals(source.get()));
    EXPECT_TRUE(log.empty()); // neither freeing nor copying runs the hooks

    copy->GetShape(1)->SetCode("x");
    EXPECT_FALSE(copy->Equals(source.get()));
    // Puts the code back, so that after the deletion the number of shapes, 1 against 2, is the
    // only difference left.
    copy->GetShape(1)->SetCode("b");
    copy->Delete(1);
    EXPECT_FALSE(copy->Equals(source.get()));
    auto plain = kvld::MakeObject<TCaBaseItemNotify>();
    // Given the same code as the source, so the comparison has to fail on something other than the
    // code.
    plain->SetCode("L");
    EXPECT_FALSE(source->Equals(plain.get()));
}

TEST(CompSteelSectionShapeList, ChangeMessagesGoUpToTheOwnerAndDownToEveryShape)
{
    auto owner = kvld::MakeObject<TLoggingOwner>();
    auto list = kvld::MakeObject<TCaCompSteelSectionShapeList>();
    list->SetOwner(owner.get());
    std::vector<std::string> log;
    AddLogged(*list, "a", log);
    AddLogged(*list, "b", log);

    // The direction in the calculation info decides the route: upward goes to the owner alone,
    // downward to the shapes alone.
    TCalcInfo up{list.get(), list.get(), cdUpward, {}};
    TMessage message{CM_CHANGE, 3, &up, 0};
    list->Notify(message);
    ASSERT_EQ(owner->FReceived.size(), 1u);
    EXPECT_EQ(owner->FReceived[0], &message);
    EXPECT_TRUE(log.empty());

    TCalcInfo down{list.get(), list.get(), cdDownward, {}};
    // The message only points to its calculation info, so swapping the pointer sends the same
    // message the other way.
    message.CalcInfo = &down;
    list->Notify(message);
    EXPECT_EQ(log, (std::vector<std::string>{"msg a", "msg b"}));
    // Still the one message from the upward pass; a downward change does not come back to the
    // owner.
    EXPECT_EQ(owner->FReceived.size(), 1u);
}

TEST(CompSteelSectionShapeList, ScopesAreTheOwnersAndNoNameIsItsOwn)
{
    auto owner = kvld::MakeObject<TLoggingOwner>();
    owner->FScopes.FScopes["GJ"] = owner.get();
    auto list = kvld::MakeObject<TCaCompSteelSectionShapeList>();
    // Without an owner there is nobody to ask, and the answer is null.
    EXPECT_EQ(list->GetNamespaceObject("GJ"), nullptr);
    list->SetOwner(owner.get());
    EXPECT_EQ(list->GetNamespaceObject("GJ"), owner.get());
    double value = 0;
    std::string text;
    // Even a name that the owner knows as a scope is neither a variable nor a rule of the list.
    EXPECT_FALSE(list->GetVarValue("GJ", value, text));
    EXPECT_FALSE(list->GetRuleText("GJ", text));
}
