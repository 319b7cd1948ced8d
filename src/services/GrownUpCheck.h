// A small gate before anything costs real money: a sum a young child cannot answer at a glance,
// typed on a keypad. Only the right answer lets the purchase go on.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"

namespace qb {

class Canvas;
class UiText;

/// Sits on its own canvas. Elements left unset are skipped. The one instance is `i`, set when it is
/// created.
class GrownUpCheck : public Component {
public:
    static inline GrownUpCheck* i = nullptr;

    /// The two factors of each question, both included: their product always has two digits.
    static constexpr int kSmallestFirst = 6, kLargestFirst = 9;
    static constexpr int kSmallestSecond = 6, kLargestSecond = 9;

    Canvas* canvas = nullptr;
    UiText* question = nullptr;
    /// The digits typed so far.
    UiText* answer = nullptr;
    /// A word after a wrong answer.
    UiText* hint = nullptr;

    /// Shows the check with a new question; `passed` runs once the right answer is typed.
    void Ask(std::function<void()> passed);
    /// A key of the keypad: once as many digits are typed as the answer has, they are checked; a
    /// wrong answer brings a new question.
    void Type(int digit);
    void Erase();
    /// Closes the check; nothing is bought. The back key, and leaving for the home or a run, close it
    /// too.
    void Cancel();

    bool asking() const;
    /// The answer of the question shown (for the script driver, which plays the grown-up).
    int expected() const { return expected_; }
    const std::string& typed() const { return typed_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void NewQuestion();
    void ShowTyped();

    std::function<void()> passed_;
    int expected_ = 0;
    std::string typed_;
};

}  // namespace qb
