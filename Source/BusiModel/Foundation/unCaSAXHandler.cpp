#include "BusiModel/Foundation/unCaSAXHandler.h"

#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProcessors.h"
#include "Platform/Core/kvldStream.h"

#include <libxml/encoding.h>
#include <libxml/parser.h>

#include <emmintrin.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

KVLD_DEFINE_CLASS(TCaSAXHandler, TObject, nullptr, {})

namespace {

constexpr const char* kStartOnEmptyStack =
    "代码编写错误\r位置：调用TCaSAXHandler.StartElement处;\r说明：解析文档前，必须调用TCaSAXHandler.Create以确保对象栈不为空;";
constexpr const char* kEndOnEmptyStack =
    "代码编写错误\r位置：调用TCaSAXHandler.EndElement处;\r说明：文档尚未解析完，对象栈就变空了，可能有问题;";
constexpr const char* kTextOnEmptyStack =
    "代码编写错误\r位置：调用TCaSAXHandler.characters处;\r说明：文档尚未解析完，对象栈就变空了，可能有问题;";

std::string_view View(const xmlChar* Text)
{
    return Text ? std::string_view(reinterpret_cast<const char*>(Text)) : std::string_view();
}

std::string& AppendPosition(std::string& Text, int Line, int Column)
{
    Text += "\r错误位置: 第";
    Text += std::to_string(Line);
    Text += "行, 第";
    Text += std::to_string(Column);
    Text += "列";
    return Text;
}

std::string ReaderMessage(std::string_view Kind, int Line, int Column, std::string_view Message, int Code)
{
    std::string text(Kind);
    text += std::to_string(Code);
    text += ')';
    text += Message;
    return AppendPosition(text, Line, Column);
}

// The parser's own copies of the fixed names the readers asked for in one
// parse. libxml2 keeps each element and attribute name it reads in its
// dictionary, one copy per text for the whole parse, so an attribute whose
// name is the copy of a name has that name. The names are found by the
// address of their constant text; the parse's first question for a name
// puts it in the dictionary.
class TInternedNames {
public:
    explicit TInternedNames(xmlDictPtr Dict) : FDict(Dict) {}

    // The dictionary's copy of Name; nullptr when there is none to be had (the
    // letters are compared then).
    const xmlChar* Find(const TCaSAXName& Name)
    {
        const std::string_view text = Name.View();
        const auto key = reinterpret_cast<std::uintptr_t>(text.data());
        std::size_t at = (std::uint64_t(key >> 3) * 0x9E3779B97F4A7C15ull) >> (64 - kBits);
        for (;; at = (at + 1) & (kSize - 1)) {
            const TEntry& entry = FEntries[at];
            if (entry.FText == text.data() && entry.FLength == text.size())
                return entry.FCopy;
            // At most half full, so that every search ends at a free entry.
            if (!entry.FText)
                return Insert(at, text);
        }
    }
    // Whether Name is one of the dictionary's copies: only then does a name
    // that is not the copy of another differ from it.
    bool Owns(const xmlChar* Name) const { return xmlDictOwns(FDict, Name) == 1; }

private:
    // The parse's first question for a name: out of line, so that the
    // questions after it save few registers.
    [[gnu::noinline]] const xmlChar* Insert(std::size_t At, std::string_view Text)
    {
        if (!FDict || Text.size() > kLongestName || FUsed * 2 >= kSize)
            return nullptr;
        const xmlChar* copy =
            xmlDictLookup(FDict, reinterpret_cast<const xmlChar*>(Text.data()), static_cast<int>(Text.size()));
        if (copy) {
            FEntries[At] = {Text.data(), Text.size(), copy};
            ++FUsed;
        }
        return copy;
    }
    static constexpr int kBits = 8;
    static constexpr std::size_t kSize = std::size_t(1) << kBits;
    static constexpr std::size_t kLongestName = 4096;
    struct TEntry {
        const char* FText = nullptr;
        std::size_t FLength = 0;
        const xmlChar* FCopy = nullptr;
    };
    xmlDictPtr FDict;
    std::size_t FUsed = 0;
    TEntry FEntries[kSize];
};

// The attributes of one start tag, straight over libxml2's SAX2 array: five
// pointers per attribute (local name, prefix, URI, value, end of value). Values
// are UTF-8 slices of the parser's buffer. Without entity substitution libxml2
// hands every "&" of a value on as the reference "&#38;", so that is the one
// sequence a value needs decoded.
class TSAX2Attributes final : public TCaSAXAttributes {
public:
    // Names: the parse's copies of fixed names, nullptr where the names are
    // compared by their letters only.
    TSAX2Attributes(const xmlChar** Attributes, int Count, TInternedNames* Names)
        : FAttributes(Attributes), FCount(Count), FNames(Names)
    {
    }

