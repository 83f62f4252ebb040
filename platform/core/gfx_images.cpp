// Images: loading, cutting, creating and releasing; the kit's state object.
#include "archive/stream.h"
#include "platform/core/cut_watch.h"
#include "platform/core/image_prefetch.h"
#include "platform/core/kit_state.h"
#include "platform/core/movie_prefetch.h"
#include "platform/core/png_decode.h"
#include "platform/core/snd_kit.h"
#include "platform/core/text_font.h"
#include "platform/core/trace.h"
#include "platform/base/fs.h"
#include "platform/kit.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <memory>

// This is the single kit state this file and the drawing code work from; KitResetState replaces it
// whole.
KitState gKit;

namespace {

int32_t NextPowerOfTwo(int32_t v)
{
    int32_t p = 1;
    // The result is capped at 16384: NextPowerOfTwo(600) is 1024, and anything over 16384 still
    // gives 16384.
    while (p < v && p < (1 << 14))
        p <<= 1;
    return p;
}

std::string UpperKey(const char* path)
{
    // A key is the normalised path in upper case, so paths that differ only in case share a
    // texture and a prefetch.
    std::string key = FsNormalizePath(path ? path : "");
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

bool IsMoviePath(const char* path)
{
    std::string key = UpperKey(path);
    for (const char* ext : {".WMV", ".AVI", ".MPG", ".MP4"}) {
        size_t n = std::char_traits<char>::length(ext);
        // The extension is matched at the end of the upper-case key, so clip.wmv and CLIP.WMV are
        // both movies.
        if (key.size() >= n && key.compare(key.size() - n, n, ext) == 0)
            return true;
    }
    return false;
}

uint32_t AddTexture(uint32_t backendId, int32_t w, int32_t h, std::string cacheKey)
{
    // Keys come only from this counter, so within one state a released key is never handed out
    // again.
    uint32_t key = gKit.nextTextureKey++;
    if (!cacheKey.empty())
        gKit.textureByPath[cacheKey] = key;
    KitTexture& texture = gKit.textures[key];
    texture.backendId = backendId;
    texture.width = w;
    texture.height = h;
    // The first holder is the image being made; each cut or cache hit adds one more.
    texture.refs = 1;
    texture.cacheKey = std::move(cacheKey);
    return key;
}

// Adds an image with its texture's view filled in, so that drawing finds
// the texture without a lookup (a texture keeps its size for life, and its id
// from when it is handed to the backend).
int32_t AddImage(KitImage image)
{
    // When the texture is not found, the image's view fields stay as they were.
    auto it = gKit.textures.find(image.texture);
    if (it != gKit.textures.end()) {
        image.backendTexture = it->second.backendId;
        image.texWidth = it->second.width;
        image.texHeight = it->second.height;
    }
    return gKit.images.Add(gKit.space, std::move(image));
}

void RetainTexture(uint32_t key)
{
    auto it = gKit.textures.find(key);
    if (it != gKit.textures.end())
        ++it->second.refs;
}

void ReleaseTexture(uint32_t key)
{
    auto it = gKit.textures.find(key);
    // The backend texture and its cache entry go only when the last holder releases it; a texture
    // that was never uploaded has id 0 and nothing to delete.
    if (it == gKit.textures.end() || --it->second.refs > 0)
        return;
    if (it->second.backendId != 0)
        KitBackend().DeleteTexture(it->second.backendId);
    if (!it->second.cacheKey.empty())
        gKit.textureByPath.erase(it->second.cacheKey);
    gKit.textures.erase(it);
}

// A texture for the PNG file at path, shared with earlier loads of it.
uint32_t LoadPngTexture(const char* path, int32_t& w, int32_t& h)
{
    std::string key = UpperKey(path);
    auto cached = gKit.textureByPath.find(key);
    if (cached != gKit.textureByPath.end()) {
        const KitTexture& t = gKit.textures[cached->second];
        w = t.width;
        h = t.height;
        // A cache hit counts as one more holder, released when that image is deleted.
        RetainTexture(cached->second);
        return cached->second;
    }
    Backend& backend = KitBackend();
    // A texture being prefetched is registered now, with id 0 and its size, and queued; its pixels
    // reach the backend later through UploadWaiting.
    if (ImagePrefetchSize(key, w, h)) {
        // Being decoded ahead while the game starts: handed over after the
        // first frames, or when first drawn.
        uint32_t texture = AddTexture(0, w, h, key);
        gKit.textures[texture].waiting = true;
        gKit.waitingTextures.push_back(texture);
        return texture;
    }
    std::vector<uint8_t> rgba;
    std::vector<uint8_t> bytes;
    if (!StreamReadAll(path, bytes))
        return 0;
    // A backend that wants no pixels gets only the size, with rgba left empty and a null pointer
    // passed.
    if (!DecodePng(bytes.data(), bytes.size(), w, h, backend.WantsPixels() ? &rgba : nullptr))
        return 0;
    uint32_t id = backend.CreateTexture(w, h, rgba.empty() ? nullptr : rgba.data());
    if (id == 0)
        return 0;
    return AddTexture(id, w, h, key);
}

// A movie as an image of the video's size; its texture starts with the
// first picture when the backend wants pixels.
int32_t LoadMovieImage(const char* path)
{
    // A movie already opened ahead for this key is taken over; otherwise it is opened now.
    std::unique_ptr<MovieDecoder> decoder = MoviePrefetchTake(UpperKey(path));
    if (!decoder) {
        decoder = std::make_unique<MovieDecoder>();
        if (!decoder->Open(path))
            return -1;
    }
    Backend& backend = KitBackend();
    const int32_t w = decoder->Width(), h = decoder->Height();
    const uint8_t* first = backend.WantsPixels() ? decoder->FrameAt(0) : nullptr;
    uint32_t id = backend.CreateTexture(w, h, first);
    if (id == 0)
        return -1;
    KitImage image;
    // Movie textures stay out of the path cache, so each movie load has a texture of its own.
    image.texture = AddTexture(id, w, h, "");
    image.width = w;
    image.height = h;
    image.movie = true;
    image.movieLengthMs = decoder->DurationMs();
    image.movieKey = gKit.nextMovieKey++;
    int32_t handle = AddImage(image);
    if (handle < 0) {
        ReleaseTexture(image.texture);
        return -1;
    }
    // This records the time of the uploaded picture, or -1 when no first picture was given.
    int64_t uploaded = first ? decoder->FrameMs() : -1;
    gKit.movies[image.movieKey] = KitMovie{std::move(decoder), uploaded};
    return handle;
}

// Hands a waiting texture's pixels to the backend, waiting for them when
// they are still being decoded; its id, or 0 when its pixels do not decode
// or the backend refuses them (then it draws nothing, as an image that
// failed to load).
uint32_t UploadWaiting(KitTexture& texture)
{
    if (texture.waiting) {
        // The flag is cleared first, so a failed take is not retried and the texture stays at id
        // 0.
        texture.waiting = false;
        int32_t w = 0, h = 0;
        std::vector<uint8_t> rgba;
        // Pixels of a size other than the recorded one are not uploaded.
        if (ImagePrefetchTake(texture.cacheKey, w, h, rgba) && w == texture.width && h == texture.height)
            texture.backendId = KitBackend().CreateTexture(w, h, rgba.data());
    }
    return texture.backendId;
}

}  // namespace

void KitUploadWaitingTextures(int64_t budgetMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(budgetMs);
    // The clock is checked before each upload, so one upload can run past the budget but no new
    // one starts after it.
    while (!gKit.waitingTextures.empty() && std::chrono::steady_clock::now() < until) {
        auto it = gKit.textures.find(gKit.waitingTextures.front());
        // Uploads go in queue order, and a front texture still decoding stops the loop rather than
        // being skipped.
        if (it != gKit.textures.end() && it->second.waiting && !ImagePrefetchDecoded(it->second.cacheKey))
            return;  // the next one is still being decoded: no frame waits for it
        // Entries already uploaded by a draw, or whose texture was released, are simply dropped.
        gKit.waitingTextures.pop_front();
        if (it != gKit.textures.end())
            UploadWaiting(it->second);
    }
}

void KitResetState()
{
    // Movie prefetching and fonts are stopped, and backend textures and programs deleted, before
    // the state is replaced.
    MoviePrefetchStop();
    KitTextFontsReset();
    for (auto& [key, tex] : gKit.textures)
        if (tex.backendId != 0)
            KitBackend().DeleteTexture(tex.backendId);
    for (auto& [handle, shader] : gKit.shaders)
        KitBackend().DeletePixelShader(shader.program);
    gKit = KitState{};
    KitForgetCutsBeyondImages();
}

const KitImage* KitFindImage(int32_t handle)
{
    return gKit.images.Find(handle);
}

ImageView KitImageView(const KitImage& image)
{
    // An image whose texture was still waiting is uploaded at its first draw, and the id is kept
    // in the image so later draws skip the lookup.
    if (image.backendTexture == 0 && image.texture != 0) {
        auto it = gKit.textures.find(image.texture);
        if (it != gKit.textures.end())
            image.backendTexture = UploadWaiting(it->second);
    }
    ImageView view;
    view.texture = image.backendTexture;
    view.texWidth = image.texWidth;
    view.texHeight = image.texHeight;
    view.x = image.x;
    view.y = image.y;
    view.width = image.width;
    view.height = image.height;
    return view;
}

int32_t GfxLoadImage(const char* path, int32_t flags)
{
    int32_t result = -1;
    if (path && IsMoviePath(path)) {
        result = LoadMovieImage(path);
    } else if (path) {
        int32_t w = 0, h = 0;
        uint32_t texture = LoadPngTexture(path, w, h);
        if (texture != 0) {
            KitImage image;
            image.texture = texture;
            image.width = w;
            image.height = h;
            result = AddImage(image);
        }
    }
    KitTraceAdd(KitOp::GfxLoadImage, result, {double(flags)}, path);
    return result;
}

void GfxPrefetchImages(const char* const* paths, int32_t count)
{
    // Without pixels to upload a load reads only the size: nothing to gain.
    if (gKit.started || !KitBackend().WantsPixels())
        return;
    std::vector<PrefetchImage> images;
    // Null entries and movie paths are skipped, and the rest go as one batch.
    for (int32_t i = 0; i < count; ++i) {
        if (paths[i] && !IsMoviePath(paths[i]))
            images.push_back({UpperKey(paths[i]), paths[i]});
    }
    ImagePrefetchRequest(std::move(images));
}

void GfxPrefetchMovie(const char* path)
{
    if (path && IsMoviePath(path))
        MoviePrefetchRequest(UpperKey(path), path);
}

void GfxPrepareMovies(int32_t wait)
{
    MoviePrefetchModule(wait != 0);
}

int32_t GfxDeriveImage(int32_t x, int32_t y, int32_t w, int32_t h, int32_t source)
{
    int32_t result = -1;
    const KitImage* src = gKit.images.Find(source);
    // Movies cannot be cut, and a size that is not positive gives -1.
    if (src && !src->movie && w > 0 && h > 0) {
        KitWatchCut(KitOp::GfxDeriveImage, *src, x, y, w, h);
        // Clip the cut to the source's rectangle.
        int32_t x1 = std::clamp(x, 0, src->width), y1 = std::clamp(y, 0, src->height);
        // With a 100×50 source, x -10, y 40, w 30 and h 30 give a 20 by 10 cut at 0,40.
        int32_t x2 = std::clamp(x + w, 0, src->width), y2 = std::clamp(y + h, 0, src->height);
        KitImage cut;
        cut.texture = src->texture;
        // The offsets add up, so a cut of a cut points straight into the shared texture.
        cut.x = src->x + x1;
        cut.y = src->y + y1;
        cut.width = x2 - x1;
        cut.height = y2 - y1;
        // The cut holds the texture too, and that hold is released again if the handle table
        // refuses the cut.
        RetainTexture(cut.texture);
        result = AddImage(cut);
        if (result < 0)
            ReleaseTexture(cut.texture);
    }
    KitTraceAdd(KitOp::GfxDeriveImage, result, {double(x), double(y), double(w), double(h), double(source)});
    return result;
}

int32_t GfxCreateImage(int32_t w, int32_t h, int32_t flags)
{
    int32_t result = -1;
    // Sizes from 1 to 4096 are accepted in each direction.
    if (w > 0 && h > 0 && w <= 4096 && h <= 4096) {
        // Screen copies want power-of-two textures; the image is the top-left part.
        int32_t tw = NextPowerOfTwo(w), th = NextPowerOfTwo(h);
        // A 640×480 image gets a 1024×512 texture.
        uint32_t id = KitBackend().CreateTexture(tw, th, nullptr);
        if (id != 0) {
            KitImage image;
            image.texture = AddTexture(id, tw, th, "");
            image.width = w;
            image.height = h;
            image.created = true;
            result = AddImage(image);
        }
    }
    KitTraceAdd(KitOp::GfxCreateImage, result, {double(w), double(h), double(flags)});
    return result;
}

int32_t GfxDeleteHandle(int32_t handle, int32_t flags)
{
    // A handle is tried as an image, then through SndRelease, then in the font table, and last as
    // a shader; it is always traced, and the result is 0.
    if (KitImage* image = gKit.images.Find(handle)) {
        uint32_t texture = image->texture;
        // A movie's decoder goes with its image, and the texture goes when its last image does.
        gKit.movies.erase(image->movieKey);
        gKit.images.Erase(handle);
        ReleaseTexture(texture);
    } else if (!SndRelease(handle) && !gKit.fonts.Erase(handle)) {
        if (KitShader* shader = gKit.shaders.Find(handle))
            KitBackend().DeletePixelShader(shader->program);
        gKit.shaders.Erase(handle);
    }
    KitTraceAdd(KitOp::GfxDeleteHandle, 0, {double(handle), double(flags)});
    return 0;
}
