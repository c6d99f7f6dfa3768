/*
 * Checks how the persistent base item writes a tree to a stream and how it dispatches elements
 * while reading. The writing tests use a child that throws, a stream that accepts no bytes and
 * children of different kinds. They show that SaveToStream still answers 0 and that a failure
 * surfaces only in the project's state. The reading test logs which hook each element name
 * reaches.
 */
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldStream.h"
#include "support/TestModel.h"
#include "support/TestPersistent.h"

#include <gtest/gtest.h>

using kvld::test::TRecordingProject;
using kvld::test::TNoAttributes;
using kvld::test::TTestNode;
using kvld::test::TTestTree;

namespace {

// Starts its element, then fails the way a conversion inside a class would.
class TFailingNode : public TTestNode {
    KVLD_CLASS(TFailingNode, TTestNode)

public:
    int SaveToStream(kvld::TStream* Stream) override
    {
        WriteText(Stream, "<BAD>");
        // Thrown after the start tag is already in the stream, so the output keeps a "<BAD>" that
        // is never closed.
        throw kvld::EConvertError("bad value");
    }
};

// Persistent through the interface only, as the library's option records are.
class TOptionRecord : public TObject, public ICaPersistent {
public:
    int StartElement(std::string_view, const TCaSAXAttributes&, TObject*&) override { return 0; }
    int EndElement(std::string_view, int&) override { return 0; }
    int Characters(std::string_view, std::string_view) override { return 0; }
    int SaveToStream(kvld::TStream* Stream) override
    {
        // The length is given by hand and must match the literal's 6 characters.
        Stream->Write("<OPT/>", 6);
        return 0;
    }
    int StorageHook() override { return 0; }
    int LoadFromXmlNode(kvld::TXmlNode*) override { return 0; }
    int SaveToXmlNode(kvld::TXmlNode*) override { return 0; }
    int ReadFromXmlNode(kvld::TXmlNode*) override { return 0; }
    int WriteToXmlNode(kvld::TXmlNode*) override { return 0; }
};

// A medium that takes nothing: every write comes up short.
class TFullDisk : public kvld::TStream {
public:
    int FWrites = 0;
    std::int64_t Read(void*, std::int64_t) override { return 0; }
    std::int64_t Write(const void*, std::int64_t) override
    {
        // Counts the attempt before answering 0 bytes, so a test can tell whether the writer went
        // on after the first short write.
        ++FWrites;
        return 0;
    }
    std::int64_t Seek(std::int64_t, kvld::TSeekOrigin) override { return 0; }
};

// FTree's initializer calls into FProject, and members are initialized in declaration order, so
// FProject has to stay first.
struct ProjectTree {
    TRecordingProject FProject;
    TTestTree* FTree = static_cast<TTestTree*>(FProject.AdoptList(kvld::NewObject<TTestTree>()));
};

KVLD_DEFINE_CLASS(TFailingNode, TTestNode, nullptr, {})

} // namespace

TEST(PersistentBaseItemWriting, FailingChildLeavesTheEndTagsAndMarksTheSaveFailed)
{
    ProjectTree t;
    t.FTree->AddNode()->SetName("A");
    t.FTree->AddNode<TFailingNode>();
    t.FTree->AddNode()->SetName("C");

    kvld::TMemoryStream stream;
    // The child's exception does not escape and the result is still 0; the caller learns of the
    // failure from the project's state, checked at the end.
    EXPECT_EQ(t.FTree->SaveToStream(&stream), 0);
    const std::string text = stream.Text();
    EXPECT_NE(text.find("<BAD><ND ID="), std::string::npos) << text; // the next sibling still follows
    EXPECT_NE(text.find("NM=\"C\""), std::string::npos);
    // The tree's own end tag, 7 characters long, is still the last thing written.
    EXPECT_EQ(text.substr(text.size() - 7), "</TREE>");
    EXPECT_EQ(t.FProject.GetOperState(), posSaveFailed);
}

