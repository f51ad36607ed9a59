// The album's newest pictures in a grid, of which the user picks one.
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "platform/host/Album.h"
#include "platform/host/Messages.h"
#include "platform/host/ui/Overlay.h"
#include "platform/host/ui/Sheets.h"

#include <future>

namespace platform::host {

using namespace engine;

namespace {

// Bounds the work as well as the grid, since each listed picture is decoded in full for its
// thumbnail.
constexpr size_t mostPictures = 300;
constexpr int thumbnailSide = 240;

// Cuts the largest square in the middle. It may run on a worker thread, so it touches no nodes or
// other shared state.
std::optional<Picture> thumbnailOf(const Path& file) {
    const std::optional<Picture> picture = Picture::load(file);
    return picture ? std::optional(SquareCrop(picture->size()).cut(*picture, thumbnailSide)) : std::nullopt;
}

class PickerSheet : public Sheet {
public:
    static void describe(Schema<PickerSheet> schema) {
        Sheet::describe(schema);
        schema.field("cell", &PickerSheet::_cell).field("empty", &PickerSheet::_empty);
    }

    // The path is taken by value because the coroutine goes on after its caller has returned.
    // Pictures are decoded one at a time, and cells appear in album order, newest first.
    Task show(Path album) {
        _empty->at<Text>("Hint").setText(fmt::format("把照片放进 {}", album.string()));
        bool hasPictures = false;
        for (const Path& file : picturesIn(album, mostPictures)) {
            // A photo takes many frames to decode. The virtual clock would not wait for a thread.
            auto thumbnail =
                std::async(Time::isVirtual() ? std::launch::deferred : std::launch::async, thumbnailOf, file);
            // Polls once a frame to keep the UI moving. A deferred future reports `deferred`, not
            // `timeout`, so on the virtual clock the loop is skipped and get() decodes right here.
            while (thumbnail.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
                co_await nextFrame();
            // A file that doesn't decode gets no cell.
            if (std::optional<Picture> picture = thumbnail.get()) {
                addCell(file, Texture(std::move(*picture)));
                hasPictures = true;
            }
        }
        // Decided after the last file, since an album holding nothing but unreadable pictures
        // counts as empty.
        _empty->setActive(!hasPictures);
    }

private:
    void addCell(const Path& file, Texture thumbnail) {
        // The template's own cell serves as the pattern; its copies join it under the same parent.
        Node& cell = _cell->clone(_cell->parent());
        cell.at<RawImage>("Picture").setTexture(std::move(thumbnail));
        cell.at<Text>("Name").setText(file.filename());
        // The path is captured by copy, as the loop's list is gone by the time of a click.
        cell.require<Button>().onClick.add(bind([this, file] {
            // Sends the original file's address, not the thumbnail.
            sendToBridge("onPictureUrl", "file://" + file.string());
            node().destroy();
        }));
        cell.setActive(true);
    }

    Ref<Node> _cell, _empty;
};
REGISTER_COMPONENT(PickerSheet);

} // namespace

void pickPicture(const Path& album) {
    auto& sheet = Overlay::instance().openSheet("PickerSheet").require<PickerSheet>();
    sheet.startTask(sheet.show(album));
}

} // namespace platform::host
