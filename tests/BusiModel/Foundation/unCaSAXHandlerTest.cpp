#include "BusiModel/Foundation/unCaSAXHandler.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldStream.h"
#include "support/TempFile.h"
#include "support/TestModel.h"
#include "support/TestPersistent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

using kvld::test::TTempFile;
using kvld::test::TNoAttributes;
using kvld::test::TTestNode;
using kvld::test::TTestTree;

namespace {

// Installs a recording notifier for the test's lifetime.
struct RecordedMessages {
    kvld::TRecordingNotifier FRecorder;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FRecorder);
    ~RecordedMessages() { kvld::SetNotifier(FPrevious); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : FRecorder.FMessages)
            texts.push_back(m.FText);
        return texts;
    }
};

std::string Saved(TCaPersistentBaseItem& Item)
{
    kvld::TMemoryStream stream;
    Item.SaveToStream(&stream);
    return stream.Text();
}

void ExpectSameNode(TTestNode& Read, TTestNode& Written, const std::string& Path)
{
    SCOPED_TRACE(Path);
    EXPECT_EQ(Read.GetID(), Written.GetID());
    EXPECT_EQ(Read.GetName(), Written.GetName());
    EXPECT_EQ(Read.GetCode(), Written.GetCode());
    EXPECT_EQ(Read.FFlag, Written.FFlag);
    EXPECT_EQ(Read.FInt, Written.FInt);
    EXPECT_EQ(Read.FBig, Written.FBig);
    if (std::isnan(Written.FReal))
        EXPECT_TRUE(std::isnan(Read.FReal));
    else
        EXPECT_EQ(Read.FReal, Written.FReal);
    EXPECT_EQ(Read.FNote, Written.FNote);
    ASSERT_EQ(Read.FChildren.size(), Written.FChildren.size());
    for (std::size_t i = 0; i < Read.FChildren.size(); ++i)
        ExpectSameNode(static_cast<TTestNode&>(*Read.FChildren[i]), static_cast<TTestNode&>(*Written.FChildren[i]),
                       Path + "/" + std::to_string(i));
}

// Every spelling of every attribute kind, and texts with what needs escaping.
struct WrittenTree {
    TTestTree FTree;

    WrittenTree()
    {
        FTree.FVersion = "版本 \"1\" <&>";
        const std::string specials = "中文 \"引号\" 'apos' a<b & c>d\r\n\tend";
        const double reals[] = {0.1, -2.5, 1E20, 1E-6, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        for (int i = 0; i < 3; ++i) {
            TTestNode* node = FTree.AddNode();
            node->SetIDValue(100 + i);
            node->SetName(specials + std::to_string(i));
            node->SetCode("CD&#38;" + std::to_string(i)); // a reference-like text stays as written
            node->FFlag = i % 2 == 0;
            node->FInt = i == 0 ? std::numeric_limits<std::int32_t>::min() : -i;
            node->FBig = std::numeric_limits<std::int64_t>::max() - i;
            node->FReal = reals[i];
            node->FNote = "注释\t" + std::to_string(i);
            node->FText = specials;
            for (int j = 0; j < 2; ++j) {
                TTestNode* child = node->AddNode();
                child->SetIDValue(1000 + 10 * i + j);
                child->SetName("子" + std::to_string(j));
                child->FReal = reals[3 + i + j];
                child->FNote = "&lt; stays text";
                child->AddNode()->SetName("孙");
            }
        }
    }
};

} // namespace

TEST(SAXHandlerRoundTrip, NestedTreeReadsBackFieldByField)
{
    WrittenTree written;
    const std::string xml = Saved(written.FTree);
    TTempFile file(xml);

    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "file" : "buffer");
        TTestTree read;
        std::string error;
        ASSERT_TRUE(fromFile ? kvld::ParseXmlFile(file.Path(), &read, &error) : kvld::ParseXmlBuffer(xml, &read, &error))
            << error;
        EXPECT_EQ(read.FVersion, written.FTree.FVersion);
        ExpectSameNode(read, written.FTree, "TREE");
        // Element text loses TABs and line feeds on the way in; CR and the rest stay.
        EXPECT_EQ(static_cast<TTestNode*>(read.FChildren[0])->FText, "中文 \"引号\" 'apos' a<b & c>d\rend");
        // The written file holds one element per object, nested as the tree is.
        EXPECT_EQ(xml.rfind("<TREE VER=\"版本 &quot;1&quot; &lt;&amp;&gt;\">", 0), 0u);
    }
}