    int GetLength() const override { return FCount; }
    std::string GetLocalName(int Index) const override { return std::string(View(Field(Index, 0))); }
    std::string GetValue(int Index) const override
    {
        std::string value;
        Decode(Value(Index), value);
        return value;
    }
    bool TryGetValue(std::string_view LocalName, std::string& Value) const override
    {
        const int i = Find(LocalName);
        if (i < 0)
            return false;
        Decode(this->Value(i), Value);
        return true;
    }
    bool TryGetView(std::string_view LocalName, std::string_view& Value) const override
    {
        const int i = Find(LocalName);
        return i >= 0 && ViewAt(i, Value);
    }
    bool TryGetNamed(const TCaSAXName& Name, std::string_view& Value) const override
    {
        const xmlChar* copy = FNames ? FNames->Find(Name) : nullptr;
        if (const int i = copy ? FindCopy(copy) : -1; i >= 0)
            return ViewAt(i, Value);
        return TryGetNamedByLetters(Name, copy != nullptr, Value);
    }

private:
    // TryGetNamed where the dictionary's copy of the name found nothing: out
    // of line, so that the common path saves few registers.
    [[gnu::noinline]] bool TryGetNamedByLetters(const TCaSAXName& Name, bool HadCopy, std::string_view& Value) const
    {
        // No attribute carries the copy: the name is missing, unless a name
        // did not come from the dictionary.
        if (HadCopy && AllNamesInterned())
            return false;
        return TryGetView(Name.View(), Value);
    }
    // The value of attribute i, which exists.
    bool ViewAt(int i, std::string_view& Value) const
    {
        const auto* begin = reinterpret_cast<const char*>(FAttributes[i * 5 + 3]);
        const std::string_view raw(begin, static_cast<std::size_t>(reinterpret_cast<const char*>(FAttributes[i * 5 + 4]) - begin));
        Value = HasAmpersand(raw) ? DecodedAt(i, raw) : raw;
        return true;
    }
    // Decoded once per attribute and kept for the element, so that every
    // view answered stays valid while the element is read. Out of line: few
    // values carry an "&", and the common path stays small enough to inline.
    [[gnu::noinline]] std::string_view DecodedAt(int i, std::string_view Raw) const
    {
        if (!FDecoded)
            FDecoded = std::make_unique<std::string[]>(static_cast<std::size_t>(FCount));
        std::string& decoded = FDecoded[static_cast<std::size_t>(i)];
        if (decoded.empty())
            Decode(Raw, decoded);
        return decoded;
    }
    // The index of the attribute, -1 when the element has none of that name.
    int Find(std::string_view LocalName) const
    {
        return FindName([&](const xmlChar* Name) { return SameName(Name, LocalName); });
    }
    // As Find, for the dictionary's copy of the name.
    int FindCopy(const xmlChar* Copy) const
    {
        return FindName([&](const xmlChar* Name) { return Name == Copy; });
    }
    // The first attribute without a namespace whose name Matches, -1 when none.
    template <class F> int FindName(F&& Matches) const
    {
        // Readers mostly ask for the attributes in the order they were
        // written, so the search starts after the last one found.
        for (int n = 0, i = FNext; n < FCount; ++n, i = i + 1 == FCount ? 0 : i + 1) {
            // Looked up with the empty namespace: prefixed attributes do not match.
            if (FAttributes[i * 5 + 2] == nullptr && Matches(FAttributes[i * 5])) {
                FNext = i + 1 == FCount ? 0 : i + 1;
                return i;
            }
        }
        return -1;
    }
    bool AllNamesInterned() const
    {
        if (FAllInterned < 0) {
            FAllInterned = 1;
            for (int i = 0; i < FCount && FAllInterned; ++i)
                FAllInterned = FNames->Owns(FAttributes[i * 5]) ? 1 : 0;
        }
        return FAllInterned != 0;
    }
    // Most values are short: up to 16 bytes they are looked at as two words
    // that overlap (no loop whose end mispredicts on values of every length,
    // no call), longer ones by the library's scan. Every load lies inside the
    // value.
    static bool HasAmpersand(std::string_view Raw)
    {
        const char* p = Raw.data();
        const std::size_t n = Raw.size();
        if (n >= 8) {
            if (n > 16)
                return std::memchr(p, '&', n) != nullptr;
            return HasAmpersandIn(Load<std::uint64_t>(p)) || HasAmpersandIn(Load<std::uint64_t>(p + n - 8));
        }
        if (n >= 4)
            return HasAmpersandIn(Load<std::uint32_t>(p)) || HasAmpersandIn(Load<std::uint32_t>(p + n - 4));
        return (n > 0 && p[0] == '&') || (n > 1 && p[1] == '&') || (n > 2 && p[2] == '&');
    }
    template <class W> static W Load(const char* P)
    {
        W word;
        std::memcpy(&word, P, sizeof word);
        return word;
    }
    // Whether a byte of the word is "&": the bytes that equal it become zero,
    // and a zero byte is the one whose borrow reaches its top bit.
    template <class W> static bool HasAmpersandIn(W Word)
    {
        constexpr W kOnes = static_cast<W>(~W{0}) / 0xFF;
        const W x = Word ^ (kOnes * 0x26);
        return ((x - kOnes) & ~x & (kOnes * 0x80)) != 0;
    }
    // Compares a NUL-terminated name with a view without measuring the name first.
    static bool SameName(const xmlChar* Name, std::string_view Wanted)
    {
        // Names of one tag mostly differ in their first letter.
        if (Wanted.empty() || *Name != static_cast<xmlChar>(Wanted.front()))
            return Wanted.empty() && *Name == 0;
        for (const char c : Wanted.substr(1))
            if (*++Name != static_cast<xmlChar>(c))
                return false;
        return Name[1] == 0;
    }
    const xmlChar* Field(int Index, int Field) const
    {
        if (Index < 0 || Index >= FCount)
            throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
        return FAttributes[Index * 5 + Field];
    }
    std::string_view Value(int Index) const
    {
        const auto* begin = reinterpret_cast<const char*>(Field(Index, 3));
        const auto* end = reinterpret_cast<const char*>(FAttributes[Index * 5 + 4]);
        return {begin, static_cast<std::size_t>(end - begin)};
    }
    static void Decode(std::string_view Raw, std::string& Out)
    {
        constexpr std::string_view kAmp = "&#38;";
        if (!HasAmpersand(Raw)) {
            Out.assign(Raw);
            return;
        }
        std::size_t pos = Raw.find('&');
        Out.clear();
        std::size_t run = 0;
        for (; pos != std::string_view::npos; pos = Raw.find('&', pos + 1)) {
            if (Raw.substr(pos, kAmp.size()) != kAmp)
                continue;
            Out.append(Raw.substr(run, pos - run));
            Out += '&';
            run = pos + kAmp.size();
            pos = run - 1;
        }
        Out.append(Raw.substr(run));
    }

