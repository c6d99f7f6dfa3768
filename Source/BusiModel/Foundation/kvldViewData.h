#pragma once
// View-only data that a model object keeps outside the undo pages (the snap
// points a floor offers the cursor): a cache the view fills while it only
// reads the model, between the commands' transactions. It lives in the
// application context, keyed by the owner's address. The undo store forgets
// all of it whenever it writes pages back (owners may have appeared or
// vanished there without their constructors or destructors), and an owner
// drops its own when it is made and when it is destroyed.
#include <memory>

namespace kvld {

class TViewData {
public:
    virtual ~TViewData() = default;
};

// Drops every entry, for the undo store after it wrote pages back.
void ForgetViewData() noexcept;

namespace detail {
TViewData* FindViewData(const void* Key) noexcept;
// Replaces what Key had.
TViewData& StoreViewData(const void* Key, std::unique_ptr<TViewData> Data);
void EraseViewData(const void* Key) noexcept;
} // namespace detail

} // namespace kvld
