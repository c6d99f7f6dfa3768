#pragma once
// Readers of attributes that a file must carry: a missing one raises
// ECaMissingAttribute, a text that is no number of the kind EConvertError.
#include <cstdint>
#include <string>
#include <string_view>

class TCaSAXAttributes;

namespace kvld {

std::int32_t RequiredIntAttr(const TCaSAXAttributes& Attributes, std::string_view Name);
std::int64_t RequiredInt64Attr(const TCaSAXAttributes& Attributes, std::string_view Name);
// The item ID: an unsigned 32-bit decimal text, as TCaBaseItem::SetID takes it.
std::string RequiredIDAttr(const TCaSAXAttributes& Attributes);
// As written: decimal, "NAN", "INF" or "-INF".
double RequiredFloatAttr(const TCaSAXAttributes& Attributes, std::string_view Name);

} // namespace kvld