TEST(SAXHandlerRoundTrip, ReferencesInTextArriveOnceDecoded)
{
    // The file's "&amp;lt;" is the text "&lt;": it reaches the object as written,
    // while a literal sequence inside CDATA is cleaned into "<".
    TTestTree tree;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<TREE VER=\"\"><ND NM=\"n\">\t&amp;lt;\n x&#13;<![CDATA[|&lt;|\t]]></ND></TREE>", &tree));
    EXPECT_EQ(static_cast<TTestNode*>(tree.FChildren.at(0))->FText, "&lt; x\r|<|");
}

TEST(SAXHandlerRoundTrip, GB2312FileIsReadAsGBK)
{
    // "祎" exists in GBK only; "中" in GB2312 as well.
    const std::string gbk = "<?xml version=\"1.0\" encoding=\"GB2312\"?><TREE VER=\"\xB5\x74\xD6\xD0\"/>";
    TTempFile file(gbk);
    TTestTree tree;
    std::string error;
    ASSERT_TRUE(kvld::ParseXmlFile(file.Path(), &tree, &error)) << error;
    EXPECT_EQ(tree.FVersion, "祎中");
}

namespace {

// The probe of the stack walk: what the objects see of the frame when it calls them.
TCaSAXHandler* gHandler = nullptr;
std::vector<std::string> gWalk;

std::string FrameState()
{
    std::string state = " objects=";
    for (std::size_t i = 0; i < gHandler->ObjectCount(); ++i)
        state += static_cast<TCaBaseItem*>(gHandler->ObjectAt(i))->GetName();
    state += " tags=" + std::to_string(gHandler->Tags().Count());
    return state;
}

// A guide item "GI" that holds guide items; a missing ID takes a fresh one.
class TWalkItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TWalkItem, TCaPersistentBaseItem)

public:
    ~TWalkItem() override
    {
        for (auto* item : FItems)
            delete item;
    }
    std::vector<TWalkItem*> FItems;

    std::string GetElementName() override { return "GI"; }
    void ReadAttributes(const TCaSAXAttributes& Attributes) override
    {
        std::string id;
        if (Attributes.TryGetValue("ID", id))
            SetID(id);
        else
            NewID();
        SetName(Attributes.GetValueFromName("NM"));
    }
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child) override
    {
        if (Name != "GI")
            return;
        auto* item = kvld::NewObject<TWalkItem>();
        item->SetOwner(this);
        FItems.push_back(item);
        TObject* none = nullptr;
        item->StartElement({}, Attributes, none);
        Child = item;
    }
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        // Logged after the call, so that an item reading its own attributes has its name.
        const int code = TCaPersistentBaseItem::StartElement(Name, Attributes, Child);
        gWalk.push_back(GetName() + " start " + std::string(Name) + FrameState());
        return code;
    }
    int EndElement(std::string_view Name, int& Action) override
    {
        gWalk.push_back(GetName() + " end " + std::string(Name) + FrameState());
        return TCaPersistentBaseItem::EndElement(Name, Action);
    }
};

// The guide list "GILST": its own element reaches it by name and is ignored.
class TWalkList : public TWalkItem {
    KVLD_CLASS(TWalkList, TWalkItem)

public:
    std::string GetElementName() override { return "GILST"; }
};

KVLD_DEFINE_CLASS(TWalkItem, TCaPersistentBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TWalkList, TWalkItem, nullptr, {})

} // namespace

TEST(SAXHandlerFrame, GuideListWalkKeepsBothStacksInStep)
{
    kvld::test::TRecordingProject project;
    auto list = kvld::MakeObject<TWalkList>();
    list->SetOwner(&project);
    list->SetName("L");
    TCaSAXHandler handler(list.get());
    gHandler = &handler;
    gWalk.clear();

    ASSERT_TRUE(handler.ParseBuffer(R"(<GILST><GI ID="7" NM="A"><GI ID="8" NM="B"/></GI>)"
                                    R"(<X>ignored</X><GI NM="C"></GI></GILST>)"))
        << handler.GetErrorText();
    gHandler = nullptr;

    // An item's own start (the empty name) runs inside its parent's call, so it
    // is logged just before the parent's line.
    const std::vector<std::string> expected = {
        "L start GILST objects=L tags=1",
        "A start  objects=L tags=2",
        "L start GI objects=L tags=2",
        "B start  objects=LA tags=3",
        "A start GI objects=LA tags=3",
        "B end GI objects=LAB tags=3",
        "A end GI objects=LA tags=2",
        "L start X objects=L tags=2", // unknown to L: nothing pushed
        "L end X objects=L tags=2",
        "C start  objects=L tags=2",
        "L start GI objects=L tags=2",
        "C end GI objects=LC tags=2",
        "L end GILST objects=L tags=1",
    };
    EXPECT_EQ(gWalk, expected);
    EXPECT_EQ(handler.ObjectCount(), 0u);
    EXPECT_TRUE(handler.Tags().Empty());

    ASSERT_EQ(list->FItems.size(), 2u);
    ASSERT_EQ(list->FItems[0]->FItems.size(), 1u);
    EXPECT_EQ(list->FItems[0]->GetID(), "7");
    EXPECT_EQ(list->FItems[0]->FItems[0]->GetID(), "8");
    // C carried no ID and took a fresh one from the project.
    EXPECT_NE(list->FItems[1]->GetIDValue(), 0u);
    EXPECT_NE(list->FItems[1]->GetIDValue(), list->GetIDValue());
}

