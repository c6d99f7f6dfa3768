#include "Platform/Grid/kvldComponentText.h"

#include "Platform/Core/kvldUtf16.h"

#include <cctype>
#include <charconv>

namespace kvld {

TTextValue::TTextValue() = default;
TTextValue::TTextValue(const TTextValue& Other) = default;
TTextValue::TTextValue(TTextValue&& Other) noexcept = default;
TTextValue& TTextValue::operator=(const TTextValue& Other) = default;
TTextValue& TTextValue::operator=(TTextValue&& Other) noexcept = default;
TTextValue::~TTextValue() = default;

TTextValue TTextValue::Integer(std::int64_t Value)
{
    TTextValue v;
    v.FInt = Value;
    return v;
}
TTextValue TTextValue::Ident(std::string Value)
{
    TTextValue v;
    v.FKind = vkIdent;
    v.FText = std::move(Value);
    return v;
}
TTextValue TTextValue::String(std::string Value)
{
    TTextValue v;
    v.FKind = vkString;
    v.FText = std::move(Value);
    return v;
}
TTextValue TTextValue::Set(std::vector<std::string> Members)
{
    TTextValue v;
    v.FKind = vkSet;
    v.FSet = std::move(Members);
    return v;
}
TTextValue TTextValue::IntList(std::vector<std::int64_t> Values)
{
    TTextValue v;
    v.FKind = vkIntList;
    v.FInts = std::move(Values);
    return v;
}
TTextValue TTextValue::Collection(std::vector<TTextProps> Items)
{
    TTextValue v;
    v.FKind = vkCollection;
    v.FItems = std::move(Items);
    return v;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

constexpr std::size_t kLineLength = 64;

class TTextWriter {
public:
    std::string FOut;

    void NewLine(int Level)
    {
        FOut += "\r\n";
        FOut.append(static_cast<std::size_t>(Level) * 2, ' ');
    }

    // Printable ASCII runs in quotes, every other character as "#" and its code;
    // a string longer than a line starts on a line of its own and continues with " +".
    void WriteString(const std::string& Utf8, int Level)
    {
        const std::u16string s = Utf8ToUtf16(Utf8);
        if (s.empty()) {
            FOut += "''";
            return;
        }
        if (s.size() > kLineLength)
            NewLine(Level + 1);
        std::size_t i = 0;
        std::size_t lineStart = 0;
        while (i < s.size()) {
            bool lineBreak = false;
            if (s[i] >= u' ' && s[i] <= u'~') {
                FOut += '\'';
                do {
                    FOut += s[i] == u'\'' ? std::string("''") : std::string(1, static_cast<char>(s[i]));
                    ++i;
                } while (i < s.size() && s[i] >= u' ' && s[i] <= u'~' && i - lineStart < kLineLength);
                FOut += '\'';
            } else {
                FOut += '#' + std::to_string(static_cast<unsigned>(s[i]));
                ++i;
            }
            lineBreak = i - lineStart >= kLineLength;
            if (lineBreak && i < s.size()) {
                FOut += " +";
                NewLine(Level + 1);
                lineStart = i;
            }
        }
    }

    void WriteProps(const TTextProps& Props, int Level)
    {
        for (const auto& [name, value] : Props) {
            NewLine(Level);
            FOut += name + " = ";
            WriteValue(value, Level);
        }
    }

    void WriteValue(const TTextValue& Value, int Level)
    {
        switch (Value.FKind) {
        case TTextValue::vkInteger:
            FOut += std::to_string(Value.FInt);
            break;
        case TTextValue::vkIdent:
            FOut += Value.FText;
            break;
        case TTextValue::vkString:
            WriteString(Value.FText, Level);
            break;
        case TTextValue::vkSet:
            FOut += '[';
            for (std::size_t i = 0; i < Value.FSet.size(); ++i)
                FOut += (i ? ", " : "") + Value.FSet[i];
            FOut += ']';
            break;
        case TTextValue::vkIntList:
            FOut += '(';
            for (std::int64_t v : Value.FInts) {
                NewLine(Level + 1);
                FOut += std::to_string(v);
            }
            FOut += ')';
            break;
        case TTextValue::vkCollection:
            FOut += '<';
            for (const TTextProps& item : Value.FItems) {
                NewLine(Level + 1);
                FOut += "item";
                WriteProps(item, Level + 2);
                NewLine(Level + 1);
                FOut += "end";
            }
            FOut += '>';
            break;
        }
    }
};

} // namespace

std::string WriteComponentText(const TTextObject& Object)
{
    TTextWriter writer;
    writer.FOut = "object " + Object.FName + ": " + Object.FClassName;
    writer.WriteProps(Object.FProps, 1);
    writer.NewLine(0);
    writer.FOut += "end\r\n";
    return writer.FOut;
}

// ---------------------------------------------------------------------------
// Reading

namespace {

class TTextParser {
public:
    explicit TTextParser(std::string_view Text) : FText(Text) {}

    bool ReadObject(TTextObject& Object)
    {
        if (!Keyword("object") && !Keyword("inherited") && !Keyword("inline"))
            return false;
        if (!Name(Object.FName))
            return false;
        SkipBlanks();
        if (Peek() != ':')
            return false;
        ++FPos;
        if (!Name(Object.FClassName))
            return false;
        while (true) {
            SkipBlanks();
            if (Keyword("end"))
                return true;
            if (AtKeyword("object") || AtKeyword("inherited") || AtKeyword("inline")) {
                TTextObject child;
                if (!ReadObject(child))
                    return false;
                continue;
            }
            std::string name;
            TTextValue value;
            if (!Name(name) || !Expect('=') || !Value(value))
                return false;
            Object.FProps.emplace_back(std::move(name), std::move(value));
        }
    }

