#pragma once
// The owner link that objects offer which belong to another without being its
// items (recognition engines belong to their commands): asking along the
// owners is how they find what their owner offers. Not reference-counted.
class TObject;

class ICaOwnerLink {
public:
    virtual TObject* GetOwner() const = 0;
    virtual void SetOwner(TObject* Owner) = 0;

protected:
    ~ICaOwnerLink() = default;
};