    const xmlChar** FAttributes;
    int FCount;
    TInternedNames* FNames;
    mutable int FNext = 0; // where the next search starts
    mutable signed char FAllInterned = -1; // whether every name is a dictionary's copy, -1 until asked
    mutable std::unique_ptr<std::string[]> FDecoded; // by index, made on the first value needing it
};

// GB2312 files of the system are GBK on disk; GB18030 reads every GBK byte
// sequence, where iconv's GB2312 would stop at the first GBK-only character.
void ReadGB2312AsGB18030()
{
    static const bool kDone = [] {
        xmlAddEncodingAlias("GB18030", "GB2312");
        return true;
    }();
    (void)kDone;
}

struct TBufferInput {
    std::string_view FRest;
};

int ReadBuffer(void* Input, char* Buffer, int Length)
{
    auto& in = *static_cast<TBufferInput*>(Input);
    const std::size_t n = std::min(in.FRest.size(), static_cast<std::size_t>(std::max(Length, 0)));
    std::memcpy(Buffer, in.FRest.data(), n);
    in.FRest.remove_prefix(n);
    return static_cast<int>(n);
}

// A file read in large blocks: libxml2 asks for a few kilobytes at a time,
// and a system call per request costs more than parsing them. The block is
// left uninitialised: a project opens many small files, and clearing the
// whole block for each cost more than reading them.
struct TFileInput {
    static constexpr std::size_t kBlockSize = 256 * 1024;
    kvld::TFileStream& FFile;
    std::unique_ptr<char[]> FBlock = std::make_unique_for_overwrite<char[]>(kBlockSize);
    std::size_t FNext = 0;
    std::size_t FEnd = 0;
};

int ReadFile(void* Input, char* Buffer, int Length)
{
    auto& in = *static_cast<TFileInput*>(Input);
    try {
        if (in.FNext == in.FEnd) {
            in.FNext = 0;
            in.FEnd = static_cast<std::size_t>(
                std::max<std::int64_t>(in.FFile.Read(in.FBlock.get(), static_cast<std::int64_t>(in.kBlockSize)), 0));
        }
        const std::size_t n = std::min(in.FEnd - in.FNext, static_cast<std::size_t>(std::max(Length, 0)));
        std::memcpy(Buffer, in.FBlock.get() + in.FNext, n);
        in.FNext += n;
        return static_cast<int>(n);
    } catch (...) {
        return -1;
    }
}

} // namespace

namespace kvld::detail {
class TSAXPipe;
}

// The C callbacks of libxml2. No exception may cross libxml2: every failure in
// an object or in the frame stops the parser and is kept as the parse's reason.
struct kvld::detail::TSAXBridge {
    static TCaSAXHandler& Handler(void* Context) { return *static_cast<TCaSAXHandler*>(Context); }

    // Runs Call; a failure is kept as the parse's reason and answers false:
    // the parse is to stop.
    template <class F> static bool Guarded(TCaSAXHandler& Handler, F&& Call)
    {
        try {
            Call(Handler);
            return true;
        } catch (const std::exception& e) {
            Handler.Fail(e.what());
        } catch (...) {
            Handler.Fail("解析时发生未知异常");
        }
        return false;
    }

    template <class F> static void Guard(void* Context, F&& Call)
    {
        TCaSAXHandler& handler = Handler(Context);
        if (!Guarded(handler, std::forward<F>(Call)))
            StopParser(handler);
    }

    static void Fail(TCaSAXHandler& Handler, std::string_view Reason) { Handler.Fail(Reason); }

    static void StopParser(TCaSAXHandler& Handler)
    {
        if (Handler.FParser)
            xmlStopParser(static_cast<xmlParserCtxtPtr>(Handler.FParser));
    }

    static void Stop(TCaSAXHandler& Handler, std::string_view Reason)
    {
        Handler.Fail(Reason);
        StopParser(Handler);
    }

    // What each callback hands the frame, on whichever thread delivers it.
    static void DeliverStart(TCaSAXHandler& Handler, const xmlChar* LocalName, const xmlChar* Prefix,
                             const xmlChar* URI, int AttributeCount, const xmlChar** Attributes)
    {
        // Only a parse on this thread lends its dictionary: the parser's own
        // thread would be adding to it meanwhile.
        const auto* parser = static_cast<xmlParserCtxtPtr>(Handler.FParser);
        const TSAX2Attributes list(Attributes, AttributeCount,
                                   parser ? static_cast<TInternedNames*>(parser->_private) : nullptr);
        const std::string_view name = View(LocalName);
        if (Prefix) {
            std::string qname(View(Prefix));
            qname += ':';
            qname += name;
            Handler.startElement(View(URI), name, qname, list);
        } else {
            Handler.startElement(View(URI), name, name, list);
        }
    }
    static void DeliverError(TCaSAXHandler& Handler, int Level, int Line, int Column, std::string_view Message,
                             int Code)
    {
        while (!Message.empty() && (Message.back() == '\n' || Message.back() == '\r'))
            Message.remove_suffix(1);
        switch (Level) {
        case XML_ERR_WARNING: Handler.ignorableWarning(Line, Column, Message, Code); break;
        case XML_ERR_ERROR: Handler.error(Line, Column, Message, Code); break;
        default: Handler.fatalError(Line, Column, Message, Code); break;
        }
    }

    static void StartElement(void* Context, const xmlChar* LocalName, const xmlChar* Prefix, const xmlChar* URI,
                             int, const xmlChar**, int AttributeCount, int, const xmlChar** Attributes)
    {
        Guard(Context, [&](TCaSAXHandler& Handler) {
            DeliverStart(Handler, LocalName, Prefix, URI, AttributeCount, Attributes);
        });
    }

    static void EndElement(void* Context, const xmlChar* LocalName, const xmlChar*, const xmlChar* URI)
    {
        // The qualified name is not looked at by the frame.
        Guard(Context, [&](TCaSAXHandler& Handler) { Handler.endElement(View(URI), View(LocalName), View(LocalName)); });
    }

    static void Characters(void* Context, const xmlChar* Text, int Length)
    {
        Guard(Context, [&](TCaSAXHandler& Handler) {
            Handler.characters({reinterpret_cast<const char*>(Text), static_cast<std::size_t>(Length)});
        });
    }

    static void Error(void* Context, xmlErrorPtr Error)
    {
        if (!Context || !Error)
            return;
        Guard(Context, [&](TCaSAXHandler& Handler) {
            DeliverError(Handler, Error->level, Error->line, Error->int2,
                         Error->message ? std::string_view(Error->message) : std::string_view(), Error->code);
        });
    }

