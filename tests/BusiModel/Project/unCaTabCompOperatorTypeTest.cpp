/*
 * Checks a node that sits between its entries and the project: it clears its calculated flag when
 * an entry changes, passes changes and project events on under its own name, and saves its ID and
 * flag as XML. TCalcProject stands at the receiving end and records what arrives, TEntry is the
 * source, and SendUp delivers a change to the node directly. Nodes are handed to the project
 * before use, since forwarding and registration both need it.
 */
#include "BusiModel/Project/unCaTabCompOperatorType.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldStream.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// A project that takes part in the calculated state and records what reaches it.
class TCalcProject : public kvld::test::TRecordingProject, public ICaProjectEvent {
    KVLD_CLASS(TCalcProject, kvld::test::TRecordingProject)

public:
    bool FCalculated = true;
    std::vector<TCalcInfo> FHeard;
    std::vector<std::pair<TObject*, int>> FEvents;

    // Copies the whole info because the message just points to it, and the sender's copy need not
    // outlive the call.
    void Notify(TMessage& Message) override { FHeard.push_back(*Message.CalcInfo); }
    bool GetIsCalculated() override { return FCalculated; }
    int Calculate() override { return 0; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    void ProjectEvent(TObject* Sender, TObject*, int Kind) override { FEvents.emplace_back(Sender, Kind); }
};
KVLD_DEFINE_CLASS_INLINE(TCalcProject, kvld::test::TRecordingProject, nullptr, {})

// An entry of the node that reports a change of itself.
class TEntry : public TCaBaseItemNotify {
    KVLD_CLASS(TEntry, TCaBaseItemNotify)
};
KVLD_DEFINE_CLASS_INLINE(TEntry, TCaBaseItemNotify, nullptr, {})

void SendUp(TCaTabCompOperatorType& Node, TEntry& Source, std::uint8_t Direction = cdUpward)
{
    // The entry is both sender and source, and one parameter is filled in. That makes it visible
    // that the node sends an info of its own, with itself as sender and no parameters.
    TCalcInfo info{&Source, &Source, Direction, {kvld::TVariant(7)}};
    TMessage message{CM_CHANGE, 3, &info, 0};
    Node.Notify(message);
}

// The project takes the node over; the pointer returned is for access and must not be deleted.
TCaTabCompOperatorType* AddNode(TCaProject& Project)
{
    auto* node = kvld::NewObject<TCaTabCompOperatorType>();
    Project.AdoptList(node);
    return node;
}

} // namespace

TEST(TabCompOperatorType, AChangeGoingUpReachesOnlyACalculatedProject)
{
    TCalcProject project;
    TCaTabCompOperatorType* node = AddNode(project);
    TEntry entry;

    for (const bool projectCalculated : {true, false}) {
        project.FCalculated = projectCalculated;
        project.FHeard.clear();
        // Set again in each round, because the notification clears it and the check below would
        // otherwise pass without it.
        node->SetCalculated(true);
        SendUp(*node, entry);
        // The node's own flag is cleared even if the project is not calculated and hears nothing.
        EXPECT_FALSE(node->GetCalculated());
        ASSERT_EQ(project.FHeard.size(), projectCalculated ? 1u : 0u);
        if (projectCalculated) {
            EXPECT_EQ(project.FHeard[0].Sender, node);
            EXPECT_EQ(project.FHeard[0].Source, &entry);
            EXPECT_EQ(project.FHeard[0].Direction, cdUpward);
            EXPECT_TRUE(project.FHeard[0].Params.empty());
        }
    }

    project.FCalculated = true;
    project.FHeard.clear();
    node->SetCalculated(true);
    SendUp(*node, entry, cdDownward);
    EXPECT_FALSE(node->GetCalculated());
    EXPECT_TRUE(project.FHeard.empty()) << "a change going down stays below the node";

    // A message of another number is ignored, flag included. It carries no info, so the number
    // must be checked before CalcInfo is touched.
    TMessage other{2027, 0, nullptr, 0};
    node->SetCalculated(true);
    node->Notify(other);
    EXPECT_TRUE(node->GetCalculated());
}

TEST(TabCompOperatorType, CalculateAndProjectEvents)
{
    TCalcProject project;
    TCaTabCompOperatorType* node = AddNode(project);
    EXPECT_FALSE(node->GetCalculated());
    EXPECT_EQ(node->Calculate(), 0);
    EXPECT_TRUE(node->GetCalculated());
    // Calculating a node that is already calculated gives 0 again and keeps the flag.
    EXPECT_EQ(node->Calculate(), 0);
    EXPECT_TRUE(node->GetIsCalculated());

    node->ProjectEvent(&project, &project, 1);
    node->ProjectEvent(&project, &project, 0);
    // Just one of the two kinds is passed on, and the project sees the node as sender instead of
    // itself.
    ASSERT_EQ(project.FEvents.size(), 1u);
    EXPECT_EQ(project.FEvents[0].first, node);

    EXPECT_TRUE(std::regex_match(node->GetGUID(), std::regex(R"(\{[0-9A-F-]{36}\})")));
    EXPECT_NE(node->GetGUID(), TCaTabCompOperatorType().GetGUID());
}

TEST(TabCompOperatorType, ReadsItsIDAndRegistersUnderIt)
{
    TCalcProject project;
    TCaTabCompOperatorType* node = AddNode(project);
    node->SetCalculated(true);
    kvld::TMemoryStream stream;
    node->SaveToStream(&stream);
    EXPECT_EQ(stream.Text(), "<TabCompSet ID=\"" + node->GetID() + "\" CA=\"T\"></TabCompSet>");

    std::string error;
    // Reading replaces the ID the node had and sets the flag from CA, here from true to false.
    ASSERT_TRUE(kvld::ParseXmlBuffer(R"(<TabCompSet ID="25" CA="F"></TabCompSet>)", node, &error)) << error;
    EXPECT_EQ(node->GetID(), "25");
    EXPECT_FALSE(node->GetCalculated());
    // A path is taken relative to the node it is asked of: its own ID finds it, the full path that
    // starts with the project does not. The registry, in contrast, is keyed by the full path.
    EXPECT_EQ(node->FindByIDPath("25"), node);
    EXPECT_EQ(node->FindByIDPath(project.GetID() + "\\25"), nullptr);
    EXPECT_EQ(project.FRegistry.at(node->GetIDPath()), node);
    EXPECT_EQ(node->GetIDPath(), project.GetID() + "\\25");

    // ID and CA are both required and the ID must be a number; each text breaks one of these
    // rules.
    for (const char* xml : {R"(<TabCompSet CA="F"/>)", R"(<TabCompSet ID="3"/>)", R"(<TabCompSet ID="x" CA="F"/>)"}) {
        SCOPED_TRACE(xml);
        EXPECT_FALSE(kvld::ParseXmlBuffer(xml, node, &error));
    }
}
