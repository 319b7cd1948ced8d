/*
 * Builds each key a content name forms and records its first owner, so a later clash can name both
 * fields.
 */
#include "shell/SaveKeyClaims.h"

#include "shell/SaveKeys.h"

namespace qb {

void SaveKeyClaims::Claim(const ContentFile::Value& field, std::span<const std::string_view> suffixes) {
    const std::string name = field.Name();
    for (std::string_view suffix : suffixes) {
        const std::string key = name + std::string(suffix);
        const std::string formed = "\"" + name + "\" forms the saved key \"" + key + "\"";
        if (SaveKeys::IsGameKey(key))
            field.Fail(formed + ", which the game keeps for itself; choose another name");
        // An existing entry is left untouched: after "Cat" claims "Cat_Active", a field named
        // "Cat_Active" fails with the first one's location.
        const auto [owner, claimed] = owners_.try_emplace(key, field.Where());
        if (!claimed) {
            field.Fail(formed + ", which " + owner->second +
                       " forms too; names that form saved keys must all differ");
        }
    }
}

}  // namespace qb
