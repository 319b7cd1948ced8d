/*
 * Asks a multiplication question, collects the typed digits and runs a stored callback when they
 * match. Ask stores the callback and opens the canvas, Type judges the digits, and Cancel drops
 * the callback so that a closed check can no longer approve anything.
 */
#include "services/GrownUpCheck.h"

#include <utility>

#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"

namespace qb {

void GrownUpCheck::Awake() {
    i = this;
}

void GrownUpCheck::OnDestroy() {
    if (i == this) i = nullptr;
}

void GrownUpCheck::Start() {
    GameStateManager::OnStartMainMenu.Subscribe([this] { Cancel(); });
    GameStateManager::OnPlayArea.Subscribe([this] { Cancel(); });
}

void GrownUpCheck::Ask(std::function<void()> passed) {
    passed_ = std::move(passed);
    // Cleared here and not in NewQuestion, because the hint of a wrong answer has to stay visible
    // beside the question that follows it.
    if (hint) hint->text.clear();
    NewQuestion();
    if (canvas) canvas->SetShown(true);
}

bool GrownUpCheck::asking() const {
    return canvas && canvas->shown();
}

void GrownUpCheck::NewQuestion() {
    Random& random = services().random;
    const int first = random.Range(kSmallestFirst, kLargestFirst);
    const int second = random.Range(kSmallestSecond, kLargestSecond);
    // Products run from 6 × 6 = 36 to 9 × 9 = 81.
    expected_ = first * second;
    if (question) question->text = std::to_string(first) + " \u00d7 " + std::to_string(second) + " = ?";
    typed_.clear();
    ShowTyped();
}

void GrownUpCheck::ShowTyped() {
    if (!answer) return;
    // One place per digit of the answer, typed digits first: "5 _".
    const std::size_t digits = std::to_string(expected_).size();
    std::string shown;
    for (std::size_t place = 0; place < digits; ++place) {
        if (place > 0) shown += ' ';
        shown += place < typed_.size() ? typed_[place] : '_';
    }
    answer->text = shown;
}

void GrownUpCheck::Type(int digit) {
    // Without a canvas asking() is false, so keys do nothing.
    if (!asking() || digit < 0 || digit > 9) return;
    typed_ += static_cast<char>('0' + digit);
    ShowTyped();
    // Until the last digit is typed nothing is judged, and Erase can still correct it.
    if (typed_.size() < std::to_string(expected_).size()) return;
    if (typed_ == std::to_string(expected_)) {
        Log::Info("Grown-up check passed");
        // Taken out, and the canvas hidden, before it runs: a callback that calls Ask again keeps
        // its new question open.
        std::function<void()> passed = std::exchange(passed_, nullptr);
        if (canvas) canvas->SetShown(false);
        if (passed) passed();
        return;
    }
    Log::Info("Grown-up check: wrong answer");
    if (hint) hint->text = "Not quite! Ask a grown-up to help.";
    NewQuestion();
}

void GrownUpCheck::Erase() {
    // pop_back on an empty string is undefined.
    if (typed_.empty()) return;
    typed_.pop_back();
    ShowTyped();
}

void GrownUpCheck::Cancel() {
    passed_ = nullptr;
    if (canvas) canvas->SetShown(false);
}

}  // namespace qb