TEST(SAXHandlerFrame, UnknownElementIsReportedOnceAndReadingGoesOn)
{
    RecordedMessages messages;
    TTestTree tree;
    std::string error;
    ASSERT_TRUE(kvld::ParseXmlBuffer(R"(<TREE VER="1"><BOGUS a="1">text</BOGUS><ND NM="after"/></TREE>)", &tree, &error))
        << error;
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"标签\"BOGUS\"对TTestTree对象来说，是个不可识别标签。\r"
                                                         "这不影响文件打开，但你应该增加对这种情况的考虑。"});
    EXPECT_EQ(messages.FRecorder.FMessages.at(0).FKind, kvld::TMessageKind::Information);
    ASSERT_EQ(tree.FChildren.size(), 1u);
    EXPECT_EQ(tree.FChildren[0]->GetName(), "after");
}

TEST(SAXHandlerFrame, MissingAttributesTakeTheirDefaultOrFailTheLoad)
{
    {
        TTestTree tree;
        ASSERT_TRUE(kvld::ParseXmlBuffer(R"(<TREE VER="1"><ND NM="n"/></TREE>)", &tree));
        auto* node = static_cast<TTestNode*>(tree.FChildren.at(0));
        EXPECT_EQ(node->FNote, "(无)");
        EXPECT_EQ(node->FInt, 0);
    }
    struct Case {
        const char* FXml;
        const char* FError;
    };
    for (const Case& c : {Case{R"(<TREE VER="1"><ND ID="1"/></TREE>)", "缺少属性\"NM\""},
                          Case{R"(<TREE><ND NM="n"/></TREE>)", "缺少属性\"VER\""},
                          // Attributes are looked up with the empty namespace.
                          Case{R"(<TREE VER="1" xmlns:p="urn:p"><ND p:NM="n"/></TREE>)", "缺少属性\"NM\""}}) {
        SCOPED_TRACE(c.FXml);
        TTestTree tree;
        std::string error;
        EXPECT_FALSE(kvld::ParseXmlBuffer(c.FXml, &tree, &error));
        EXPECT_EQ(error, c.FError);
    }
}

namespace {

// Lists the attributes it is given and answers the code it is set up with.
class TProbe : public TCaPersistentBaseItem {
    KVLD_CLASS(TProbe, TCaPersistentBaseItem)

public:
    int FStartCode = 0, FEndCode = 0, FTextCode = 0, FEndAction = 0;
    std::vector<std::string> FSeen;
    bool* FFreed = nullptr;
    TObject* FNextChild = nullptr; // handed out for the element "A"
    ~TProbe() override
    {
        if (FFreed)
            *FFreed = true;
    }

    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (Name == "A")
            Child = std::exchange(FNextChild, nullptr);
        std::string line = "start " + std::string(Name);
        for (int i = 0; i < Attributes.GetLength(); ++i)
            line += " " + Attributes.GetLocalName(i) + "=" + Attributes.GetValue(i);
        FSeen.push_back(line);
        return FStartCode;
    }
    int EndElement(std::string_view Name, int& Action) override
    {
        FSeen.push_back("end " + std::string(Name));
        Action = FEndAction;
        return FEndCode;
    }
    int Characters(std::string_view ElementName, std::string_view Text) override
    {
        FSeen.push_back("text " + std::string(ElementName) + ":" + std::string(Text));
        return FTextCode;
    }
};

KVLD_DEFINE_CLASS(TProbe, TCaPersistentBaseItem, nullptr, {})

} // namespace

