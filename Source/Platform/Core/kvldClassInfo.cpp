#include "Platform/Core/kvldClassInfo.h"

#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"

#include <algorithm>

const kvld::TClassInfo& TObject::StaticClassInfo()
{
    static const kvld::TClassInfo info{"TObject", nullptr, nullptr, {}};
    return info;
}

namespace kvld {

bool TClassInfo::InheritsFrom(std::string_view ClassName) const
{
    for (auto* c = this; c; c = c->FParent)
        if (SameText(c->FName, ClassName))
            return true;
    return false;
}

int TClassInfo::PropCount() const
{
    int n = 0;
    for (auto* c = this; c; c = c->FParent)
        n += static_cast<int>(c->FOwnProps.size());
    return n;
}

const TPropInfo* TClassInfo::PropAt(int Index) const
{
    if (Index < 0)
        return nullptr;
    // Ancestors come first: collect the chain root-first.
    const TClassInfo* chain[64];
    int depth = 0;
    for (auto* c = this; c && depth < 64; c = c->FParent)
        chain[depth++] = c;
    for (int i = depth - 1; i >= 0; --i) {
        const auto n = static_cast<int>(chain[i]->FOwnProps.size());
        if (Index < n)
            return &chain[i]->FOwnProps[static_cast<std::size_t>(Index)];
        Index -= n;
    }
    return nullptr;
}

const TPropInfo* TClassInfo::FindProp(std::string_view Name, int* Index) const
{
    if (Name.empty())
        return nullptr;
    const int count = PropCount();
    for (int i = 0; i < count; ++i) {
        const TPropInfo* p = PropAt(i);
        if (SameText(p->FName, Name)) {
            if (Index)
                *Index = i;
            return p;
        }
    }
    return nullptr;
}

TClassRegistry& TClassRegistry::Instance() { return ContextCore().ClassRegistry(); }

namespace {
bool NameLess(const TClassInfo* A, std::string_view B) { return CompareText(A->FName, B) < 0; }
} // namespace

void TClassRegistry::Register(const TClassInfo& Info)
{
    auto it = std::lower_bound(FClasses.begin(), FClasses.end(), std::string_view(Info.FName), NameLess);
    if (it != FClasses.end() && SameText((*it)->FName, Info.FName)) {
        *it = &Info;
        return;
    }
    FClasses.insert(it, &Info);
}

const TClassInfo* TClassRegistry::Find(std::string_view ClassName) const
{
    auto it = std::lower_bound(FClasses.begin(), FClasses.end(), ClassName, NameLess);
    if (it != FClasses.end() && SameText((*it)->FName, ClassName))
        return *it;
    return nullptr;
}

TObject* TClassRegistry::Create(std::string_view ClassName) const
{
    const TClassInfo* info = Find(ClassName);
    return info && info->FFactory ? info->FFactory() : nullptr;
}

} // namespace kvld
