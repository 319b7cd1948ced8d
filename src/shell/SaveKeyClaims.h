// The saved keys that content names form, each claimed by the field that names it. Pet ids, food and
// achievement names, decoration and skin names all form keys in the store's one namespace, so a name
// that forms another's key, or one of the game's own, would read or overwrite that value.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/ContentFile.h"

namespace qb {

class SaveKeyClaims {
public:
    /// Claims the keys the field's name forms: the name followed by each suffix ("" for the name
    /// alone). Throws ContentError naming the field when one is a key of the game's own or another
    /// field's already.
    void Claim(const ContentFile::Value& field, std::span<const std::string_view> suffixes);

private:
    std::map<std::string, std::string, std::less<>> owners_;  // key -> "file: field" that forms it
};

}  // namespace qb