TEST(SAXHandlerFrame, AttributesArriveDecodedWithTheirLocalNames)
{
    TProbe probe;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<R xmlns:p=\"urn:p\" a=\"x&amp;y&#38;z&lt;&quot;\" p:b=\"1&#9;2\n3\" c=\"\"/>", &probe));
    EXPECT_EQ(probe.FSeen.at(0), "start R a=x&y&z<\" b=1\t2 3 c=");
}

namespace {

// Looks its names up both ways while its element is read: every view taken
// first, compared with the copies only after the last look-up.
class TViewProbe : public TCaPersistentBaseItem {
    KVLD_CLASS(TViewProbe, TCaPersistentBaseItem)

public:
    std::vector<std::string> FNames;
    std::vector<std::string> FSeen;
    int StartElement(std::string_view, const TCaSAXAttributes& Attributes, TObject*&) override
    {
        std::vector<std::pair<bool, std::string_view>> views;
        for (const std::string& name : FNames) {
            std::string_view view;
            const bool found = Attributes.TryGetView(name, view);
            views.emplace_back(found, view);
        }
        for (std::size_t i = 0; i < FNames.size(); ++i) {
            std::string value;
            const bool found = Attributes.TryGetValue(FNames[i], value);
            EXPECT_EQ(views[i].first, found) << FNames[i];
            EXPECT_EQ(views[i].second, value) << FNames[i];
            FSeen.push_back(found ? FNames[i] + "=" + std::string(views[i].second) : FNames[i] + " missing");
        }
        Attributes.GetViewFromName("required");
        return saxContinue;
    }
};

KVLD_DEFINE_CLASS(TViewProbe, TCaPersistentBaseItem, nullptr, {})

} // namespace

TEST(SAXHandlerFrame, ViewsOfValuesEqualTheirCopiesAndLastTheElement)
{
    // Decoded values (several of them, looked up out of order and twice),
    // plain, empty, prefixed and missing names.
    TViewProbe probe;
    probe.FNames = {"d", "a", "plain", "e", "b", "a", "none", "c"};
    ASSERT_TRUE(kvld::ParseXmlBuffer("<R xmlns:p=\"urn:p\" a=\"x&amp;y&#38;z&lt;&quot;\" p:b=\"1\" plain=\"构件12\" "
                                     "c=\"\" d=\"&amp;&amp;\" e=\"a&#38;#38;b\" required=\"1\"/>",
                                     &probe));
    EXPECT_EQ(probe.FSeen, (std::vector<std::string>{"d=&&", "a=x&y&z<\"", "plain=构件12", "e=a&#38;b", "b missing",
                                                     "a=x&y&z<\"", "none missing", "c="}));

    // A required attribute the element lacks fails the load with its name.
    TViewProbe missing;
    std::string error;
    EXPECT_FALSE(kvld::ParseXmlBuffer("<R a=\"1\"/>", &missing, &error));
    EXPECT_NE(error.find("缺少属性\"required\""), std::string::npos) << error;

    // Other attribute sources answer views of kept copies.
    kvld::test::TTableAttributes table;
    table.FValues = {{"a", "first value, longer than a short text"}, {"b", "second"}};
    const std::string_view a = table.GetViewFromName("a");
    const std::string_view b = table.GetViewFromName("b");
    std::string_view none;
    EXPECT_FALSE(table.TryGetView("c", none));
    EXPECT_EQ(a, "first value, longer than a short text");
    EXPECT_EQ(b, "second");
    EXPECT_THROW(table.GetViewFromName("c"), ECaMissingAttribute);
}

namespace {

// Asks for fixed names, some of which no element carries or which only later
// elements carry, and checks each answer against the look-up by letters.
class TNamedProbe : public TCaPersistentBaseItem {
    KVLD_CLASS(TNamedProbe, TCaPersistentBaseItem)

public:
    std::vector<std::string> FSeen;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&) override
    {
        static constexpr TCaSAXName kNames[] = {"late", "a", "b", "none", "v", "n", ""};
        std::string line(Name);
        for (const TCaSAXName& name : kNames) {
            std::string_view named, byLetters;
            const bool found = Attributes.TryGetNamed(name, named);
            EXPECT_EQ(found, Attributes.TryGetView(name, byLetters)) << name.View();
            EXPECT_EQ(named, byLetters) << name.View();
            if (found)
                line += " " + std::string(name) + "=" + std::string(named);
        }
        FSeen.push_back(line);
        return saxContinue;
    }
};

KVLD_DEFINE_CLASS(TNamedProbe, TCaPersistentBaseItem, nullptr, {})

} // namespace