    bool AtEnd()
    {
        SkipBlanks();
        return FPos >= FText.size();
    }

private:
    char Peek() const { return FPos < FText.size() ? FText[FPos] : '\0'; }
    void SkipBlanks()
    {
        while (FPos < FText.size() && std::isspace(static_cast<unsigned char>(FText[FPos])))
            ++FPos;
    }
    bool Expect(char C)
    {
        SkipBlanks();
        if (Peek() != C)
            return false;
        ++FPos;
        return true;
    }
    static bool IdentChar(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '.'; }
    bool Name(std::string& Out)
    {
        SkipBlanks();
        const std::size_t start = FPos;
        while (FPos < FText.size() && IdentChar(FText[FPos]))
            ++FPos;
        Out.assign(FText.substr(start, FPos - start));
        return !Out.empty();
    }
    bool AtKeyword(std::string_view Word)
    {
        SkipBlanks();
        if (FText.substr(FPos, Word.size()) != Word)
            return false;
        const std::size_t after = FPos + Word.size();
        return after >= FText.size() || !IdentChar(FText[after]);
    }
    bool Keyword(std::string_view Word)
    {
        if (!AtKeyword(Word))
            return false;
        FPos += Word.size();
        return true;
    }
    bool Integer(std::int64_t& Out)
    {
        SkipBlanks();
        const char* first = FText.data() + FPos;
        const char* last = FText.data() + FText.size();
        if (first != last && *first == '+')
            ++first;
        const auto [ptr, ec] = std::from_chars(first, last, Out);
        if (ec != std::errc() || (ptr != last && IdentChar(*ptr)))
            return false;
        FPos = static_cast<std::size_t>(ptr - FText.data());
        return true;
    }
    bool String(std::string& Out)
    {
        std::u16string text;
        while (true) {
            SkipBlanks();
            if (Peek() == '\'') {
                ++FPos;
                while (true) {
                    if (FPos >= FText.size())
                        return false;
                    if (FText[FPos] == '\'') {
                        if (FPos + 1 < FText.size() && FText[FPos + 1] == '\'') {
                            text += u'\'';
                            FPos += 2;
                            continue;
                        }
                        ++FPos;
                        break;
                    }
                    // Quoted parts are ASCII when written; take anything else as UTF-8.
                    const std::size_t start = FPos;
                    while (FPos < FText.size() && FText[FPos] != '\'' && FText[FPos] != '\r' && FText[FPos] != '\n')
                        ++FPos;
                    if (FPos >= FText.size() || FText[FPos] != '\'')
                        return false;
                    text += Utf8ToUtf16(FText.substr(start, FPos - start));
                }
            } else if (Peek() == '#') {
                ++FPos;
                std::int64_t code = 0;
                if (!Integer(code) || code < 0 || code > 0xFFFF)
                    return false;
                text += static_cast<char16_t>(code);
            } else if (Peek() == '+') {
                ++FPos;
            } else {
                break;
            }
        }
        Out = Utf16ToUtf8(text);
        return true;
    }
    bool Value(TTextValue& Out)
    {
        SkipBlanks();
        const char c = Peek();
        if (c == '\'' || c == '#') {
            Out.FKind = TTextValue::vkString;
            return String(Out.FText);
        }
        if (c == '[') {
            ++FPos;
            Out.FKind = TTextValue::vkSet;
            SkipBlanks();
            if (Peek() == ']') {
                ++FPos;
                return true;
            }
            while (true) {
                std::string member;
                if (!Name(member))
                    return false;
                Out.FSet.push_back(std::move(member));
                SkipBlanks();
                if (Peek() == ']') {
                    ++FPos;
                    return true;
                }
                if (!Expect(','))
                    return false;
            }
        }
        if (c == '(') {
            ++FPos;
            Out.FKind = TTextValue::vkIntList;
            while (!Expect(')')) {
                std::int64_t v = 0;
                if (!Integer(v))
                    return false;
                Out.FInts.push_back(v);
            }
            return true;
        }
        if (c == '<') {
            ++FPos;
            Out.FKind = TTextValue::vkCollection;
            while (!Expect('>')) {
                if (!Keyword("item"))
                    return false;
                TTextProps item;
                while (!Keyword("end")) {
                    std::string name;
                    TTextValue value;
                    if (!Name(name) || !Expect('=') || !Value(value))
                        return false;
                    item.emplace_back(std::move(name), std::move(value));
                }
                Out.FItems.push_back(std::move(item));
            }
            return true;
        }
        if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) {
            Out.FKind = TTextValue::vkInteger;
            return Integer(Out.FInt);
        }
        Out.FKind = TTextValue::vkIdent;
        return Name(Out.FText);
    }

    std::string_view FText;
    std::size_t FPos = 0;
};

} // namespace

bool ReadComponentText(std::string_view Text, TTextObject& Object)
{
    TTextParser parser(Text);
    Object = {};
    return parser.ReadObject(Object) && parser.AtEnd();
}

} // namespace kvld
