// Lays out and draws TextDraws with SDL2_ttf: the rounded game font, a fallback for missing glyphs,
// styled runs on wrapped or shrunk lines, outlines, and a cache of the rendered lines.
#include "platform/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string_view>

#include "platform/Log.h"

namespace qb {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The size the fonts are measured at to relate font points to line height.
constexpr int kProbePoints = 100;
// Each shrink-to-fit pass takes the ratio it needs; a few passes settle on rounding.
constexpr int kMaxShrinkPasses = 6;
// Line heights enter the layout cache key in sixteenths of a pixel.
constexpr float kSizeKeySteps = 16.0f;
// A text changing size is laid out again once it has kept one size for this many frames...
constexpr int kSteadyFramesToLayOut = 2;
// ...or once it has grown or shrunk by more than this from its latest layout.
constexpr float kMostResize = 1.25f;

// UTF-8 continuation bytes have the bit pattern 10xxxxxx.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One code point from `text` at `i`, advancing `i`; a malformed sequence yields the replacement
// character and skips one byte, so decoding always moves on.
char32_t DecodeNext(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t cp = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        // Stray continuation bytes, the overlong leads 0xC0 and 0xC1, and leads above 0xF4 can
        // never start a character.
        ++i;
        return kReplacement;
    }
    // The length is tested first, so a sequence cut off at the end of the text is never read past
    // it.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        ++i;
        return kReplacement;
    }
    // Each continuation byte adds six bits. E2 82 AC starts with 2, becomes 130 and ends as
    // 0x20AC, the euro sign.
    for (int k = 1; k < length; ++k) {
        if (!IsContinuation(byte(i + k))) {
            // Skipping only the lead lets the byte that broke the sequence be decoded on its own.
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return cp;
}

// Control characters would draw as boxes or move the pen: a tab becomes a space, the rest are
// shown as the replacement character. A line break stays.
char32_t Printable(char32_t cp) {
    if (cp == '\n') return cp;
    if (cp == '\t') return ' ';
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return kReplacement;
    return cp;
}

// The inverse of DecodeNext: 0xE9 becomes C3 A9. Code points are taken to be valid, as those that
// come from DecodeNext are.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Opened at the end so that the position gives the size. A missing file and a failed read both
// yield an empty vector, which FontBytes treats as a missing font.
std::vector<char> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::vector<char> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return in ? bytes : std::vector<char>{};
}

// Goes negative when the content is larger than its box: centring 120 in 100 gives -10, an equal
// overhang on both sides.
float Offset(TextAlign align, float available, float used) {
    switch (align) {
        case TextAlign::Start: return 0.0f;
        case TextAlign::Center: return (available - used) * 0.5f;
        case TextAlign::End: return available - used;
    }
    return 0.0f;
}

// Appends the raw bytes, always four of them, so numbers need no separator in the key. The key
// lives only in memory, so byte order does not matter.
void AppendNumber(std::string& key, std::int32_t value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    key.append(bytes, sizeof value);
}

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// One decoded character with the index of its run and the face that will draw it. Neighbours that
// agree in both are measured and rendered as one piece.
struct SdlTextRenderer::Glyph {
    char32_t codepoint;
    int run;
    Face face;
};

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, std::uint32_t textureFormat)
    : renderer_(renderer), textureFormat_(textureFormat) {
    if (TTF_Init() != 0) {
        Log::Error("Text is off: SDL_ttf could not start (", TTF_GetError(), ").");
        return;
    }
    ttfStarted_ = true;
    if (TTF_Font* probe = Font(Face::Regular, kProbePoints, false, 0)) {
        pointsPerLinePixel_ = static_cast<float>(kProbePoints) / static_cast<float>(std::max(TTF_FontLineSkip(probe), 1));
        ready_ = true;
    } else {
        Log::Error("Text is off: no font could be opened.");
    }
}

