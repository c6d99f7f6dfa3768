#pragma once
// An event handler as plain data: a function and the object it serves. Objects in
// the undo pages may hold it, since it owns no memory.
class TObject;

namespace kvld {

struct TNotifyEvent {
    void (*Code)(void* Data, TObject* Sender) = nullptr;
    void* Data = nullptr;

    explicit operator bool() const noexcept { return Code != nullptr; }
    void operator()(TObject* Sender) const
    {
        if (Code)
            Code(Data, Sender);
    }
};

// The handler that calls Method on Object: MethodEvent<&TForm::ListChanged>(form).
template <auto Method, class C> TNotifyEvent MethodEvent(C* Object)
{
    return {[](void* Data, TObject* Sender) { (static_cast<C*>(Data)->*Method)(Sender); }, Object};
}

} // namespace kvld
