#pragma once
// Snap lines gathered for an owner (a graphic, an axis-net link) live outside
// the undo pages, in one store per owner class; the owner's read cache only
// points into it and is forgotten when pages are written back.
#include "BusiModel/Geometry/unCaSnapLine.h"

#include <map>
#include <memory>

namespace kvld {

template <class TOwner>
class TSnapLineStore {
public:
    // The owner's list, emptied (made on first use).
    static std::unique_ptr<TCaSnapLinesList>& Cleared(const TOwner* Owner)
    {
        std::unique_ptr<TCaSnapLinesList>& owned = Lists()[Owner];
        if (!owned)
            owned = std::make_unique<TCaSnapLinesList>();
        owned->Clear();
        return owned;
    }

    // The owner's list as stored, or nullptr. A rebuild reads the model
    // through other read caches, whose entries may displace the owner's own:
    // this answers from the store itself.
    static TCaSnapLinesList* Find(const TOwner* Owner)
    {
        const auto found = Lists().find(Owner);
        return found != Lists().end() ? found->second.get() : nullptr;
    }

    static void Forget(const TOwner* Owner) noexcept { Lists().erase(Owner); }

private:
    static std::map<const TOwner*, std::unique_ptr<TCaSnapLinesList>>& Lists()
    {
        static std::map<const TOwner*, std::unique_ptr<TCaSnapLinesList>> lists;
        return lists;
    }
};

} // namespace kvld