    // A declared entity could pull in outside files or expand without bound:
    // documents that declare any are refused.
    static std::string RefusalText(xmlParserCtxtPtr Parser)
    {
        const int line = Parser && Parser->input ? Parser->input->line : 0;
        const int column = Parser && Parser->input ? Parser->input->col : 0;
        std::string text = "文件声明了实体，不予读取";
        return AppendPosition(text, line, column);
    }
    static void RefuseEntity(void* Context)
    {
        TCaSAXHandler& handler = Handler(Context);
        Stop(handler, RefusalText(static_cast<xmlParserCtxtPtr>(handler.FParser)));
    }
    static void EntityDecl(void* Context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
    {
        RefuseEntity(Context);
    }
    static void UnparsedEntityDecl(void* Context, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        RefuseEntity(Context);
    }

    // The callbacks of a parse on a thread of its own: they record, the frame's
    // thread delivers (TSAXPipe).
    static bool ParseOnOwnThread(TCaSAXHandler& Handler, xmlSAXHandler& Sax,
                                 int (*Read)(void* Input, char* Buffer, int Length), void* Input);
    // The whole parse, on this thread or with the parser on its own.
    static bool Run(TCaSAXHandler& Handler, int (*Read)(void* Input, char* Buffer, int Length), void* Input,
                    bool OwnThread);
    static void SetDirectCallbacks(xmlSAXHandler& Sax);
    // The parse's answer once the parser has ended.
    static bool Finish(TCaSAXHandler& Handler, xmlParserCtxtPtr Parser);
};

TCaSAXHandler::TCaSAXHandler(TObject* Root) { PushObject(Root); }

TCaSAXHandler::~TCaSAXHandler() = default;

void TCaSAXHandler::PushObject(TObject* Object)
{
    // Nearly every object is a persistent item: its class record answers that
    // without the cost of a cross-cast through the item's many interfaces.
    ICaSAXElement* element = nullptr;
    if (Object && Object->InheritsFrom(TCaPersistentBaseItem::StaticClassInfo()))
        element = static_cast<TCaPersistentBaseItem*>(Object);
    else
        element = dynamic_cast<ICaSAXElement*>(Object);
    FObjects.push_back({Object, element});
}

void TCaSAXHandler::Fail(std::string_view Reason)
{
    if (!FFailed)
        FErrorText = Reason;
    FFailed = true;
}

int TCaSAXHandler::startElement(std::string_view, std::string_view LocalName, std::string_view,
                                const TCaSAXAttributes& Attributes)
{
    kvld::Assert(!FObjects.empty(), kStartOnEmptyStack);
    FTags.Push(LocalName);
    const TEntry current = FObjects.back();
    if (!current.FElement)
        return 0;
    TObject* child = nullptr;
    const int code = current.FElement->StartElement(LocalName, Attributes, child);
    if (code == saxContinue) {
        if (child)
            PushObject(child);
    } else if (code == saxUnknownElement) {
        std::string text = "标签\"";
        text += LocalName;
        text += "\"对";
        text += current.FObject->ClassName();
        text += "对象来说，是个不可识别标签。\r这不影响文件打开，但你应该增加对这种情况的考虑。";
        kvld::ShowInformation(text);
    } else {
        kvld::Abort();
    }
    return 0;
}

int TCaSAXHandler::endElement(std::string_view, std::string_view LocalName, std::string_view)
{
    kvld::Assert(!FObjects.empty(), kEndOnEmptyStack);
    int action = saxActionNone;
    const TEntry top = FObjects.back();
    if (top.FElement) {
        if (top.FElement->EndElement(LocalName, action) != 0)
            kvld::Abort();
        if (action == saxActionPop || action == saxActionPopAndFree)
            FObjects.pop_back();
        if (action == saxActionPopAndFree)
            delete top.FObject;
    }
    FTags.Drop();
    return 0;
}

int TCaSAXHandler::characters(std::string_view Text)
{
    kvld::Assert(!FObjects.empty(), kTextOnEmptyStack);
    const std::string_view cleaned = kvld::CleanSAXText(Text, FText);
    const TEntry top = FObjects.back();
    if (!cleaned.empty() && top.FElement && top.FElement->Characters(FTags.Peek(), cleaned) != 0)
        kvld::Abort();
    return 0;
}

int TCaSAXHandler::error(int Line, int Column, std::string_view Message, int Code)
{
    kvld::ShowInformation(ReaderMessage("错误:(", Line, Column, Message, Code));
    return 0;
}

int TCaSAXHandler::fatalError(int Line, int Column, std::string_view Message, int Code)
{
    // The reader stops after a fatal error; the document was not read whole, so
    // the parse answers failure with this reason whether or not it is shown.
    const std::string text = ReaderMessage("致命错误:(", Line, Column, Message, Code);
    Fail(text);
    if (!FSuppressFatalErrors)
        kvld::ShowInformation(text);
    return 0;
}

int TCaSAXHandler::ignorableWarning(int Line, int Column, std::string_view Message, int Code)
{
    kvld::ShowInformation(ReaderMessage("警告:(", Line, Column, Message, Code));
    return 0;
}

// A large document is parsed on a thread of its own while the frame's thread
// builds the objects: the two halves of an open then take about as long as the
// longer of them instead of both. libxml2's callbacks record what they are
// handed, in order, into chunks that the frame's thread delivers through the
// same calls as a parse on one thread; values and texts are copied, as the
// parser's buffers move on, while names stay in the parser's dictionary until
// the parser is freed. When the frame stops the parse (an object's
// failure), the parser is stopped at its next callback and what it recorded
// after the failure is dropped, so the frame sees what it would have seen.
class kvld::detail::TSAXPipe {
public:
    TSAXPipe(TCaSAXHandler& Handler, xmlParserCtxtPtr Parser) : FHandler(Handler), FParser(Parser) {}

    // Parses on another thread and delivers here; false when no thread could
    // be started, before anything was parsed.
    bool Run();

