#include "Platform/Core/kvldPageVariant.h"

#include <bit>

namespace kvld {

PageVariant& PageVariant::operator=(const TVariant& Value)
{
    FType = Value.Type();
    FNumber = 0;
    FOrdinal = 0;
    FText.clear();
    switch (FType) {
    case TVarType::Empty:
    case TVarType::Null: break;
    case TVarType::Boolean: FOrdinal = Value.AsBoolean() ? 1 : 0; break;
    case TVarType::Integer:
    case TVarType::Int64: FOrdinal = Value.AsInt64(); break;
    case TVarType::Double: FNumber = Value.AsDouble(); break;
    case TVarType::String: FText = Value.StringRef(); break;
    case TVarType::Object: FOrdinal = static_cast<std::int64_t>(std::bit_cast<std::uintptr_t>(Value.AsObject())); break;
    }
    return *this;
}

TVariant PageVariant::Get() const
{
    switch (FType) {
    case TVarType::Empty: return {};
    case TVarType::Null: return TVariant::Null();
    case TVarType::Boolean: return TVariant(FOrdinal != 0);
    case TVarType::Integer: return TVariant(static_cast<int>(FOrdinal));
    case TVarType::Int64: return TVariant(static_cast<long long>(FOrdinal));
    case TVarType::Double: return TVariant(FNumber);
    case TVarType::String: return TVariant(FText.view());
    case TVarType::Object: return TVariant(std::bit_cast<TObject*>(static_cast<std::uintptr_t>(FOrdinal)));
    }
    return {};
}

} // namespace kvld
