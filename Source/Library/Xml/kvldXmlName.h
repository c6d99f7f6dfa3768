#pragma once
// The one rule for element and attribute names that the XML reader and writer
// share: the Name production of XML 1.0 (fifth edition) over UTF-8, which is
// what the parser accepts. A name the reader let through is one the writer
// writes, so that a document that loads can be saved again.
#include <string_view>

namespace kvld {

bool IsXmlName(std::string_view Name);

} // namespace kvld
