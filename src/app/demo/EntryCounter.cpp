/*
 * Counts contacts whose other object is tagged "Characters", then refreshes the label and plays
 * the sparkles; a critter that enters twice counts twice.
 */
#include "app/demo/EntryCounter.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ParticleBurst.h"
#include "platform/UiText.h"

namespace qb {

void EntryCounter::OnTriggerBegin(const Contact& contact) {
    if (!contact.other || !contact.other->CompareTag("Characters")) return;
    ++entries_;
    Show();
    if (sparkles) sparkles->Play();
}

void EntryCounter::Show() {
    if (label) label->text = "Through the hoop: " + std::to_string(entries_);
}

}  // namespace qb