TEST(SAXHandlerFrame, FixedNamesAnswerAsTheirLetters)
{
    // Names asked for before the parser has read them, prefixed names of the
    // same letters, decoded values, and the same names in a second parse and
    // in one on the parser's own thread.
    const std::string xml = "<R xmlns:p=\"urn:p\" p:a=\"prefixed\" b=\"1\"><E late=\"x&#38;y\" b=\"\" a=\"&amp;\"/>"
                            "<E p:late=\"no\" a=\"2\"/><late a=\"3\" late=\"4\"/></R>";
    const std::vector<std::string> expected = {"R b=1", "E late=x&y a=& b=", "E a=2", "late late=4 a=3"};
    for (int parse = 0; parse < 2; ++parse) {
        TNamedProbe probe;
        ASSERT_TRUE(kvld::ParseXmlBuffer(xml, &probe));
        EXPECT_EQ(probe.FSeen, expected) << "parse " << parse;
    }
    constexpr int kElements = 12000; // some 300 KB
    std::string large = "<R>";
    for (int i = 0; i < kElements; ++i)
        large += "<A n=\"" + std::to_string(i) + "\" v=\"&#38;" + std::to_string(i) + "\"/>";
    large += "</R>";
    ASSERT_GT(large.size(), 256u * 1024);
    TNamedProbe probe;
    ASSERT_TRUE(kvld::ParseXmlBuffer(large, &probe));
    ASSERT_EQ(probe.FSeen.size(), std::size_t(kElements) + 1);
    EXPECT_EQ(probe.FSeen.back(), "A v=&" + std::to_string(kElements - 1) + " n=" + std::to_string(kElements - 1));
}

TEST(SAXHandlerFrame, AnAmpersandIsFoundAtEveryPlaceOfAValueOfEveryShortLength)
{
    // The parser hands "&" on as five bytes; a value is looked at in words
    // of four and eight bytes up to 16 bytes, so each length to 21 bytes and
    // each place of the "&" is read, and a value without one.
    std::string xml = "<R>";
    std::vector<std::string> expected;
    for (int length = 0; length <= 17; ++length)
        for (int at = -1; at < length; ++at) {
            std::string value(static_cast<std::size_t>(length), 'x');
            std::string written = value;
            if (at >= 0) {
                value[static_cast<std::size_t>(at)] = '&';
                written.replace(static_cast<std::size_t>(at), 1, "&amp;");
            }
            xml += "<E v=\"" + written + "\"/>";
            expected.push_back("E v=" + value);
        }
    xml += "</R>";
    TNamedProbe probe;
    ASSERT_TRUE(kvld::ParseXmlBuffer(xml, &probe));
    ASSERT_EQ(probe.FSeen.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(probe.FSeen.begin() + 1, probe.FSeen.end()), expected);
}

TEST(SAXHandlerFrame, TextOfOnlyTabsAndLineFeedsDoesNotReachTheObject)
{
    TProbe probe;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<R>\t\n\t<A>\n</A>\n\t</R>", &probe));
    EXPECT_EQ(probe.FSeen, (std::vector<std::string>{"start R", "start A", "end A", "end R"}));
}

