#pragma once
// The question of the mirror copy ("询问": "是否要删除原来的图元？") without its
// widgets: Yes deletes the source shapes, No (also the cancel button and
// closing the form) keeps them.
namespace kvld {

class TFilpCopyConfirm {
public:
    enum class TResult { None, Yes, No };

    void btnYesClick() { FResult = TResult::Yes; }
    // Nothing more than the answer.
    void btnNoClick() { FResult = TResult::No; }
    TResult GetResult() const { return FResult; }
    bool DeletesSources() const { return FResult == TResult::Yes; }

private:
    TResult FResult = TResult::None;
};

} // namespace kvld
