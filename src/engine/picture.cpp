/*
 * Turns a resource path, an image or a paint function into a shared source that copies of a
 * picture point to. The first path asked for loads the index, and later ones use the same table. A
 * path that the index lacks gets a source with no paint function, which stays in the table for
 * MissingPaths to list.
 */
#include "engine/picture.h"

#include <unordered_map>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"

struct Picture::Source {
    std::string path{};
    Vec2 size{};
    float border = 0;
    /// Empty for a missing asset.
    std::function<Image()> paint{};
    // Counts from 1, which leaves 0 for a picture without a source.
    std::uint64_t id = ++last_id;

    static inline std::uint64_t last_id = 0;
};

/// The assets by lower-case resource path, from the index that the build writes beside them.
struct Picture::Library {
    static Library& Get() {
        static Library library;
        return library;
    }

    Library() {
        const std::string index = Files::Read(Files::AssetPath("pictures.tsv")).value_or("");
        for (const std::string_view line : Split(index, '\n')) {
            const auto fields = Split(line, '\t');
            // Skips a line without exactly four fields, such as an empty one; a number that
            // doesn't parse counts as 0.
            if (fields.size() != 4) continue;
            const auto number = [&](std::size_t field) { return ParseFloat(fields[field]).value_or(0); };
            const std::string path(fields[0]);
            sources[ToLowerAscii(path)] = std::make_shared<Source>(Source{
                .path = path,
                .size = {number(1), number(2)},
                .border = number(3),
                .paint = [path] { return Image::Decode(Files::ReadAsset(path + ".png")).value_or(Image()); },
            });
        }
    }

    std::unordered_map<std::string, std::shared_ptr<const Source>> sources;
};

Picture::Picture(std::string_view path) {
    // Indexing adds a null entry for an unknown path, which the next line fills, so "UI/x" and
    // later "ui/X" share one source and one id.
    auto& source = Library::Get().sources[ToLowerAscii(path)];
    if (!source) source = std::make_shared<Source>(Source{.path = std::string(path)});
    source_ = source;
}

Picture::Picture(Vec2 size, std::function<Image()> paint)
    : source_(std::make_shared<Source>(Source{.size = size, .paint = std::move(paint)})) {}

Picture::Picture(Image image) {
    // Measured before the image is moved into the function below.
    const Vec2 size{static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    *this = Picture(size, [image = std::move(image)] { return image; });
}

Vec2 Picture::Size() const {
    return source_ ? source_->size : Vec2{};
}

float Picture::Border() const {
    return source_ ? source_->border : 0;
}

Image Picture::Pixels() const {
    if (!source_) return {};
    if (source_->paint) return source_->paint();
    Log::Fault(fmt::format("missing picture {}", source_->path));
    return {};
}

Image Picture::CoarsePixels() const {
    // An empty path also covers a null source, so the path is read only from a real one. Without a
    // coarse file the full pixels serve; one that doesn't decode gives an empty image instead.
    const auto png = Path().empty() ? std::nullopt : Files::Read(Files::AssetPath(source_->path + ".coarse.png"));
    return png ? Image::Decode(*png).value_or(Image()) : Pixels();
}

std::string_view Picture::Path() const {
    return source_ ? source_->path : std::string_view();
}

std::uint64_t Picture::Id() const {
    return source_ ? source_->id : 0;
}

std::vector<std::string> Picture::MissingPaths() {
    std::vector<std::string> missing;
    for (const auto& [key, source] : Library::Get().sources) {
        if (!source->paint) missing.push_back(source->path);
    }
    return missing;
}