TEST(SAXHandlerFrame, CodesStopTheParseAndActionsPopOrFree)
{
    struct Case {
        const char* FName;
        int TProbe::*FCode;
        int FValue;
        std::vector<std::string> FSeen;
    };
    const std::vector<Case> cases = {
        {"start", &TProbe::FStartCode, 2, {"start R"}},
        {"end", &TProbe::FEndCode, -1, {"start R", "start A", "text A:t", "end A"}},
        {"text", &TProbe::FTextCode, 3, {"start R", "start A", "text A:t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FName);
        TProbe probe;
        probe.*c.FCode = c.FValue;
        TCaSAXHandler handler(&probe);
        EXPECT_FALSE(handler.ParseBuffer("<R><A>t</A><B/></R>"));
        EXPECT_EQ(probe.FSeen, c.FSeen);
    }

}

TEST(SAXHandlerFrame, ActionOnePopsAndActionTwoFrees)
{
    bool freed = false;
    auto* child = kvld::NewObject<TProbe>();
    child->FFreed = &freed;
    child->FEndAction = saxActionPopAndFree;
    TProbe root;
    root.FNextChild = child;
    root.FEndAction = saxActionPop;
    TCaSAXHandler handler(&root);
    ASSERT_TRUE(handler.ParseBuffer("<R><A/></R>")) << handler.GetErrorText();
    EXPECT_TRUE(freed);
    EXPECT_EQ(root.FSeen, (std::vector<std::string>{"start R", "start A", "end R"}));
    EXPECT_EQ(handler.ObjectCount(), 0u);
}

TEST(SAXHandlerFrame, EmptyObjectStackFailsTheAssertions)
{
    // A root that takes any end tag for its own leaves the stack empty early.
    TProbe root;
    root.FEndAction = saxActionPop;
    TCaSAXHandler handler(&root);
    EXPECT_FALSE(handler.ParseBuffer("<R><X/></R>"));
    EXPECT_EQ(handler.GetErrorText(), "代码编写错误\r位置：调用TCaSAXHandler.EndElement处;\r"
                                      "说明：文档尚未解析完，对象栈就变空了，可能有问题;");

    // Called directly on the emptied stack, each callback names itself.
    ASSERT_EQ(handler.ObjectCount(), 0u);
    const auto assertionText = [](auto Call) -> std::string {
        try {
            Call();
        } catch (const kvld::EAssertionFailed& e) {
            return e.what();
        }
        return "no assertion";
    };
    const TNoAttributes none;
    EXPECT_EQ(assertionText([&] { handler.startElement({}, "A", "A", none); }),
              "代码编写错误\r位置：调用TCaSAXHandler.StartElement处;\r"
              "说明：解析文档前，必须调用TCaSAXHandler.Create以确保对象栈不为空;");
    EXPECT_EQ(assertionText([&] { handler.endElement({}, "A", "A"); }),
              "代码编写错误\r位置：调用TCaSAXHandler.EndElement处;\r说明：文档尚未解析完，对象栈就变空了，可能有问题;");
    EXPECT_EQ(assertionText([&] { handler.characters("t"); }),
              "代码编写错误\r位置：调用TCaSAXHandler.characters处;\r说明：文档尚未解析完，对象栈就变空了，可能有问题;");
}

TEST(SAXHandlerText, CleaningRemovesTabsAndLineFeedsThenDecodesOnce)
{
    struct Case {
        std::string_view FIn, FOut;
    };
    for (const Case& c : {Case{"a\tb\nc\rd", "abc\rd"}, Case{"&quot;&lt;&gt;&amp;", "\"<>&"},
                          Case{"&amp;lt;", "&lt;"}, Case{"&amp;amp;", "&amp;"}, Case{"&l\nt;&\tgt;", "<>"},
                          Case{"&&lt;&x;&", "&<&x;&"}, Case{"\t\n\t", ""}, Case{"中文", "中文"}}) {
        std::string buffer;
        EXPECT_EQ(kvld::CleanSAXText(c.FIn, buffer), c.FOut) << c.FIn;
    }
    // Text with nothing to clean is handed on as it is.
    std::string buffer;
    const std::string_view plain = "plain text";
    EXPECT_EQ(kvld::CleanSAXText(plain, buffer).data(), plain.data());
}

TEST(SAXHandlerErrors, ErrorsAndWarningsAreShownWithTheirPositionAndReadingGoesOn)
{
    RecordedMessages messages;
    TProbe probe;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<R xmlns=\"relative\">\n  <p:A/></R>", &probe));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "警告:(100)xmlns: URI relative is not absolute\r错误位置: 第1行, 第20列",
                                    "错误:(201)Namespace prefix p on A is not defined\r错误位置: 第2行, 第7列",
                                }));
    EXPECT_EQ(probe.FSeen.size(), 5u); // R, A and its end, the blank text, the end of R
}

TEST(SAXHandlerErrors, MalformedDocumentsNeverAnswerSuccess)
{
    for (const char* xml : {"<R><A></R>", "<R>", "", "not xml", "<R a=1/>", "<R></R><S/>", "<R>&undefined;</R>",
                            "<R>\xFF\xFE</R>"}) {
        SCOPED_TRACE(xml);
        RecordedMessages messages;
        TProbe probe;
        std::string error;
        EXPECT_FALSE(kvld::ParseXmlBuffer(xml, &probe, &error));
        EXPECT_EQ(error.rfind("致命错误:(", 0), 0u) << error;
        EXPECT_NE(error.find("\r错误位置: 第1行, 第"), std::string::npos) << error;
        EXPECT_TRUE(messages.FRecorder.FMessages.empty()); // fatal errors are not shown
    }

    // The reason names the first fault; it is shown only with the setting off.
    RecordedMessages messages;
    TProbe probe;
    TCaSAXHandler handler(&probe);
    handler.FSuppressFatalErrors = false;
    EXPECT_FALSE(handler.ParseBuffer("<R>\n<A></R>"));
    EXPECT_EQ(handler.GetErrorText(),
              "致命错误:(76)Opening and ending tag mismatch: A line 2 and R\r错误位置: 第2行, 第8列");
    EXPECT_EQ(messages.Texts().at(0), handler.GetErrorText());

    std::string error;
    EXPECT_FALSE(kvld::ParseXmlFile("/nonexistent/kvld.xml", &probe, &error));
    EXPECT_FALSE(error.empty());
}

