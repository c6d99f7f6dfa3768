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

bool TClassInfo::InheritsFrom(const TClassInfo& other) const
{
    for (auto* c = this; c; c = c->Parent)
        if (c == &other)
            return true;
    return false;
}

bool TClassInfo::InheritsFrom(std::string_view className) const
{
    for (auto* c = this; c; c = c->Parent)
        if (SameText(c->Name, className))
            return true;
    return false;
}

int TClassInfo::PropCount() const
{
    int n = 0;
    for (auto* c = this; c; c = c->Parent)
        n += static_cast<int>(c->OwnProps.size());
    return n;
}

const TPropInfo* TClassInfo::PropAt(int index) const
{
    if (index < 0)
        return nullptr;
    // Ancestors come first: collect the chain root-first.
    const TClassInfo* chain[64];
    int depth = 0;
    for (auto* c = this; c && depth < 64; c = c->Parent)
        chain[depth++] = c;
    for (int i = depth - 1; i >= 0; --i) {
        const auto n = static_cast<int>(chain[i]->OwnProps.size());
        if (index < n)
            return &chain[i]->OwnProps[static_cast<std::size_t>(index)];
        index -= n;
    }
    return nullptr;
}

const TPropInfo* TClassInfo::FindProp(std::string_view name, int* index) const
{
    if (name.empty())
        return nullptr;
    const int count = PropCount();
    for (int i = 0; i < count; ++i) {
        const TPropInfo* p = PropAt(i);
        if (SameText(p->Name, name)) {
            if (index)
                *index = i;
            return p;
        }
    }
    return nullptr;
}

TClassRegistry& TClassRegistry::Instance() { return ContextCore().ClassRegistry(); }

namespace {
bool NameLess(const TClassInfo* a, std::string_view b) { return CompareText(a->Name, b) < 0; }
} // namespace

void TClassRegistry::Register(const TClassInfo& info)
{
    auto it = std::lower_bound(FClasses.begin(), FClasses.end(), std::string_view(info.Name), NameLess);
    if (it != FClasses.end() && SameText((*it)->Name, info.Name)) {
        *it = &info;
        return;
    }
    FClasses.insert(it, &info);
}

const TClassInfo* TClassRegistry::Find(std::string_view className) const
{
    auto it = std::lower_bound(FClasses.begin(), FClasses.end(), className, NameLess);
    if (it != FClasses.end() && SameText((*it)->Name, className))
        return *it;
    return nullptr;
}

TObject* TClassRegistry::Create(std::string_view className) const
{
    const TClassInfo* info = Find(className);
    return info && info->Factory ? info->Factory() : nullptr;
}

} // namespace kvld
