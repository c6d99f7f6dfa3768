#include "BusiModel/Foundation/unCaSAXHandler.h"

#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldStream.h"

#include <libxml/encoding.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cstring>
#include <memory>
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

// The attributes of one start tag, straight over libxml2's SAX2 array: five
// pointers per attribute (local name, prefix, URI, value, end of value). Values
// are UTF-8 slices of the parser's buffer. Without entity substitution libxml2
// hands every "&" of a value on as the reference "&#38;", so that is the one
// sequence a value needs decoded.
class TSAX2Attributes final : public TCaSAXAttributes {
public:
    TSAX2Attributes(const xmlChar** Attributes, int Count) : FAttributes(Attributes), FCount(Count) {}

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
        if (i < 0)
            return false;
        const std::string_view raw = this->Value(i);
        if (!HasAmpersand(raw)) {
            Value = raw;
            return true;
        }
        // Decoded once per attribute and kept for the element, so that every
        // view answered stays valid while the element is read.
        if (!FDecoded)
            FDecoded = std::make_unique<std::string[]>(static_cast<std::size_t>(FCount));
        std::string& decoded = FDecoded[static_cast<std::size_t>(i)];
        if (decoded.empty())
            Decode(raw, decoded);
        Value = decoded;
        return true;
    }

private:
    // The index of the attribute, -1 when the element has none of that name.
    int Find(std::string_view LocalName) const
    {
        // Readers mostly ask for the attributes in the order they were
        // written, so the search starts after the last one found.
        for (int n = 0, i = FNext; n < FCount; ++n, i = i + 1 == FCount ? 0 : i + 1) {
            // Looked up with the empty namespace: prefixed attributes do not match.
            if (FAttributes[i * 5 + 2] == nullptr && SameName(FAttributes[i * 5], LocalName)) {
                FNext = i + 1 == FCount ? 0 : i + 1;
                return i;
            }
        }
        return -1;
    }
    // Most values are a few bytes long: a plain scan costs less than the call.
    static bool HasAmpersand(std::string_view Raw)
    {
        if (Raw.size() > 32)
            return std::memchr(Raw.data(), '&', Raw.size()) != nullptr;
        return std::find(Raw.begin(), Raw.end(), '&') != Raw.end();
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
    mutable int FNext = 0; // where the next search starts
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

// The C callbacks of libxml2. No exception may cross libxml2: every failure in
// an object or in the frame stops the parser and is kept as the parse's reason.
struct kvld::detail::TSAXBridge {
    static TCaSAXHandler& Handler(void* Context) { return *static_cast<TCaSAXHandler*>(Context); }

    template <class F> static void Guard(void* Context, F&& Call)
    {
        TCaSAXHandler& handler = Handler(Context);
        try {
            Call(handler);
        } catch (const std::exception& e) {
            Stop(handler, e.what());
        } catch (...) {
            Stop(handler, "解析时发生未知异常");
        }
    }

    static void Stop(TCaSAXHandler& Handler, std::string_view Reason)
    {
        Handler.Fail(Reason);
        if (Handler.FParser)
            xmlStopParser(static_cast<xmlParserCtxtPtr>(Handler.FParser));
    }

    static void StartElement(void* Context, const xmlChar* LocalName, const xmlChar* Prefix, const xmlChar* URI,
                             int, const xmlChar**, int AttributeCount, int, const xmlChar** Attributes)
    {
        Guard(Context, [&](TCaSAXHandler& Handler) {
            const TSAX2Attributes list(Attributes, AttributeCount);
            const std::string_view name = View(LocalName);
            if (Prefix) {
                std::string qname(View(Prefix));
                qname += ':';
                qname += name;
                Handler.startElement(View(URI), name, qname, list);
            } else {
                Handler.startElement(View(URI), name, name, list);
            }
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
            std::string_view message = Error->message ? std::string_view(Error->message) : std::string_view();
            while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
                message.remove_suffix(1);
            switch (Error->level) {
            case XML_ERR_WARNING: Handler.ignorableWarning(Error->line, Error->int2, message, Error->code); break;
            case XML_ERR_ERROR: Handler.error(Error->line, Error->int2, message, Error->code); break;
            default: Handler.fatalError(Error->line, Error->int2, message, Error->code); break;
            }
        });
    }

    // A declared entity could pull in outside files or expand without bound:
    // documents that declare any are refused.
    static void RefuseEntity(void* Context)
    {
        TCaSAXHandler& handler = Handler(Context);
        auto* parser = static_cast<xmlParserCtxtPtr>(handler.FParser);
        const int line = parser && parser->input ? parser->input->line : 0;
        const int column = parser && parser->input ? parser->input->col : 0;
        std::string text = "文件声明了实体，不予读取";
        Stop(handler, AppendPosition(text, line, column));
    }
    static void EntityDecl(void* Context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
    {
        RefuseEntity(Context);
    }
    static void UnparsedEntityDecl(void* Context, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        RefuseEntity(Context);
    }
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

bool TCaSAXHandler::Parse(int (*Read)(void* Input, char* Buffer, int Length), void* Input)
{
    using Bridge = kvld::detail::TSAXBridge;
    ReadGB2312AsGB18030();

    xmlSAXHandler sax{};
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = &Bridge::StartElement;
    sax.endElementNs = &Bridge::EndElement;
    sax.characters = &Bridge::Characters;
    sax.cdataBlock = &Bridge::Characters;
    // The same callback for both, so that libxml2 never sets white space apart.
    sax.ignorableWhitespace = &Bridge::Characters;
    sax.serror = &Bridge::Error;
    sax.entityDecl = &Bridge::EntityDecl;
    sax.unparsedEntityDecl = &Bridge::UnparsedEntityDecl;

    // No ioclose: the input belongs to the caller and outlives the parser.
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(
        xmlCreateIOParserCtxt(&sax, this, Read, nullptr, Input, XML_CHAR_ENCODING_NONE), &xmlFreeParserCtxt);
    if (!parser) {
        Fail("无法创建XML解析器");
        return false;
    }
    // Untrusted input: no network; no entity substitution and no DTD loading,
    // as XML_PARSE_NOENT and XML_PARSE_DTDLOAD stay off; libxml2's limits on
    // entity expansion and node depth stay on (no XML_PARSE_HUGE).
    xmlCtxtUseOptions(parser.get(), XML_PARSE_NONET);
    FParser = parser.get();
    xmlParseDocument(parser.get());
    FParser = nullptr;
    const bool wellFormed = parser->wellFormed != 0;
    if (parser->myDoc) // never built by these callbacks; freed should libxml2 make one
        xmlFreeDoc(parser->myDoc);
    if (!wellFormed)
        Fail("XML文件格式错误");
    return !FFailed;
}

bool TCaSAXHandler::ParseBuffer(std::string_view Buffer)
{
    TBufferInput input{Buffer};
    return Parse(&ReadBuffer, &input);
}

bool TCaSAXHandler::ParseFile(const std::filesystem::path& Path)
{
    std::unique_ptr<kvld::TFileStream> file;
    try {
        file = std::make_unique<kvld::TFileStream>(Path, kvld::TFileMode::OpenRead);
    } catch (const std::exception& e) {
        Fail(e.what());
        return false;
    }
    TFileInput input{*file};
    return Parse(&ReadFile, &input);
}

namespace kvld {

std::string_view CleanSAXText(std::string_view Text, std::string& Buffer)
{
    if (Text.find_first_of("\t\n&") == std::string_view::npos)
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