TEST(SAXHandlerErrors, DeclaredEntitiesAreRefusedAndOutsideFilesNeverRead)
{
    TTempFile secret("SECRET");
    TTempFile dtd("<!ENTITY x \"SECRET\"><!ATTLIST R d CDATA \"SECRET\">");
    const std::string url = "file://" + secret.Path().string();
    const std::vector<std::string> documents = {
        "<!DOCTYPE R [<!ENTITY x SYSTEM \"" + url + "\">]><R>&x;</R>",
        "<!DOCTYPE R [<!ENTITY x SYSTEM \"" + url + "\">]><R a=\"&x;\"/>",
        "<!DOCTYPE R [<!ENTITY % p SYSTEM \"" + url + "\"> %p;]><R/>",
        "<!DOCTYPE R [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><R>&b;</R>",
        "<!DOCTYPE R [<!ENTITY n SYSTEM \"" + url + "\" NDATA gif>]><R/>",
    };
    for (const std::string& xml : documents) {
        SCOPED_TRACE(xml);
        TProbe probe;
        std::string error;
        EXPECT_FALSE(kvld::ParseXmlBuffer(xml, &probe, &error));
        EXPECT_EQ(error.rfind("文件声明了实体，不予读取\r错误位置: 第1行, 第", 0), 0u) << error;
        for (const std::string& seen : probe.FSeen)
            EXPECT_EQ(seen.find("SECRET"), std::string::npos) << seen;
    }

    // An outside DTD is not loaded: its entity stays unknown, its defaults unused.
    RecordedMessages messages;
    TProbe probe;
    kvld::ParseXmlBuffer("<!DOCTYPE R SYSTEM \"file://" + dtd.Path().string() + "\"><R>&x;</R>", &probe);
    for (const std::string& seen : probe.FSeen)
        EXPECT_EQ(seen.find("SECRET"), std::string::npos) << seen;
    EXPECT_EQ(probe.FSeen.at(0), "start R");
}

namespace {

// A probe whose Fail-th element start raises, as an object that cannot read
// its element does.
class TFailingProbe : public TProbe {
    KVLD_CLASS(TFailingProbe, TProbe)

public:
    int FFailAt = 0;
    int FStarts = 0;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (++FStarts == FFailAt)
            throw kvld::Exception("第" + std::to_string(FStarts) + "个元素读不了");
        return TProbe::StartElement(Name, Attributes, Child);
    }
};

KVLD_DEFINE_CLASS(TFailingProbe, TProbe, nullptr, {})

// Documents from this size on are parsed on a thread of their own.
constexpr int kLargeCount = 8000; // elements A of about 50 bytes: some 400 KB

// R holding Count elements A, one a line, each with two attributes and a
// text; Tail comes before the end of R.
std::string LargeDocument(std::string_view Head, int Count, std::string_view Tail)
{
    std::string xml(Head);
    xml += "<R>";
    for (int i = 0; i < Count; ++i)
        xml += "\n<A n=\"" + std::to_string(i) + "\" v=\"值&#38;" + std::to_string(i) + "\">文本" + std::to_string(i)
            + "</A>";
    return xml + std::string(Tail) + "</R>";
}

// What a probe sees of the first Count elements of LargeDocument (the line
// feeds between them reach no object).
std::vector<std::string> SeenOfLarge(int Count)
{
    std::vector<std::string> seen = {"start R"};
    for (int i = 0; i < Count; ++i) {
        const std::string n = std::to_string(i);
        seen.insert(seen.end(), {"start A n=" + n + " v=值&" + n, "text A:文本" + n, "end A"});
    }
    return seen;
}

// The probe's lines with the pieces of one text joined: the parser may hand a
// text over in pieces where its input buffer ends.
std::vector<std::string> JoinedTexts(const std::vector<std::string>& Seen)
{
    std::vector<std::string> joined;
    for (const std::string& line : Seen) {
        if (!joined.empty() && line.rfind("text ", 0) == 0 && joined.back().rfind("text ", 0) == 0) {
            const std::size_t colon = line.find(':');
            if (joined.back().compare(0, joined.back().find(':'), line, 0, colon) == 0) {
                joined.back() += line.substr(colon + 1);
                continue;
            }
        }
        joined.push_back(line);
    }
    return joined;
}

} // namespace

