#pragma once
// One element of a document as XML text, for handing a part of a document
// to a reader that takes text.
#include <string>

namespace kvld {

class TXmlNode;

// The element with everything below it, in UTF-8, written as the documents
// write their elements; empty for no node.
std::string ElementText(const TXmlNode& Node);

} // namespace kvld
