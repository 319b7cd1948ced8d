/*
 * Ties the button on its own object to the platform's link opener. Link is read at the click, so
 * it may still change after the start.
 */
#include "services/OpenLink.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace qb {

void OpenLink::Start() {
    if (Button* button = gameObject().GetComponent<Button>()) button->onClick.push_back([this] { OpenUrlLink(); });
}

void OpenLink::OpenUrlLink() {
    if (LinkOpener* links = services().links) {
        links->Open(Link);
    } else {
        Log::Warning("No way to open links here: ", Link);
    }
}

}  // namespace qb