// Fonts have to be closed before TTF_Quit. Their bytes are members, so they are still alive while
// the fonts close.
SdlTextRenderer::~SdlTextRenderer() {
    blocks_.clear();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

const std::vector<char>& SdlTextRenderer::FontBytes(Face face) {
    static constexpr const char* kFiles[kFaceCount] = {kRegularFontFile, kBoldFontFile, kFallbackFontFile,
                                                       kFallbackBoldFontFile};
    const int index = static_cast<int>(face);
    // Read when first needed: most texts never reach for the fallback faces.
    if (!fontBytes_[index]) {
        fontBytes_[index] = ReadFile(kFiles[index]);
        if (fontBytes_[index]->empty()) {
            Log::Warning("Font file missing: ", kFiles[index],
                         "; install fonts-comfortaa and fonts-dejavu-core.");
        }
    }
    return *fontBytes_[index];
}

// Returns a font for exactly this face, size, slant and outline, opened on first use and owned by
// the cache. The key holds the points from bit 32, the outline from bit 8, italic in bit 4 and the
// face below that, so face values must stay under 16.
TTF_Font* SdlTextRenderer::Font(Face face, int points, bool italic, int outline) {
    const std::uint64_t key = (static_cast<std::uint64_t>(points) << 32) | (static_cast<std::uint64_t>(outline) << 8) |
                              (italic ? 0x10u : 0u) | static_cast<std::uint64_t>(face);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    // A missing game font falls back to the fallback font of the same weight.
    const bool bold = face == Face::Bold || face == Face::FallbackBold;
    const std::vector<char>* source = &FontBytes(face);
    if (source->empty()) source = &FontBytes(bold ? Face::FallbackBold : Face::FallbackRegular);
    // The last resort ignores weight: regular fallback text is better than none.
    if (source->empty()) source = &FontBytes(Face::FallbackRegular);
    TTF_Font* font = nullptr;
    if (!source->empty()) {
        // SDL reads these bytes in place for as long as the font is open, so the vector in
        // fontBytes_ must not change or go away. The 1 below makes SDL_ttf close the stream
        // itself.
        SDL_RWops* bytes = SDL_RWFromConstMem(source->data(), static_cast<int>(source->size()));
        font = TTF_OpenFontRW(bytes, 1, points);
    }
    if (font) {
        TTF_SetFontStyle(font, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
        // Style and outline are settings of the font object, so each combination has its own entry
        // and no shared font is switched back and forth.
        TTF_SetFontOutline(font, outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, which stops it from being retried for each text.
    fonts_.emplace(key, font);
    return font;
}

// Uses the game font where it has the glyph and the fallback of the same weight elsewhere.
// Coverage does not depend on size, so the probe font is asked. Spaces stay in the game font
// without a lookup.
SdlTextRenderer::Face SdlTextRenderer::FaceFor(char32_t codepoint, bool bold) {
    const Face primary = bold ? Face::Bold : Face::Regular;
    if (codepoint == ' ') return primary;
    TTF_Font* probe = Font(primary, kProbePoints, false, 0);
    if (probe && TTF_GlyphIsProvided32(probe, codepoint)) return primary;
    return bold ? Face::FallbackBold : Face::FallbackRegular;
}

// Measured without the outline, so an outline never changes line breaks or alignment. An empty
// string, a missing font or a failed measurement counts as zero width.
int SdlTextRenderer::Measure(Face face, int points, bool italic, const std::string& utf8) {
    TTF_Font* font = Font(face, points, italic, 0);
    int w = 0, h = 0;
    if (!font || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Sums the half-open range from first to last in pieces of one run and one face, the same grouping
// MakeLine uses. Measuring whole pieces lets kerning between their glyphs count.
int SdlTextRenderer::Width(const std::vector<Glyph>& glyphs, const std::vector<TextRun>& runs, int points, int first,
                           int last) {
    int width = 0;
    std::string chunk;
    for (int i = first; i < last;) {
        const Glyph& start = glyphs[i];
        chunk.clear();
        for (; i < last && glyphs[i].run == start.run && glyphs[i].face == start.face; ++i) {
            AppendUtf8(chunk, glyphs[i].codepoint);
        }
        width += Measure(start.face, points, runs[start.run].italic, chunk);
    }
    return width;
}

// Fills lines greedily and returns half-open glyph ranges. Without wrap only line breaks in the
// text end a line. Spaces are passed over and measured once the next word is known, so those at a
// line's end add no width.
std::vector<SdlTextRenderer::Range> SdlTextRenderer::BreakLines(const std::vector<Glyph>& glyphs,
                                                                const std::vector<TextRun>& runs, int points,
                                                                float maxWidth, bool wrap) {
    std::vector<Range> lines;
    const int count = static_cast<int>(glyphs.size());
    int lineStart = 0, lineEnd = 0;  // the line's content so far, without trailing spaces
    float x = 0.0f;                  // its width
    const auto isBreak = [&](int i) { return glyphs[i].codepoint == ' ' || glyphs[i].codepoint == '\n'; };
    for (int i = 0; i < count;) {
        if (glyphs[i].codepoint == '\n') {
            // Consecutive breaks keep their empty lines: "a\n\nb" gives the ranges 0 to 1, 2 to 2
            // and 3 to 4.
            lines.push_back({lineStart, lineEnd});
            lineStart = lineEnd = i + 1;
            x = 0.0f;
            ++i;
            continue;
        }
        if (glyphs[i].codepoint == ' ') {
            ++i;
            continue;
        }
        int wordEnd = i;
        while (wordEnd < count && !isBreak(wordEnd)) ++wordEnd;
        // Covers the spaces since the last word. At the start of a line they count as indentation.
        float gap = static_cast<float>(Width(glyphs, runs, points, lineEnd, i));
        const float word = static_cast<float>(Width(glyphs, runs, points, i, wordEnd));
        // With 60 used, a gap of 5 and a word of 40, a width of 100 is exceeded and the word moves
        // down, leaving the gap behind. A line that holds no word yet is not ended here.
        if (wrap && lineEnd > lineStart && x + gap + word > maxWidth) {
            lines.push_back({lineStart, lineEnd});
            lineStart = i;
            x = gap = 0.0f;
        }
        if (wrap && word > maxWidth) {
            // Too wide for a line of its own: break inside the word, at least one glyph per line.
            float used = x + gap;
            for (int g = i; g < wordEnd; ++g) {
                const float w = static_cast<float>(Width(glyphs, runs, points, g, g + 1));
                // Glyphs 30 wide in a width of 100 break after every third. Requiring a glyph on
                // the line first keeps the loop from producing empty lines when a single glyph is
                // too wide.
                if (used + w > maxWidth && g > lineStart) {
                    lines.push_back({lineStart, g});
                    lineStart = g;
                    used = 0.0f;
                }
                used += w;
            }
            // The last part of the word stays open, so following words can join its line.
            x = used;
        } else {
            x += gap + word;
        }
        lineEnd = wordEnd;
        i = wordEnd;
    }
    // The last line has no break after it, and an empty text still yields one empty line.
    lines.push_back({lineStart, lineEnd});
    return lines;
}

// Splits a line into segments of one run and face, placed left to right by their measured widths.
// Nothing is rendered yet, so shrink passes can discard lines cheaply.
SdlTextRenderer::Line SdlTextRenderer::MakeLine(const std::vector<Glyph>& glyphs, const std::vector<TextRun>& runs,
                                                Range range, int points, float lineHeight) {
    Line line;
    TTF_Font* primary = Font(Face::Regular, points, false, 0);
    if (!primary) return line;
    // Every face sits on the game font's baseline, centred in the line.
    const float baseline = (lineHeight - static_cast<float>(TTF_FontHeight(primary))) * 0.5f +
                           static_cast<float>(TTF_FontAscent(primary));
    for (int i = range.first; i < range.second;) {
        Segment segment;
        segment.face = glyphs[i].face;
        segment.run = glyphs[i].run;
        for (; i < range.second && glyphs[i].run == segment.run && glyphs[i].face == segment.face; ++i) {
            AppendUtf8(segment.text, glyphs[i].codepoint);
        }
        const bool italic = runs[segment.run].italic;
        segment.x = line.width;
        segment.width = Measure(segment.face, points, italic, segment.text);
        if (TTF_Font* font = Font(segment.face, points, italic, 0)) {
            // Text images start at the font's ascent above the baseline: with the baseline at 30
            // and an ascent of 34, the segment starts at -4.
            segment.y = static_cast<int>(std::lround(baseline - static_cast<float>(TTF_FontAscent(font))));
        }
        line.width += segment.width;
        line.segments.push_back(std::move(segment));
    }
    return line;
}

void SdlTextRenderer::RenderTextures(Segment& segment, const std::vector<TextRun>& runs, int points, int outline) {
    if (segment.text.find_first_not_of(' ') == std::string::npos) return;
    const bool italic = runs[segment.run].italic;
    // Glyphs are rendered white; the run's colour is applied when drawing, so colours share textures.
    const SDL_Color white{255, 255, 255, 255};
    const auto render = [&](TTF_Font* font, SdlTexturePtr& texture, int& w, int& h) {
        if (!font) return;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, segment.text.c_str(), white);
        if (!surface) return;
        if (surface->format->format != textureFormat_) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, textureFormat_, 0);
            SDL_FreeSurface(surface);
            surface = converted;
            if (!surface) return;
        }
        texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
        w = surface->w;
        h = surface->h;
        SDL_FreeSurface(surface);
        if (texture) {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            // As sprites are: the same way of drawing for both, and smooth while a text is resized.
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
    };
    render(Font(segment.face, points, italic, 0), segment.fill, segment.fillW, segment.fillH);
    if (outline > 0) render(Font(segment.face, points, italic, outline), segment.outline, segment.outlineW, segment.outlineH);
}

SdlTextRenderer::Block SdlTextRenderer::Build(const TextDraw& text, Vec2 boxPixels, float linePixels, int outlinePixels) {
    std::vector<Glyph> glyphs;
    for (int run = 0; run < static_cast<int>(text.runs.size()); ++run) {
        const std::string& utf8 = text.runs[run].text;
        for (std::size_t i = 0; i < utf8.size();) {
            const char32_t cp = Printable(DecodeNext(utf8, i));
            glyphs.push_back({cp, run, FaceFor(cp, text.runs[run].bold)});
        }
    }

    Block block;
    block.linePixels = linePixels;
    int points = std::max(static_cast<int>(std::lround(linePixels * pointsPerLinePixel_)), 1);
    const int minPoints = std::min(points, static_cast<int>(std::ceil(kMinFontPixels * pointsPerLinePixel_)));
    for (int pass = 0;; ++pass) {
        block.lineHeight = static_cast<float>(points) / pointsPerLinePixel_;
        block.lines.clear();
        for (Range range : BreakLines(glyphs, text.runs, points, boxPixels.x, text.wrap)) {
            block.lines.push_back(MakeLine(glyphs, text.runs, range, points, block.lineHeight));
        }
        if (text.wrap || points <= minPoints || pass == kMaxShrinkPasses) break;
        int widest = 0;
        for (const Line& line : block.lines) widest = std::max(widest, line.width);
        const float height = block.lineHeight * static_cast<float>(block.lines.size());
        const float fit = std::min(widest > 0 ? boxPixels.x / static_cast<float>(widest) : 1.0f,
                                   height > 0.0f ? boxPixels.y / height : 1.0f);
        if (fit >= 1.0f) break;
        points = std::max(std::min(points - 1, static_cast<int>(static_cast<float>(points) * fit)), minPoints);
    }
    // An outline shrinks along with the text.
    block.outline = outlinePixels > 0
                        ? std::max(1, static_cast<int>(std::lround(outlinePixels * block.lineHeight / linePixels)))
                        : 0;
    for (Line& line : block.lines) {
        for (Segment& segment : line.segments) RenderTextures(segment, text.runs, points, block.outline);
    }
    return block;
}

void SdlTextRenderer::Draw(const TextDraw& text, Vec2 scale) {
    const float linePixels = text.fontSize * scale.y;
    if (text.runs.empty() || linePixels < 1.0f || text.alpha <= 0.0f || !ready_) return;
    const Vec2 box{text.boxSize.x * scale.x, text.boxSize.y * scale.y};
    const bool outlined = text.outline.a > 0.0f && text.outlineWidth > 0.0f;
    const int outlinePixels = outlined ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * scale.y))) : 0;

    // Everything that shapes the layout; colours and the box position are applied at draw time.
    std::string shape;  // all of it but the sizes
    for (const TextRun& run : text.runs) {
        AppendNumber(shape, static_cast<std::int32_t>(run.text.size()));
        shape += run.text;
        shape += static_cast<char>((run.bold ? 1 : 0) | (run.italic ? 2 : 0));
    }
    AppendNumber(shape, (text.wrap ? 1 : 0) | (outlined ? 2 : 0));
    std::string key = shape;
    AppendNumber(key, static_cast<std::int32_t>(std::lround(linePixels * kSizeKeySteps)));
    AppendNumber(key, static_cast<std::int32_t>(std::lround(box.x)));
    AppendNumber(key, static_cast<std::int32_t>(std::lround(box.y)));
    AppendNumber(key, outlinePixels);

    Sizing& sizing = sizings_[shape];
    const bool firstThisFrame = sizing.lastFrame != frame_;
    if (firstThisFrame) {
        sizing.steadyFrames =
            sizing.lastFrame == frame_ - 1 && sizing.lastKey == key ? sizing.steadyFrames + 1 : 0;
        sizing.lastKey = key;
        sizing.lastFrame = frame_;
    }
    auto found = blocks_.find(key);
    if (found == blocks_.end()) {
        // A text that changes size from frame to frame (a pulse, a pop) is drawn from its latest
        // layout, scaled, rather than laid out and rendered anew in every frame; once it keeps a size
        // for a few frames it is laid out for that size.
        const auto latest = blocks_.find(sizing.blockKey);
        const bool resizing = firstThisFrame && sizing.steadyFrames < kSteadyFramesToLayOut;
        if (resizing && latest != blocks_.end() && linePixels <= latest->second.linePixels * kMostResize &&
            latest->second.linePixels <= linePixels * kMostResize) {
            found = latest;
        } else {
            found = blocks_.emplace(key, Build(text, box, linePixels, outlinePixels)).first;
            sizing.blockKey = key;
        }
    }
    Block& block = found->second;
    block.lastUsed = frame_;
    DrawBlock(block, text, scale, linePixels / block.linePixels);
}

void SdlTextRenderer::DrawBlock(const Block& block, const TextDraw& text, Vec2 scale, float resize) {
    const Vec2 box{text.boxSize.x * scale.x, text.boxSize.y * scale.y};
    const float lineHeight = block.lineHeight * resize;
    const float left = text.boxPosition.x * scale.x;
    const float top = text.boxPosition.y * scale.y +
                      Offset(text.vertical, box.y, lineHeight * static_cast<float>(block.lines.size()));
    // Outlines first, so no outline covers the neighbouring glyphs' fill.
    for (bool outlinePass : {true, false}) {
        if (outlinePass && block.outline == 0) continue;
        const float inset = outlinePass ? static_cast<float>(block.outline) : 0.0f;
        for (std::size_t i = 0; i < block.lines.size(); ++i) {
            const Line& line = block.lines[i];
            // Lines start on whole pixels, so that text laid out for its size stays crisp.
            const float x0 =
                std::round(left + Offset(text.horizontal, box.x, static_cast<float>(line.width) * resize));
            const float y0 = std::round(top + lineHeight * static_cast<float>(i));
            for (const Segment& segment : line.segments) {
                SDL_Texture* texture = outlinePass ? segment.outline.get() : segment.fill.get();
                if (!texture) continue;
                const Color color = outlinePass ? text.outline : text.runs[segment.run].color;
                SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
                SDL_SetTextureAlphaMod(texture, ToByte(color.a * text.alpha));
                const SDL_FRect target{
                    x0 + (static_cast<float>(segment.x) - inset) * resize,
                    y0 + (static_cast<float>(segment.y) - inset) * resize,
                    static_cast<float>(outlinePass ? segment.outlineW : segment.fillW) * resize,
                    static_cast<float>(outlinePass ? segment.outlineH : segment.fillH) * resize};
                SDL_RenderCopyF(renderer_, texture, nullptr, &target);
            }
        }
    }
}

void SdlTextRenderer::EndFrame() {
    ++frame_;
    std::erase_if(blocks_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepUnusedFrames; });
    std::erase_if(sizings_,
                  [&](const auto& entry) { return frame_ - entry.second.lastFrame > kKeepUnusedFrames; });
}

}  // namespace qb