    static void StartElement(void* Context, const xmlChar* LocalName, const xmlChar* Prefix, const xmlChar* URI,
                             int, const xmlChar**, int AttributeCount, int, const xmlChar** Attributes)
    {
        Record(Context, [&](TSAXPipe& Pipe) {
            const auto count = static_cast<std::size_t>(std::max(AttributeCount, 0));
            std::size_t bytes = 0;
            // Namespaces are rare in the system's files, and so are long
            // attribute lists: both are kept whole.
            bool spaced = Prefix || URI || count > 1024;
            for (std::size_t i = 0; i < count; ++i) {
                bytes += static_cast<std::size_t>(Attributes[i * 5 + 4] - Attributes[i * 5 + 3]);
                spaced = spaced || Attributes[i * 5 + 1] || Attributes[i * 5 + 2];
            }
            TChunk& chunk = Pipe.Room(bytes, spaced ? 0 : count, count);
            if (spaced) {
                const auto first = static_cast<std::uint32_t>(chunk.FSpaced.size());
                chunk.FSpaced.insert(chunk.FSpaced.end(), {Prefix, URI});
                for (std::size_t i = 0; i < count; ++i) {
                    const xmlChar* const* field = Attributes + i * 5;
                    const xmlChar* value = chunk.Keep(field[3], static_cast<std::size_t>(field[4] - field[3]));
                    chunk.FSpaced.insert(chunk.FSpaced.end(),
                                         {field[0], field[1], field[2], value, value + (field[4] - field[3])});
                }
                chunk.FEvents.push_back({LocalName, first, static_cast<std::uint32_t>(count), TKind::Start, true});
                return;
            }
            const auto first = static_cast<std::uint32_t>(chunk.FPlain.size());
            for (std::size_t i = 0; i < count; ++i) {
                const xmlChar* const* field = Attributes + i * 5;
                const auto length = static_cast<std::uint32_t>(field[4] - field[3]);
                const auto at = static_cast<std::uint32_t>(chunk.FUsed);
                chunk.Keep(field[3], length);
                chunk.FPlain.push_back({field[0], at, length});
            }
            chunk.FEvents.push_back({LocalName, first, static_cast<std::uint32_t>(count), TKind::Start, false});
        });
    }
    static void EndElement(void* Context, const xmlChar* LocalName, const xmlChar*, const xmlChar* URI)
    {
        Record(Context, [&](TSAXPipe& Pipe) {
            TChunk& chunk = Pipe.Room(0);
            if (URI) {
                chunk.FEvents.push_back({LocalName, static_cast<std::uint32_t>(chunk.FSpaced.size()), 0, TKind::End, true});
                chunk.FSpaced.insert(chunk.FSpaced.end(), {nullptr, URI});
            } else {
                chunk.FEvents.push_back({LocalName, 0, 0, TKind::End, false});
            }
        });
    }
    static void Characters(void* Context, const xmlChar* Text, int Length)
    {
        Record(Context, [&](TSAXPipe& Pipe) { Pipe.RecordText(TKind::Text, Text, std::max(Length, 0), 0); });
    }
    static void Error(void* Context, xmlErrorPtr Error)
    {
        if (!Context || !Error)
            return;
        Record(Context, [&](TSAXPipe& Pipe) {
            const std::string_view message = Error->message ? std::string_view(Error->message) : std::string_view();
            TChunk& chunk = Pipe.RecordText(TKind::Error, reinterpret_cast<const xmlChar*>(message.data()),
                                            message.size(), static_cast<std::uint32_t>(Error->level));
            chunk.FErrors.push_back({Error->line, Error->int2, Error->code});
        });
    }
    static void RefuseEntity(void* Context)
    {
        Record(Context, [&](TSAXPipe& Pipe) {
            const std::string text = TSAXBridge::RefusalText(Pipe.FParser);
            Pipe.RecordText(TKind::Refuse, reinterpret_cast<const xmlChar*>(text.data()), text.size(), 0);
            xmlStopParser(Pipe.FParser);
        });
    }
    static void EntityDecl(void* Context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
    {
        RefuseEntity(Context);
    }
    static void UnparsedEntityDecl(void* Context, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        RefuseEntity(Context);
    }

private:
    enum class TKind : std::uint8_t { Start, End, Text, Error, Refuse };
    // Names are libxml2's own, kept in the parser's dictionary until the
    // parser is freed; values and texts are copied into the chunk. The
    // chunks cross from one processor to another, so they are kept small.
    struct TEvent {
        const xmlChar* FName; // local name, or the copied text or message
        std::uint32_t FFirst; // a start's or end's first record; a text's or message's length
        std::uint32_t FCount; // attributes of a start, level of an error
        TKind FKind;
        bool FSpaced; // names with namespaces: records in FSpaced
    };
    // An attribute without namespace: its name and where its value lies.
    struct TPlainAttribute {
        const xmlChar* FName;
        std::uint32_t FValue;
        std::uint32_t FLength;
    };
    struct TErrorPlace {
        int FLine, FColumn, FCode;
    };
    // Records of a chunk, written past the parser's caches: their lines were
    // last read on the frame's processor, and claiming each back before a
    // write cost the parser a third of its time.
    template <class T, std::size_t Capacity> class TStreamed {
        static_assert(sizeof(T) % 8 == 0 && std::is_trivially_copyable_v<T>);

    public:
        static constexpr std::size_t kCapacity = Capacity;
        void push_back(const T& Record)
        {
            long long words[sizeof(T) / 8];
            std::memcpy(words, &Record, sizeof words);
            auto* at = reinterpret_cast<long long*>(FRecords.get() + FCount);
            for (std::size_t i = 0; i < std::size(words); ++i)
                _mm_stream_si64(at + i, words[i]);
            ++FCount;
        }
        std::size_t size() const { return FCount; }
        bool empty() const { return FCount == 0; }
        void clear() { FCount = 0; }
        const T& operator[](std::size_t Index) const { return FRecords[Index]; }
        const T* begin() const { return FRecords.get(); }
        const T* end() const { return FRecords.get() + FCount; }

    private:
        std::unique_ptr<T[]> FRecords = std::make_unique_for_overwrite<T[]>(Capacity);
        std::size_t FCount = 0;
    };
    struct TChunk {
        static constexpr std::size_t kBytes = 64 * 1024;
        TStreamed<TEvent, 2048> FEvents;
        TStreamed<TPlainAttribute, 4096> FPlain;
        // For an element with namespaces, its prefix and URI and then its
        // attributes in libxml2's layout, five pointers each (the values into
        // the chunk's bytes, which never move); for an end, its URI.
        std::vector<const xmlChar*> FSpaced;
        std::vector<TErrorPlace> FErrors;
        std::unique_ptr<char[]> FBytes;
        std::size_t FCapacity = 0;
        std::size_t FUsed = 0;

        explicit TChunk(std::size_t Bytes)
            : FBytes(std::make_unique_for_overwrite<char[]>(Bytes)), FCapacity(Bytes)
        {
        }
        bool Fits(std::size_t Bytes, std::size_t Attributes) const
        {
            return FEvents.size() < FEvents.kCapacity && FPlain.size() + Attributes <= FPlain.kCapacity
                && FCapacity - FUsed >= Bytes;
        }
        // Copies a text past the caches, as the records, in whole words: each
        // text starts on a word (Room counts the padding).
        const xmlChar* Keep(const xmlChar* Text, std::size_t Length)
        {
            char* at = FBytes.get() + FUsed;
            std::size_t i = 0;
            for (; i + 8 <= Length; i += 8) {
                long long word;
                std::memcpy(&word, Text + i, 8);
                _mm_stream_si64(reinterpret_cast<long long*>(at + i), word);
            }
            if (i < Length) {
                long long word = 0;
                std::memcpy(&word, Text + i, Length - i);
                _mm_stream_si64(reinterpret_cast<long long*>(at + i), word);
            }
            FUsed += (Length + 7) & ~std::size_t(7);
            return reinterpret_cast<const xmlChar*>(at);
        }
        void Clear()
        {
            FEvents.clear();
            FPlain.clear();
            FSpaced.clear();
            FErrors.clear();
            FUsed = 0;
        }
    };
    static constexpr std::size_t kMaxWaiting = 16; // chunks the parser may run ahead

    // Runs one recording callback on the parser's thread.
    template <class F> static void Record(void* Context, F&& Call)
    {
        auto& pipe = *static_cast<TSAXPipe*>(Context);
        if (pipe.FStop.FValue.load(std::memory_order_relaxed)) {
            xmlStopParser(pipe.FParser);
            return;
        }
        try {
            Call(pipe);
        } catch (const std::exception& e) {
            pipe.FailOnParserThread(e.what());
        } catch (...) {
            pipe.FailOnParserThread("解析时发生未知异常");
        }
    }
    // The chunk with room for one more event, Attributes plain attributes
    // and Texts texts of Bytes bytes in all.
    TChunk& Room(std::size_t Bytes, std::size_t Attributes = 0, std::size_t Texts = 0)
    {
        Bytes += Texts * 8;
        if (!FCurrent)
            FCurrent = NewChunk(Bytes);
        else if (!FCurrent->Fits(Bytes, Attributes))
            Post(Bytes);
        return *FCurrent;
    }
    TChunk& RecordText(TKind Kind, const xmlChar* Text, std::size_t Length, std::uint32_t Count)
    {
        TChunk& chunk = Room(Length, 0, 1);
        chunk.FEvents.push_back({chunk.Keep(Text, Length), static_cast<std::uint32_t>(Length), Count, Kind, false});
        return chunk;
    }
    void FailOnParserThread(const char* Reason) noexcept
    {
        try {
            FParserFailure = Reason;
        } catch (...) {
        }
        FParserFailed = true;
        xmlStopParser(FParser);
    }
    // A delivered chunk for reuse, or a new one, with room for Bytes.
    std::unique_ptr<TChunk> NewChunk(std::size_t Bytes)
    {
        if (Bytes <= TChunk::kBytes) {
            const std::lock_guard lock(FMutex);
            if (!FFree.empty()) {
                std::unique_ptr<TChunk> chunk = std::move(FFree.back());
                FFree.pop_back();
                return chunk;
            }
        }
        return std::make_unique<TChunk>(std::max(Bytes, TChunk::kBytes));
    }
    // Hands the current chunk over, waiting while the frame is far behind,
    // and starts one with room for Bytes.
    void Post(std::size_t Bytes)
    {
        _mm_sfence(); // the streamed events are seen before the chunk is
        {
            std::unique_lock lock(FMutex);
            FRoom.wait(lock, [&] { return FWaiting.size() < kMaxWaiting || FStop.FValue.load(); });
            FWaiting.push_back(std::move(FCurrent));
        }
        FReady.notify_one();
        FCurrent = NewChunk(Bytes);
    }
    void Produce() noexcept
    {
        xmlParseDocument(FParser);
        _mm_sfence(); // the streamed events are seen before the last chunk is
        {
            const std::lock_guard lock(FMutex);
            try {
                if (FCurrent && !FCurrent->FEvents.empty())
                    FWaiting.push_back(std::move(FCurrent));
            } catch (...) {
                FParserFailed = true;
            }
            FDone = true;
        }
        FReady.notify_one();
    }
    void RequestStop()
    {
        FStopped = true;
        {
            const std::lock_guard lock(FMutex);
            FStop.FValue = true;
        }
        FRoom.notify_all();
    }
    void Deliver(const TChunk& Chunk);

    TCaSAXHandler& FHandler;
    xmlParserCtxtPtr FParser;
    std::unique_ptr<TChunk> FCurrent; // filled by the parser's thread
    std::mutex FMutex;
    std::condition_variable FReady; // a chunk waits or the parse ended
    std::condition_variable FRoom;  // the parser may run on
    std::deque<std::unique_ptr<TChunk>> FWaiting;
    std::vector<std::unique_ptr<TChunk>> FFree; // delivered, kept for reuse
    bool FDone = false;
    // Read by the parser at each callback: on a line of its own, apart from
    // what both threads write.
    struct alignas(64) TStopFlag {
        std::atomic<bool> FValue{false};
    } FStop;
    bool FStopped = false;      // the frame's side: nothing more is delivered
    bool FParserFailed = false; // read after the parser's thread ended
    std::string FParserFailure;
    std::vector<const xmlChar*> FFields; // a start's attributes as libxml2 lays them out
};

bool kvld::detail::TSAXPipe::Run()
{
    std::thread parser;
    try {
        parser = std::thread([this] { Produce(); });
    } catch (...) {
        return false;
    }
    for (;;) {
        std::unique_ptr<TChunk> chunk;
        {
            std::unique_lock lock(FMutex);
            FReady.wait(lock, [&] { return !FWaiting.empty() || FDone; });
            if (FWaiting.empty())
                break;
            chunk = std::move(FWaiting.front());
            FWaiting.pop_front();
        }
        FRoom.notify_one();
        try {
            if (!FStopped)
                Deliver(*chunk);
            if (chunk->FCapacity == TChunk::kBytes) {
                chunk->Clear();
                const std::lock_guard lock(FMutex);
                FFree.push_back(std::move(chunk));
            }
        } catch (...) {
            if (!FStopped) {
                TSAXBridge::Fail(FHandler, "解析时发生未知异常");
                RequestStop();
            }
        }
    }
    parser.join();
    if (FParserFailed && !FStopped)
        TSAXBridge::Fail(FHandler, FParserFailure.empty() ? std::string_view("解析时发生未知异常") : FParserFailure);
    return true;
}

void kvld::detail::TSAXPipe::Deliver(const TChunk& Chunk)
{
    using Bridge = TSAXBridge;
    std::size_t error = 0;
    std::vector<const xmlChar*>& fields = FFields;
    for (const TEvent& event : Chunk.FEvents) {
        if (FStopped)
            return;
        bool goOn = true;
        const auto text = [&] { return std::string_view(reinterpret_cast<const char*>(event.FName), event.FFirst); };
        switch (event.FKind) {
        case TKind::Start: {
            const xmlChar* prefix = nullptr;
            const xmlChar* uri = nullptr;
            const xmlChar** attributes = nullptr;
            if (event.FSpaced) {
                const xmlChar* const* kept = Chunk.FSpaced.data() + event.FFirst;
                prefix = kept[0];
                uri = kept[1];
                attributes = const_cast<const xmlChar**>(kept + 2);
            } else {
                // libxml2's layout again, here where it is read.
                fields.resize(std::size_t(event.FCount) * 5);
                for (std::uint32_t i = 0; i < event.FCount; ++i) {
                    const TPlainAttribute& kept = Chunk.FPlain[event.FFirst + i];
                    const auto* value = reinterpret_cast<const xmlChar*>(Chunk.FBytes.get() + kept.FValue);
                    const xmlChar** field = fields.data() + std::size_t(i) * 5;
                    field[0] = kept.FName;
                    field[1] = nullptr;
                    field[2] = nullptr;
                    field[3] = value;
                    field[4] = value + kept.FLength;
                }
                attributes = fields.data();
            }
            goOn = Bridge::Guarded(FHandler, [&](TCaSAXHandler& Handler) {
                Bridge::DeliverStart(Handler, event.FName, prefix, uri, static_cast<int>(event.FCount), attributes);
            });
            break;
        }
        case TKind::End:
            goOn = Bridge::Guarded(FHandler, [&](TCaSAXHandler& Handler) {
                const xmlChar* uri = event.FSpaced ? Chunk.FSpaced[event.FFirst + 1] : nullptr;
                Handler.endElement(View(uri), View(event.FName), View(event.FName));
            });
            break;
        case TKind::Text:
            goOn = Bridge::Guarded(FHandler, [&](TCaSAXHandler& Handler) { Handler.characters(text()); });
            break;
        case TKind::Error: {
            const TErrorPlace& place = Chunk.FErrors[error++];
            goOn = Bridge::Guarded(FHandler, [&](TCaSAXHandler& Handler) {
                Bridge::DeliverError(Handler, static_cast<int>(event.FCount), place.FLine, place.FColumn, text(),
                                     place.FCode);
            });
            break;
        }
        case TKind::Refuse:
            Bridge::Fail(FHandler, text());
            goOn = false;
            break;
        }
        if (!goOn)
            RequestStop();
    }
}

bool kvld::detail::TSAXBridge::ParseOnOwnThread(TCaSAXHandler& Handler, xmlSAXHandler& Sax,
                                                 int (*Read)(void* Input, char* Buffer, int Length), void* Input)
{
    using Pipe = TSAXPipe;
    Sax.startElementNs = &Pipe::StartElement;
    Sax.endElementNs = &Pipe::EndElement;
    Sax.characters = &Pipe::Characters;
    Sax.cdataBlock = &Pipe::Characters;
    Sax.ignorableWhitespace = &Pipe::Characters;
    Sax.serror = &Pipe::Error;
    Sax.entityDecl = &Pipe::EntityDecl;
    Sax.unparsedEntityDecl = &Pipe::UnparsedEntityDecl;
    // The context is made here with a stand-in for the pipe, which needs the
    // context: both are set before the parse starts.
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(
        xmlCreateIOParserCtxt(&Sax, nullptr, Read, nullptr, Input, XML_CHAR_ENCODING_NONE), &xmlFreeParserCtxt);
    if (!parser) {
        Handler.Fail("无法创建XML解析器");
        return false;
    }
    xmlCtxtUseOptions(parser.get(), XML_PARSE_NONET);
    Pipe pipe(Handler, parser.get());
    parser->userData = &pipe;
    if (!pipe.Run()) {
        // No thread: the parse runs here, on the frame's own callbacks.
        parser->userData = &Handler;
        SetDirectCallbacks(*parser->sax);
        Handler.FParser = parser.get();
        xmlParseDocument(parser.get());
        Handler.FParser = nullptr;
    }
    return Finish(Handler, parser.get());
}

bool kvld::detail::TSAXBridge::Run(TCaSAXHandler& Handler, int (*Read)(void* Input, char* Buffer, int Length),
                                   void* Input, bool OwnThread)
{
    ReadGB2312AsGB18030();
    xmlSAXHandler sax{};
    sax.initialized = XML_SAX2_MAGIC;
    if (OwnThread)
        return ParseOnOwnThread(Handler, sax, Read, Input);
    SetDirectCallbacks(sax);
    // No ioclose: the input belongs to the caller and outlives the parser.
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(
        xmlCreateIOParserCtxt(&sax, &Handler, Read, nullptr, Input, XML_CHAR_ENCODING_NONE), &xmlFreeParserCtxt);
    if (!parser) {
        Handler.Fail("无法创建XML解析器");
        return false;
    }
    // Untrusted input: no network; no entity substitution and no DTD loading,
    // as XML_PARSE_NOENT and XML_PARSE_DTDLOAD stay off; libxml2's limits on
    // entity expansion and node depth stay on (no XML_PARSE_HUGE).
    xmlCtxtUseOptions(parser.get(), XML_PARSE_NONET);
    // The readers' fixed names, as this parse's dictionary holds them (the
    // context field is the caller's own; libxml2 never reads it).
    TInternedNames names(parser->dict);
    parser->_private = &names;
    Handler.FParser = parser.get();
    xmlParseDocument(parser.get());
    Handler.FParser = nullptr;
    parser->_private = nullptr;
    return Finish(Handler, parser.get());
}

void kvld::detail::TSAXBridge::SetDirectCallbacks(xmlSAXHandler& Sax)
{
    Sax.startElementNs = &StartElement;
    Sax.endElementNs = &EndElement;
    Sax.characters = &Characters;
    Sax.cdataBlock = &Characters;
    // The same callback for both, so that libxml2 never sets white space apart.
    Sax.ignorableWhitespace = &Characters;
    Sax.serror = &Error;
    Sax.entityDecl = &EntityDecl;
    Sax.unparsedEntityDecl = &UnparsedEntityDecl;
}

bool kvld::detail::TSAXBridge::Finish(TCaSAXHandler& Handler, xmlParserCtxtPtr Parser)
{
    const bool wellFormed = Parser->wellFormed != 0;
    if (Parser->myDoc) // never built by these callbacks; freed should libxml2 make one
        xmlFreeDoc(Parser->myDoc);
    if (!wellFormed)
        Handler.Fail("XML文件格式错误");
    return !Handler.FFailed;
}

namespace {

// From this size a document is parsed on a thread of its own (TSAXPipe):
// below it, starting the thread costs about what it would save. On one
// processor the two threads would only take turns, so the parse streams on
// the reading thread.
constexpr std::int64_t kOwnThreadFrom = 256 * 1024;

bool ParseOnOwnThreadAt(std::int64_t Size) { return Size >= kOwnThreadFrom && kvld::ProcessorsOfThisProcess() > 1; }

} // namespace

bool TCaSAXHandler::Parse(int (*Read)(void* Input, char* Buffer, int Length), void* Input)
{
    return kvld::detail::TSAXBridge::Run(*this, Read, Input, false);
}

bool TCaSAXHandler::ParseBuffer(std::string_view Buffer)
{
    TBufferInput input{Buffer};
    return kvld::detail::TSAXBridge::Run(*this, &ReadBuffer, &input,
                                         ParseOnOwnThreadAt(static_cast<std::int64_t>(Buffer.size())));
}

bool TCaSAXHandler::ParseFile(const std::filesystem::path& Path)
{
    std::unique_ptr<kvld::TFileStream> file;
    std::int64_t size = 0;
    try {
        file = std::make_unique<kvld::TFileStream>(Path, kvld::TFileMode::OpenRead);
        size = file->Size();
    } catch (const std::exception& e) {
        if (!file) {
            Fail(e.what());
            return false;
        }
    }
    TFileInput input{*file};
    return kvld::detail::TSAXBridge::Run(*this, &ReadFile, &input, ParseOnOwnThreadAt(size));
}

namespace kvld {

std::string_view CleanSAXText(std::string_view Text, std::string& Buffer)
{
    // Each character compared in place: find_first_of would look every one
    // up in the set by a call, which costs more than most short texts.
    if (std::none_of(Text.begin(), Text.end(), [](char C) { return C == '\t' || C == '\n' || C == '&'; }))
        return Text;
    Buffer.clear();
    for (const char c : Text)
        if (c != '\t' && c != '\n')
            Buffer += c;
    if (Buffer.find('&') == std::string::npos)
        return Buffer;
    // The four entity texts start with "&" and hold no other "&", so no two
    // matches overlap and one scan equals replacing them one after the other.
    struct TEntity {
        std::string_view FText;
        char FCharacter;
    };
    static constexpr TEntity kEntities[] = {{"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    std::size_t out = 0;
    for (std::size_t in = 0; in < Buffer.size();) {
        const std::string_view rest = std::string_view(Buffer).substr(in);
        const auto* hit = rest.front() == '&'
            ? std::find_if(std::begin(kEntities), std::end(kEntities),
                           [&](const TEntity& E) { return rest.starts_with(E.FText); })
            : std::end(kEntities);
        if (hit != std::end(kEntities)) {
            Buffer[out++] = hit->FCharacter;
            in += hit->FText.size();
        } else {
            Buffer[out++] = Buffer[in++];
        }
    }
    Buffer.resize(out);
    return Buffer;
}

bool ParseXmlFile(const std::filesystem::path& Path, TObject* Root, std::string* ErrorText)
{
    TCaSAXHandler handler(Root);
    const bool ok = handler.ParseFile(Path);
    if (ErrorText)
        *ErrorText = handler.GetErrorText();
    return ok;
}

bool ParseXmlBuffer(std::string_view Buffer, TObject* Root, std::string* ErrorText)
{
    TCaSAXHandler handler(Root);
    const bool ok = handler.ParseBuffer(Buffer);
    if (ErrorText)
        *ErrorText = handler.GetErrorText();
    return ok;
}

} // namespace kvld
