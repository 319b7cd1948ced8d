// The look of one pet kind: its colours and shape choices, as the pet catalogue describes them.
#pragma once

#include <optional>
#include <string>

#include "platform/Color.h"
#include "platform/ContentFile.h"

namespace qb {

/// Ears, drawn on the head: "nubs" (small and round), "long" (a bunny's), "pointed" (a kitten's),
/// "big" (a fox's, dark-tipped), "floppy" (hanging over the sides), "tuft" (a few feathers).
enum class EarStyle { Nubs, Long, Pointed, Big, Floppy, Tuft };
/// "pointy" (a tapered muzzle with the nose at its tip), "button" (a tiny nose and buck teeth),
/// "whiskered" (a kitten's nose, mouth and whiskers), "beak" (a duckling's bill), "muzzle" (a pup's).
enum class SnoutStyle { Pointy, Button, Whiskered, Beak, Muzzle };
/// "nub", "puff" (cotton ball), "curl" (long and thin), "bushy" (a plume with a light tip),
/// "feather" (a few tail feathers), "wag" (short and upturned).
enum class TailStyle { Nub, Puff, Curl, Bushy, Feather, Wag };
/// "smooth", "quills" (spines over the back and the back of the head), "ruff" (a fluffy chest),
/// "down" (a duckling's fluff and little wing).
enum class CoatStyle { Smooth, Quills, Ruff, Down };
/// "none", "stripes" (tabby stripes), "patch" (an eye patch and a patch on the back),
/// "socks" (dark lower legs), "spots".
enum class Markings { None, Stripes, Patch, Socks, Spots };
/// "paws", or "webbed" feet on thin legs (two legs instead of four).
enum class FeetStyle { Paws, Webbed };
/// How the pet moves: "scurry" (quick short steps), "hop", "trot", "waddle", "bounce".
enum class GaitStyle { Scurry, Hop, Trot, Waddle, Bounce };

struct PetPalette {
    Color fur;      ///< the main coat; on a quilled coat, the quills
    Color belly;    ///< belly, face and muzzle
    Color accent;   ///< markings, ear tips, beak and webbed feet
    Color outline;  ///< the warm dark ink around every part
    Color cheek;    ///< rosy cheeks, inner ears and the nose of a "button" snout
};

/// Multipliers of the standard build, each from PetAppearance::kMinProportion to kMaxProportion.
struct PetProportions {
    float bodyWidth = 1.0f;
    float bodyHeight = 1.0f;
    float headSize = 1.0f;
    float legLength = 1.0f;
};

struct PetAppearance {
    static constexpr float kMinProportion = 0.7f;
    static constexpr float kMaxProportion = 1.3f;

    PetPalette palette;
    EarStyle ears = EarStyle::Nubs;
    SnoutStyle snout = SnoutStyle::Button;
    TailStyle tail = TailStyle::Nub;
    CoatStyle coat = CoatStyle::Smooth;
    Markings markings = Markings::None;
    FeetStyle feet = FeetStyle::Paws;
    GaitStyle gait = GaitStyle::Trot;
    PetProportions proportions;

    /// Reads an "appearance" object: "palette" (colours written "#RRGGBB"), the style names above,
    /// and an optional "proportions" object. Nothing, with `error` naming the file, the field path and
    /// what is expected, when a field is missing or wrong. Unknown fields are ignored.
    static std::optional<PetAppearance> Read(const ContentFile::Value& value, std::string& error);
};

}  // namespace qb