TEST(PersistentBaseItemWriting, WriteFailuresAreSwallowedAndTheWriterCarriesOn)
{
    ProjectTree t;
    t.FTree->AddNode();
    TFullDisk disk;
    EXPECT_EQ(t.FTree->SaveToStream(&disk), 0);
    EXPECT_EQ(disk.FWrites, 4); // both tags of the tree and of the node; empty text is no write
    EXPECT_EQ(t.FProject.GetOperState(), posSaveFailed);

    // Without a project there is nothing to mark, and still nothing raises.
    TTestTree loose;
    // Even a null stream must not raise here.
    EXPECT_NO_THROW(loose.SaveToStream(nullptr));
}

TEST(PersistentBaseItemWriting, WriteChildNamesTheChildAndSkipsWhatCannotWrite)
{
    TTestTree tree;
    TTestNode* child = tree.AddNode();
    kvld::TMemoryStream stream;
    tree.WriteChild(&stream, child, "OTHER");
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(stream.Text().rfind("<OTHER ID=", 0), 0u);
    EXPECT_EQ(stream.Text().substr(stream.Text().size() - 8), "</OTHER>");
    // The name lasts for that write only: writing is a read of the model.
    EXPECT_EQ(child->GetXmlTag(), "");

    stream.Clear();
    TObject plain;
    TOptionRecord option;
    // The three calls share one stream, so the single "<OPT/>" below shows that the null and the
    // plain object added nothing. It also shows that the name "X" has no effect on a record that
    // writes its own fixed tag.
    tree.WriteChild(&stream, nullptr, "X");
    tree.WriteChild(&stream, &plain, "X");
    tree.WriteChild(&stream, &option, "X");
    EXPECT_EQ(stream.Text(), "<OPT/>");
}

namespace {

// Logs the hooks that the base class calls during reading. CreateChild reports an unknown element
// and leaves the child unset, which lets the test see what StartElement makes of that code.
class TReadRecorder : public TCaPersistentBaseItem {
    KVLD_CLASS(TReadRecorder, TCaPersistentBaseItem)

public:
    std::vector<std::string> FCalls;
    std::string GetElementName() override { return "OWN"; }
    void ReadAttributes(const TCaSAXAttributes&) override { FCalls.push_back("ReadAttributes"); }
    void CreateChild(std::string_view Name, const TCaSAXAttributes&, int& Code, TObject*&) override
    {
        FCalls.push_back("CreateChild " + std::string(Name));
        Code = saxUnknownElement;
    }
};

KVLD_DEFINE_CLASS(TReadRecorder, TCaPersistentBaseItem, nullptr, {})

} // namespace

TEST(PersistentBaseItemReading, BaseDispatchesOwnElementAndChildrenAndPopsOnItsName)
{
    TReadRecorder item;
    const TNoAttributes none;
    TObject* child = nullptr;
    // An empty name stands for the item's own element, so this goes to ReadAttributes; the named
    // call below goes to CreateChild.
    EXPECT_EQ(item.StartElement({}, none, child), 0);
    // The code CreateChild sets is not passed on.
    EXPECT_EQ(item.StartElement("KID", none, child), 0);
    EXPECT_EQ(item.FCalls, (std::vector<std::string>{"ReadAttributes", "CreateChild KID"}));
    EXPECT_EQ(child, nullptr);

    int action = saxActionNone;
    // "KID" is not the item's element name, so the action stays at none and the item is not
    // popped.
    EXPECT_EQ(item.EndElement("KID", action), 0);
    EXPECT_EQ(action, saxActionNone);
    // The name is compared without regard to case: "own" matches "OWN" and asks for the pop.
    EXPECT_EQ(item.EndElement("own", action), 0);
    EXPECT_EQ(action, saxActionPop);
    EXPECT_THROW(none.GetValueFromName("ID"), ECaMissingAttribute);
}
