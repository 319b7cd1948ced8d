// Lays out and draws TextDraws with SDL2_ttf: the rounded game font, a fallback for missing glyphs,
// styled runs on wrapped or shrunk lines, outlines, and a cache of the rendered lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Vec2.h"
#include "platform/sdl/SdlTexturePtr.h"

typedef struct _TTF_Font TTF_Font;

namespace qb {

/// Draws the runs it is given exactly as written: it never reads markup. Invalid UTF-8 and control
/// characters are shown as U+FFFD (a tab as a space); '\n' breaks the line.
class SdlTextRenderer {
public:
    static constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
    static constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    static constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kFallbackBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    /// A laid-out text not drawn for this many frames is dropped with its textures.
    static constexpr int kKeepUnusedFrames = 90;
    /// Shrinking to fit never goes below this font size, in output pixels.
    static constexpr int kMinFontPixels = 6;

    /// Draws with `renderer`, which must outlive this, from textures in `textureFormat` (one the
    /// sprites use too, so that every texture is drawn the same way).
    SdlTextRenderer(SDL_Renderer* renderer, std::uint32_t textureFormat);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    /// Draws the text, its box mapped to output pixels by `scale` (output pixels per reference pixel).
    void Draw(const TextDraw& text, Vec2 scale);
    /// Ends a frame: forgets texts that have not been drawn for a while.
    void EndFrame();
    /// Laid-out texts held in the cache.
    std::size_t CachedTexts() const { return blocks_.size(); }

private:
    enum class Face : std::uint8_t { Regular, Bold, FallbackRegular, FallbackBold };
    static constexpr int kFaceCount = 4;
    struct Glyph;
    using Range = std::pair<int, int>;  // glyphs [first, second) of one line
    struct Segment {
        std::string text;
        Face face = Face::Regular;
        int run = 0;
        int x = 0;      // from the start of the line
        int y = 0;      // top of the glyph image from the top of the line
        int width = 0;  // advance
        SdlTexturePtr fill, outline;
        int fillW = 0, fillH = 0, outlineW = 0, outlineH = 0;
    };
    struct Line {
        std::vector<Segment> segments;
        int width = 0;
    };
    struct Block {
        std::vector<Line> lines;
        float linePixels = 0.0f;  // the line height it was laid out for
        float lineHeight = 0.0f;  // the one it got, shrunk to fit
        int outline = 0;
        long lastUsed = 0;
    };
    /// How a text (all that shapes its layout but its size) has been drawn lately.
    struct Sizing {
        std::string lastKey;   // its layout key when last drawn
        long lastFrame = -2;   // when
        int steadyFrames = 0;  // frames since its size last changed
        std::string blockKey;  // its latest layout
    };
    const std::vector<char>& FontBytes(Face face);
    TTF_Font* Font(Face face, int points, bool italic, int outline);
    Face FaceFor(char32_t codepoint, bool bold);
    int Measure(Face face, int points, bool italic, const std::string& utf8);
    /// Width of the glyphs [first, last) set in their own runs' styles.
    int Width(const std::vector<Glyph>& glyphs, const std::vector<TextRun>& runs, int points, int first, int last);
    Block Build(const TextDraw& text, Vec2 boxPixels, float linePixels, int outlinePixels);
    std::vector<Range> BreakLines(const std::vector<Glyph>& glyphs, const std::vector<TextRun>& runs, int points,
                                  float maxWidth, bool wrap);
    Line MakeLine(const std::vector<Glyph>& glyphs, const std::vector<TextRun>& runs, Range range, int points,
                  float lineHeight);
    void RenderTextures(Segment& segment, const std::vector<TextRun>& runs, int points, int outline);
    /// Draws the laid-out text in the text's box, `resize` times the size it was laid out at.
    void DrawBlock(const Block& block, const TextDraw& text, Vec2 scale, float resize);

    SDL_Renderer* renderer_;
    std::uint32_t textureFormat_;
    bool ttfStarted_ = false;
    bool ready_ = false;                                      // the game font (or its fallback) opened
    std::optional<std::vector<char>> fontBytes_[kFaceCount];  // each face's file, once read
    std::unordered_map<std::uint64_t, TTF_Font*> fonts_;
    float pointsPerLinePixel_ = 1.0f;  // font size that gives one pixel of line height
    std::unordered_map<std::string, Block> blocks_;
    std::unordered_map<std::string, Sizing> sizings_;  // by the text's shape
    long frame_ = 0;
};

}  // namespace qb
