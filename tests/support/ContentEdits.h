// For the content tests: a shipped content file as text, one edit of it, the error reading it gives,
// and the names the shipped catalogues offer the floors.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "enemies/EnemyCatalogue.h"
#include "pickups/PickupCatalogue.h"
#include "platform/ContentFile.h"
#include "run/FloorCatalogue.h"

namespace qb::test {

inline const ContentPaths kShippedContent{QB_CONTENT_DIR};

inline std::string ShippedText(const char* file) {
    std::ifstream in(kShippedContent.root / file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The text with the first `from` replaced; a missing `from` fails the test.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

/// What reading refused with; empty when it read.
template <class Read>
std::string ContentErrorOf(Read read) {
    try {
        read();
    } catch (const ContentError& error) {
        return error.what();
    }
    return {};
}

inline SpawnableNames ShippedSpawnableNames() {
    const PickupCatalogue pickups =
        PickupCatalogue::Read(ContentFile::Load(kShippedContent, PickupCatalogue::kFile));
    return {EnemyCatalogue::Read(ContentFile::Load(kShippedContent, EnemyCatalogue::kFile)).Names(),
            pickups.CoinNames(), PickupCatalogue::PowerUpNames()};
}

}  // namespace qb::test
