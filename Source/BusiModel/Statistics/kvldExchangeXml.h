#pragma once
// What the bill exchange writers share: elements spelled without
// indentation or line breaks, every model value escaped, written through the
// shared XML text writer in the current output encoding.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace kvld {

class TStream;

using TXmlAttrs = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// '<Name a="v" ...' with every value escaped; the caller closes it.
std::string XmlOpenTag(std::string_view Name, TXmlAttrs Attrs);
// '<Name a="v" .../>'.
std::string XmlEmptyTag(std::string_view Name, TXmlAttrs Attrs);
// '<Name a="v" ...>'.
std::string XmlStartTag(std::string_view Name, TXmlAttrs Attrs);
std::string XmlEndTag(std::string_view Name);

// WriteXmlText in the program's current output encoding.
void WriteExchangeText(TStream* Stream, std::string_view Text);

} // namespace kvld