TEST(SAXHandlerLargeDocument, EveryElementArrivesInOrderFromABufferAndAFile)
{
    const std::string xml = LargeDocument({}, kLargeCount, {});
    ASSERT_GT(xml.size(), 300u * 1024);
    TTempFile file(xml);
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "file" : "buffer");
        RecordedMessages messages;
        TProbe probe;
        std::string error;
        ASSERT_TRUE(fromFile ? kvld::ParseXmlFile(file.Path(), &probe, &error) : kvld::ParseXmlBuffer(xml, &probe, &error))
            << error;
        std::vector<std::string> expected = SeenOfLarge(kLargeCount);
        expected.insert(expected.end(), {"end R"});
        EXPECT_EQ(JoinedTexts(probe.FSeen), expected);
        EXPECT_TRUE(messages.FRecorder.FMessages.empty());
    }
}

TEST(SAXHandlerLargeDocument, AnObjectThatStopsTheParseSeesNothingAfterIt)
{
    // The document is malformed after the last A: a parse that went on would
    // report that fault; the stop is the reason, and nothing after it is shown.
    const std::string xml = LargeDocument({}, kLargeCount, "<B></C>");
    for (const int failAt : {1, 2, kLargeCount / 2, kLargeCount + 1}) {
        SCOPED_TRACE(failAt);
        RecordedMessages messages;
        TFailingProbe probe;
        probe.FFailAt = failAt;
        TCaSAXHandler handler(&probe);
        handler.FSuppressFatalErrors = false;
        EXPECT_FALSE(handler.ParseBuffer(xml));
        EXPECT_EQ(handler.GetErrorText(), "第" + std::to_string(failAt) + "个元素读不了");
        // Starts before the failing one: R, then A up to it.
        const std::vector<std::string> expected =
            failAt == 1 ? std::vector<std::string>() : SeenOfLarge(failAt - 2);
        EXPECT_EQ(JoinedTexts(probe.FSeen), expected);
        EXPECT_TRUE(messages.FRecorder.FMessages.empty());
    }
}

TEST(SAXHandlerLargeDocument, ItsErrorsAreShownWithTheirPositionsAndTheFirstFaultIsTheReason)
{
    RecordedMessages messages;
    TProbe probe;
    TCaSAXHandler handler(&probe);
    handler.FSuppressFatalErrors = false;
    // A warning on line 1, a namespace error and a prefixed element after the
    // elements A, then a fatal error on the line after.
    const std::string xml = "<R xmlns=\"relative\">"
        + LargeDocument({}, kLargeCount, "\n  <p:A/><q:B xmlns:q=\"urn:q\" q:x=\"1\" y=\"2\"/>\n<C></D>").substr(3);
    EXPECT_FALSE(handler.ParseBuffer(xml));
    const std::string lines = std::to_string(kLargeCount + 2);
    const std::string fatal = "致命错误:(76)Opening and ending tag mismatch: C line " + std::to_string(kLargeCount + 3)
        + " and D\r错误位置: 第" + std::to_string(kLargeCount + 3) + "行, 第8列";
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "警告:(100)xmlns: URI relative is not absolute\r错误位置: 第1行, 第20列",
                                    "错误:(201)Namespace prefix p on A is not defined\r错误位置: 第" + lines + "行, 第7列",
                                    fatal,
                                }));
    EXPECT_EQ(handler.GetErrorText(), fatal);
    std::vector<std::string> expected = SeenOfLarge(kLargeCount);
    expected.insert(expected.end(), {"text R:  ", "start A", "end A", "start B x=1 y=2", "end B", "start C"});
    EXPECT_EQ(JoinedTexts(probe.FSeen), expected);
}

TEST(SAXHandlerLargeDocument, ADeclaredEntityIsRefusedBeforeAnyElement)
{
    TProbe probe;
    std::string error;
    EXPECT_FALSE(kvld::ParseXmlBuffer(LargeDocument("<!DOCTYPE R [<!ENTITY x \"SECRET\">]>", kLargeCount, "&x;"), &probe,
                                      &error));
    EXPECT_EQ(error.rfind("文件声明了实体，不予读取\r错误位置: 第1行, 第", 0), 0u) << error;
    EXPECT_TRUE(probe.FSeen.empty());
}
